/*
 * Each check weighs the two partnership hands in one suit against the cards still out, comparing
 * top ranks and counting the outstanding cards between them. The finesse and lead choices start
 * from TrickLeader and return 0 when they have no card, so callers can try their next idea.
 * WeAreGood instead starts from SeatToAct and goes through the whole hand, trumps first, because
 * the trumps left after drawing must pay for side-suit ruffs.
 */
#include "cardplay/lead_checks.h"

#include "cardplay/trick_terms.h"
#include "core/card_queries.h"
#include "core/game.h"
#include "core/queries.h"
#include "rules/types.h"

namespace {

// Zero means that no outstanding card separates the two ranks, so they are equals for taking
// tricks.
int Gap(const Game& g, int suit, int a, int b) { return CardsOutBetween(g, suit, a, b); }

// The partnership's three top cards of the suit and who holds each, in the
// view of the seat to act (0 for a card they do not have).
struct TopCards {
  // Slot 0 stays unused, so that rank[1] is the partnership's best card.
  int rank[4]{};
  int holder[4]{};
};

TopCards PartnershipTops(Game& g, int suit) {
  TopCards t;
  for (int n = 1; n <= 3; ++n) {
    t.rank[n] = WhichPshipHighCard(g, suit, n);
    t.holder[n] = WhoHasPshipHighCard(g, suit, n);
  }
  return t;
}

void Append(Game& g, std::string_view text) { g.DecisionReasons.Append(text); }
}  // namespace

bool IsSafeWinner(const Game& g, int seat, int suit, bool partnerMustBeVoid,
                  bool partnerTrumpsCover) {
  if (!IsSeat(seat) || !IsSuit(suit)) return false;
  if (HighestRankHeld(g, seat, suit) <= HighestCardOut(g, suit)) return false;
  if (NoTrumpContract(g)) return true;
  const int trump = g.Play.Trump, partner = PartnerOf(seat);
  if (partnerMustBeVoid && CountSuit(g, partner, suit) != 0) return false;
  const int rho = SeatFrom(seat, -1), lho = SeatFrom(seat, 1);
  // The right-hand opponent plays last to this seat's lead, after partner, so a partner's trump
  // cannot answer its ruff. The left-hand one plays before partner, which is why only the next
  // test accepts partner's trump as cover.
  if (ShownOut(g, rho, suit) && !ShownOut(g, rho, trump)) return false;
  if (ShownOut(g, lho, suit) && !ShownOut(g, lho, trump) &&
      !(partnerTrumpsCover && CountSuit(g, partner, trump) >= 1))
    return false;
  return KnownCardsInSuit(g, seat, trump) == 13 || KnownCardsInSuit(g, seat, suit) <= 11;
}

bool TheyCanRuff(const Game& g, int seat, int suit) {
  if (!IsSeat(seat) || !IsSuit(suit) || NoTrumpContract(g)) return false;
  const int trump = g.Play.Trump;
  if (KnownCardsInSuit(g, seat, trump) == 13) return false;
  if (KnownCardsInSuit(g, seat, suit) == 13) return true;
  const int rho = SeatFrom(seat, -1), lho = SeatFrom(seat, 1), partner = PartnerOf(seat);
  if (ShownOut(g, rho, suit) && !ShownOut(g, rho, trump)) return true;
  // Partner answers this ruff only when void in the suit, since otherwise it must follow, and only
  // with a trump above the highest one out.
  return ShownOut(g, lho, suit) && !ShownOut(g, lho, trump) &&
         (CountSuit(g, partner, suit) > 0 ||
          HighestRankHeld(g, partner, trump) < HighestCardOut(g, trump));
}

bool PartnerCanFinesse(Game& g, int suit, int largestGap) {
  const int leader = g.TrickLeader;
  if (!IsSeat(leader) || !IsSuit(suit)) return false;
  const int partner = PartnerOf(leader);
  if (CountSuit(g, leader, suit) < 2 || CountSuit(g, partner, suit) < 1 ||
      !g.SeatProfiles[partner].DeclaringSide)
    return false;
  const int hout = HighestCardOut(g, suit);
  const int lt = HighestRankHeld(g, leader, suit), pt = HighestRankHeld(g, partner, suit);
  const TopCards t = PartnershipTops(g, suit);
  const int gap12 = Gap(g, suit, t.rank[1], t.rank[2]), gap23 = Gap(g, suit, t.rank[2], t.rank[3]);
  // Both hands already hold a winner, so the finesse is for the third card: with ace and king
  // split between the hands, the queen out and the jack with the leader, the gap from first to
  // third is 1 and the answer is true.
  if (hout < lt && hout < pt) return Gap(g, suit, t.rank[1], t.rank[3]) > 0 && t.holder[3] == leader;
  if (hout < pt) {
    // Touching top cards leave nothing to catch between them. With partner's ace, the leader's
    // queen and jack and the king out, the first gap is 1, the second 0, and the leader holds the
    // second card, so this is a finesse.
    if (gap12 <= 0 || gap12 > largestGap) return false;
    if (gap23 == 0) return t.holder[2] == leader || t.holder[3] == leader;
    return t.holder[2] == leader;
  }
  if (hout < lt) {
    // Here a zero gap passes, unlike in the branch above, so touching tops in the leader's hand
    // still reach the holder tests.
    if (gap12 > largestGap) return false;
    if (gap23 == 0) return t.holder[1] == leader && t.holder[2] == leader;
    return t.holder[2] == leader;
  }
  return false;
}

