// The advancer's calls: the answer to partner's cue bid, take-out double,
// penalty double or suit overcall at its first turn, and at later turns
// either nothing more or the responder's rebid rules.
#include <string>

#include "core/auction_queries.h"
#include "rules/bid_codes.h"
#include "bidding/competition.h"
#include "bidding/partnership.h"
#include "bidding/rules.h"
#include "bidding/suit_choice.h"
#include "rules/texts.h"
#include "core/game.h"
#include "rules/types.h"

using competition::Length;

namespace {
// Game in no trump: our points and partner's shown minimum.
constexpr int kGamePoints = 25;

// Works for the seat stored at the first turn. It either hands over to ResponderRebid or returns
// with nothing decided, which leaves the result to CallChosen in AdvancerBid.
void LaterTurn(Game& g, int advancer) {
  const AuctionRecord& a = g.Auction;
  const SeatProfileRecord& p = g.SeatProfiles[advancer];
  Say(g, "We have already bid at least once. ");
  // A known fit and 28 points together are both needed. With a shown minimum of 12 opposite, 15
  // points of our own make 27 and stop here, while 16 go on.
  const bool noGameTogether =
      p.FitSuit < 1 || g.SeatProfiles[a.Overcaller].ShownMinPoints + p.TotalPoints < 28;
  // This exception lets the auction continue without a fit or the 28 points when partner began
  // with a double and our own last call is coded above zero.
  const bool biddingOnOverADouble =
      FirstBidOf(g, a.Overcaller) == call::Double && LastBidOf(g, advancer) > 0;
  if (noGameTogether && !biddingOnOverADouble) {
    Say(g, "We have nothing else to say. ");
    return;
  }
  ResponderRebid(g, advancer);
}

void AnswerCueBid(Game& g, int advancer) {
  const SeatProfileRecord& p = g.SeatProfiles[advancer];
  Say(g, "Our partner raised the opener`s first bid, this should be a party. ");
  // Zero means that no biddable suit was found; a hand strong enough for a suit bid then ends in
  // the pass at the bottom.
  int c = PickBiddableSuit(g, advancer, pick::Longest);
  if (c != 0) {
    Say(g, "Our longest suit is ");
    Say(g, StrainName(c));
    // A minor gives way to a major when the second pick, by rank instead of length, finds one. The
    // longest suit stays the choice if that pick is a minor too.
    if (IsMajor(c)) {
      Say(g, ".");
    } else if (const int major = PickBiddableSuit(g, advancer, pick::Highest); IsMajor(major)) {
      c = major;
      Say(g, " but ");
      Say(g, StrainName(c));
      Say(g, "is a biddable major. ");
    }
  }
  // Quick tricks are counted in halves, so 4 stands for two. Both measures must be low: 7 points
  // with a count of 3 is weak, but 8 points or a count of 4 is enough for the suit bid.
  if (p.HighCardPoints < 8 && p.QuickTricks < 4) {
    // A weak hand bids only when it is not a free bidder, and its suit, even if named above, is
    // not used.
    if (!IsFreeBidder(g, advancer) && LowestLevelFor(g, suit::NoTrump) < 3)
      DecideSaying(g, advancer, kTwoNoTrump,
                   std::string("We have less than 8 points and less than 2 quick tricks, ") +
                       "we are not a freebidder and we can bid no trump at the 2 level. ");
  } else if (c != 0) {
    DecideSaying(g, advancer, LowestBidIn(g, c),
                 "We have more than 7 points or more than 1.5 quick tricks, bid at the lowest "
                 "possible level. ");
  }
  // Catches each path that has made no decision, including a bid above that was tried but not
  // accepted.
  if (Undecided(g, advancer)) Decide(g, advancer, call::Pass);
}

void AnswerTakeoutDouble(Game& g, int advancer) {
  const AuctionRecord& a = g.Auction;
  const SeatProfileRecord& p = g.SeatProfiles[advancer];
  const bool mustBid = p.TotalPoints > 9 || p.HighCardPoints > 7 || !IsFreeBidder(g, advancer);
  // Returning here leaves the call undecided. A hand that is not a free bidder goes on however
  // weak it is.
  if (LastRoundOf(g, a.Overcaller) != 1 || !mustBid) return;
  Say(g, "Our partner doubled and the current level of the bid is less than 4. ");
  Say(g, "We want to bid our longest major that was not bid by the opposition. ");
  Say(g, "If we don`t have a major longer than 3 cards, then check for a minor. ");
  Say(g,
      "If we have no suit longer then 3 cards that was not bid by the opposition then bid no "
      "trump. ");
  // Four cards are the minimum, and a suit the opponents have bid naturally is ruled out at any
  // length.
  auto unbidFour = [&](int suit) {
    return Length(g, advancer, suit) >= 4 && a.OpponentsNaturalBids[suit] == 0;
  };
  const int spades = Length(g, advancer, suit::Spades), hearts = Length(g, advancer, suit::Hearts);
  const int diamonds = Length(g, advancer, suit::Diamonds);
  const int clubs = Length(g, advancer, suit::Clubs);
  // No trump stands unless a suit below replaces it. Majors are tried before minors, so four unbid
  // hearts win over six diamonds, and equal length goes to the higher suit of a pair.
  int strain = suit::NoTrump;
  if (unbidFour(suit::Spades) && spades >= hearts)
    strain = suit::Spades;
  else if (unbidFour(suit::Hearts))
    strain = suit::Hearts;
  else if (unbidFour(suit::Diamonds) && diamonds >= clubs)
    strain = suit::Diamonds;
  else if (unbidFour(suit::Clubs))
    strain = suit::Clubs;
  const int bid = LowestBidIn(g, strain);
  // The level is checked after the bid has been accepted. Three clubs with 11 points is followed
  // by a pass, while 12 points, or a bid at level 2, let it stand.
  if (!Decide(g, advancer, bid)) return;
  if (LevelOfCall(bid) > 2 && p.TotalPoints < 12)
    DecideSaying(g, advancer, call::Pass,
                 "Whoops, we have less than 12 points and we would have to bid passed the 1 level, "
                 "that would be a mistake. ");
}

// Partner's overcall at the one level: raised by quick tricks and by what the
// hand gains as dummy.
void RaiseOneLevelOvercall(Game& g, int advancer, int overcall, int lowest) {
  const SeatProfileRecord& p = g.SeatProfiles[advancer];
  Say(g, "We have trump support ");
  // What the hand gains by being dummy; 4 or more adds one level to the raise in both quick-trick
  // ranges below.
  const int gain = p.DummyPoints - p.TotalPoints;
  if (p.QuickTricks < 4) {
    Say(g, "we have less than 2 quick tricks, nothing to say. ");
  } else if (p.QuickTricks <= 5) {
    Say(g, "and we have 2 or 2.5 quick tricks. ");
    if (gain < 4) {
      Say(g, "We get a 3 or less point advantage for being the dummy, ");
      Say(g, "raise our partner`s level by 1 if we can. ");
      // Adding 1 to a bid code goes up one level in the same strain. The guard matches the target:
      // one over a one-level bid is level 2, so the lowest level still open may not exceed 2. The
      // larger raises use 3 and 4 in the same way.
      if (lowest <= 2) Decide(g, advancer, overcall + 1);
    } else {
      Say(g, "If we get a 4 or more point advantage for being the dummy, ");
      if (lowest <= 3)
        DecideSaying(g, advancer, overcall + 2, "raise our partner`s level by 2 if we can. ");
    }
  } else {
    Say(g, "and we have 3 or more quick tricks. ");
    if (gain < 4) {
      Say(g, "We get a 3 or less point advantage for being the dummy, ");
      Say(g, "we want to raise our partner`s level by 2. ");
      if (lowest <= 3) Decide(g, advancer, overcall + 2);
    } else {
      Say(g, "If we get a 4 or more point advantage for being the dummy, ");
      Say(g, "we want to raise our partner`s bid by 3. ");
      if (lowest <= 4) Decide(g, advancer, overcall + 3);
    }
  }
}

// Two cards count as support here, against three at the one level, and weak hands pass explicitly.
void RaiseTwoLevelOvercall(Game& g, int advancer, int overcall, int suit, int lowest) {
  const int quickTricks = g.SeatProfiles[advancer].QuickTricks;
  if (Length(g, advancer, suit) < 2) {
    Decide(g, advancer, call::Pass);
    return;
  }
  Say(g, "We have at least 2 in our partner`s suit ");
  if (quickTricks > 6) {
    // Seven is the top level, so 8 means that the suit can no longer be bid.
    if (lowest < 8)
      DecideSaying(g, advancer, LowestBidIn(g, suit),
                   "and we have more than 3 quick tricks raise his suit. ");
  } else if (quickTricks >= 5) {
    Say(g, "and we have 2.5 or 3 quick tricks, if we can raise our partner`s bid by 1 do it. ");
    // One more than a two-level overcall is level 3, so 3 must be exactly the lowest level open.
    // If it is not, or the raise is refused, the hand passes.
    if (lowest != 3 || !Decide(g, advancer, overcall + 1)) Decide(g, advancer, call::Pass);
  } else {
    DecideSaying(g, advancer, call::Pass, "and we have 2 or less quick tricks, pass.  ");
  }
}

void RaiseThreeLevelOvercall(Game& g, int advancer, int overcall, int suit, int lowest) {
  const int quickTricks = g.SeatProfiles[advancer].QuickTricks;
  // A void returns with nothing decided, unlike the short suit at the two level, which passes at
  // once.
  if (Length(g, advancer, suit) < 1) return;
  Say(g, "Having any in our partner`s suit is trump support and since we have ");
  if (quickTricks == 8) {
    Say(g, "exactly 4 quick tricks ");
    // Exactly four quick tricks, a count of 8, can lead to game in a major but not in a minor,
    // where game needs level 5.
    if (!IsMajor(suit)) return;
    Say(g, "and our suit is a major ");
    if (lowest < 5)
      DecideSaying(g, advancer, BidCode(4, suit), "we can go to game. ");
    else
      Say(g, "but we cant go to game. ");
  } else if (quickTricks > 8) {
    Say(g, "more than 4 quick tricks and our partner`s suit is a ");
    if (IsMajor(suit)) {
      Say(g, "major, go to game, or 5 level if necessary. ");
      // Level 4 is preferred. Level 5 is bid only when it is the lowest left and the contract has
      // moved on from partner's overcall.
      if (lowest < 5)
        Decide(g, advancer, BidCode(4, suit));
      else if (overcall != g.Auction.Contract && lowest < 6)
        Decide(g, advancer, BidCode(5, suit));
    } else {
      Say(g, "minor, go to game if possible. ");
      if (lowest < 6) Decide(g, advancer, BidCode(5, suit));
    }
  } else {
    DecideSaying(g, advancer, call::Pass, "less than 4 quick tricks we have no other support. ");
  }
}

// Partner's overcall in no trump shows a hand of its own, not a suit to
// support: the advancer bids game in no trump when its high cards and
// partner's shown minimum are enough for it, and passes otherwise.
void AnswerNoTrumpOvercall(Game& g, int advancer) {
  const int together =
      g.SeatProfiles[advancer].HighCardPoints + g.SeatProfiles[g.Auction.Overcaller].ShownMinPoints;
  Say(g, "Our partner`s overcall was in No Trump. ");
  // With a shown minimum of 15 opposite, 10 high-card points reach 25 and bid game; 9 do not. A
  // refused bid falls through to the closing remark.
  if (together >= kGamePoints &&
      DecideSaying(g, advancer, kThreeNoTrump,
                   "Our points and our partner`s together are enough for game in No Trump. "))
    return;
  Say(g, "We have nothing to add. ");
}

void AnswerOvercall(Game& g, int advancer, int overcall) {
  const int strain = StrainOfCall(overcall), level = LevelOfCall(overcall);
  Say(g, "Our partner must have been an overcaller at the");
  Say(g, Num(level));
  Say(g, " level ");
  // A call without a strain, or an overcall above level 3, gets no answer here and stays
  // undecided.
  if (level < 1 || level > 3 || strain < 1) return;
  // No trump has to branch off before the raises, which measure support by the length of partner's
  // suit.
  if (strain == suit::NoTrump) {
    AnswerNoTrumpOvercall(g, advancer);
    return;
  }
  const int lowest = LowestLevelFor(g, strain);
  if (level == 1) {
    if (Length(g, advancer, strain) < 3)
      Say(g, "we have less than 3 in his suit, no trump support. ");
    else
      RaiseOneLevelOvercall(g, advancer, overcall, lowest);
  } else if (level == 2) {
    RaiseTwoLevelOvercall(g, advancer, overcall, strain, lowest);
  } else {
    RaiseThreeLevelOvercall(g, advancer, overcall, strain, lowest);
  }
}
}  // namespace

