// The later calls of a take-out doubler: at its second call it shows a square
// hand in no trump, bids a long suit, or raises or corrects to a fit with
// partner; at its third and later calls the opener's rebid rules decide once
// it has bid again.
#include <string>

#include "core/auction_queries.h"
#include "bidding/competition.h"
#include "bidding/defender_values.h"
#include "bidding/partnership.h"
#include "bidding/rules.h"
#include "bidding/suit_choice.h"
#include "rules/texts.h"
#include "core/game.h"
#include "core/queries.h"
#include "rules/types.h"

using competition::Length;

namespace {

// No suit fit with partner: a square hand bids no trump, another hand its
// longest suit, or no trump when it has no suit and no trump suits it.
void NoSuitFit(Game& g, const DefenderValues& v) {
  const int seat = v.seat;
  const SeatProfileRecord& p = g.SeatProfiles[seat];
  const int points = p.TotalPoints;
  // A hand has only four suits, so a value above 4 is no count here but the mark of a square hand.
  if (p.BiddableSuits > 4) {
    Say(g, "We have a square hand ");
    const int nt = LowestLevelFor(g, suit::NoTrump);
    if (points < 16) {
      Say(g, "and we have less than 16 points. ");
      Say(g,
          "Bid no trump to the 2 level, only if we are not a free bidder and our partner is "
          "winning the contract. ");
      // Either of two conditions allows the bid: the next seat's first bid was a redouble, or
      // partner has bid and we are not a free bidder. When no trump already needs the 3 level,
      // nothing is decided.
      const bool redoubledOnLeft = FirstBidOf(g, SeatFrom(seat, 1)) == call::Redouble;
      if (nt < 3 && (redoubledOnLeft || (!IsFreeBidder(g, seat) && v.advancerCall > 0)))
        Decide(g, seat, BidCode(nt, suit::NoTrump));
    } else if (points <= 18) {
      Say(g, "and have 16 to 19 points. ");
      Say(g, "Bid No Trump to the 2 level. ");
      if (nt < 3) Decide(g, seat, BidCode(nt, suit::NoTrump));
    } else {
      Say(g, "and more than 18 points. Bid no trump to the 3 level, jumping if needed. ");
      // A lowest level of 1 becomes 2, and 2 becomes 3. At 3 there is no room to jump, so it is
      // bid as it stands, and from 4 up nothing is decided.
      if (nt < 3)
        Decide(g, seat, BidCode(nt + 1, suit::NoTrump));
      else if (nt == 3)
        Decide(g, seat, BidCode(3, suit::NoTrump));
    }
    return;
  }

  Say(g, "We have not found a fit and we don`t have a square hand. ");
  // This can be 0 even for a hand with a long suit, when the opponents have bid that suit
  // naturally or it has been shown in full. The no-trump branch at the end takes that case.
  const int t = PickBiddableSuit(g, seat, pick::Longest);
  if (t != 0) {
    const int level = LowestLevelFor(g, t);
    const int length = Length(g, seat, t);
    Say(g, StrainName(t));
    Say(g, "is our longest biddable suit. ");
    // Levels 1 and 2 go up by one, 3 and 4 are bid as they stand, and from 5 up nothing is
    // decided.
    auto jumpToThreeOrBidToFour = [&] {
      if (level < 3)
        Decide(g, seat, BidCode(level + 1, t));
      else if (level <= 4)
        Decide(g, seat, BidCode(level, t));
    };
    if (points < 19 && points > 15 &&
        (length > 6 || (length > 5 && TopFiveCount(g, seat, t) > 2))) {
      Say(g,
          "Since we have at least 15 points plus 6 cards, or 5 cards and 3 of the top 5 cards, ");
      Say(g, "jump as high as the 3 level, or bid to the 4 level. ");
      jumpToThreeOrBidToFour();
    } else if (points < 19) {
      Say(g, "Since we have ");
      if (points > 14)
        Say(g, length == 6 ? "6 cards in our longest suit and we do not have 3 of the top 5 cards, "
                           : "less than 6 cards in our longest suit, ");
      else
        Say(g, "less than 16 points ");
      Say(g, "we can bid as high as the 3 level. ");
      // Partner's own contract at the four level is taken out only from a
      // shortage in partner's suit; a no-trump contract has no suit to be
      // short in.
      const AuctionRecord& a = g.Auction;
      const int advancer = PartnerOf(a.Overcaller);
      const int contractStrain = StrainOfCall(a.Contract);
      // Up to the 3 level the suit is bid without a jump. At the 4 level partner's last bid must
      // be the contract itself: over partner's four clubs, hearts are bid with one club in hand,
      // but with two nothing is decided.
      if (level <= 3) {
        Decide(g, seat, BidCode(level, t));
      } else if (level == 4 && LastBidOf(g, advancer) == a.Contract && contractStrain <= 4 &&
                 CountSuit(g, seat, contractStrain) < 2) {
        DecideSaying(g, seat, BidCode(level, t),
                     "But since the last bid is our partner`s and we have less than 2 "
                     "of his suit, we will go to the 4 level. ");
      }
    } else {
      Say(g,
          "Since we have more than 18 points, jump as high as the 3 level, or bid to the 4 "
          "level. ");
      jumpToThreeOrBidToFour();
    }
  } else if (p.NoTrumpOk == 1) {
    const int nt = LowestLevelFor(g, suit::NoTrump);
    Say(g,
        "We have no biddable suit and No Trump is ok with us. Bid No Trump as high as the 3 "
        "level. ");
    if (nt < 3) Decide(g, seat, BidCode(nt, suit::NoTrump));
  }
}

// A strong suit of our own is bid before partner's fit; true when it was.
bool StrongSuit(Game& g, const DefenderValues& v, int t) {
  const int seat = v.seat;
  const int points = g.SeatProfiles[seat].TotalPoints;
  // A free bidder needs at least 16 points to go on. Returning false sends the caller to
  // RaiseOrCorrect.
  if (t == 0 || (IsFreeBidder(g, seat) && points <= 15)) return false;
  // Below 16 points the test above has already ruled out a free bidder, so the first sentence
  // holds.
  Say(g, points < 16 ? "We are not a free bidder. " : "We have more than 15 points. ");
  Say(g, "And we have a suit to bid. ");
  const int length = Length(g, seat, t), top = TopFiveCount(g, seat, t);
  // Six cards with four of the top five pass, but six with three do not, nor do seven with three.
  // Sentences already given stay in the reasons when this fails.
  if (!(length > 7 || (length > 4 && top == 5) || (length > 5 && top > 3))) return false;
  int level = LowestLevelFor(g, t);
  Say(g,
      "We have 5 cards or more and all 5 of the top 5, or 6 or more and 4 of the top 5, or 8 "
      "or more. ");
  Say(g, "We should not go past the 3 level. ");
  if (level >= 4) return false;
  if (points < 19) {
    Say(g, "Since we have less than 19, don`t jump.");
  } else if (level > 2) {
    Say(g, "Since we have more than 18, we would like to jump but the level is to high.");
  } else {
    Say(g, "Since we have more than 18, jump.");
    // Only levels 1 and 2 get here, so the jump ends at the 3 level at most.
    ++level;
  }
  Decide(g, seat, BidCode(level, t));
  return true;
}

// Raise partner's fit, or show a biddable major over a minor fit, at the
// level the fit suit needs.
void RaiseOrCorrect(Game& g, const DefenderValues& v) {
  const int seat = v.seat;
  const SeatProfileRecord& p = g.SeatProfiles[seat];
  const int points = p.TotalPoints;
  const int fit = p.FitSuit;
  const int advancer = PartnerOf(g.Auction.Overcaller);
  int t = fit;
  const int level = LowestLevelFor(g, fit);
  // The scan runs from the highest suit down, so an eligible major is returned ahead of any minor.
  const int major = PickBiddableSuit(g, seat, pick::Highest);
  if (StrainOfCall(LastBidOf(g, advancer)) != suit::NoTrump && level < 4 &&
      Length(g, seat, fit) > 4 && IsMajor(major) && IsMinor(fit)) {
    Say(g,
        "The level is less than 3 and our partner`s last bid was not major, but we have a "
        "bidable major, let`s announce it. ");
    t = major;  // at the level the fit suit needs, which is legal for the higher suit
  } else {
    Say(g, "We are ok with this fit. ");
  }
  // The adjustment is valid because the caller has already turned away a FitSuit of 0 or 5. It is
  // figured for the fit suit even when t has become the major.
  const int dummy = p.DummyPoints + DummyTrumpAdjustment(g, seat, fit);
  auto dummyPointsText = [&] {
    Say(g, "Our dummy points with ");
    Say(g, StrainName(fit));
    Say(g, "as trump are");
    Say(g, Num(dummy));
    Say(g, ". ");
  };
  if (dummy < 19 && points < 19) {
    // One count of 16 to 18 is enough: with 14 total points and 17 dummy points the hand still
    // bids up to the 3 level, and the reasons quote the dummy points.
    if (dummy > 15 || points > 15) {
      if (points >= 16)
        Say(g, "Our points are greater than 15. ");
      else
        dummyPointsText();
      Say(g, "We want to bid as high as the 3 level without jumping. ");
      if (level < 4) Decide(g, seat, BidCode(level, t));
    } else if (!IsFreeBidder(g, seat)) {
      Say(g,
          "Our points and our dummy points are both less than 16 and we are not a free "
          "bidder. ");
      Say(g, "We want to bid as high as the 3 level without jumping. ");
      if (level < 3) Decide(g, seat, BidCode(level, t));
    } else {
      Say(g, "Our points and our dummy points are less than 16 and we are a free bidder. ");
      OpenerRebid(g, seat);
    }
    return;
  }
  // At least one count is 19 or more here, so when the total points are lower it must be the dummy
  // points that qualify.
  if (points < 19) {
    dummyPointsText();
    Say(g, "Our dummy ");
  } else {
    Say(g, "Our ");
  }
  Say(g, "points are greater than 18. We want to jump as high as the 3 level. ");
  if (level > 2) {
    if (level < 8) Decide(g, seat, BidCode(level, t));
  } else {
    // Level 1 becomes 2 and level 2 becomes 3, in the fit suit or in the major chosen above.
    Decide(g, seat, BidCode(level + 1, t));
  }
}
}  // namespace

