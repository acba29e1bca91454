#include "core/queries.h"

#include <bit>

#include "core/card_queries.h"
#include "core/errors.h"
#include "core/game.h"
#include "core/table_hands.h"
#include "rules/types.h"

int TricksLeft(const Game& g) { return 13 - g.Play.TricksPlayed; }
int WinningSuit(const Game& g) { return SuitOf(g.Play.WinningCard); }
int WinningRank(const Game& g) { return RankOf(g.Play.WinningCard); }

int OpeningLeadSuit(const Game& g) {
  const int leader = g.Play.TrickLeaderSeat[1];
  return leader == 0 ? 0 : SuitOf(g.Play.PlayedCards[1][leader]);
}

bool OnDeclaringSide(const Game& g, int seat) {
  return IsSeat(seat) && g.SeatProfiles[seat].DeclaringSide;
}

int TricksTakenBy(Game& g, int side) {
  if (side != g.OurSide && side != g.TheirSide) {
    AbortHand(g, "trickstakenby no who");
    return 0;
  }
  const int s = g.Table.SeatToAct;
  const int human = g.Table.HumanSeat;
  const bool ours = human != 0 ? (s == human || s == PartnerOf(human))
                               : (s == seat::South || s == seat::North);
  if (ours) return g.TricksWon[side];
  return g.TricksWon[side == g.OurSide ? g.TheirSide : g.OurSide];
}

int KnownCardsInSuit(const Game& g, int viewer, int suit) {
  // The suit's entries stand one in each rank's row: the suit and the viewer
  // checked once, by the first rank's read.
  static_cast<void>(g.KnownCards[1][suit][viewer]);
  const std::size_t s = static_cast<std::size_t>(suit - 1), v = static_cast<std::size_t>(viewer - 1);
  int n = 0;
#pragma GCC unroll 13
  for (const auto& row : g.KnownCards.v) n += row.v[s].v[v] != 0;
  return n;
}

namespace {
// The slots of the seat's hand that hold a card of the suit, from the hand
// table's sets; false, for the slot by slot reading, when the suit is none
// of the four or a slot of the seat holds a value that is no card.
bool SlotsOfSuit(const Game& g, int seat, int suit, unsigned& slots) {
  if (!IsSuit(suit)) return false;
  const Arr<unsigned, 0, 4>& sets = g.Table.HandSlots.SuitSlotsOf(seat);
  if (sets.v[0] != 0) return false;
  slots = sets.v[static_cast<std::size_t>(suit)];
  return true;
}
}  // namespace

int CountSuit(const Game& g, int seat, int suit) {
  if (unsigned slots; SlotsOfSuit(g, seat, suit, slots)) return SetSize(slots);
  int n = 0;
  for (int slot = 1; slot <= 13; ++slot) {
    const int card = g.Table.HandSlots[slot][seat];
    if (card != 0 && SuitOf(card) == suit) ++n;
  }
  return n;
}

bool IsSingletonSuit(const Game& g, int seat, int card) {
  return CountSuit(g, seat, SuitOf(card)) == 1;
}

int NthCardInSuit(const Game& g, int seat, int suit, int& n) {
  if (n > 7) n = CountSuit(g, seat, suit) - (13 - n);
  const bool highFirst = AcesOnTheRight(g);
  int found = 0, last = 0;
  if (unsigned slots; SlotsOfSuit(g, seat, suit, slots)) {
    // The suit's slots only, in the same order: from slot 1 up when the
    // aces lie on the right, from slot 13 down otherwise.
    while (slots != 0) {
      const int slot = highFirst ? std::countr_zero(slots) + 1 : std::bit_width(slots);
      slots &= ~(1u << (slot - 1));
      last = g.Table.HandSlots[slot][seat];
      if (++found == n) return last;
    }
    return last;
  }
  for (int i = 1; i <= 13; ++i) {
    const int slot = highFirst ? i : 14 - i;
    const int card = g.Table.HandSlots[slot][seat];
    if (card == 0 || SuitOf(card) != suit) continue;
    last = card;
    if (++found == n) return card;
  }
  return last;
}

int NthCardInSuit(const Game& g, int seat, int suit, int&& n) {
  int copy = n;
  return NthCardInSuit(g, seat, suit, copy);
}

int HighestRankHeld(const Game& g, int seat, int suit) {
  return RankOf(NthCardInSuit(g, seat, suit, 1));
}
int LowestRankHeld(const Game& g, int seat, int suit) {
  return RankOf(NthCardInSuit(g, seat, suit, 13));
}

bool SeatHoldsCard(const Game& g, int seat, int card) {
  if (card < 1 || card > 52 || seat < 1 || seat > 4) return false;
  return (g.Table.HandSlots.SuitRanks(seat, SuitOf(card)) & RankBit(RankOf(card))) != 0;
}

unsigned HandRanks(const Game& g, int seat, int suit) {
  if (!IsSeat(seat) || !IsSuit(suit)) return 0;
  return g.Table.HandSlots.SuitRanks(seat, suit);
}

bool HoldsCard(const Game& g, int suit, int rank) {
  // A rank beyond the ace or below the deuce is no card (CardOf would name
  // another suit's).
  if (suit < 1 || suit > 4 || rank < 1 || rank > 13) return false;
  return SeatHoldsCard(g, g.Table.SeatToAct, CardOf(suit, rank));
}

int NextLowerCardInSuit(const Game& g, int suit, int rank) {
  for (int r = rank - 1; r >= 1; --r)
    if (HoldsCard(g, suit, r)) return CardOf(suit, r);
  return LowestCardInSuit(g, suit);
}

int NextHigherCardInSuit(const Game& g, int suit, int rank) {
  for (int r = rank + 1; r <= 13; ++r)
    if (HoldsCard(g, suit, r)) return CardOf(suit, r);
  return LowestCardInSuit(g, suit);
}

int CheapestWinner(const Game& g, int suit) {
  const int winning = WinningRank(g);
  if (winning != 13)
    for (int r = winning; r <= 13; ++r)
      if (r >= 1 && HoldsCard(g, suit, r)) return CardOf(suit, r);
  return LowestCardInSuit(g, suit);
}

int CoverOrDuck(const Game& g, int suit) {
  if (suit == g.SuitLed && WinningSuit(g) == g.SuitLed &&
      RankOf(HighestCardInSuit(g, suit)) < WinningRank(g))
    return LowestCardInSuit(g, suit);
  return HighestCardInSuit(g, suit);
}

bool GapBelowTopCard(const Game& g, int suit) {
  const int seat = g.Table.SeatToAct;
  const int top = HighestRankHeld(g, seat, suit);
  if (top == 0) return false;
  int next = 0;
  for (int r = top - 1; r >= 1; --r)
    if (HoldsCard(g, suit, r)) {
      next = r;
      break;
    }
  return CardsOutBetween(g, suit, top, next) > 0;
}

int GetPosition(Game& g, int seat) {
  const int dealer = g.Table.Dealer;
  if (seat == dealer) return 1;
  if (seat == SeatFrom(dealer, +1)) return 2;
  if (seat == PartnerOf(dealer)) return 3;
  if (seat == SeatFrom(dealer, -1)) return 4;
  AbortHand(g, "Getposition no player");
  return 0;
}
