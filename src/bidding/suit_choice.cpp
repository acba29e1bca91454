/*
 * Answers questions about one seat's suits from the suit profiles and the recorded auction: what
 * its hand is worth in a strain, and which suit it could bid next. The functions that choose a
 * suit call ReadPartnershipSuits first, then scan the four suits and return a match or 0.
 * PointsForStrain does no such reading and relies on an earlier one. The overloads without an
 * actor pass the seat to act.
 */
#include "bidding/suit_choice.h"

#include "core/partnership_reading.h"
#include "rules/texts.h"
#include "core/game.h"
#include "core/queries.h"
#include "rules/types.h"

namespace {
bool StillToShow(const Game& g, int seat, int suit) {
  const SuitProfileRecord& s = g.SuitProfiles[suit][seat];
  return s.TimesBid < s.Biddability;
}

bool EligibleNextSuit(const Game& g, int seat, int suit) {
  return StillToShow(g, seat, suit) && g.Auction.OpponentsNaturalBids[suit] == 0;
}

// The member of the partnership who first named the suit, 0 when neither did.
int FirstOfPartnershipToName(const Game& g, int seat, int suit) {
  const int partner = PartnerOf(seat);
  // A round runs from the dealer, so the dealer and the seat after it call before their partners.
  // With seat 3 dealing, seats 3 and 4 come before 1 and 2, and seat 1 is checked after its
  // partner.
  const bool seatCallsFirst = seat == g.Table.Dealer || seat == NextSeat(g.Table.Dealer);
  const int earlier = seatCallsFirst ? seat : partner, later = seatCallsFirst ? partner : seat;
  for (int round = 1; round <= 7; ++round) {
    if (StrainOfCall(g.Auction.Calls[round][earlier]) == suit) return earlier;
    if (StrainOfCall(g.Auction.Calls[round][later]) == suit) return later;
  }
  return 0;
}
}  // namespace

int PointsForStrain(Game& g, int seat, int strain) {
  const SeatProfileRecord& p = g.SeatProfiles[seat];
  if (strain == 5) return p.HighCardPoints;
  const int partner = PartnerOf(seat);
  // Partner must have named the suit first and also have bid it naturally at least once. This
  // branch rewrites the seat's TrumpSupportLines as a side effect.
  if (FirstOfPartnershipToName(g, seat, strain) == partner &&
      g.SuitProfiles[strain][partner].NaturalBids != 0)
    return p.DummyPoints + DummyTrumpAdjustment(g, seat, strain);
  return p.TotalPoints;
}

int DummyTrumpAdjustment(Game& g, int seat, int strain) {
  if (strain < 1 || strain > 4) return 0;
  std::string& lines = g.HandValueTexts[seat].TrumpSupportLines;
  // The lines start afresh for each suit asked about, so they explain the latest one only.
  lines.clear();
  const SuitProfileRecord& own = g.SuitProfiles[strain][seat];
  const int length = own.Length;
  const int combined = length + g.SuitProfiles[strain][PartnerOf(seat)].ShownLength;
  int adjustment = 0;
  if (combined > 8 && length > 2) {
    // Nine combined trumps give 1, ten give 3 and eleven give 5.
    const int extra = 1 + 2 * (combined - 9);  // 1 for the ninth trump, 2 for each beyond
    adjustment += extra;
    lines += Num(extra) + " +1 1st, +2 rest" + kCrLf;
  }
  if (own.HighCardPoints >= 1 && own.HighCardPoints <= 3) {
    adjustment += 1;
    lines += std::string(" 1 for honor") + kCrLf;
  }
  // The shortness counted in DummyPoints does not count in the trump suit.
  const int shortness = length == 0 ? -5 : length == 1 ? -3 : length == 2 ? -1 : 0;
  // The result can be negative: a singleton king gets 1 for the honour and -3 for the shortness,
  // -2 in all.
  adjustment += shortness;
  lines += Num(shortness) + " for" + Num(length) + " in trump" + kCrLf;
  return adjustment;
}