int FindFinesse(Game& g, int suit, int largestGap) {
  const int leader = g.TrickLeader;
  if (!IsSeat(leader) || !IsSuit(suit) || !g.SeatProfiles[leader].DeclaringSide) return 0;
  const int partner = PartnerOf(leader);
  if (CountSuit(g, leader, suit) == 0 || CountSuit(g, partner, suit) == 0) return 0;
  const int hout = HighestCardOut(g, suit);
  const int lt = HighestRankHeld(g, leader, suit), pt = HighestRankHeld(g, partner, suit);
  const TopCards t = PartnershipTops(g, suit);
  const int gap12 = Gap(g, suit, t.rank[1], t.rank[2]), gap23 = Gap(g, suit, t.rank[2], t.rank[3]);
  if (pt > hout) {
    if (gap12 <= 0 || gap12 > largestGap) return 0;
    // Second and third cards that touch allow a high lead: from queen and jack toward partner's
    // ace, the queen goes. Without that support the lead is low, and only toward a second card in
    // partner's hand.
    if (gap23 == 0) return HighestCardInSuit(g, suit);
    return t.holder[2] == partner ? LowestCardInSuit(g, suit) : 0;
  }
  if (lt > hout) return 0;
  // Neither top beats the highest card out: a finesse against the one card
  // above the partnership's, below game level only.
  if (LevelOfCall(g.Auction.Contract) > 4 || Gap(g, suit, hout, t.rank[1]) != 0) return 0;
  // With the ace out and partner holding the king, a low card is led toward the king. A lower
  // partner card serves as well when it touches the one ranked just above it.
  if (t.holder[1] == partner || (gap12 == 0 && t.holder[2] == partner) ||
      (gap23 == 0 && t.holder[3] == partner))
    return LowestCardInSuit(g, suit);
  return 0;
}

int ChooseLeadCard(Game& g, int suit, bool leadLowByDefault) {
  const int leader = g.TrickLeader;
  if (!IsSeat(leader) || !IsSuit(suit) || CountSuit(g, leader, suit) == 0) return 0;
  const int partner = PartnerOf(leader);
  const int mine = CountSuit(g, leader, suit), his = CountSuit(g, partner, suit);
  const int hout = HighestCardOut(g, suit);
  const int lt = HighestRankHeld(g, leader, suit), pt = HighestRankHeld(g, partner, suit);
  const std::string sn = StrainName(suit, false);
  // Length is tested before any rank: the shorter hand plays high so that it does not win a later
  // round and strand the longer one. Every later case can rely on the leader holding at least as
  // many cards as partner.
  if (mine < his) {
    Append(g, "Unblock " + sn + "by going high because we have " + "fewer than our partner. ");
    return HighestCardInSuit(g, suit);
  }
  if (his == 1 && pt < hout && Gap(g, suit, pt, lt) > 0) {
    Append(g, "Unblock " + sn + "by going high because he has only one its not a winner. ");
    return HighestCardInSuit(g, suit);
  }
  if (his == 0 && lt < hout) {
    const int next = NextLowerCardInSuit(g, suit, lt);
    // The length test comes first because a singleton has no next card. King and queen with the
    // ace out give the queen.
    if (mine > 1 && Gap(g, suit, lt, RankOf(next)) == 0) {
      Append(g, sn + "go second highest because he has none of these and we don`t have a winner "
                     "but our two top cards are adjacent. ");
      return next;
    }
    Append(g, sn + "go low because he has none of these and we don`t have a winner. ");
    return LowestCardInSuit(g, suit);
  }
  if (his == 0 && lt > hout) {
    Append(g, sn + "Go high because he has none of these and we have a winner. ");
    return HighestCardInSuit(g, suit);
  }
  // Both void cases have returned, so partner holds at least one card here. With two or three of
  // them, the leader goes high only when it holds both of the partnership's best cards.
  if (pt < hout && Gap(g, suit, pt, lt) > 0) {
    const TopCards t = PartnershipTops(g, suit);
    if ((his == 1 && t.holder[1] == leader) ||
        ((his == 2 || his == 3) && t.holder[1] == leader && t.holder[2] == leader)) {
      Append(g, "We are good, he is not. ");
      return HighestCardInSuit(g, suit);
    }
  }
  if (leadLowByDefault) {
    Append(g, "Unblock " + sn + "by going low because we have " +
                  "more than our partner and our partner has more than 1 or it is good. ");
    return LowestCardInSuit(g, suit);
  }
  // Zero lets callers such as LeadersSuit and PartnersSuit go on to their own tests.
  return 0;
}