CallDecision AdvancerBid(Game& g) {
  g.DecisionReasons.Clear();
  AuctionRecord& a = g.Auction;
  const int seat = g.Table.SeatToAct;
  // The fit must be looked for before LaterTurn, which reads FitSuit.
  FindFit(g, seat);
  if (a.Advancer != 0) {
    LaterTurn(g, a.Advancer);
  } else {
    // Zero means that no advancer is recorded yet. Storing the seat now sends its next turn to
    // LaterTurn and gives CallChosen its seat below.
    a.Advancer = seat;
    const int partnerCall = LastBidOf(g, a.Overcaller);
    // One more than the opener's first bid is the same strain a level higher: two diamonds over
    // one diamond. A jump to three diamonds fails this test and is treated as an overcall. A
    // double is for take-out while the contract is below level 4, and for penalties from there on.
    if (partnerCall == FirstBidOf(g, a.Opener) + 1)
      AnswerCueBid(g, seat);
    else if (partnerCall == call::Double && LevelOfCall(a.Contract) < 4)
      AnswerTakeoutDouble(g, seat);
    else if (partnerCall == call::Double)
      Say(g, "Our partner doubled for penalties. ");
    else
      AnswerOvercall(g, seat, partnerCall);
  }
  return CallChosen(g, a.Advancer);
}
