// ResponderBid: every call of the seat whose partner opened. The frame and
// the rules that come before the general responses: the repeat turn, the
// answers with five-card majors, to two-level and higher suit openings, the
// redouble, the passed square hand and the free bidder's pass.
#include "core/auction_queries.h"
#include "bidding/bidding.h"
#include "bidding/decide.h"
#include "bidding/openings.h"
#include "core/partnership_reading.h"
#include "bidding/rules.h"
#include "bidding/suit_choice.h"
#include "rules/texts.h"
#include "core/game.h"
#include "rules/types.h"

namespace openings {
namespace {

// Partner may have opened a three-card minor: show a five-card suit, or a
// four-card suit above partner's, within the levels the points allow.
void FiveCardMajorResponse(Turn& t, int openingStrain) {
  Game& g = t.g;
  ReadPartnershipSuits(g, t.seat);
  int marked = 0, high = 0;
  // Suits the opponents bid naturally are left out. The scan climbs from clubs, so high ends as
  // the highest suit marked: five hearts and five spades give marked 2 and high spades.
  for (int s = suit::Clubs; s <= suit::Spades; ++s)
    if (t.length(s) >= 5 && g.Auction.OpponentsNaturalBids[s] == 0) {
      ++marked;
      high = s;
    }
  int c = 0;
  if (marked == 1) {
    c = high;
    t << "We only have one suit five cards or longer. Let`s bid it. ";
  } else if (marked == 2) {
    c = high;
    t << "We have two suits five cards or longer. Let`s bid the high one first. ";
  } else {
    // No suit is marked here, since three five-card suits would need 15 cards. The loop stops at
    // its first hit: over a club opening, four diamonds and four spades give diamonds.
    for (int s = openingStrain + 1; s <= suit::Spades && c == 0; ++s)
      if (t.length(s) >= 4) c = s;
    if (c != 0) {
      t << "Bid your lowest suit over the opener`s suit that has at least 4 cards. ";
    } else {
      for (int s = suit::Clubs; s <= openingStrain; ++s)
        if (t.length(s) >= 4) {
          t << "Bid the lowest suit over the opener`s suit that has at least 4 cards. ";
          break;
        }
      // Nothing is decided, so the call stays open for the later rules of ChooseResponderCall.
      return;
    }
  }
  const int points = g.SeatProfiles[t.seat].TotalPoints;
  // The points cap the level at which the suit may be bid: 1 with 6 to 9 points, 2 with 10 to 12,
  // 3 with 13 to 15 and 4 from 16 up. A branch that only writes a reason decides nothing and
  // leaves the call open.
  const int level = t.lowest(c);
  if (points <= 5) {
    t << "We have less than 6 points. We need to pass. ";
  } else if (points <= 9) {
    if (level == 1) {
      t.decide(t.lowestBid(c));
    } else if (t.lowest(suit::NoTrump) == 1) {
      // One no trump steps in when the suit costs a level too much. With 8 points and five clubs
      // over one diamond, clubs start at the 2 level while no trump is still there at 1.
      t << "We have less than 10 points. We can not bid our suit at the 1 level, but we can bid "
           "No Trump at the one level. ";
      t.decide(t.lowestBid(suit::NoTrump));
    } else {
      t << "We have less than 10 points. We can not bid our suit at the 1 level, and we can not "
           "even bid No Trump at the one level. Pass. ";
    }
  } else if (points <= 12) {
    if (level <= 2)
      t.decide(t.lowestBid(c));
    else
      t << "We have less than 13 points. We can not bid our suit below the 3 level. Pass. ";
  } else if (points <= 15) {
    if (level <= 3)
      t.decide(t.lowestBid(c));
    else
      t << "We have less than 16 points, and can not bid our suit below the 4 level. Pass. ";
  } else if (level <= 4) {
    t.decide(t.lowestBid(c));
  } else {
    t << "We have at least 16 points but can not bid our suit below the 5 level. Pass. ";
  }
}

// The strong two clubs: show a major, jump in diamonds or bid no trump with
// values, else the waiting two diamonds.
void AnswerTwoClubs(Turn& t) {
  Game& g = t.g;
  const SeatProfileRecord& me = g.SeatProfiles[t.seat];
  t << "2 Clubs. He has got a great hand but don`t trust those Clubs. ";
  const int c = PickBiddableSuit(g, t.seat, pick::Highest);
  if (me.HighCardPoints > 7 || me.QuickTricks > 3) {
    if (c == suit::Diamonds) {
      t << "In Diamonds we need to bid to the 3 level so our partner knows we have more than 7 "
           "highcard points or 1 1/2 or more quick tricks. ";
      // The extra level sets these values apart from the waiting two diamonds below. If diamonds
      // already cost the 4 level nothing is decided, and ChooseResponderCall turns that into a
      // pass.
      if (t.lowest(suit::Diamonds) < 4) t.decide(BidAt(3, suit::Diamonds));
    } else if (c <= suit::Clubs) {
      // This branch also takes 0, the answer of PickBiddableSuit when no suit qualifies.
      t << "We like Clubs or have no biddable suits. Keep bidding open with a no trump bid. ";
      t.decide(t.lowestBid(suit::NoTrump));
    } else {
      t << "Bid a major suit at the lowest possible level. ";
      t.decide(t.lowestBid(c));
    }
    return;
  }
  t << "We have less than 8 high card points and less than 2 quick tricks. ";
  if (!t.freeBidder()) {
    t << "We are not a free bidder. Make a minimum bid to keep bidding open. ";
    t.decide(BidAt(2, suit::Diamonds));
  } else {
    t << "We are a free bidder. Whew! ";
  }
}

// A weak two or a preempt: partner is taken to be three tricks short of his
// bid; our own tricks say what level the partnership can make.
void AnswerPreempt(Turn& t, int strain, int openingLevel) {
  Game& g = t.g;
  SeatProfileRecord& me = g.SeatProfiles[t.seat];
  t << openingLevel << " " << StrainName(strain, true)
    << "We must assume that our partner is down 3 tricks at this point.";
  int stoppers = 0;
  for (int s = suit::Clubs; s <= suit::Spades; ++s)
    stoppers += g.SuitProfiles[s][t.seat].StopperValue;
  // The halving rounds down, and the result stays in the seat's profile after this call. A stopper
  // sum of 9 gives 4 tricks, so over a three-level opening the target is 4 + 3 - 3 = 4.
  me.TrickEstimate = stoppers / 2;
  int target = me.TrickEstimate + openingLevel - 3;
  t << "We think we can take" << me.TrickEstimate << " tricks with " << StrainName(strain, false)
    << "as trump. ";
  const int adjustment = DummyTrumpAdjustment(g, t.seat, strain);
  // Only a deduction counts; a positive adjustment never raises the target.
  if (adjustment < 0) target += adjustment;
  // After these steps 8 or more stands at 7, while 7 has become 6 and 6 has become 5. A target of
  // 7 further down therefore comes only from a count above 7.
  if (target > 7) {
    t << "Counting more than 7 of them leads to problems. We must assume we are starting to count "
         "more than one of our partner`s tricks. ";
    target = 7;
  } else if (target > 5) {
    t << "Counting more than 5 of them leads to problems. We must assume we are starting to count "
         "our partner`s tricks. ";
    target -= 1;
  }
  // The tricks do not reach the cheapest raise, as with a target of 3 after partner's three
  // hearts, where hearts start at 4. The call stays open and the caller passes.
  if (target < t.lowest(strain)) return;
  const bool major = strain >= suit::Hearts;
  if (t.freeBidder()) {
    t << "We are a free bidder. Just rebid our partner`s suit at the lowest level. ";
    t.decide(t.lowestBid(strain));
    return;
  }
  t << "We are not a free bidder. ";
  if (major && target == 5) target = 4;
  if (target == 7) {
    t << "I think we can slam them! ";
    t.decide(BidAt(7, strain));
  } else if (major && target >= 4) {
    t << "Go to game. ";
    t.decide(BidAt(4, strain));
  } else if (!major && target >= 5) {
    t.decide(BidAt(5, strain));
    t << "Go to game. ";
  } else {
    // A raise would be within the target but short of game, such as a target of 4 over three
    // clubs. Nothing is decided, so the caller passes.
    t << "We should not go to game. Let`s be safe, not sorry. ";
  }
}

}  // namespace

// Tries the special cases first and leaves what is still open to GeneralResponses. The order gives
// the precedence: the repeat turn, the answers to the opening, the redouble, the passed square
// hand, the free bidder's pass. A rule that finds nothing to say leaves the cell undecided so that
// the next one can look at it.
void ChooseResponderCall(Game& g) {
  g.DecisionReasons.Clear();
  Turn t(g);
  AuctionRecord& a = g.Auction;
  const SeatProfileRecord& me = g.SeatProfiles[t.seat];

  // Responder is filled in further down, after this test, so that the first answer skips this
  // branch and later turns enter it. Setting it earlier would send the first answer to the rebid
  // rules.
  if (a.Responder != 0) {
    t << "We have bid at least once. ";
    if (StrainOfCall(t.lastOf(a.Responder)) == suit::NoTrump &&
        StrainOfCall(t.lastOf(a.Opener)) == suit::NoTrump && t.lowest(suit::NoTrump) < 4 &&
        me.HighCardPoints > 7) {
      t << "Our partner liked our no trump bid. Since we have more than 7 high card points let`s "
           "go to game.";
      t.decide(BidAt(3, suit::NoTrump));
    } else {
      ResponderRebid(g, a.Responder);
    }
    if (t.undecided()) t.decide(call::Pass);
  }

  int opening = t.lastOf(a.Opener);
  // A negative last call holds no bid to take a strain and level from, so the opener's first call
  // stands in.
  if (opening < 0) opening = t.firstOf(a.Opener);
  const int strain = StrainOfCall(opening), level = LevelOfCall(opening);
  a.Responder = PartnerOf(a.Opener);

  if (t.undecided() && (strain == suit::Clubs || strain == suit::Diamonds) &&
      PlaysFiveCardMajors(g, a.Opener)) {
    FiveCardMajorResponse(t, strain);
  } else if (level >= 2 && strain >= suit::Clubs && strain <= suit::Spades && t.noCallYet()) {
    t << "The opening bid was ";
    if (level == 2 && strain == suit::Clubs)
      AnswerTwoClubs(t);
    else
      AnswerPreempt(t, strain, level);
    if (t.undecided()) t.decide(call::Pass);
  }

  const int overcall = a.Overcaller != 0 ? t.lastOf(a.Overcaller) : 0;
  if (overcall == call::Double && t.noCallYet()) {
    t << "The player to our right doubled. ";
    // Two gates must open: some defensive strength first, then total points by strain. A hand
    // through the first gate with 10 total points redoubles one no trump but not one heart, and
    // the later rules then look at it.
    if (me.HighCardPoints > 7 || me.QuickTricks > 2) {
      if (strain < suit::NoTrump && me.TotalPoints > 12) {
        t << "Our partner`s bid was not no trump and we have more than 12 points. ";
        t.decide(call::Redouble);
      } else if (strain == suit::NoTrump && me.TotalPoints > 8) {
        t << "Our partner`s bid was no trump and we have more than 8 points. ";
        t.decide(call::Redouble);
      }
    }
  }

  // The value 5 in BiddableSuits marks a square hand and is not a count of suits. The other tests
  // ask for a seat whose only earlier call was a pass in round 1.
  if (me.BiddableSuits == 5 && t.noCallYet() && t.firstOf(t.seat) == call::Pass &&
      LastRoundOf(g, t.seat) == 1 && me.TotalPoints == 12) {
    t << "We have a square hand and passed the first time around. We have 12 points. 2 No Trump "
         "describes us perfectly. ";
    t.decide(t.lowest(suit::NoTrump) < 3 ? BidAt(2, suit::NoTrump) : call::Pass);
  }

  if (me.TotalPoints < 11 && t.freeBidder()) {
    t << "We are a free bidder and have less than 11 points. Time to pass. ";
    t.decide(call::Pass);
  }

  if (t.noCallYet()) GeneralResponses(t, opening);
}

}  // namespace openings

CallDecision ResponderBid(Game& g) {
  const int seat = g.Table.SeatToAct;
  openings::ChooseResponderCall(g);
  return CallChosen(g, seat);
}
