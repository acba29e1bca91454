#include "core/card_queries.h"

#include "core/errors.h"
#include "core/game.h"
#include "core/queries.h"
#include "rules/types.h"

namespace {
bool IsRank(int rank) { return rank >= 1 && rank <= 13; }

int Seat(const Game& g) { return g.Table.SeatToAct; }

// The n-th card of the suit in the hand of the seat to act, in a variable of
// its own so that NthCardInSuit's rewriting of n stays here.
int NthOfSeat(const Game& g, int suit, int n) {
  if (!IsSeat(Seat(g)) || !IsSuit(suit)) return 0;
  return NthCardInSuit(g, Seat(g), suit, n);
}

int PartnerNthRank(const Game& g, int suit, int n) {
  if (!IsSeat(Seat(g)) || !IsSuit(suit)) return 0;
  return RankOf(NthCardInSuit(g, PartnerOf(Seat(g)), suit, n));
}

// The seat is neither declarer nor dummy: dummy's cards are out for it.
bool SeesDummyAsOut(const Game& g) {
  return Seat(g) != g.Play.Declarer && Seat(g) != g.Play.Dummy;
}

// The declaring-side test of the questions only declarer and dummy ask.
bool OnDeclaringSide(const Game& g) {
  return ::OnDeclaringSide(g, Seat(g));
}

bool Accounts(const Game& g, int viewer, int suit, int rank) {
  return g.KnownCards[rank][suit][viewer] != 0;
}

// The ranks of the suit (1..4) the seat to act (a seat) can account for.
unsigned AccountedRanks(const Game& g, int suit) {
  // The suit's entries stand one in each rank's row of the table.
  const auto& rows = g.KnownCards.v;
  const std::size_t s = static_cast<std::size_t>(suit - 1), v = static_cast<std::size_t>(Seat(g) - 1);
  unsigned ranks = 0;
#pragma GCC unroll 13
  for (std::size_t r = 0; r < 13; ++r) ranks |= static_cast<unsigned>(rows[r].v[s].v[v] != 0) << r;
  return ranks;
}

// The ranks of the suit out for the seat to act (see the header): those it
// does not hold and cannot account for or, a defender, sees in dummy.
unsigned OutRanks(const Game& g, int suit) {
  const unsigned own = HandRanks(g, Seat(g), suit);
  const unsigned dummy = SeesDummyAsOut(g) ? HandRanks(g, g.Play.Dummy, suit) : 0;
  return ~own & (~AccountedRanks(g, suit) | dummy) & RanksAbove(0);
}

// The ranks of the suit the seat to act and its partner hold.
unsigned PartnershipRanks(const Game& g, int suit) {
  return HandRanks(g, Seat(g), suit) | HandRanks(g, PartnerOf(Seat(g)), suit);
}

// The rank the seat played to the current trick in the suit; 0 otherwise.
int RankPlayedNow(const Game& g, int seat, int suit) {
  const int card = g.Play.CurrentTrick[seat];
  return SuitOf(card) == suit ? RankOf(card) : 0;
}
}  // namespace

// ---- The hand of the seat to act.
int HighestCardInSuit(const Game& g, int suit) { return NthOfSeat(g, suit, 1); }
int SecondHighestCardInSuit(const Game& g, int suit) { return NthOfSeat(g, suit, 2); }
int ThirdHighestCardInSuit(const Game& g, int suit) { return NthOfSeat(g, suit, 3); }
int FourthHighestCardInSuit(const Game& g, int suit) { return NthOfSeat(g, suit, 4); }
int LowestCardInSuit(const Game& g, int suit) { return NthOfSeat(g, suit, 13); }
int SecondLowestCardInSuit(const Game& g, int suit) { return NthOfSeat(g, suit, 12); }

int PartnerHighestRank(const Game& g, int suit) { return PartnerNthRank(g, suit, 1); }
int PartnerSecondHighestRank(const Game& g, int suit) { return PartnerNthRank(g, suit, 2); }

// ---- Any seat's hand.
bool SeatHoldsRank(const Game& g, int seat, int suit, int rank) {
  return IsRank(rank) && SeatHoldsCard(g, seat, CardOf(suit, rank));
}

int SeatCardsAbove(const Game& g, int seat, int suit, int rank) {
  int n = 0;
  for (int r = rank + 1; r <= 13; ++r)
    if (SeatHoldsRank(g, seat, suit, r)) ++n;
  return n;
}

int SpareLosers(const Game& g) {
  if (!IsSeat(g.Play.Declarer)) return 0;
  const int defenders = OtherSide(SideOf(g.Play.Declarer));
  return 7 - LevelOfCall(g.Auction.Contract) - g.TricksWon[defenders];
}

// ---- What the seat to act can tell of the cards.
bool PartnerOrDummyHoldsCard(const Game& g, int suit, int rank) {
  if (!IsSuit(suit) || !IsRank(rank)) return false;
  const int other = Seat(g) == g.Play.Dummy ? g.Play.Declarer : g.Play.Dummy;
  return SeatHoldsCard(g, other, CardOf(suit, rank));
}

