// The meaning of the defending side's calls: the overcaller's first call by
// its level and by what it doubled, the take-out doubler's second call, and
// the advancer's calls read against whether partner doubled or bid.
#include "core/auction_queries.h"
#include "bidding/meaning_rules.h"
#include "core/game.h"
#include "rules/types.h"

namespace {
// With strain 0 the level tells the calls that are not bids apart: 0 is a pass, 1 a double, 2 a
// redouble.
bool IsPass(const CallReading& r) { return r.strain == 0 && r.level == 0; }

// Reads the first call by three cases: another strain, a double, or the opener's own strain. The
// range is written into the bidder's shown points, where the second call and the advancer's
// reading pick it up.
void ReadOvercall(CallReading& r, int openingStrain, int openingLevel) {
  const bool isDouble = r.strain == 0 && r.level == 1;
  if (r.strain != openingStrain) {
    if (!isDouble) {
      // Tested before the level 3 branch, which would otherwise take a 4-level call as a preempt
      // of 13 to 18.
      if (r.level == 4) {
        r << "Going to the 4 level without hearing from the partner "
          << "means this hand better have enough for the partnership to go to game; ";
        r.range(26, 32);
      } else if (r.level >= 3) {
        r << "Preempt,";
        r.range(13, 18);
        if (openingStrain == suit::Clubs && openingLevel == 2) {
          r << r.possessive << "because the opener bid 2 Clubs; ";
          // Only the lower end moves, so a preempt over 2 Clubs shows 7 to 18 instead of 13 to 18.
          r.min() = 7;
        }
      } else {
        r << "This is a weak 2 bid, so ";
        r.range(7, 13);
      }
    } else if (openingStrain == 5) {
      r << "Because the opener bid No Trump, ";
      r.range(16, 18);
    } else {
      // The minimum depends on the contract at this moment, not on the opening: if 1 Heart was
      // raised to 2 Hearts, a double shows 16 to 24, where a double of 1 Heart itself shows 13 to
      // 24.
      const int doubled = r.g.Auction.Contract;
      const int doubledLevel = LevelOfCall(doubled), doubledStrain = StrainOfCall(doubled);
      if (doubledLevel == 2 && doubledStrain <= suit::Diamonds) {
        r << "Because the last bid made was 2 of a minor,";
        r.min() = 13;
      } else if (doubledLevel == 2) {
        r << "Because the last bid made was 2 of a major, ";
        r.min() = 16;
      } else if (doubledLevel > 2) {
        r << "Because the last bid made was higher than the 2 level, ";
        r.min() = 19;
      } else {
        r << "Because the last bid made was a suit bid at the 1 level, ";
        r.min() = 13;
      }
      // Shared by the four cases above, which set only the minimum.
      r.max() = 24;
    }
  } else {
    r << "Bidding 2 in the opener`s suit as the "
      << "overcaller means ";
    r.range(25, 32);
  }
  // Printed last because the branches above settle both ends first.
  r << r.possessive << "points fall in the range of " << r.min() << " minimum and " << r.max()
    << " maximum. ";
}

// Narrows the range left by the first call. A bid in round 1, or a double of a no-trump opening,
// was already precise and changes nothing; only a double of a suit opening is refined here.
void ReadOvercallersSecondCall(CallReading& r, int openingStrain) {
  const int firstCall = r.g.Auction.Calls[1][r.bidder];
  if (firstCall != call::Double) {
    r << r.subjectCap << "said all there was to say on the first round. "
      << "This hand still has" << r.min() << " minimum and" << r.max() << " maximum points. ";
  } else if (openingStrain == 5) {
    r << r.subjectCap << "said everything on the first round. "
      << "This hand still has " << r.min() << " minimum and " << r.max() << " maximum points. ";
  } else if (r.level != 0) {
    // This test comes before the jump test, so even a jump that ends at level 2 only lowers the
    // maximum to 18.
    if (r.level <= 2) {
      r.max() = 18;
      r << "Not going to the 3 level set the maximum at 18. The minimum "
        << "stays at" << r.min() << ". ";
    } else if (r.isJump(r.bidder, r.round())) {
      r.range(19, 24);
      r << "Jumping fixes the points at " << r.min() << " minimum and " << r.max()
        << " maximum points. ";
    } else if (r.strain == StrainOfCall(r.lastBidOf(r.partner)) &&
               r.firstBidOf(r.partner) == call::Pass) {
      r.min() = 16;
      r << "Rebidding " << r.possessive << "partner`s last suit after " << r.possessive
        << "partner passed fixes the points at " << r.min()
        << " minimum and does not affect the maximum of " << r.max() << ". ";
    } else if (r.rightOpponentCalled(r.bidder, r.round())) {
      // Sets the minimum without adding a sentence to the text.
      r.min() = 16;
    }
  } else {
    // After the double of a 1-level suit bid, 13 to 24 shrinks to 13 to 16.
    r.max() = r.min() + 3;
    r << "Passing set the maximum at 3 over the minimum points of " << r.min() << ". ";
  }
}

// The first advance of a take-out double.
void ReadAdvanceOfDouble(CallReading& r, bool free, bool jumpA) {
  // Each branch leaves an unfinished sentence that the caller's ending() completes with the range,
  // so the points must be settled before returning.
  r << "On the first round, ";
  if (free) r << "as a free bidder, ";
  // A jump is tested first, so it shows 13 to 18 whether or not the bidder was free.
  if (jumpA) {
    r << "jumping ";
    r.range(13, 18);
  } else if (free && IsPass(r)) {
    r << "passing ";
    r.max() = 10;
  } else if (free) {
    r << "bidding ";
    r.range(8, 12);
  } else if (!IsPass(r)) {
    r << "not being a free bidder, bidding or not, sitting at "
      << "the table ";
    // Forced to speak, the hand promises nothing: only the maximum moves and the minimum stays as
    // it was.
    r.max() = 12;
  } else {
    r << "passing," << r.subject << "must be dead; " << r.possessive << "partner required a "
      << "bid and " << r.subject << "didn`t. I would not be surprised if " << r.possessive
      << "partner picked up his cards and went home!!! Nonetheless, this ";
    r.max() = 0;
  }
}

// The first advance of a bid.
void ReadAdvanceOfOvercall(CallReading& r, int overcallerMin) {
  r << "On the first round, ";
  const bool minor = r.strain == suit::Clubs || r.strain == suit::Diamonds;
  // Game in a minor is level 5, in a major level 4. Strain 0 counts as below game at each level,
  // since 1 and 2 there mean double and redouble.
  const bool belowGame = minor ? r.level <= 4 : r.strain == 0 || r.level < 4;
  if (belowGame) {
    if (!IsPass(r)) {
      r << "bidding short of game except in No Trump ";
      r.range(10, 18);
    } else {
      r << "passing ";
      r.max() = 10;
    }
  } else {
    const int total = minor ? 29 : 26;
    // The range is what partner's minimum leaves to be found: with 13 opposite, a major game shows
    // 26 - 13 = 13 to 16 and a minor game 29 - 13 = 16 to 19.
    r.range(total - overcallerMin, total - overcallerMin + 3);
    r << (minor ? "going to game in a minor requires" : "going to game in a major requires")
      << total << " points minus " << r.possessive << "partner`s minimum points of "
      << overcallerMin << ". That ";
  }
}
}  // namespace

