// The meaning of the opener's calls: the opening bid fixes the range, the
// second call narrows or raises it, later calls say nothing more.
#include "core/auction_queries.h"
#include "bidding/call_meanings.h"
#include "bidding/meaning_rules.h"
#include "core/game.h"
#include "rules/types.h"

namespace {
// Sets both ends of the range. The opener's second call mostly moves one end of it, so these
// figures are the starting point of the later readings.
void ReadOpeningBid(CallReading& r) {
  if (r.strain == 5) {
    if (r.level == 1) {
      r << "An opening bid of 1 No Trump indicates 16 to 18 points and a square hand. ";
      r.range(16, 18);
    } else if (r.level == 2) {
      r << "An opening bid of 2 No Trump means 22 to 24 points and a square hand. ";
      r.range(22, 24);
    } else if (r.level == 3) {
      r << "An opening bid of 3 No Trump means 25 to 27 points and a square hand. ";
      r.range(25, 27);
    } else {
      r << "An opening bid of 4 or more No Trump means 28 to 37 points. ";
      r.range(28, 37);
    }
  } else if (r.level == 1) {
    r << "An opening bid of 1 of any suit means 13 to 24 points. ";
    r.range(13, 24);
  } else if (r.level == 2 && r.strain == suit::Clubs) {
    // Must stand before the general level 2 branch, which would read this strong bid as a weak two
    // of 9 to 12.
    r << "An opening bid of 2 Clubs means 25 to 37 points. ";
    r.range(25, 37);
  } else if (r.level == 2) {
    r << "An opening bid of 2 of any suit other than Clubs means 9 to 12 points, with a nice long "
         "suit. This is a weak 2 bid.";
    r.range(9, 12);
  } else {
    r << "An opening bid of 3 or more of any suit means 9 to 13 points, with a very long suit. "
         "This is a preemptive bid. "
      << r.subjectCap << r.verb << "really counting quick tricks and trump. " << r.subjectCap
      << r.verb << "probably down three tricks. ";
    r.range(9, 13);
  }
}

// A new suit (or a double or redouble) on the opener's second call.
void ReadOpenersNewSuit(CallReading& r, int firstStrain, int firstLevel) {
  // Two separate facts lead into the first block: the order of the two suits, and an opening of 1
  // Club. Inside it, a call that is not high to low is therefore one that followed 1 Club.
  const bool highToLow = NotAReverse(r.g, r.bidder);
  const bool afterOneClub = firstStrain == suit::Clubs && firstLevel == 1;
  const bool jump = r.isJump(r.bidder, r.round());
  if (highToLow || afterOneClub) {
    if (afterOneClub)
      r << r.subjectCap << " bid 1 Club the first round and " << r.verb << "shifting this time. ";
    else
      r << r.subjectCap << r.verb << " shifting from high the first time to "
        << "low this time. ";
    // The jump is tested before the free bid, so a free bidder who jumps gets the jump range.
    if (jump) {
      r << "Jumping to a different suit on the second bid as the opener ";
      if (highToLow) {
        r << "and going from high to low ";
        r.min() = 19;
        r.max() = 21;
      } else if (r.shortMinor) {
        // A short minor may have been opened for want of a five-card major, so a higher suit now
        // tells nothing about strength and the range stays as it was.
        r << "when playing five card majors and going from low to high does not help define the "
             "points. It still ";
      } else {
        r << "and going from low to high ";
        r.min() = 22;
        r.max() = 24;
      }
      r << "means" << r.min() << " to" << r.max() << " points. ";
    } else if (r.rightOpponentCalled(r.bidder, r.round())) {
      r.min() = 16;
      r.max() = 18;
      r << "As the opener and a free bidder, bidding a different suit on "
        << "the second bid means " << r.min() << " to " << r.max() << " points. ";
    } else if (highToLow) {
      // Only the upper end moves: an opening of 13 to 24 becomes 13 to 15.
      r.max() = 15;
      r << "Shifting from high the first time to low this "
        << "time lowers the maximum declared points to 15. ";
    } else if (r.shortMinor) {
      r << "When playing five card majors and shifting from low to high does not help further "
           "define the points. ";
    } else {
      // The reverse effect on the same opening: 13 to 24 becomes 16 to 24, because going up in
      // rank takes extra strength.
      r.min() = 16;
      r << "Shifting from low the first time to high this "
        << "time raises the minimum points declared to 16. ";
    }
    return;
  }
  // A reverse.
  if (r.shortMinor) {
    // Tested before the jump here, so with a possible short minor even a jump leaves the range
    // alone.
    r << "When playing five card majors and shifting from low to high does not help further "
         "define the points. ";
  } else if (jump) {
    // The maximum is kept, so an opening of 13 to 24 now reads 22 to 24.
    r.min() = 22;
    r << "Shifting from low the first time to high this time "
      << "and jump bidding raises the minimum declared points to 22. ";
  } else {
    r.min() = 16;
    r.max() = 18;
    r << "Shifting from low the first time to high this time "
      << "and not jump bidding fixes the range at between 16 to 18 points. ";
  }
}

// Sorts the call by elimination, and the order carries meaning: after the first two tests the
// opening was 1 of a suit, then pass and no trump are taken out, then suits the partnership has
// already named. What is left goes to ReadOpenersNewSuit.
void ReadOpenersSecondCall(CallReading& r) {
  const AuctionRecord& a = r.g.Auction;
  const int first = r.firstBidOf(a.Opener);
  const int firstStrain = StrainOfCall(first), firstLevel = LevelOfCall(first);
  // A no-trump opening already fixed a narrow range, so the text keeps just the role line.
  if (firstStrain == 5) return;
  if (firstLevel >= 2) {
    r << r.subjectCap << "indicated everything by bidding 2 of a suit on the first round. "
      << "That means" << r.min() << " minimum and" << r.max() << " maximum points. ";
    return;
  }
  if (r.strain == 0 && r.level == 0) {
    // After partner's redouble of a major opening a pass does not limit the hand, so the maximum
    // is left as it was; in the other branch it drops to 15.
    if (r.lastBidOf(a.Responder) == call::Redouble && firstStrain >= suit::Hearts) {
      r << "Passing on the second bid as an opener means the hand has less than 16 points, unless "
        << r.possessive << "partner redoubled 1 of a major. ";
    } else {
      r.max() = 15;
      r << "Passing on the second bid as an opener means the hand has less than 16 points. ";
    }
    r << "That means" << r.min() << " minimum and" << r.max() << " maximum points. ";
    return;
  }
  if (r.strain == 5) {
    if (r.isJump(r.bidder, r.round())) {
      r.min() = 19;
      r.max() = 21;
      r << "Jumping in No Trump on the second bid as an opener means" << r.min() << " to" << r.max()
        << " points. ";
    } else {
      // The minimum stays, so 13 to 24 becomes 13 to 15, well below the 19 to 21 of a jump.
      r.max() = 15;
      r << "Biding No Trump on the second bid as an opener means" << r.min() << " to" << r.max()
        << " points. ";
    }
    return;
  }
  if (r.strain == StrainOfCall(r.lastBidOf(r.partner)) || r.strain == firstStrain) {
    const int responder = a.Responder;
    // The test for seat 0 comes first, so no jump is looked up for a responder who does not exist.
    const bool responderJumped = responder != 0 && r.isJump(responder, LastRoundOf(r.g, responder));
    // A free bid shows extra values only if the responder has not jumped. After a responder's jump
    // the call is judged by its own jump, and otherwise held to 15.
    if (!responderJumped && r.rightOpponentCalled(r.bidder, r.round())) {
      r.min() = 16;
      r << "Bidding as a free bidder on the second bid as an opener means 16 to" << r.max()
        << " points. ";
    } else if (r.isJump(r.bidder, r.round())) {
      // Both ends are fixed here, while the free bid above raises only the lower one and leaves
      // the maximum open.
      r.min() = 16;
      r.max() = 18;
      r << "Jumping in a suit already bid by this partnership on the second bid as the opener "
           "means 16 to"
        << r.max() << " points. ";
    } else {
      r.max() = 15;
      r << "Since this partnership has already bid this suit and " << r.subject
        << "either did not take it to game or jump bid, or " << r.verb << "a free bidder, "
        << r.subject << r.verb << " only claiming 13 for the minimum "
        << "points and 15 for the maximum points. ";
    }
    return;
  }
  if (r.level != 0) ReadOpenersNewSuit(r, firstStrain, firstLevel);
}
}  // namespace

// Rounds 1 and 2 may change the shown points; from round 3 on the range stands and only a sentence
// is added.
void ReadOpenerCall(CallReading& r) {
  r.text = r.subjectCap + r.verb + " the opener. " + kCrLf;
  if (r.round() == 1) {
    ReadOpeningBid(r);
  } else if (r.round() == 2) {
    ReadOpenersSecondCall(r);
  } else {
    r << "Unless " << r.subject << r.verb << "going to game, " << r.subject
      << "can not talk about any more points. ";
  }
}