int CardsOut(const Game& g, int suit) {
  if (!IsSuit(suit) || !IsSeat(g.Play.Declarer)) return 0;
  return 13 - KnownCardsInSuit(g, g.Play.Declarer, suit);
}

int HighestCardOut(const Game& g, int suit) {
  if (!IsSuit(suit) || !IsSeat(Seat(g))) return 0;
  return TopRankOf(OutRanks(g, suit));
}

int SecondHighestCardOut(const Game& g, int suit) {
  if (!IsSuit(suit) || !IsSeat(Seat(g))) return 0;
  return NthTopRankOf(OutRanks(g, suit), 1);
}

int CardsOutBetween(const Game& g, int suit, int rankA, int rankB) {
  if (!IsSuit(suit) || !IsSeat(Seat(g))) return 0;
  const int lo = rankA < rankB ? rankA : rankB;
  const int hi = rankA < rankB ? rankB : rankA;
  const unsigned dummy = SeesDummyAsOut(g) ? HandRanks(g, g.Play.Dummy, suit) : 0;
  const unsigned out = ~AccountedRanks(g, suit) | dummy;
  return RanksIn(out & RanksAbove(lo) & ~RanksAbove(hi - 1));
}

int OurCardsAbove(const Game& g, int suit, int rank) {
  if (!OnDeclaringSide(g) || !IsSuit(suit)) return 0;
  const int other = Seat(g) == g.Play.Dummy ? g.Play.Declarer : g.Play.Dummy;
  return RanksIn((HandRanks(g, Seat(g), suit) | HandRanks(g, other, suit)) & RanksAbove(rank));
}

int TheirCardsAbove(const Game& g, int suit, int rank) {
  if (!OnDeclaringSide(g) || !IsSuit(suit)) return 0;
  unsigned played = 0;
  for (int r = 1; r <= 13; ++r)
    if (g.CardPlayed[CardOf(suit, r)]) played |= RankBit(r);
  return RanksIn(~(PartnershipRanks(g, suit) | played) & RanksAbove(rank));
}

bool SameAsPartnersCard(const Game& g, int card) {
  if (!OnDeclaringSide(g) || card < 1 || card > 52) return false;
  const int s = SuitOf(card), k = RankOf(card);
  const int seat = Seat(g), partner = PartnerOf(seat);
  const int before = RankPlayedNow(g, SeatFrom(seat, -1), s);
  const int after = RankPlayedNow(g, SeatFrom(seat, 1), s);
  // Walks away from the card while every rank met is the partner's to account
  // for and none was played to this trick by an opponent.
  const auto walk = [&](int from, int to, int step) {
    for (int r = from; r != to + step; r += step) {
      if (!Accounts(g, partner, s, r) || r == before || r == after) return false;
      if (PartnerOrDummyHoldsCard(g, s, r)) return true;
    }
    return false;
  };
  return (k > 1 && walk(k - 1, 1, -1)) || (k < 13 && walk(k + 1, 13, +1));
}

int WhichPshipHighCard(Game& g, int suit, int n) {
  if (!OnDeclaringSide(g)) {
    AbortHand(g, "whichpshiphighcard defender");
    return 0;
  }
  if (!IsSuit(suit) || n < 1) return 0;
  return NthTopRankOf(PartnershipRanks(g, suit), n - 1);
}

int WhoHasPshipHighCard(Game& g, int suit, int n, int* left) {
  if (left) *left = n;
  if (!OnDeclaringSide(g)) {
    AbortHand(g, "whohaspshiphighcard defender");
    return 0;
  }
  if (!IsSuit(suit)) return 0;
  const int seat = Seat(g);
  const unsigned own = HandRanks(g, seat, suit);
  int holder = 0;
  for (unsigned ranks = own | HandRanks(g, PartnerOf(seat), suit); ranks != 0 && n > 0; --n) {
    const int r = TopRankOf(ranks);
    holder = (own & RankBit(r)) != 0 ? seat : PartnerOf(seat);
    ranks &= ~RankBit(r);
  }
  if (left) *left = n;
  return holder;
}

int TheirSuitLength(Game& g, int suit) {
  if (!OnDeclaringSide(g)) {
    AbortHand(g, "TheirSuitLength defender");
    return 0;
  }
  if (!IsSuit(suit)) return 0;
  const int dummy = g.Play.Dummy;
  const int out = CardsOut(g, suit);
  if (!IsSeat(dummy)) return (out + 1) / 2;
  if (g.SuitProfiles[suit][SeatFrom(dummy, -1)].KnownVoid ||
      g.SuitProfiles[suit][SeatFrom(dummy, 1)].KnownVoid || KnownCardsInSuit(g, dummy, suit) > 11)
    return out;
  return (out + 1) / 2;
}

int StrongerSuit(const Game& g, int suitA, int suitB) {
  const auto sum = [&g](int suit) {
    int total = 0;
    if (!IsSuit(suit)) return total;
    for (int r = 1; r <= 13; ++r) {
      if (HoldsCard(g, suit, r)) total += r;
      if (PartnerOrDummyHoldsCard(g, suit, r)) total += r;
    }
    return total;
  };
  return sum(suitA) < sum(suitB) ? suitB : suitA;
}
