#include "hand/deal.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "bidding/bidding.h"
#include "core/errors.h"
#include "tablewin/table_game.h"
#include "tablewin/table_windows.h"
#include "rules/types.h"
#include "hand/hand_cycle.h"
#include "core/resets.h"
#include "hand/hand_resets.h"
#include "hand/replay.h"
#include "core/table_hands.h"

namespace {
// The owner table passed one seat on: every seat receives the hand its
// right-hand opponent held.
void TurnLayout(TableGame& g) {
  for (int card = 1; card <= 52; ++card) g.Table.CardOwner[card] = NextSeat(g.Table.CardOwner[card]);
}

void ShowHandNumber(TableGame& g, int number) {
  g.MDIDRAQ.MenuHandNumber.Caption = "Hand # " + Num(number);
  g.FormTheHands.SetGameNumber(g, std::to_string(number));
  g.FormTheHands.TxtGameNumber.Visible = false;
}
}  // namespace

bool IsCompleteLayout(const Game& g) {
  int held[5] = {0, 0, 0, 0, 0};
  for (int card = 1; card <= 52; ++card) {
    const int owner = g.Table.CardOwner[card];
    if (owner < 1 || owner > 4) return false;
    ++held[owner];
  }
  return held[1] == 13 && held[2] == 13 && held[3] == 13 && held[4] == 13;
}

void RebuildHandsFromOwners(Game& g) {
  for (int seat = 1; seat <= 4; ++seat) {
    int count = 0;
    for (int slot = 1; slot <= 13; ++slot) g.Table.HandSlots[slot][seat] = 0;
    for (int card = 1; card <= 52; ++card)
      if (g.Table.CardOwner[card] == seat && count < 13) g.Table.HandSlots[++count][seat] = card;
  }
}

int PickHandNumber(Game& g) {
  int n;
  if (g.NextHandNumber) {
    n = g.NextHandNumber(g);
  } else {
    const double r = static_cast<double>(g.Random()) / 4294967296.0;
    n = static_cast<int>(std::nearbyint(r * SettingsRecord::HandNumberPool));  // halves to even
  }
  g.Table.LastDrawnHandNumber = n;
  return n;
}

void AskDealer(Game& g) {
  const std::string answer = g.platform().InputBox("What direction should deal?");
  const int named = answer.empty() ? 0 : SeatOfLetter(answer[0]);
  if (named != 0) g.Table.Dealer = named;
  if (g.Table.Dealer == 0) g.Table.Dealer = seat::South;
}

void ShuffleAndDeal(Game& g) {
  TableRecord& t = g.Table;
  if (g.Options.ChooseDealer)
    AskDealer(g);
  else if (t.Dealer == 0)
    t.Dealer = seat::South;
  else if (!g.SameDealerActive)
    t.Dealer = NextSeat(t.Dealer);

  // The walk below counts undealt cards and would never end on a table that
  // is already partly dealt, so the shuffle always starts from an empty one.
  t.CardOwner.fill(0);
  for (int seat = 1; seat <= 4; ++seat)
    for (int slot = 1; slot <= 13; ++slot) t.HandSlots[slot][seat] = 0;

  t.SeatToAct = NextSeat(t.Dealer);
  int p = static_cast<int>(std::floor(51 * g.DealRandom.Draw())) + 1;
  int s = 1;
  // The undealt cards as a set, bit card - 1.
  std::uint64_t undealt = (std::uint64_t{1} << 52) - 1;
  // Bit index of the n-th (1-based) member of a set that holds n or more.
  const auto nthMember = [](std::uint64_t set, int n) {
    for (; n > 1; --n) set &= set - 1;
    return std::countr_zero(set);
  };
  for (int k = 52; k >= 1; --k) {
    // n is 1..k, and k cards are undealt: the n-th undealt card counted
    // from p, p itself included and past 52 on from 1; the walk ends just
    // past it.
    const int n = static_cast<int>(std::floor(k * g.DealRandom.Draw())) + 1;
    const std::uint64_t onward = undealt >> (p - 1);  // from p to 52
    const int onwardCount = std::popcount(onward);
    const int card =
        n <= onwardCount ? p + nthMember(onward, n) : 1 + nthMember(undealt, n - onwardCount);
    undealt &= ~(std::uint64_t{1} << (card - 1));
    t.CardOwner[card] = t.SeatToAct;
    t.HandSlots[s][t.SeatToAct] = card;
    p = card == 52 ? 1 : card + 1;
    if (t.SeatToAct == t.Dealer) ++s;
    t.SeatToAct = NextSeat(t.SeatToAct);
  }
}

void BestWorstHands(TableGame& g) {
  const auto total = [&g](int seat) { return g.SeatProfiles[seat].TotalPoints; };
  const int ns = total(seat::South) + total(seat::North);
  const int ew = total(seat::West) + total(seat::East);
  bool turn = false;
  if (g.Options.BestHands)
    turn = ns < ew;
  else if (g.Options.WorstHands)
    turn = ew < ns;
  if (!turn) return;
  TurnLayout(g);
  ResetDisplay(g);
  ResetBidKnowledge(g);
  RebuildHandsFromOwners(g);
  EvaluateHands(g);
}

void ShowHandValue(TableGame& g) {
  const SeatProfileRecord& south = g.SeatProfiles[seat::South];
  const std::string points = Num(south.TotalPoints);
  const std::string quick = HalfTricksText(south.QuickTricks);
  g.MDIDRAQ.MenuShowPoints.Caption = "Points = " + points;
  g.MDIDRAQ.MenuShowQuickTricks.Caption = "QT = " + quick;
  if (g.Options.ShowPoints) g.FormAllBidsTable.labelTableofBids[29].Caption = points;
  if (g.Options.ShowQuickTricks)
    g.FormAllBidsTable.labelTableofBids[32].Caption = quick;
}

void NewDeal(TableGame& g) {
  ResetForNewHand(g);
  ResetDisplay(g);
  g.CardPlayed.fill(false);

  int shownNumber = 0;
  if (!g.DealFilterString.empty()) {
    AbortHand(g, "DealFilterString ");
    return;
  }
  const bool sameCards = g.Replay.Running || g.RestartHandRequested ||
                         (g.SameHandActive && g.SameDealerActive && g.Table.HandNumber != 0);
  if (sameCards) {
    g.RestartHandRequested = false;
    g.SameHandActive = false;
    // Repeating a deal needs a whole deal to repeat.
    if (!IsCompleteLayout(g)) {
      AbortHand(g, "NewDeal no whole deal to repeat");
      return;
    }
    RebuildHandsFromOwners(g);
  } else if (g.SameHandActive && g.Table.CardOwner[1] != 0 && IsCompleteLayout(g)) {
    if (!g.SameDealerActive) {
      g.Table.Dealer = NextSeat(g.Table.Dealer);
      TurnLayout(g);
    }
    RebuildHandsFromOwners(g);
  } else {
    const int n = PickHandNumber(g);
    ClearDealLayout(g);
    g.DealRandom.ResetAndSeed(static_cast<std::uint32_t>(n));
    g.Table.HandNumber = n;
    ShuffleAndDeal(g);
    shownNumber = n;
  }

  EvaluateHands(g);
  ShowHandNumber(g, shownNumber);
  g.Table.SeatToAct = g.Table.Dealer;
  BestWorstHands(g);
  g.FormTheHands.deal(g);
  ArrangeHands(g);
  ShowHandValue(g);
  g.Table.SeatToAct = g.Table.Dealer;

  if (g.Replay.Running) {
    WaitAtReplayStop(g, "the deal of a replayed hand");
  }
}