// Sifts out weak hands and later rounds first, then looks for a fit and bids by what it finds. The
// result is true only when StrongSuit made the bid; the other paths return false even when they
// have decided a call, so false does not mean that no call was chosen.
bool TakeoutDoublerLaterRound(Game& g, const DefenderValues& v) {
  AuctionRecord& a = g.Auction;
  const int seat = v.seat;
  const SeatProfileRecord& p = g.SeatProfiles[seat];
  const int points = p.TotalPoints;
  // The count goes up on every call of this function, so 1 means the doubler's second call.
  // Running it twice in one turn would skip the fit search below.
  ++a.DoublerLaterRounds;
  if (a.DoublerLaterRounds == 1) Say(g, "We doubled last round. ");
  // Having fewer points than either opponent has shown at least means a pass. Against a shown
  // minimum of 13, a hand of 12 passes and one of 13 goes on.
  if (points < g.SeatProfiles[SeatFrom(seat, 1)].ShownMinPoints ||
      points < g.SeatProfiles[SeatFrom(seat, -1)].ShownMinPoints) {
    Decide(g, seat, call::Pass);
    return false;
  }
  // An advancerCall of 0 stands for partner's pass. After a redouble even a weak hand goes on to
  // look for a bid.
  if (a.DoubledState != doubling::Redoubled && points < 16 &&
      (IsFreeBidder(g, seat) || v.advancerCall == 0)) {
    Say(g,
        "Our partner passed or we are a free bidder, and we have less than 16 points. We "
        "should pass. ");
    return false;
  }
  if (a.DoublerLaterRounds != 1) {
    Say(g, "We doubled the first round and this is not the second round. ");
    // The opener's rules are used only once the overcaller has made a bid of its own, since they
    // continue from an earlier bid.
    if (LastBidOf(g, a.Overcaller) > 0) OpenerRebid(g, seat);
    return false;
  }

  // FindFit must run before FitSuit is read. Because p is a reference and not a copy, the test
  // below sees the current value.
  FindFit(g, seat);
  if (p.FitSuit == 0 || p.FitSuit == 5) {
    NoSuitFit(g, v);
    return false;
  }
  Say(g, "We found a fit and it is not in No Trump. ");
  // Our own strong suit is tried before partner's fit, so raising the fit is left for hands that
  // fail its tests.
  if (StrongSuit(g, v, PickBiddableSuit(g, seat, pick::Longest))) return true;
  RaiseOrCorrect(g, v);
  return false;
}