bool WeAreGood(Game& g) {
  const int me = g.Table.SeatToAct;
  if (!IsSeat(me) || !g.SeatProfiles[me].DeclaringSide) return false;
  const int pn = PartnerOf(me);
  const int lho = SeatFrom(me, 1), rho = SeatFrom(me, -1);
  const auto winners = [&g](int s) { return OurCardsAbove(g, s, HighestCardOut(g, s)); };
  const auto covered = [&](int s) {
    // Five cards out ask for 5 / 2 + 1 = 3 winners, enough for a three-two split. A defender known
    // to be void rules out that estimate.
    return !ShownOut(g, lho, s) && !ShownOut(g, rho, s) && winners(s) >= CardsOut(g, s) / 2 + 1;
  };
  const auto len = [&g](int seat, int s) { return CountSuit(g, seat, s); };

  int a = 0, b = 0, c = 0;
  const int trump = g.Play.Trump;
  if (!NoTrumpContract(g)) {
    a = len(me, trump);
    b = len(pn, trump);
    c = CardsOut(g, trump);
    if (c >= 1) {
      // Once one defender has shown out, the other holds all the trumps out, so each threshold
      // below drops by one card.
      const bool v = ShownOut(g, lho, trump) || ShownOut(g, rho, trump);
      const int d = WhichPshipHighCard(g, trump, 1), e = WhichPshipHighCard(g, trump, 2),
                f = WhichPshipHighCard(g, trump, 3);
      const int hout = HighestCardOut(g, trump);
      if ((c > 3 || (v && c > 2)) && hout > f) return false;
      if ((c > 2 || (v && c > 1)) && hout > e) return false;
      if ((c > 1 || v) && hout > d) return false;
      // Rounds needed to draw trumps: four out take 3 rounds, or 4 when one defender holds them
      // all; two out take 1, or 2.
      const int spent = v ? c : c < 3 ? 1 : c - 1;
      // The floor matters because a hand with two trumps can discard on a third round; a count of
      // -1 would wrongly fail the final test.
      a = a - spent < 0 ? 0 : a - spent;
      b = b - spent < 0 ? 0 : b - spent;
    }
  }

  for (int j = 1; j <= 4; ++j) {
    if (j == trump) continue;
    const bool bothVoid = len(me, j) == 0 && len(pn, j) == 0;
    const bool eachCovered = winners(j) >= len(me, j) && winners(j) >= len(pn, j);
    if (NoTrumpContract(g)) {
      if (!(covered(j) || bothVoid || eachCovered)) return false;
      continue;
    }
    if (covered(j) || bothVoid) continue;
    // The void hand ruffs what partner's winners do not cover: five cards with two winners cost
    // three trumps. The cost adds up over the suits, as a trump can be used only once.
    if (len(me, j) == 0) {
      a -= len(pn, j) - winners(j);
    } else if (len(pn, j) == 0) {
      b -= len(me, j) - winners(j);
    } else if (!(c == 0 && eachCovered)) {
      // The shorter hand of another suit may throw its cards of this one on
      // the longer hand's winners there.
      bool rescued = false;
      // The count of trumps out is the one taken before drawing, so discards are considered only
      // when none were out to begin with.
      for (int k = 1; k <= 4 && c == 0 && !rescued; ++k) {
        if (k == j || k == trump || len(me, k) == len(pn, k)) continue;
        const int shorter = len(me, k) < len(pn, k) ? me : pn;
        // The shorter hand must follow before it can discard: with one card in the winning suit
        // and two to throw, it needs three winners there.
        rescued = winners(k) >= len(shorter, j) + len(shorter, k);
      }
      if (!rescued) return false;
    }
  }
  // A negative count means that a hand was asked for more ruffs than it has trumps left.
  return a >= 0 && b >= 0;
}
