// The general responses: the responder's first answer by his holding in
// partner's suit and his points, in four branches (a fit in partner's suit,
// a no-trump opening, a square hand, no fit), then the keep-open one no
// trump and the second look at a suit bid of the five level or higher.
#include <string>

#include "bidding/openings.h"
#include "bidding/partnership.h"
#include "bidding/rules.h"
#include "bidding/suit_choice.h"
#include "rules/texts.h"
#include "core/game.h"
#include "rules/types.h"

namespace openings {
namespace {

int SuitPoints(const Turn& t, int suit) { return t.g.SuitProfiles[suit][t.seat].HighCardPoints; }

// Partner's opening raised one level. Over an opponent's bid that leaves no
// room for it, the raise is the lowest bid in partner's suit.
void RaiseOpening(Turn& t, int opening) {
  const int strain = StrainOfCall(opening);
  // The fallback relies on decide returning false for a bid it refuses. After one heart and an
  // overcall of two spades, two hearts is refused and three hearts is bid.
  if (!t.decide(BidAt(LevelOfCall(opening) + 1, strain))) t.decide(t.lowestBid(strain));
}

// A weak four-card suit to keep the bidding open, else a club lie.
int DesperateSuit(Turn& t) {
  // The result is never 0, so callers can bid it without another test.
  const int c = FindDesperationSuit(t.g, t.seat);
  if (c != 0) return c;
  t << "We are very desperate, so lie about Clubs. ";
  return suit::Clubs;
}

// A fit in partner's suit, by the points as dummy. Returns them.
int FitResponse(Turn& t, int opening, int candidate) {
  Game& g = t.g;
  const SeatProfileRecord& me = g.SeatProfiles[t.seat];
  const int S = StrainOfCall(opening);
  const int openersFirst = StrainOfCall(t.firstOf(g.Auction.Opener));
  // FitSuit is partner's suit here, because GeneralResponses comes this way only when the two
  // agree. The adjustment can lower the count: 11 dummy points with -1 make 10 and move the hand
  // from the 11 to 12 range to the simple raise. The sum is also returned for the later look at
  // high suit bids.
  const int D = DummyTrumpAdjustment(g, t.seat, me.FitSuit) + me.DummyPoints;
  t << "We found a fit in our partner`s suit. As dummy, we have" << D << " points. ";
  if (D <= 6) {
    t << "This is less than 7. ";
    if (!t.freeBidder() && me.HighCardPoints > 5) {
      t << "We have more than 5 highcard points though. Bid 1 No Trump if we can. ";
      if (t.lowest(suit::NoTrump) == 1) t.decide(BidAt(1, suit::NoTrump));
    } else {
      t << "We have less than 6 highcard points. Time to pass. ";
    }
  } else if (D <= 10) {
    t << "This is between 6 and 11. ";
    if (t.lowest(S) < 6) {
      // The candidate is 0 unless GeneralResponses found a suit for a hand marked square, so only
      // such a hand can name its major here instead of raising partner.
      if (IsMajor(candidate) && S <= suit::Diamonds) {
        t << "We have a biddable major and our partner bid a minor. ";
        t.decide(t.lowestBid(candidate));
      } else {
        t << "We don`t have a biddable major or our partner did not bid a minor. Bump up our "
             "partner`s bid. ";
        RaiseOpening(t, opening);
      }
    }
  } else if (D <= 12) {
    t << "This is between 10 and 13. ";
    // The sum asks for a gain of at least 5 points as dummy. With 11 dummy points, 6 total points
    // pass the test (10 < 11) but 7 do not (11 < 11). Clubs are left out because a club opening
    // may not show real clubs.
    if (me.TotalPoints + 4 < D && S != suit::Clubs) {
      t << "Being the dummy in our partner`s suit adds 5 or more points to the value of our hand. "
           "Bid his suit at the 4 level. ";
      if (t.lowest(S) < 5) t.decide(BidAt(4, S));
    } else if (t.freeBidder()) {
      t << "We are a free bidder. We want to raise our partner`s suit 1 level, if we can. ";
      if (t.lowest(S) < 3) RaiseOpening(t, opening);
    } else {
      t << "We are not a free bidder. ";
      int c = PickBiddableSuit(g, t.seat, pick::Longest);
      if (c != 0)
        t << "Our longest biddable suit is " << StrainName(c, false);
      else
        c = DesperateSuit(t);
      // No level is tested here; RethinkHighSuitBid looks again at a suit bid of the five level or
      // higher.
      t.decide(t.lowestBid(c));
    }
  } else if (D <= 15) {
    t << "This is between 12 and 16. ";
    if (S == suit::Clubs) {
      t << "We must assume that the first bid of the opener was a lie. ";
      // Support for clubs proves little when the opening may be artificial, so the hand shows a
      // suit of its own instead of raising.
      int c = PickBiddableSuit(g, t.seat, pick::Highest);
      if (c != 0)
        t << "Bid a major over a minor. ";
      else
        c = DesperateSuit(t);
      t << "Bid only as high as the 3 level. ";
      if (t.lowest(c) < 4) t.decide(t.lowestBid(c));
    } else if (t.lowest(S) < 4) {
      t << "The opener did not bid Clubs and we can go to the 3 level, jumping if necessary. ";
      // Naming level 3 outright covers both cases: over one heart it is a jump, since hearts start
      // at 2, and after a higher bid it may be the cheapest raise.
      t.decide(BidAt(3, S));
    } else {
      t << "The opener did not bid Clubs and we want to jump to the 3 level, but we should go as "
           "high as we need to bid our partner`s suit back. ";
      // Levels end at 7, so a lowest level of 8 means that no bid is left in the suit.
      if (t.lowest(S) < 8) t.decide(t.lowestBid(S));
    }
  } else if (D <= 18) {
    t << "which is between 15 and 19. ";
    int c = PickBiddableSuit(g, t.seat, pick::Longest);
    const bool clubOpening = openersFirst == suit::Clubs;
    if (clubOpening && c == suit::Clubs) {
      // Naming clubs over a club opening would sound like a raise, so another suit is tried first.
      // If clubs are also the highest biddable suit they stay, and the level is lifted below.
      c = PickBiddableSuit(g, t.seat, pick::Highest);
      if (c != suit::Clubs)
        t << "Our longest biddable suit is Clubs and the opener`s first bid was Clubs. Let`s look "
             "for a major. ";
    } else if (c != 0) {
      t << "Our longest biddable suit is " << StrainName(c, true);
    }
    if (c == 0) {
      t << "We did not have a biddable suit. Lie in Clubs. ";
      // Two ways lead to a club bid without a real club suit: no biddable suit at all, or a
      // longest suit that the opener has already named while we hold at least two clubs.
      c = suit::Clubs;
    } else if (t.length(suit::Clubs) >= 2 && c == openersFirst) {
      t << "However, that is the same as the opener`s first bid suit. Lie in Clubs. ";
      c = suit::Clubs;
    }
    int level = t.lowest(c);
    // The extra level tells this bid from a plain club raise. After one club, clubs start at 2 and
    // three clubs is bid; the limit keeps the lifted level at 4 or lower.
    if (clubOpening && c == suit::Clubs && level < 4) {
      t << "Since we need to bid Clubs and our partner bid in Clubs, we need to jump, to "
           "communicate points. ";
      ++level;
    }
    t.decide(BidAt(level, c));
  } else {
    t << "This is more than 18. ";
    int c = PickBiddableSuit(g, t.seat, pick::Longest);
    const int highest = PickBiddableSuit(g, t.seat, pick::Highest);
    // A major is preferred, and where possible one that partner has not named. With hearts as the
    // fit and the longest suit, biddable spades take their place; if hearts are also the highest,
    // hearts stay.
    if (IsMajor(c) && c == S) {
      if (IsMajor(highest)) {
        t << "Our longest suit was the same as the opener`s, and we want to look for a major. ";
        c = highest;
      }
    } else if (IsMajor(c)) {
      t << "Our longest suit is an unbid major. ";
    } else if (IsMajor(highest)) {
      c = highest;
      t << "Our longest suit is a minor and we want to look for a major. ";
    }
    if (c == 0) {
      t << "We don`t have a biddable suit. Lie in Clubs. ";
      c = suit::Clubs;
    }
    const int level = t.lowest(c);
    // Starting levels 1, 2 and 3 become 2, 3 and 4. From 4 to 7 the suit is bid without a jump,
    // and above that no bid is left. A result of 5 or more still goes through RethinkHighSuitBid.
    if (level <= 3) {
      t << "We will jump as high as the 4 level. ";
      t.decide(BidAt(level + 1, c));
    } else if (level <= 7) {
      t << "We will jump only as high as the 4 level. Bid to any higher level. ";
      t.decide(BidAt(level, c));
    } else {
      t.decide(call::Pass);
    }
  }
  return D;
}

// The double of an opponent's undoubled contract over our no-trump opening.
void PenaltyDouble(Turn& t) {
  const AuctionRecord& a = t.g.Auction;
  // A contract equal to the opener's last call is still our own side's, so it must not be doubled.
  // When either test fails the call stays open.
  if (a.DoubledState == doubling::Undoubled && t.lastOf(a.Opener) != a.Contract) t.decide(call::Double);
}

// Partner opened no trump: the no-trump ladder by the points of both,
// a long suit, or Stayman.
void NoTrumpResponse(Turn& t) {
  Game& g = t.g;
  const SeatProfileRecord& me = g.SeatProfiles[t.seat];
  const int P = g.SeatProfiles[g.Auction.Opener].ShownMinPoints;
  t << "The opener bid no trump. ";
  if (me.BiddableSuits == 5) {
    // Only high-card points are added for a square hand, while other hands add their total points
    // further down. With a minimum of 16, our 8 give 24 and two no trump, and 9 give 25 and three
    // no trump.
    const int T = P + me.HighCardPoints;
    t << "We have a square hand, then we add our highcard points" << me.HighCardPoints
      << " and his minimum points of" << P << " to get" << T << ". ";
    if (T <= 23) {
      t << "This is less than 24, so pass. ";
    } else if (T == 24) {
      t << "This is exactly 24. Bid no trump at the 2 level if possible. ";
      if (t.lowest(suit::NoTrump) < 3) t.decide(BidAt(2, suit::NoTrump));
    } else if (T <= 32) {
      t << "This is more than 24, but less than 33. Bid no trump at the 3 level, double if not "
           "possible. ";
      if (t.lowest(suit::NoTrump) < 4)
        t.decide(BidAt(3, suit::NoTrump));
      else
        PenaltyDouble(t);
    } else if (T <= 35) {
      t << "which is more than 32, but less than 36, bid no trump at the 4 level. Double if it`s "
           "not possible. ";
      if (t.lowest(suit::NoTrump) < 5)
        t.decide(BidAt(4, suit::NoTrump));
      else
        PenaltyDouble(t);
    } else {
      t << "This is more than 36. Bid no trump at the 7 level. This is really going all the "
           "way!!! ";
      t.decide(BidAt(7, suit::NoTrump));
    }
    return;
  }

  const int T = P + me.TotalPoints;
  // At 35 or more the answer is left to the rebid rules, although this may be the seat's first
  // answer. A minimum of 16 and 19 total points get there. If those rules decide nothing, the call
  // comes back open.
  if (T >= 35) {
    ResponderRebid(g, t.seat);
    return;
  }
  const int c = PickBiddableSuit(g, t.seat, pick::Longest);
  if (T < 24) {
    t << "We don`t have a square hand, and our points of" << me.TotalPoints
      << " and his minimum points of" << P << " together make a total of" << T << " points. "
      << "This is less than 24 points. ";
    // Clubs are kept out because a club bid over no trump serves as Stayman below; the test also
    // drops 0, no biddable suit.
    if (c >= suit::Diamonds) {
      t << "Our longest biddable suit is " << StrainName(c, true)
        << " If we are a not freebidder or our longest suit has more than 5 cards, bid it. ";
      // Six cards are enough with any points, five need at least 3. Such a bid takes partner out
      // of no trump and shows length, not strength, so a free bidder does not make it.
      const bool weakTakeOut = t.length(c) >= 6 || (t.length(c) == 5 && me.TotalPoints > 2);
      if (!t.freeBidder() && t.lowest(c) < 8 && weakTakeOut) t.decide(t.lowestBid(c));
    }
    return;
  }
  t << "We don`t have a square hand. When we add our points (" << me.TotalPoints
    << ") and his minimum points (" << P << "), we get" << T << " points. "
    << "That is more than 23. ";
  // A five-card suit needs 6 high-card points of its own: ace and queen (4 + 2) are enough, king
  // and queen (3 + 2) are not. A sixth card lifts that demand.
  if (c >= suit::Diamonds && (t.length(c) >= 6 || (t.length(c) == 5 && SuitPoints(t, c) > 5))) {
    t << "Our longest biddable suit is " << StrainName(c, false) << "and it has "
      << (t.length(c) == 5 ? "5 cards in it and at least 6 points. " : "more than 6 cards in it. ")
      << "We want to jump to the 3 level or bid to any level. ";
    if (t.lowest(c) < 3)
      t.decide(t.jump(c));
    else if (t.lowest(c) < 8)
      t.decide(t.lowestBid(c));
  }
  // A suit bid made just above is final. The rest is for hands whose suit was too short, too weak
  // or had no level left.
  if (t.call() >= 1) return;
  t << (c == suit::Clubs ? "Our longest biddable suit is Clubs. "
        : c != 0         ? "We have less than 6 in our longest suit. "
                         : "We have no biddable suits. ");
  if (t.length(suit::Spades) < 4 && t.length(suit::Hearts) < 4) {
    t << "We don`t have 4 of a major. "
      << "If our partner`s minimum points and our highcard points total less than 26, only go to "
         "the 2 level. If we have more than 25, let`s go to game. ";
    const int n = t.lowest(suit::NoTrump);
    // Total points brought the hand here, but high-card points choose the level. With a minimum of
    // 16, 9 of ours make 25 and two no trump, and 10 make 26 and three no trump. If the wanted
    // level is gone, nothing is decided.
    if (P + me.HighCardPoints < 26) {
      if (n < 3) t.decide(t.lowestBid(suit::NoTrump));
    } else if (n < 4) {
      t.decide(BidAt(3, suit::NoTrump));
    }
  } else {
    t << "We have 4 of a major. Lie in Clubs if our lowest possible bid is less than 4, "
         "``Stayman.`` ";
    // The club bid asks the opener for a four-card major and says nothing about our clubs, so the
    // suit is not checked. It may be made at the 2 or 3 level.
    if (t.lowest(suit::Clubs) < 4) t.decide(t.lowestBid(suit::Clubs));
  }
}

// A square hand without a fit over a suit opening.
void SquareResponse(Turn& t) {
  Game& g = t.g;
  const int points = g.SeatProfiles[t.seat].TotalPoints;
  t << "We have no trump support and a square hand and" << points
    << " points, with no biddable suit. ";
  if (points <= 6) {
    t << "This is less than 7, so pass. ";
  } else if (points <= 9) {
    if (g.Auction.Round == 1) {
      t << "This is less than 10, but more than 6. "
        << "Bid No Trump only at the 1 level. ";
      if (t.lowest(suit::NoTrump) == 1) t.decide(BidAt(1, suit::NoTrump));
    }
  } else if (points <= 12) {
    t << "This is less than 13, but more than 9. "
      << "If we can bid Clubs at the 2 level, a lie, do it. ";
    // Only the 2 level will do. If an opponent's bid pushes clubs to 3, the call stays open.
    if (t.lowest(suit::Clubs) == 2) t.decide(BidAt(2, suit::Clubs));
  } else if (points <= 15) {
    t << "This is less than 16, but more than 12. "
      << "Jump if possible, but not past the 3 level. ";
    const int n = t.lowest(suit::NoTrump);
    // Lowest levels 1, 2 and 3 give two, three and three no trump. From 4 up nothing is decided.
    if (n <= 2)
      t.decide(BidAt(n + 1, suit::NoTrump));
    else if (n == 3)
      t.decide(BidAt(3, suit::NoTrump));
  } else if (points <= 18) {
    t << "This is less than 19, but more than 15. "
      << "Lie about Clubs, up to the 4 level. ";
    if (t.lowest(suit::Clubs) < 5) t.decide(t.lowestBid(suit::Clubs));
  } else {
    t << "This is more than 19. "
      << "We want to lie about Clubs, jumping as high as the 3 level if possible, but bid Clubs "
         "for sure. ";
    const int n = t.lowest(suit::Clubs);
    // A start at 2 is lifted to three clubs, while a start from 3 to 7 is bid as it stands. This
    // range has no cap of its own, and RethinkHighSuitBid weighs the higher results.
    if (n <= 2)
      t.decide(BidAt(n + 1, suit::Clubs));
    else if (n <= 7)
      t.decide(BidAt(n, suit::Clubs));
  }
}

// No fit and not square: a suit of our own, by the points.
void NoFitResponse(Turn& t) {
  Game& g = t.g;
  const AuctionRecord& a = g.Auction;
  const SeatProfileRecord& me = g.SeatProfiles[t.seat];
  const int points = me.TotalPoints;
  const int overcall = a.Overcaller != 0 ? t.lastOf(a.Overcaller) : 0;
  t << "We have no trump support. "
    << "We don`t have a square hand. "
    << "We have" << points << " points. ";
  if (points <= 5) {
    t << "This is less than 6, so pass. ";
    return;
  }
  // IsBid comes first because a pass, a double or the 0 for no overcaller has no suit to compare
  // with ours. If the double is refused, the hand goes on to the point ranges below.
  if (IsBid(overcall) && me.FirstBidSuit != 0 && StrainOfCall(overcall) == me.FirstBidSuit) {
    t << "That darn over caller stole our trump suit! ";
    if (t.decide(call::Double)) return;
  }
  if (points <= 9) {
    t << "This is more than 5, but less than 10. ";
    int c = PickBiddableSuit(g, t.seat, pick::Longest);
    if (c != 0) {
      const int highest = PickBiddableSuit(g, t.seat, pick::Highest);
      // A longest suit of Biddability 1 gives way to the highest biddable suit when that is a
      // different one.
      if (g.SuitProfiles[c][t.seat].Biddability == 1 && highest != 0 && highest != c) {
        c = highest;
        t << "Our highest biddable suit is ";
      } else {
        t << "Our longest biddable suit is ";
      }
      t << StrainName(c, true);
    } else {
      c = suit::NoTrump;
      t << "We have no biddable suit, so bid No Trump. ";
    }
    t << "We would like to bid, but not over the 1 level. ";
    const int level = t.lowest(c);
    if (level == 1) {
      t.decide(BidAt(1, c));
    } else if (c <= suit::Spades && t.length(c) >= 7 && level <= 7) {
      t << "This is true unless we have more than 6 of them. ";
      t.decide(BidAt(level, c));
    }
  } else if (points <= 11) {
    t << "This is more than 9, but less than 12. ";
    int c = PickBiddableSuit(g, t.seat, pick::Longest);
    if (c != 0) {
      t << "Our longest biddable suit is " << StrainName(c, true);
    } else {
      t << "We had no biddable suit, and our partner`s first bid was ";
      // Clubs cannot serve as the lie when partner began with them, because the bid would look
      // like support.
      if (StrainOfCall(t.firstOf(a.Opener)) == suit::Clubs) {
        t << "in Clubs, so lie in No Trump instead. ";
        c = suit::NoTrump;
      } else {
        t << "not Clubs, so lie in Clubs. ";
        c = suit::Clubs;
      }
    }
    t << "This is biddable up to the 2 level. ";
    if (t.lowest(c) <= 2) t.decide(t.lowestBid(c));
  } else if (points <= 14) {
    t << "This is more than 11, but less than 15. ";
    int c = PickBiddableSuit(g, t.seat, pick::Highest);
    std::string ending;
    // Biddable spades and clubs together lead to clubs, which leaves room to show spades later.
    // With hearts and clubs, or spades and diamonds, the higher suit stands.
    if (PickBiddableSuit(g, t.seat, pick::Lowest) == suit::Clubs && c == suit::Spades) {
      c = suit::Clubs;
      ending =
          "is the highest biddable suit we have, because Clubs is one suit higher than Spades. ";
    } else if (c != 0) {
      ending = "is the highest biddable suit we have. ";
    } else {
      // Without a biddable suit a lesser one will do: four cards with at least 3 points, such as a
      // king, searched from spades down. If none is found the call stays open.
      for (int s = suit::Spades; s >= suit::Clubs && c == 0; --s)
        if (t.length(s) >= 4 && SuitPoints(t, s) >= 3) c = s;
      if (c == 0) return;
      ending = "is the highest suit we have with 4 cards and at least 3 points. ";
    }
    t << StrainName(c, false) << ending << "Do not bid above the 3 level though. ";
    const int level = t.lowest(c);
    // The row before the current round holds our previous call. After a pass there, a start at 1
    // or 2 is lifted one level; a start at 3 is bid plainly, so both stay within the cap.
    if (level < 3 && a.Calls[a.Round - 1][t.seat] == call::Pass) {
      t << "Let`s jump if we passed the first time to show the whole 12 points. ";
      t.decide(BidAt(level + 1, c));
    } else if (level <= 3) {
      t.decide(BidAt(level, c));
    }
  } else if (points <= 18) {
    t << "This is more than 14, but less than 19. ";
    const int c = PickBiddableSuit(g, t.seat, pick::Highest);
    t << "Bid our highest suit as high as the 3 level. ";
    if (c != 0 && t.lowest(c) <= 3) t.decide(t.lowestBid(c));
  } else {
    t << "This is more than 18. ";
    const int c = PickBiddableSuit(g, t.seat, pick::Longest);
    t << "Jump our longest suit as high as the 3 level, but bid for sure. ";
    if (c != 0) {
      // The jump is made only from a start of 1 or 2. Higher starts are bid without one, and with
      // no biddable suit nothing is decided.
      if (t.lowest(c) <= 2)
        t.decide(t.jump(c));
      else if (t.lowest(c) <= 7)
        t.decide(t.lowestBid(c));
    }
  }
}

// With 6 high-card points the bidding is kept open when one no trump is
// still there.
void KeepOpen(Turn& t) {
  // Runs after each of the four branches and acts only if none of them made a bid. A hand that its
  // branch left at "pass" can still bid here with 6 high-card points. After a no-trump opening the
  // last test stops it, as one no trump is gone.
  if (t.call() >= 1 || t.g.SeatProfiles[t.seat].HighCardPoints <= 5 || t.lowest(suit::NoTrump) != 1)
    return;
  t << "We want to keep our partner bidding. We have 6 or more highcard points "
    << "and we can bid 1 No Trump. ";
  t.decide(BidAt(1, suit::NoTrump));
}

// A suit bid at the five level or higher is looked at again.
void RethinkHighSuitBid(Turn& t, int dummyPoints) {
  const int code = t.call();
  if (!IsBid(code)) return;
  const int s = StrainOfCall(code), level = LevelOfCall(code);
  if (level <= 4 || s == suit::NoTrump) return;
  // The dummy points are 0 unless FitResponse ran, so without a fit total points alone decide.
  // Exactly 18 in both is not enough, and the bid becomes a pass.
  if (dummyPoints > 18 || t.g.SeatProfiles[t.seat].TotalPoints > 18) {
    if (level == 5 && t.lowest(s) < 5) {
      t << "We want to rethink this. The level is 5 and we jumped. "
        << "Let`s not jump. ";
      t.decide(code - 1);
    } else {
      t << "We want to rethink this. The level is greater than 4 and we don`t know "
        << " our partner`s count yet. We had better just pass. ";
      t.decide(call::Pass);
    }
  } else {
    t << "We want to rethink this. The level is greater than 4 and our points "
      << "and dummy points are less than 18. Our suit is not No Trump. We should pass. ";
    t.decide(call::Pass);
  }
}

}  // namespace

// Prepares the hand, picks one of the four branches, then runs two checks on its result. A fit is
// tested before the hand's shape, so a square hand with support for partner's suit answers by its
// dummy points. RethinkHighSuitBid comes last because it judges the call left by the steps before
// it.
void GeneralResponses(Turn& t, int opening) {
  Game& g = t.g;
  SeatProfileRecord& me = g.SeatProfiles[t.seat];
  const int S = StrainOfCall(opening);
  FindFit(g, t.seat);
  int candidate = 0;
  if (me.BiddableSuits == 5) {
    const int highest = PickBiddableSuit(g, t.seat, pick::Highest);
    if (highest != 0) {
      candidate = highest;
      // The mark is overwritten in the seat's profile, so from here on the hand no longer counts
      // as square. It then skips the square branches here and in NoTrumpResponse, and the suit
      // found is handed to FitResponse.
      me.BiddableSuits = 1;
      t << "We want to find a suit to name for our partner. ";
    }
  }
  int dummyPoints = 0;
  if (me.FitSuit == S && S >= suit::Clubs && S <= suit::Spades)
    dummyPoints = FitResponse(t, opening, candidate);
  else if (S == suit::NoTrump)
    NoTrumpResponse(t);
  else if (me.BiddableSuits == 5)
    SquareResponse(t);
  else
    NoFitResponse(t);
  KeepOpen(t);
  RethinkHighSuitBid(t, dummyPoints);
}

}  // namespace openings