int PickBiddableSuit(Game& g, int seat, int mode, int actor) {
  ReadPartnershipSuits(g, seat, actor);
  const AuctionRecord& a = g.Auction;
  if (mode == pick::Longest) {
    int best = 0;
    for (int suit = 4; suit >= 1; --suit) {
      if (!StillToShow(g, seat, suit)) continue;
      const int length = g.SuitProfiles[suit][seat].Length;
      const bool qualifies =
          a.OpponentsNaturalBids[suit] == 0 || (length >= 7 && a.OpponentsNaturalBids[suit] == 1);
      // Only a strictly longer suit replaces the best so far, so on equal length the higher suit,
      // met first, stays.
      if (qualifies && (best == 0 || length > g.SuitProfiles[best][seat].Length)) best = suit;
    }
    return best;
  }
  if (mode == pick::Highest) {
    for (int suit = 4; suit >= 1; --suit)
      if (EligibleNextSuit(g, seat, suit)) return suit;
    return 0;
  }
  for (int suit = 1; suit <= 4; ++suit)
    if (EligibleNextSuit(g, seat, suit)) return suit;
  return 0;
}

int PickBiddableSuit(Game& g, int seat, int mode) {
  return PickBiddableSuit(g, seat, mode, g.Table.SeatToAct);
}

int SuitNextToShortest(Game& g, int seat, int direction, int actor) {
  ReadPartnershipSuits(g, seat, actor);
  int shortest = 4;
  // On equal length the higher suit stays the shortest, because the test is strict.
  for (int suit = 3; suit >= 1; --suit)
    if (g.SuitProfiles[suit][seat].Length < g.SuitProfiles[shortest][seat].Length) shortest = suit;
  if (direction == 1) {
    // The shortest suit itself is tried first, unless it is the lowest, when the scan starts round
    // at 4. With suit 3 the shortest, the order is 3, 2, 1, 4.
    for (int suit = shortest == 1 ? 4 : shortest; suit >= 1; --suit)
      if (EligibleNextSuit(g, seat, suit)) return suit;
    for (int suit = 4; suit > shortest; --suit)
      if (EligibleNextSuit(g, seat, suit)) return suit;
  } else {
    for (int suit = shortest == 4 ? 1 : shortest; suit <= 4; ++suit)
      if (EligibleNextSuit(g, seat, suit)) return suit;
    for (int suit = 1; suit < shortest; ++suit)
      if (EligibleNextSuit(g, seat, suit)) return suit;
  }
  return 0;
}

int SuitNextToShortest(Game& g, int seat, int direction) {
  return SuitNextToShortest(g, seat, direction, g.Table.SeatToAct);
}

int FindDesperationSuit(Game& g, int seat, int actor) {
  ReadPartnershipSuits(g, seat, actor);
  const AuctionRecord& a = g.Auction;
  for (int suit = 4; suit >= 1; --suit) {
    const SuitProfileRecord& s = g.SuitProfiles[suit][seat];
    // Cards are looked up in the actor's hand, while length and points come from the seat's
    // profile. The ace is rank 13, so 9 is the ten.
    auto holds = [&](int rank) { return SeatHoldsCard(g, actor, CardOf(suit, rank)); };
    const bool ten = holds(9);
    const bool queenJackNine = holds(11) && holds(10) && holds(8);
    if (s.Length <= 3 || s.HighCardPoints <= 2 || !(ten || queenJackNine)) continue;
    if (a.OpponentsNaturalBids[suit] != 0 || a.PartnerNaturalBids[suit] != 0) continue;
    g.DecisionReasons.Append("We have more than 3 " + StrainName(suit) + "and 3 or more points. ");
    g.DecisionReasons.Append(ten ? "We have the ten. " : "We have the Queen, Jack, and Nine. ");
    g.DecisionReasons.Append(
        "We are desperate to find any suit that we can possibly bid to keep the bidding open for "
        "our partner! ");
    return suit;
  }
  return 0;
}

int FindDesperationSuit(Game& g, int seat) {
  return FindDesperationSuit(g, seat, g.Table.SeatToAct);
}