void ReadOvercallerCall(CallReading& r) {
  const AuctionRecord& a = r.g.Auction;
  const int openingCall = a.Calls[1][a.Opener];
  const int openingStrain = StrainOfCall(openingCall), openingLevel = LevelOfCall(openingCall);
  // Assigning starts the text afresh, so this must run before the rules that append to it.
  r.text =
      r.subjectCap + r.verb +
      (r.firstBidOf(a.Overcaller) == call::Double ? " a takeout doubler. " : " an overcaller. ") +
      kCrLf;
  if (r.round() == 1) {
    ReadOvercall(r, openingStrain, openingLevel);
  } else if (r.round() == 2) {
    ReadOvercallersSecondCall(r, openingStrain);
  } else if (r.round() == 3 && !IsPass(r)) {
    // Words only: the shown range is not changed in this round.
    r << "Bidding an unbid lower suit in the third round after having bid a high suit before is "
         "the only thing that can change the points now. "
      << "This hand has" << r.min() << " minimum and" << r.max() << " maximum points. ";
  }
}

void ReadAdvancerCall(CallReading& r) {
  const AuctionRecord& a = r.g.Auction;
  const int overcaller = a.Overcaller;
  r.text = r.subjectCap + r.verb +
           (r.firstBidOf(overcaller) == call::Double ? "a responder to a takeout doubler. "
                                                     : "a responder to an overcaller. ") +
           kCrLf;
  // A pass made before the opening does not count as an advance, so for such a hand round 2 is the
  // first advance.
  const int advance = r.passedFirst ? r.round() - 1 : r.round();
  const int overcallerStrain = StrainOfCall(r.lastBidOf(overcaller));
  const bool free = r.rightOpponentCalled(r.bidder, r.round());
  const bool jumpA = r.isJump(r.bidder, advance);
  const int overcallerMin = r.minOf(overcaller);
  // Reads the points when it is called, not when it is defined, so it reports what the branch
  // before it has set.
  auto ending = [&] {
    r << "means having" << r.min() << " minimum and" << r.max() << " maximum points. ";
  };
  // Codes are strain times ten plus level, so adding 1 keeps the strain and lifts the level: 31 (1
  // Heart) matches 32 (2 Hearts). This case goes before the round tests and so applies in each
  // round.
  if (r.firstBidOf(overcaller) == r.firstBidOf(a.Opener) + 1) {
    // The overcall was the opening bid one level higher.
    if (r.strain == 5) {
      r << "Raising " << r.possessive << "partner`s No Trump bid ";
      r.range(0, 7);
    } else if (r.strain >= 1) {
      r << "Raising " << r.possessive << "partner`s suit bid ";
      r.range(8, 10);
    }
    ending();
  } else if (advance == 1 && overcallerStrain == 0) {
    ReadAdvanceOfDouble(r, free, jumpA);
    ending();
  } else if (advance != 1) {
    if (advance == 2) {
      if (r.level != 0 && IsFreeBidder(r.g, r.bidder, r.bidder)) {
        // This must precede the level 3 step: run afterwards, it could pull a higher minimum back
        // down to 10.
        r.min() = 10;
        r << "On the second round, bidding as a free bidder means having " << r.min()
          << " points minimum and" << r.max() << " maximum. ";
      }
      // Only lets the minimum rise or stay. Partner's 7 gives 22 - 7 = 15, which replaces 10;
      // partner's 13 gives 9, which does not.
      if (r.level == 3 && 22 - overcallerMin >= r.min()) {
        r.min() = 22 - overcallerMin;
        r << "On the second round, bidding to the 3 level means "
          << "having what`s left after subtracting the partner`s minimum "
          << "points of" << overcallerMin << " from 22. ";
      }
    }
  } else {
    ReadAdvanceOfOvercall(r, overcallerMin);
    ending();
  }
}
