// The opener's second call: the rules that read partner's response, the fit
// and the doubles; then the second-round rows of the opening table, keyed by
// the same points and hand type that chose the opening; last the cap that
// keeps a seat whose partner has shown no points at or below the three or
// four level.
#include "rules/bid_codes.h"
#include "bidding/openings.h"
#include "bidding/partnership.h"
#include "bidding/rules.h"
#include "bidding/suit_choice.h"
#include "rules/texts.h"
#include "core/game.h"
#include "rules/types.h"

namespace openings {
namespace {
// The rank number handed to CardOf for a ten in TensHeld. It is an index, so it is one less than
// the name of the card.
constexpr int kTen = 9;

// The sum of partner's shown minimum and maximum: 20 or more is a partner
// who has shown about ten points, 22 or more about eleven.
int PartnersRange(const Turn& t) {
  // The sum stands for twice the middle of the range, which avoids halving. A partner shown as 6
  // to 9 gives 15 and misses both marks; 10 to 12 gives 22 and meets both. The width does not
  // count: 6 to 16 also gives 22.
  const SeatProfileRecord& p = t.g.SeatProfiles[t.partner];
  return p.ShownMinPoints + p.ShownMaxPoints;
}

// A fit found with partner: raise a major by the points of the partnership,
// hand a game-going total to the rebids, show extra values, or look for a
// second fit beside a minor one.
void BidTheFoundFit(Turn& t) {
  Game& g = t.g;
  const SeatProfileRecord& me = g.SeatProfiles[t.seat];
  const int partnersMin = g.SeatProfiles[t.partner].ShownMinPoints;
  const int j = me.FitSuit;
  const int level = t.lowest(j);
  const int firstStrain = StrainOfCall(t.firstOf(t.seat));

  t << "We have found a fit. "
    << "Using our partner`s minimum points of" << partnersMin << " ";
  // No trump is tested first because SuitProfiles is indexed here by suits up to Spades. A fit in
  // no trump counts as partner's.
  const bool partnersSuit =
      j == suit::NoTrump || (j <= suit::Spades && g.SuitProfiles[j][t.partner].NaturalBids != 0);
  // Dummy points are counted when we support a suit partner bid and we did not bid first
  // ourselves. If we opened Spades and the fit is partner's Hearts, we are the likely dummy; in
  // our own Spades we count our ordinary total.
  const bool asDummy = partnersSuit && j != firstStrain;
  const int own = asDummy ? me.DummyPoints : me.TotalPoints;
  t << (asDummy ? "and our dummy points of" : "and our points of") << own << " ";
  const int total = own + partnersMin;
  t << "we get a total of" << total << " points. ";

  // No trump sorts above the majors, so it enters this block too, but the first branch takes it
  // whatever the total. The two raising branches below therefore see majors alone: 25 or more goes
  // to the rebids, 22 to 24 invites, less than 22 competes.
  if (j >= suit::Hearts) {
    if (total > 24 || j == suit::NoTrump) {
      t << "The fit is in "
        << (j == suit::NoTrump ? " no trump. " : "a major and the total points are more than 24. ");
      OpenerRebid(g, t.seat);
      if (t.undecided()) t.decide(call::Pass);
    } else if (total >= 22) {
      t << "The fit is in a major and the total points are more than 21, but less than 24. "
        << "Bid to the 3 level, jumping if possible. ";
      // The jump is a single step. With the suit available at the 2 level we bid 3, and at the 1
      // level we bid 2. At the 3 level there is no room to jump, so the plain bid is made; from
      // the 4 level up nothing is chosen here.
      if (level < 3)
        t.decide(BidAt(level + 1, j));
      else if (level == 3)
        t.decide(BidAt(3, j));
    } else if (level < 4) {
      t << "The fit is in a major and the total points are less than 22. "
        << "Bid as high as the 3 level, without jumping. ";
      t.decide(BidAt(level, j));
    }
  }

  // A pass does not end the method, nor does an empty call. Such a hand goes on to the rules
  // below, so a major fit with no raise so far can still be bid there on extra values.
  if (t.call() > call::Pass) return;
  // Clubs after our own no trump opening are left out because partner's Clubs may be Stayman and
  // not a real suit. Diamonds carry no such doubt and count after any opening.
  if (total > 26 && (j == suit::Diamonds || (j == suit::Clubs && firstStrain != suit::NoTrump))) {
    t << "We have a minor suit fit and more than 26 points. ";
    if (firstStrain == suit::NoTrump)
      t << "If he had bid Clubs, to our no trump bid that would have been a Stayman. ";
    OpenerRebid(g, t.seat);
    // Extra values means at least 4 points above the minimum we have shown: a hand shown as 13 or
    // more qualifies with 17, but not with 16.
    if (t.undecided()) t.decide(call::Pass);
  } else if (me.TotalPoints - me.ShownMinPoints > 3) {
    t << "We have less than 27 points, but we do have more points than advertised "
      << "If the fit is in the suit that we bid in the first round, rebid it as high as the 3 "
         "level, "
      << "otherwise jump the fit high as the 3 level. ";
    // Partner already knows the suit we opened, so repeating it needs no jump and may go to the 3
    // level. A fit elsewhere is jumped to show the extras, and the jump must also end by the 3
    // level: available at 2 it is bid at 3, available at 3 it is left alone.
    if (j == firstStrain) {
      if (level < 4) t.decide(BidAt(level, j));
    } else if (level + 1 < 4) {
      t.decide(BidAt(level + 1, j));
    }
  } else if (j <= suit::Diamonds) {
    // The highest suit is asked for so that a major comes before a minor. Zero means no biddable
    // suit. If the answer is the fit suit itself, the bid below simply repeats the fit.
    const int s = PickBiddableSuit(g, t.seat, pick::Highest);
    t << "We have a fit in a minor. ";
    if (s != me.FitSuit) t << "Lets look for second fit preferably in a major. ";
    t << "But don`t bid it over the 3 level. ";
    if (s != 0 && t.lowest(s) < 4) t.decide(t.lowestBid(s));
    // Reached without a bid when there was no second suit or it would have needed the 4 level. The
    // fit is then bid at its lowest level; 8 would mean there is no level left, so the test stops
    // at 7.
    if (t.call() <= call::Pass) {
      t << "We need to keep the bidding alive, bid our fit. ";
      if (t.lowest(me.FitSuit) < 8) t.decide(t.lowestBid(me.FitSuit));
    }
  }
}

// The tens the seat was dealt.
int TensHeld(const Turn& t) {
  int tens = 0;
  // One ownership lookup per suit is enough, since each suit has a single ten. The result runs
  // from 0 to 4.
  for (int s = suit::Clubs; s <= suit::Spades; ++s)
    if (t.g.Table.CardOwner[CardOf(s, kTen)] == t.seat) ++tens;
  return tens;
}

// A square 22 to 24 points (opened two no trump) after partner's answer.
void SquareAfterTwoNoTrump(Turn& t, int pl) {
  const SeatProfileRecord& me = t.g.SeatProfiles[t.seat];
  // The two exact bids must be tested before the general 3 level test further down, which would
  // otherwise catch them both and pass, leaving the question in 3 Clubs unanswered.
  if (pl == kThreeNoTrump) {
    t << "Our partner took us to game. ";
    t.decide(call::Pass);
  } else if (pl == kThreeClubs) {
    t << "Our partner bid 3 Clubs. ";
    const bool hearts = t.length(suit::Hearts) >= 4, spades = t.length(suit::Spades) >= 4;
    if (hearts && spades) {
      t << "We have 4 or more of both majors. ";
      // With both majors the answer is no trump, as in AnswerStaymanOrRaise. A lowest level of 4
      // means 3 no trump has been overtaken, and then we pass instead of climbing.
      if (t.lowest(suit::NoTrump) < 4) {
        t << "We can bid no trump at the 3 level. ";
        t.decide(kThreeNoTrump);
      } else {
        t << "We can not bid no trump at the 3 level. ";
        t.decide(call::Pass);
      }
    } else if (hearts || spades) {
      // Both majors together were handled above, so exactly one of the flags is set here and
      // testing hearts is enough to tell which.
      const int major = hearts ? suit::Hearts : suit::Spades;
      t << (hearts ? "We have 4 or more hearts. " : "We have 4 or more spades. ");
      if (t.lowest(major) < 4) {
        t << (hearts ? "We can bid at the 3 level. " : "We can bid at the 3 level.");
        t.decide(BidAt(3, major));
      } else {
        t << "We can not bid at the 3 level. ";
        t.decide(call::Pass);
      }
    } else {
      t << "We don`t have 4 or more of a major, "
        << "We bid Diamonds at the 3 level if we can. ";
      // Diamonds serve as the denial of a four card major, not as a suit of our own, so no length
      // is checked. If the 3 level is gone, the denial is not worth a higher bid.
      t.decide(t.lowest(suit::Diamonds) < 4 ? BidAt(3, suit::Diamonds) : call::Pass);
    }
  } else if (LevelOfCall(pl) == 3) {
    t << "Our partner`s last bid was not 3 no trump or 3 Clubs, but was at the 3 level. ";
    t.decide(call::Pass);
  } else if (StrainOfCall(pl) < suit::Hearts && LevelOfCall(pl) < 5) {
    t << "Our partner`s last bid was a minor at the 4 level. ";
    // After a pass, double or redouble there is no minor to take to game:
    // the call is left to the rules after.
    const int m = StrainOfCall(pl);
    // We add our full total to the least partner has shown. With 22 points opposite 6 we reach 28,
    // which needs at least three tens to bid the fifth level; opposite 7 we reach 29 and bid it
    // without counting them. The level test keeps the bid possible: at 6 the fifth level has
    // already gone.
    const int total = me.TotalPoints + t.g.SeatProfiles[t.partner].ShownMinPoints;
    if (m >= suit::Clubs && t.lowest(m) < 6) {
      const int tens = TensHeld(t);
      if (total == 28) {
        if (tens > 2) t << "Since, between us, we have" << 28 << " points and" << tens << " tens, ";
      } else if (total > 28) {
        t << "Since we have more than" << 28 << " points between us, ";
      }
      if (total == 29 || (total == 28 && tens > 2)) {
        t << "we want to take it to game. ";
        t.decide(BidAt(5, m));
      }
    }
  }
}

// The opponents hold our suit when the contract stands in it by one of them:
// then the double is for penalties.
bool TheyBidOurSuit(const Turn& t, int suit) {
  const AuctionRecord& a = t.g.Auction;
  // The zero tests come first, so neither the strain nor the side is asked of an empty contract or
  // bidder. If partner raised our suit, the strain matches but the sides are equal, and the answer
  // is no.
  return a.Contract != 0 && StrainOfCall(a.Contract) == suit && a.LastBidder != 0 &&
         SideOf(a.LastBidder) != SideOf(t.seat);
}

// The jump in the suit up to the four level, or its lowest bid from there
// to the seventh.
void JumpToFourOrBid(Turn& t, int suit) {
  // The jump is one step: a suit available at 2 is bid at 3, and one available at 3 is bid at 4.
  // Available at 5, it is bid at 5 without a jump. At 8 nothing is decided, and the caller must
  // cope with a call still open.
  const int level = t.lowest(suit);
  if (level >= 4 && level <= 7)
    t.decide(BidAt(level, suit));
  else if (level <= 3)
    t.decide(BidAt(level + 1, suit));
}
}  // namespace

// A chain of exclusive rules, where the first that matches handles the call, followed by two
// checks for a free bidder. The order sets the priority. It may end with no call chosen;
// ChooseOpenerCall then goes on to the five card major rules or the second round of the table.
// Notes are filled for OpenerBid to pass on.
void OpenerSecondCall(Turn& t, OpenerNotes& notes) {
  Game& g = t.g;
  const AuctionRecord& a = g.Auction;
  const SeatProfileRecord& me = g.SeatProfiles[t.seat];
  const SeatProfileRecord& partner = g.SeatProfiles[t.partner];

  t << "This is our second bid. ";
  // This has to run before the chain, whose last branches test FitSuit. The profile is held by
  // reference, so a fit stored there now is seen below.
  FindFit(g, t.seat);
  const int pl = t.lastOf(t.partner);
  const int first = t.firstOf(t.seat);
  const int range = PartnersRange(t);

  // Our first bid is still the contract, so nobody has bid over it. Redoubled tricks count four
  // times: one of a major is 4 x 30 = 120 and one no trump 4 x 40 = 160, both past the 100 needed
  // for game. One of a minor gives 80 and is left out.
  if (first == a.Contract && (first == kOneHeart || first == kOneSpade || first == kOneNoTrump) &&
      a.DoubledState == doubling::Redoubled) {
    t.decide(call::Pass);
    t << "One of a major doubled is game. ";
    notes.passedForGame = true;
  } else if (t.freeBidder() && me.TotalPoints < 16 && range < 20) {
    // Both sides must be limited. With 15 points opposite a partner shown as 6 to 9, the range sum
    // is 15 and we pass; opposite 10 to 12 the sum is 22 and the later rules are tried.
    t << "We are a free bidder and we have less than 16 points. ";
    t.decide(call::Pass);
  } else if (pl == kFourNoTrump || t.partner == a.AceAsker) {
    // An ace asking sequence must be answered before fits or Stayman are considered. Partner is
    // matched as the asker as well as by the 4 no trump bid, so the sequence is still recognised
    // when the last call was something else.
    OpenerRebid(g, t.seat);
    if (t.undecided()) t.decide(call::Pass);
  } else if (StrainOfCall(pl) != suit::NoTrump && StrainOfCall(first) == suit::NoTrump) {
    t << "We bid no trump and our partner did not, so respond to stayman. ";
    // The answer works on the same Game, so its choice is visible through this Turn. It can return
    // without choosing, for instance after a one level step in a suit other than Clubs; the pass
    // below closes that case, so the opening table is not consulted after a no trump opening
    // reaches this branch.
    AnswerStaymanOrRaise(g, t.seat);
    if (t.undecided()) t.decide(call::Pass);
  } else if (me.FitSuit < 1) {
    // Without a fit we go to the rebids when partner is both narrowly described and limited. A
    // range of 6 to 9 qualifies; 6 to 10 is too wide and 10 to 13 too strong. In those cases the
    // call stays open for the rules after this method.
    if (partner.ShownMaxPoints - partner.ShownMinPoints < 4 && partner.ShownMaxPoints < 13)
      OpenerRebid(g, t.seat);
  } else {
    BidTheFoundFit(t);
  }

  // This stands outside the chain, so it is asked even when a rule above has already chosen a
  // call.
  if (pl == call::Redouble && t.freeBidder()) {
    t << "Our partner`s last bid was redouble and we are a free bidder. ";
    notes.passedForGame = true;
    t.decide(call::Pass);
  }
  // Here, by contrast, a call already chosen is respected. A hand shown as 13 or more passes with
  // 15, since partner knows nearly all of it; with 16 the difference is 3 and the decision goes on
  // to the table.
  if (t.undecided() && t.freeBidder() && range < 20 && me.TotalPoints - me.ShownMinPoints < 3) {
    t << "We are a free bidder and we have told our partner how many points we have. ";
    t.decide(call::Pass);
  }
}

// The second call when five card majors are played, entered with more than 12 adjusted points. It
// settles on a suit first, then on the level: a jump when the points reach the needed mark,
// otherwise the lowest bid. If the highest and lowest picks agree, there is just one suit to show.
void FiveCardMajorSecondCall(Turn& t, int adjusted) {
  Game& g = t.g;
  const int high = PickBiddableSuit(g, t.seat, pick::Highest);
  const int low = PickBiddableSuit(g, t.seat, pick::Lowest);
  int j = 0;
  if (g.SeatProfiles[t.seat].TotalPoints < 16 && t.freeBidder()) {
    t.decide(call::Pass);
    t << "with less then 16 point and being a free bidder let`s pass. ";
  } else if (low != 0) {
    // Showing another suit needs 19 points for a jump. A hand with a single suit has no other way
    // to show strength, so its mark drops to 16.
    int needed = 19;
    if (low == high) {
      j = low;
      t << "we have only one bidable suit. ";
      needed = 16;
    } else if (StrainOfCall(t.lastOf(t.seat)) == high) {
      // We have already bid our highest suit, so the lower one is news to partner. Seven cards or
      // more outweigh that, and the long suit is repeated.
      if (t.length(high) < 7) {
        j = low;
        t << "let`s show a new suit. ";
      } else {
        j = high;
        t << "we have 7 or more in the suit we bid the first time. ";
      }
    } else {
      // The first call was some other suit, such as a short minor opened for want of a five card
      // major, so the highest suit has not been shown yet.
      j = high;
      t << "let`s show our major. ";
    }
    // A jump takes one level more than the lowest bid, so that level must still be 7 or less. If
    // it is not, the plain bid at the end is tried.
    if (adjusted >= needed && t.lowest(j) + 1 < 8) t.decide(t.jump(j));
  } else {
    j = StrainOfCall(t.lastOf(t.seat));
    t << "rebid the same suit as last time. ";
  }
  if (j != 0 && t.undecided() && t.lowest(j) < 8) t.decide(t.lowestBid(j));
}

void OpeningTableRoundTwo(Turn& t, int adjusted) {
  Game& g = t.g;
  const SeatProfileRecord& me = g.SeatProfiles[t.seat];
  const int type = me.BiddableSuits;
  // The field is a code rather than a plain count: 1 is one suit, 5 is a square hand and 0 is no
  // suit. Just the 13 to 15 row singles out 0; in the other rows such a hand falls into the last
  // branch with the several suited ones, which is why a suit of 0 has to be expected there.
  const bool oneSuit = type == 1, square = type == 5;
  const int fbs = me.FirstBidSuit;
  const int pl = t.lastOf(t.partner);
  const int partnersMin = g.SeatProfiles[t.partner].ShownMinPoints;

  // This row chooses no call. It leaves the call open for the code after the table.
  if (adjusted <= 12) {
    t << "We have less than 13 points. ";
  } else if (adjusted <= 15) {
    t << "We have between 13 points and 16 points. ";
    if (oneSuit) {
      t << "We have only one biddable suit. ";
      if (t.lowest(fbs) < 8) {
        t << "This is the second round repeat our suit ";
        t.decide(t.lowestBid(fbs));
      }
    } else if (square) {
      t << "We have a square hand. "
        << "This is the second round. ";
      int s = PickBiddableSuit(g, t.seat, pick::Longest);
      if (s != 0) {
        t << "Bid our longest suit ";
      } else {
        s = suit::NoTrump;
        t << "We had no suits to bid. Bid no trump ";
      }
      const int level = t.lowest(s);
      t << "as high as the 3 level if we are not a free bidder and no higher than the 1 level if "
           "we are a free bidder. ";
      // Beyond the 1 level a free bidder needs a partner with about 11 points. If our suit is
      // available at 2, a partner shown as 6 to 9 (sum 15) gives no bid, while 10 to 12 (sum 22)
      // gives the bid at 2.
      if (level < 4 && (PartnersRange(t) >= 22 || !t.freeBidder()))
        t.decide(BidAt(level, s));
      else if (level == 1)
        t.decide(BidAt(1, s));
    } else if (type == 0) {
      // One club again, as in the first round: below the contract now, it
      // does not decide.
      LieInClubsWithoutASuit(t);
    } else {
      t << "We have more than one biddable suit. "
        << "This is the second round. We should have bid our higher suit first, and our lower "
           "suit this time. ";
      // The last argument picks the other end from round one: this row opened with 1 for the
      // higher suit, so 0 now gives the lower one. The two calls must stay opposite, or the opener
      // would repeat itself.
      const int j = SuitNextToShortest(g, t.seat, 0);
      if (j != 0 && t.lowest(j) < 8) {
        t.decide(t.lowestBid(j));
      } else {
        t << "They must have stolen our second bid. ";
        if (pl != 0) {
          t << "Our partner did bid last time though. ";
          OpenerRebid(g, t.seat);
        }
      }
    }
    // This comes after every branch of the row, because it judges the hand and not the suit:
    // points made up mostly of distribution do not justify a second bid.
    PassWithoutValues(t);
  } else if (adjusted <= 18) {
    t << "We have between 16 points and 19 points. ";
    if (oneSuit) {
      t << "We have only one biddable suit. "
        << "This is the second round. ";
      if (t.freeBidder() && t.lowest(fbs) < 8) {
        t.decide(t.lowestBid(fbs));
        t << "Since we are a free bidder don`t jump. ";
      } else {
        t << "Since we are a not free bidder jump but not past the 3 level. ";
        const int level = t.lowest(fbs);
        // Lowest levels 1 and 2 become 2 and 3. From 3 upwards the jump would pass the 3 level, so
        // the suit is bid at its lowest level; at 8 there is no bid.
        if (level < 8) t.decide(BidAt(level + 1 > 3 ? level : level + 1, fbs));
      }
    } else if (square) {
      t << "We have a square hand. "
        << "This is the second round. ";
      const int j = PickBiddableSuit(g, t.seat, pick::Highest);
      const int level = t.lowest(j);
      t << "If we have a biddable major, bid it to the 2 level. ";
      if (j >= suit::Hearts && level < 3)
        t.decide(BidAt(level, j));
      else
        OpenerRebid(g, t.seat);
    } else {
      t << "We have more than one biddable suit. ";
      const int j = SuitNextToShortest(g, t.seat, 1);
      if (j != 0) {
        t << "This is the second round. We should have bid the lower suit first and the higher "
             "suit now. ";
        t.decide(t.lowestBid(j));
      }
    }
  } else if (adjusted <= 21) {
    t << "We have between 19 points and 22 points. ";
    if (oneSuit) {
      t << "We have only one biddable suit. "
        << "This is the second round. Shift to our real suit. "
        << "Jump, if we can up, to the 4 level, otherwise just bid our suit. ";
      // Round one hid this suit behind Clubs, so a jump now shows both suit and strength. Levels 1
      // to 3 go one higher, 4 and 5 are bid as they are, and from 6 on the suit is given up.
      const int level = t.lowest(fbs);
      if (level + 1 < 5)
        t.decide(BidAt(level + 1, fbs));
      else if (level < 6)
        t.decide(BidAt(level, fbs));
    } else if (square) {
      t << "We have a square hand. "
        << "This is the second round, we should have lied in Clubs on the first round, "
        << "Go to game in no trump, jumping if possible. ";
      // Available at 1 it is bid at 2, and available at 2 or 3 it is bid at 3. Once 3 no trump is
      // gone the row decides nothing.
      const int level = t.lowest(suit::NoTrump);
      if (level + 1 < 4)
        t.decide(BidAt(level + 1, suit::NoTrump));
      else if (level < 4)
        t.decide(BidAt(level, suit::NoTrump));
    } else {
      t << "We have more than one biddable suit. "
        << "This is the second round. We should have bid our higher suit the first time. Bid our "
           "lower suit next time. ";
      const int j = SuitNextToShortest(g, t.seat, 0);
      const int level = t.lowest(j);
      if (j == 0) {
        t << "They stole our second bid. "
          << "If we are a free bidder and the level is still 1, we should double. "
          << "Alternatively, if no trump is ok and we can bid it below the 3 level, bid it. ";
        // When the double is not legal (the contract is partner's), the
        // alternative in no trump is tried.
        const bool doubled =
            t.freeBidder() && LevelOfCall(g.Auction.Contract) < 2 && t.decide(call::Double);
        // The double is tried first, and its result tells whether it was accepted. No trump then
        // stays at the 1 or 2 level, and needs the flag that the hand suits it.
        if (!doubled && me.NoTrumpOk == 1 && t.lowest(suit::NoTrump) < 3)
          t.decide(t.lowestBid(suit::NoTrump));
      } else {
        t << "Jump if we can up to the 4 level, otherwise just bid our suit. ";
        if (level < 4)
          t.decide(BidAt(level + 1, j));
        else if (level < 6)
          t.decide(BidAt(level, j));
      }
    }
  } else if (adjusted <= 24) {
    t << "We have between 22 points and 25 points. ";
    if (oneSuit) {
      t << "We have only one biddable suit. "
        << "This is the second round. Shift to our longest, strongest suit, jumping as high as "
           "the 4 level, unless they have bid our suit, in which case double. ";
      if (TheyBidOurSuit(t, fbs))
        t.decide(call::Double);
      else
        JumpToFourOrBid(t, fbs);
    } else if (square) {
      t << "We have a square hand. "
        << "This is the second round. ";
      SquareAfterTwoNoTrump(t, pl);
    } else {
      t << "We have more than one biddable suit. ";
      int j = SuitNextToShortest(g, t.seat, 1);
      const int lastStrain = StrainOfCall(t.lastOf(t.seat));
      // Round one opened Clubs when they were the higher pick, and otherwise the lower pick. If
      // the last bid already showed the suit found here, the lower pick is the one still to be
      // shown.
      if (lastStrain == j) {
        j = SuitNextToShortest(g, t.seat, 0);
        t << "This is the second round. Since we bid Clubs the first time, bid "
          << StrainName(j, false) << " this time. ";
      } else {
        t << "This is the second round. We should have bid the lower suit first, then bid the "
             "higher suit this time. ";
      }
      // The suits are tried from best to worst: the pair found above, then the highest biddable
      // suit, then the suit we last bid.
      if (j == 0) j = PickBiddableSuit(g, t.seat, pick::Highest);
      // With no suit found after a no-trump opening the row has nothing to
      // bid: the call is left to the rules after.
      if (j == 0 && lastStrain >= suit::Clubs && lastStrain <= suit::Spades) j = lastStrain;
      const int level = t.lowest(j);
      t << "Jump,if we can, up to the 4 level. Otherwise just bid our suit. ";
      // With 23 points opposite a shown minimum of 3 we know of 26, enough for game in a major
      // with six cards. Available at 2 it is bid at 4, available at 1 at 3. From the 3 level two
      // steps would pass game, so the single jump below is used.
      if (level < 3 && partnersMin + me.TotalPoints > 25 && j >= suit::Hearts &&
          j <= suit::Spades && t.length(j) > 5) {
        t << "We know of enough to go to game in a major double jump shift. ";
        t.decide(BidAt(level + 2, j));
      } else {
        JumpToFourOrBid(t, j);
      }
    }
  } else {
    t << "We have more than 25 points. ";
    if (oneSuit) {
      t << "This is the second round. Shift to our real suit ";
      // Comparing with partner's last call keeps a raise by partner from being taken for an
      // opponent's bid in our suit.
      if (StrainOfCall(g.Auction.Contract) == fbs && pl != g.Auction.Contract) {
        t << "unless they bid our suit. Then double. ";
        t.decide(call::Double);
      } else if (t.lowest(fbs) < 8) {
        t.decide(t.lowestBid(fbs));
        t << ". ";
      }
    } else if (square) {
      // Round one opened this hand with 3 no trump, which is already game, so no further call is
      // chosen here.
      t << "We have a square hand. ";
    } else {
      t << "We have more than one biddable suit. ";
      // A hand without a suit to show has nothing more to say here.
      const int s = SuitNextToShortest(g, t.seat, 1);
      if (s != 0 && t.lowest(s) < 8) {
        t << "This is the second round. Bid a major over a minor. ";
        t.decide(t.lowestBid(s));
      }
    }
  }
}

// The points allowed are our total plus 4. With 24 or more there is no cap, 21 to 23 stop at the 4
// level, and 20 or less at the 3 level. Before an opener is recorded the cap does not apply, so an
// opening bid is left alone.
void SilentPartnerCap(Turn& t) {
  const Game& g = t.g;
  if (g.Auction.Opener == 0 || g.SeatProfiles[t.partner].ShownMinPoints != 0) return;
  const int code = t.call();
  if (!IsBid(code)) return;
  const int s = StrainOfCall(code), v = LevelOfCall(code);
  const int estimate = g.SeatProfiles[t.seat].TotalPoints + 4;
  if (estimate >= 28) return;
  const int cap = estimate >= 25 ? 4 : 3;
  if (v <= cap) return;
  t << "Our partner has not declared any points. If we give him 4 for the ";
  if (cap == 4)
    t << "benefit of the doubt, we still have more than 24 and less than 28 points between us. "
      << "It is the better part of valor not to go over the 4 level. ";
  else
    t << "benefit of the doubt, we still have less than 25 points between us. "
      << "It is the better part of valor not to go over the 3 level. ";
  // The strain is kept and the level alone comes down. With 20 points, a jump to 4 Hearts becomes
  // 3 Hearts if that is still available; if 4 was the lowest possible level, the hand passes.
  if (t.lowest(s) <= cap) {
    t << "Since we did not have to jump, we won`t. ";
    t.decide(t.lowestBid(s));
  } else {
    t << "Pass. ";
    t.decide(call::Pass);
  }
}

}  // namespace openings
