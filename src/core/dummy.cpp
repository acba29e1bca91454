#include <cstdlib>
#include <vector>

#include "core/game.h"
#include "services/tablewin.h"
#include "rules/types.h"
#include "core/play.h"
#include "rules/scoring.h"
#include "core/wait.h"
#include "services/planner.h"

namespace {
inline constexpr int kRaise = 5 * kTwipsPerPixel;

void Mark(Control& label) {
  label.BackColor = kWhite;
  label.ForeColor = kLightGrey;
}

void Know(Game& g, int card, int holder, int viewer) {
  g.KnownCards[RankOf(card)][SuitOf(card)][viewer] = 1;
  g.KnownHolder[RankOf(card)][SuitOf(card)][viewer] = holder;
}

bool HoldsAll(const Game& g, int seat, std::initializer_list<int> cards) {
  for (int card : cards)
    if (g.Table.CardOwner[card] != seat) return false;
  return true;
}

// An honour card's image moved toward the centre of the table (by `amount`
// twips; a negative amount puts it back).
void Nudge(Game& g, int seat, int slot, int amount) {
  Control& image = g.FormTheHands.cards[13 * (seat - 1) + slot];
  switch (seat) {
    case seat::South: image.Top -= amount; break;
    case seat::West: image.Left += amount; break;
    case seat::North: image.Top += amount; break;
    default: image.Left -= amount; break;
  }
}

int SlotOf(const Game& g, int seat, int card) {
  for (int slot = 1; slot <= 13; ++slot)
    if (g.Table.HandSlots[slot][seat] == card) return slot;
  return 0;
}
}  // namespace

void ExposeDummy(Game& g) {
  PlayRecord& p = g.Play;
  const int dummy = p.Dummy, declarer = p.Declarer;
  const int leader = SeatFrom(declarer, +1), rho = SeatFrom(declarer, -1);
  p.DummyExposed = true;

  const int redrawn = dummy == g.Table.HumanSeat ? declarer : dummy;
  for (int slot = 1; slot <= 13; ++slot) g.FormTheHands.PutCard(g, redrawn, slot);

  for (int i = 1; i <= 13; ++i) {
    if (const int c = g.Table.HandSlots[i][dummy]; c != 0)
      for (int v = 1; v <= 4; ++v) Know(g, c, dummy, v);
    if (const int c = g.Table.HandSlots[i][declarer]; c != 0) {
      Know(g, c, declarer, declarer);
      Know(g, c, declarer, dummy);
    }
    if (const int c = g.Table.HandSlots[i][leader]; c != 0 && i <= 12) Know(g, c, leader, leader);
    if (const int c = g.Table.HandSlots[i][rho]; c != 0) Know(g, c, rho, rho);
  }

  auto& labels = g.FormTheHands.LabelDirection;
  static const char* const kDummy[] = {"D", "u", "m", "m", "y"};
  switch (declarer) {
    case seat::South:
      for (int i = 1; i <= 5; ++i) labels[i].Caption = kDummy[i - 1];
      for (int i = 6; i <= 10; ++i) Mark(labels[i]);
      break;
    case seat::North:
      for (int i = 1; i <= 5; ++i) Mark(labels[i]);
      for (int i = 6; i <= 10; ++i) labels[i].Caption = kDummy[i - 1 - 5];
      break;
    case seat::West: Mark(labels[11]); break;
    case seat::East: Mark(labels[12]); break;
    default: break;
  }

  // Honours in one hand of the declaring side, dummy's first.
  int holder = 0, worth = 0;
  std::vector<int> honours;
  if (p.Trump == suit::NoTrump) {
    const std::initializer_list<int> aces{13, 26, 39, 52};
    for (int seat : {dummy, declarer})
      if (holder == 0 && HoldsAll(g, seat, aces)) holder = seat;
    if (holder != 0) {
      worth = 150;
      honours.assign(aces);
    }
  } else if (p.Trump >= 1 && p.Trump <= 4) {
    const int t = p.Trump;
    for (int seat : {dummy, declarer})
      if (holder == 0 && HoldsAll(g, seat, {CardOf(t, 13), CardOf(t, 12), CardOf(t, 11),
                                             CardOf(t, 10)}))
        holder = seat;
    if (holder != 0) {
      worth = 100;
      honours = {CardOf(t, 10), CardOf(t, 11), CardOf(t, 12), CardOf(t, 13)};
      if (g.Table.CardOwner[CardOf(t, 9)] == holder) {
        worth += 50;
        honours.insert(honours.begin(), CardOf(t, 9));
      }
    }
  }
  if (holder != 0) {
    const int side = g.Auction.DeclaringSide;
    Control& box = g.FormScore.LabelAbovetheLine[side];
    box.Caption = Num(std::atol(box.Caption.c_str()) + worth);

    const bool faceUp = g.HandFaceUp[holder];
    g.HandFaceUp[holder] = true;
    for (int card : honours) {
      const int slot = SlotOf(g, holder, card);
      if (slot == 0) continue;
      g.FormTheHands.PutCard(g, holder, slot);
      for (int v = 1; v <= 4; ++v) Know(g, card, holder, v);
      Nudge(g, holder, slot, kRaise);
    }
    g.HonoursWaiting = true;
    g.Table.WaitingForUser = true;
    SetContinueMode(g, ContinueLayout::Waiting);
    SetContinueMode(g, ContinueLayout::CentreOverTable);
    g.FormContinue.Caption = worth == 150 ? "150 Honors" : "100 Honors";
    SetContinueMode(g, ContinueLayout::Show);
    WaitWhile(g, "the honours announcement", [&g] { return g.Table.WaitingForUser; });
    g.HonoursWaiting = false;
    g.HandFaceUp[holder] = faceUp;
    for (int card : honours) {
      const int slot = SlotOf(g, holder, card);
      if (slot == 0) continue;
      g.FormTheHands.PutCard(g, holder, slot);
      g.FormTheHands.PutBackOnLine(holder, slot);
    }
  }

  UpdateThinks(g, g.TrickLeader);
}
