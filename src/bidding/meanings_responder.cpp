// The meaning of the responder's calls: the first call after the opening,
// read against the opening bid; the second call, read against the first;
// later calls, where only a free bidder's bid adds points. Every responder
// call ends with the passed-hand caps and the note on answers to weak twos
// and preempts.
#include "core/auction_queries.h"
#include "rules/bid_codes.h"
#include "bidding/call_meanings.h"
#include "bidding/meaning_rules.h"
#include "core/game.h"
#include "rules/types.h"

namespace {
// The opener's round-1 call.
struct Opening {
  int strain = 0, level = 0;
  // Set apart because 2 Clubs is the strong opening: its answers are read by points, unlike those
  // to other suit openings at level 2 or higher.
  bool twoClubs() const { return strain == suit::Clubs && level == 2; }
};

// The closing words of a first response: " minimum and" etc. after M.
void EndFirstResponse(CallReading& r, const char* closingWord) {
  // Prints the range as it stands, so call it after the branch has set both ends.
  r << closingWord << r.min() << " minimum and" << r.max() << " maximum points. ";
}

// The first response over a no-trump opening, other than no trump back.
void ReadResponseToNoTrump(CallReading& r, const Opening& o, bool jumpR) {
  // Relies on ReadFirstResponse having set the maximum to 18: branches that set only the minimum
  // keep that figure.
  const bool clubs = r.strain == suit::Clubs;
  if (o.level == 1 && !clubs) {
    r.range(0, 7);
    if (jumpR) {
      // Replaces the weak 0 to 7 set just before.
      r.range(7, 18);
      r << "Jumping in any suit other than Clubs in response to the opener`s No Trump ";
    } else {
      r << "Bidding any suit other than Clubs without jumping in response to the opener`s No "
           "Trump ";
    }
    EndFirstResponse(r, "on the first round as the responder means");
  } else if (o.level == 1) {
    // Holds for the jump only, giving 8 to 18; without a jump the next branch overwrites it with 0
    // to 7.
    r.min() = 8;
    if (!jumpR) {
      r.range(0, 7);
      r << "Bidding Clubs without jumping to the opener`s No Trump ";
    } else {
      r << "Jumping in Clubs in response to the opener`s No Trump ";
    }
    EndFirstResponse(r, "means");
  } else if (o.level == 2 && clubs) {
    if (!jumpR) {
      r.range(0, 2);
      r << "Bidding Clubs without jumping in response to the opener`s 2 No Trump ";
    } else {
      // With the maximum of 18 this shows 3 to 18, against 0 to 2 without the jump.
      r.min() = 3;
      r << "Jumping Clubs in response to the opener`s 2 No Trump ";
    }
    EndFirstResponse(r, "means");
  } else if (o.level == 2) {
    r.range(0, 2);
    r << "Bidding any suit other than Clubs in response to the opener`s 2 No Trump ";
    EndFirstResponse(r, "means");
  } else if (o.level == 3) {
    r.range(0, 2);
    r << "Bidding any response to the opener`s 3 No Trump ";
    EndFirstResponse(r, "means");
  }
}

void ReadFirstResponse(CallReading& r, const Opening& o, int responseRound) {
  const int responder = r.bidder;
  // The two jump tests differ for a hand that passed before the opening: there responseRound is
  // one less than the actual round. Otherwise they are the same.
  const bool jumpR = r.isJump(responder, responseRound);
  const bool jump = r.isJump(responder, r.round());
  const bool free = r.rightOpponentCalled(responder, r.round());
  // A default for branches that set only a minimum; it must come before them.
  r.max() = 18;
  // Strain 0 with level 2 is the redouble. It is tested first, so it reads the same over each
  // opening.
  if (r.strain == 0 && r.level == 2) {
    r.range(13, 24);
    r << "Redoubling on the first round means" << r.min() << " minimum and" << r.max()
      << " maximum points. ";
  } else if (o.strain == 5 && r.strain == 5) {
    if (r.level == 2) {
      r.range(7, 9);
      r << "Bidding the opener`s No Trump back at the 2 level on the first round as the responder "
           "means"
        << r.min() << " minimum and" << r.max() << " maximum points. ";
    } else if (r.level == 3) {
      const int openerMin = r.minOf(r.partner);
      // Aims at 26 points together: opposite 16 this shows 10 to 13, opposite 22 it shows 4 to 7.
      r.range(26 - openerMin, 26 - openerMin + 3);
      r << "Bidding the opener`s No Trump back at the 3 level on the first round as the responder "
           "means 26 minus the opener`s minimum points of"
        << openerMin << " is the minimum. Three more than that is the maximum. ";
    }
  } else if (o.strain == 5) {
    ReadResponseToNoTrump(r, o, jumpR);
  } else if (o.twoClubs()) {
    r << "Since our partner bid 2 Clubs the first round, ";
    // Level 0 is the pass, which joins 2 Diamonds as the weak answer of 0 to 7; the other calls
    // show 8 to 18.
    if (r.code != kTwoDiamonds && r.level != 0) {
      r.min() = 8;
      r << "bidding any suit other than Diamonds, ";
    } else {
      r.range(0, 7);
      r << "passing or bidding Diamonds, ";
    }
    EndFirstResponse(r, "as the responder means,");
  } else if (r.strain == o.strain) {
    r << "Raising the opener`s suit ";
    r.range(6, 10);
    // A free raise is looked at before a jump, so a free jump raise gets 10 to 12, or 13 to 18
    // above level 3.
    if (free) {
      r << "when a free bidder ";
      r.range(10, 12);
      if (r.level > 3) {
        r << "and the level is greater than 3 ";
        r.range(13, 18);
      }
    } else if (jump) {
      r << "by jumping ";
      if (r.passedFirst) {
        r.range(10, 12);
        r << "after we passed already ";
      } else {
        r.range(13, 15);
      }
    }
    EndFirstResponse(r, "means");
  } else if (r.strain != 5) {
    if (r.level != 0) {
      if (jump) {
        r << "Jumping ";
        // A hand whose first call was a pass cannot be strong, so its jump pins down 12 points
        // exactly, where other hands show 19 to 24.
        if (r.firstBidOf(responder) == call::Pass)
          r.range(12, 12);
        else
          r.range(19, 24);
      } else if (free || r.level == 2) {
        r.range(10, 18);
        r << "A minimum bid at the 2 level or bidding as a free bidder ";
      } else if (r.level == 1) {
        r << "Bidding at the 1 level ";
        r.range(6, 18);
      }
    } else {
      r << "Passing ";
      r.min() = 0;
      // A free bidder could have bid with 11 or more, so the pass caps the hand at 10. Not free,
      // the cap is 6 over a minor and 9 over the rest.
      if (free) {
        r << "when a freebidder ";
        r.max() = 10;
      } else {
        r << "when not a freebidder ";
        if (o.strain == suit::Clubs || o.strain == suit::Diamonds) {
          r << "and when the opener bid a minor ";
          r.max() = 6;
        } else {
          r << "and when the opener did not bid a minor ";
          r.max() = 9;
        }
      }
    }
    EndFirstResponse(r, "as the responder means");
  } else {
    r << "Bidding no trump ";
    r.range(6, 9);
    if (r.passedFirst) {
      if (jump) {
        r << "as a jump bid ";
        // With the maximum set below, the jump shows exactly 12; without a jump the range is 6 to
        // 12.
        r.min() = 12;
      }
      r.max() = 12;
      r << "after we passed already ";
    } else if (free || jump) {
      r << "when a free bidder or jumpbidder ";
      r.range(13, 15);
    }
    EndFirstResponse(r, "means");
  }
  // Acts after the range was printed and lowers only the maximum. ReadResponderCall then applies
  // its own tighter caps.
  if (r.passedFirst && r.max() > 13) {
    r << "If we passed on our first opportunity to bid, we can never claim more than 13 points "
         "maximum. ";
    r.max() = 13;
  }
}

// The second response, read against the first.
void ReadSecondResponse(CallReading& r, const Opening& o, int responseRound) {
  Game& g = r.g;
  const AuctionRecord& a = g.Auction;
  const int responder = r.bidder;
  // Picks the first real response: for a hand that passed before the opening, that is its call of
  // round 2.
  const int first = a.Calls[r.passedFirst ? 2 : 1][responder];
  const int firstStrain = StrainOfCall(first), firstLevel = LevelOfCall(first);
  const bool jump = r.isJump(responder, r.round());
  const bool jumpR = r.isJump(responder, responseRound);
  const bool freeBidder = IsFreeBidder(g, responder, r.bidder);
  r << "This is the second bid of the responder. ";
  if (o.strain == 5) {
    r << r.subjectCap << "said everything there is to say by bidding Stayman. "
      << "That means" << r.min() << " minimum and" << r.max() << " maximum points. ";
  } else if (firstStrain == o.strain) {
    // Returning to the opened suit from a lower suit of the opener is a mere preference and shows
    // nothing new, so the range stays.
    const bool backToAgreedSuit =
        r.strain == o.strain && StrainOfCall(r.lastBidOf(r.partner)) < r.strain;
    if (r.level != 0 && !backToAgreedSuit) {
      r << "In the first round, " << r.subject << " bid " << r.possessive
        << " partner`s suit back. Now " << r.subject << r.verb << " showing a new suit. ";
      // The sum can outgrow the old maximum, which the next step repairs. A simple raise of 6 to
      // 10 becomes 9 to 12; a jump raise of 13 to 15 keeps its 13 unless the bidder is free, and
      // ends as 13 to 16.
      if (freeBidder || r.min() < 13) {
        r << "Because the hand has less than 13 points, add 3 to the minimum points. ";
        r.min() += 3;
      }
      if (r.max() < r.min() + 3) {
        r << "To keep a minimum range of 3, raise the maximum points to 3 points over the "
             "minimum. ";
        r.max() = r.min() + 3;
      }
    }
    r << "That means the hand has" << r.min() << " minimum and" << r.max() << " maximum points. ";
  } else if (firstStrain == 5) {
    r << r.subjectCap << " said it all with the No Trump bid in the first round. " << r.possessive
      << " points are still" << r.min() << " minimum and" << r.max() << " maximum. ";
  } else if (r.firstBidOf(a.Opener) == kTwoClubs) {
    r << r.subjectCap << " said it all with the response to the opener`s 2 Club bid. "
      << "That means the hand still has" << r.min() << " minimum and" << r.max()
      << " maximum points. ";
  } else if (firstLevel == 0 && !r.rightOpponentCalled(responder, 1)) {
    // A pass that was not free has said all it can. A free pass goes on to the next branch if a
    // call follows, and to the last one if the hand passes again.
    r << r.subjectCap << " said it all by passing when not a free bidder on the first round. "
      << "That means the hand still has" << r.min() << " minimum and" << r.max()
      << " maximum points. ";
  } else if (firstLevel == 0 && r.level != 0) {
    // A free pass, and now a call.
    if (r.strain == o.strain) {
      // A free pass left 0 to 10, so supporting the opener now shows 7 to 10.
      r.min() = r.max() - 3;
      r << "Passing before and bidding now means this hand has the top of the range: " << r.min()
        << " minimum and " << r.max() << " maximum points. ";
    } else if (r.strain != 5) {
      // The range of 0 to 10 left by a free pass fails this test and takes the other branch,
      // becoming 6 to 10. The branches inside are for ranges already changed.
      if (r.min() != 0 || r.max() > 10) {
        if (r.strain != firstStrain && r.min() != 0) {
          if (NotAReverse(g, responder)) {
            r << "Since we bid first high then low, ";
            r.range(13, 15);
          } else {
            r << "Since we bid first low then high, ";
            r.range(16, 18);
          }
        } else {
          r << "Narrow the range toward the top, ";
          r.range(10, 12);
        }
      } else {
        r << "Narrow the range toward the top, ";
        r.min() = 6;
      }
      r << "this hand has" << r.min() << " minimum and" << r.max() << " maximum points. ";
    } else {
      if (jumpR) {
        r << "Jumping No Trump "
          << "when " << r.possessive << "first suit was not Clubs ";
        r.range(13, 15);
      } else {
        r << "Bidding No Trump after passing the first time ";
        r.min() = 6;
      }
      r << "means" << r.min() << " minimum and" << r.max() << " maximum points. ";
    }
  } else {
    if (jump) {
      r << "Jumping";
      if (r.code == kFourNoTrump) {  // a 4NT that does not ask for aces
        const int openerMin = r.minOf(r.partner);
        // Counts on 34 points between the two hands: opposite a minimum of 13 this shows 21 to 27.
        r.range(34 - openerMin, 34 - openerMin + 6);
        r << ", " << r.subject << "bid Blackwood and " << r.possessive << "minimum points are "
          << 34 << " minus " << r.possessive << "partner`s minimum points.";
      } else {
        r.range(16, 18);
      }
      r << " means that the hand has ";
    } else if (r.level != 0 && freeBidder) {
      r << "Being a free bidder and bidding means the hand has ";
      r.min() = 10;
    } else if (r.strain != 0) {
      // Only a strain that neither partner has on record as a natural bid counts as new, and only
      // at level 3; otherwise the range is kept.
      if (a.OwnNaturalBids[r.strain] == 0 && a.PartnerNaturalBids[r.strain] == 0 && r.level == 3) {
        r << "Naming a new suit means this hand has ";
        r.min() = 10;
      }
    } else {
      r << "Passing as the responder on the second round means no "
        << "change in points. This hand still has ";
    }
    r << r.min() << " minimum and " << r.max() << " maximum points. ";
  }
}

// Points grow here only if the bidder is free and the opener's last call was a pass. A range of 6
// to 10 then becomes 9 to 12, the maximum being pushed up to keep a spread of 3. A pass adds no
// text and changes nothing.
void ReadLaterResponse(CallReading& r) {
  const bool pass = r.strain == 0 && r.level == 0;
  if (IsFreeBidder(r.g, r.bidder, r.bidder) && r.lastBidOf(r.g.Auction.Opener) == call::Pass) {
    if (!pass) {
      r.min() += 3;
      r << "Bidding on the third or subsequent round as a free bidder "
        << "adds three to our minimum points. ";
      if (r.max() < r.min() + 3) r.max() = r.min() + 3;
    }
  } else if (!pass) {
    r << "Unless " << r.subject << r.verb << "going to game, " << r.subject
      << "can not talk about any more points. ";
  }
}
}  // namespace

// Chooses the rule set by the count of responses, then corrects the points. These corrections must
// follow the rules, since each rule may set the range anew.
void ReadResponderCall(CallReading& r) {
  const AuctionRecord& a = r.g.Auction;
  const int openingCall = a.Calls[1][a.Opener];
  const Opening o{StrainOfCall(openingCall), LevelOfCall(openingCall)};
  const int responseRound = r.passedFirst ? r.round() - 1 : r.round();
  r.text = r.subjectCap + r.verb + "the responder. " + kCrLf;
  // A pass before the opening gives 0 in round 1, which is read as a first response too.
  if (responseRound <= 1)
    ReadFirstResponse(r, o, responseRound);
  else if (responseRound == 2)
    ReadSecondResponse(r, o, responseRound);
  else
    ReadLaterResponse(r);
  // Closing steps of every responder call.
  if (r.passedFirst) {
    // A hand that passed before the opening lacks opening values. The lower cap is one below the
    // upper, so 13 to 15 becomes 11 to 12 and a bare 12 becomes 11 to 12.
    if (r.max() > 12) r.max() = 12;
    if (r.min() > 11) r.min() = 11;
  }
  if (o.level > 1 && o.strain != 5 && !o.twoClubs()) {
    r << "All responses to a weak 2 or preempt are based on "
      << "quick tricks, not points. We declare none. ";
    // Comes last so that no minimum set above survives; the maximum is left as it is.
    r.min() = 0;
  }
}
