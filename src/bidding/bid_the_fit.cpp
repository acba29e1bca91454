// A found fit bid to its level: partner's points estimated from the range
// his calls have shown, then a slam try (handed to the ace conventions),
// six no trump with all the aces, or the ladder by the partnership's points.
#include "core/auction_queries.h"
#include "rules/bid_codes.h"
#include "bidding/decide.h"
#include "bidding/rebid_rules.h"
#include "bidding/rules.h"
#include "bidding/suit_choice.h"
#include "core/game.h"
#include "rules/types.h"

using namespace rebid;

namespace {
int GameLevelOf(int strain) { return strain == suit::NoTrump ? 3 : IsMinor(strain) ? 5 : 4; }

// The rest must open with its own blank, because nothing is put between the number needed and it.
std::string KnowOf(int points, int needed, const char* rest) {
  return "We know of" + Num(points) + " points between us and we need" + Num(needed) + rest;
}

// The ladder by the partnership's points, when no slam is in view.
void FitLadder(Game& g, int seat, int fit, int spread) {
  // BidTheFit must have stored this total first. The rungs are up to 22, 23 to 25, 26 to 28, and
  // 29 or more. Where the level a rung allows is already passed, some branches decide nothing and
  // leave the seat's cell as it was.
  const int points = g.PartnershipPoints;
  const bool noTrump = fit == suit::NoTrump;
  if (points < 23) {
    // From 20 to 22 points only a wide range keeps the bidding open. Partner at 6 to 10 counts as
    // 8, and 13 of our own makes 21 with a spread of 4, so we go on; at 6 to 9 he counts as 7, and
    // the total of 20 is passed.
    if (points < 20 || spread < 4) {
      Say(g, "Giving us a total of" + Num(points) + " points for the partnership.");
      Decide(g, seat, call::Pass);
      return;
    }
    Say(g, "This gives us a total of" + Num(points) + " points for the partnership. ");
    if (LowestLevelFor(g, fit) < 3) Decide(g, seat, LowestBidIn(g, fit));
    Say(g,
        "We know of more then 19 points and our partner`s range is 5 or more, keep the bidding "
        "open to the 2 level. ");
  } else if (points <= 25) {
    Say(g, KnowOf(points, 26, " to go past the 3 level. "));
    if (noTrump) {
      if (LowestLevelFor(g, suit::NoTrump) < 4)
        DecideSaying(g, seat, LowestBidIn(g, suit::NoTrump), "Game in No Trump is only 3 level. ");
    } else if (LowestLevelFor(g, fit) <= 3) {
      DecideSaying(g, seat, LowestBidIn(g, fit), "Bid our fit to the 3 level. ");
    }
  } else if (points <= 28) {
    const int l = LowestLevelFor(g, fit);
    Say(g, KnowOf(points, 26, " to go to the 4 level. "));
    if (noTrump) {
      if (LowestLevelFor(g, suit::NoTrump) < 4)
        DecideSaying(g, seat, LowestBidIn(g, suit::NoTrump),
                     "Game in No Trump is only the 3 level. ");
    } else if (IsMajor(fit)) {
      if (l > 4) return;
      Say(g, "The suit is a major. ");
      // The level is at most 4 here, so the lowest bid cannot go past game. If the fit can still
      // be bid at the two level, a free bidder bids two and any other bidder goes straight to
      // four.
      if (IsFreeBidder(g, seat))
        DecideSaying(g, seat, LowestBidIn(g, fit),
                     "We are a free bidder. Bid lowest level, but not past game. ");
      else
        DecideSaying(g, seat, BidAt(4, fit), "We are not a free bidder. Bid to game. ");
    } else if (spread <= 3) {
      DecideSaying(g, seat, call::Pass,
                   "Because our partner has defined his hand and we do not have enough points "
                   "to get to game, pass. ");
    } else if (l > 4) {
      DecideSaying(g, seat, call::Pass,
                   "We would like to go to game but the level is already to high, pass. ");
    } else {
      DecideSaying(g, seat, LowestBidIn(g, fit),
                   "Bid our fit to the 4 level so if our partner is at the high end of his range "
                   "he can take us to game. ");
    }
  } else {
    Say(g, "We know of" + Num(points) + " between us and we need" + Num(29) +
               " to go to the 5 level. ");
    if (noTrump) {
      if (LowestLevelFor(g, suit::NoTrump) < 4)
        DecideSaying(g, seat, kThreeNoTrump, "Game in No Trump is only the 3 level. ");
    } else if (IsMajor(fit)) {
      // The four level is bid even when a lower one is open. The five level is considered only
      // when four is gone, and then only by a free bidder.
      if (LowestLevelFor(g, fit) < 5)
        DecideSaying(g, seat, BidAt(4, fit), "Game in major is only the 4 level. ");
      else if (IsFreeBidder(g, seat) && LowestLevelFor(g, fit) < 6)
        DecideSaying(g, seat, BidAt(5, fit),
                     "Game in a major is only the 4 level, but they stole the bid, and we have "
                     "points to go to the 5 level. ");
    } else if (LowestLevelFor(g, fit) < 6) {
      DecideSaying(g, seat, BidAt(5, fit), "Game in a minor is only the 5 level ");
    }
  }
}
}  // namespace

void BidTheFit(Game& g) {
  Say(g, "We have found a fit! ");
  g.FitBidder = g.Table.SeatToAct;
  const int seat = g.FitBidder;
  const int partner = g.PartnerSeat;
  const SeatProfileRecord& me = g.SeatProfiles[seat];
  const AuctionRecord& a = g.Auction;
  const int fit = me.FitSuit;
  // The fit indexes the natural bid counts below, so a value outside 1 to 5 ends here without a
  // call.
  if (fit < 1 || fit > 5) return;

  const int m = g.SeatProfiles[partner].ShownMinPoints;
  const int M = g.SeatProfiles[partner].ShownMaxPoints;
  const int spread = M - m;
  // Whole-number division rounds the average down: 13 to 16 gives 14.
  if (spread <= 3) {
    g.PartnerPointEstimate = (m + M) / 2;
    Say(g, "Since our partner`s point spread is defined, use his average. ");
  } else if (spread <= 5) {
    g.PartnerPointEstimate = (m + M) / 2;
    Say(g,
        "Since our partner`s point spread is less than 6 points, Let`s average his minimum and "
        "his maximum. ");
  } else {
    // A wide range is counted near its bottom: 6 to 18 gives 9, where the average would be 12.
    g.PartnerPointEstimate = m + 3;
    Say(g, "Since our partner`s point spread is so large, let`s add 3 to his minimum. ");
  }
  const int own = PointsForStrain(g, seat, fit);
  // A slam must stand on partner's minimum alone. With 19 of our own and partner at 13 to 17, the
  // estimate of 15 reaches 34, so it drops to 13 and the total becomes 32, too few for a slam try.
  if (own + g.PartnerPointEstimate >= 34) {
    Say(g, "When we are going to look for a slam, we can`t add any points to our partner`s hand. ");
    g.PartnerPointEstimate = m;
  }
  // This comes after the other estimates and overrides them: a range of 22 to 24 counts as 21.
  if (m > 20 && M == 24) {
    Say(g, "If fact we believe our partner has claimed more points than he has. ");
    g.PartnerPointEstimate = 21;
  }
  // A doubled game is left where it is, with no slam try.
  if (a.DoubledState == doubling::Doubled && LevelOfCall(a.Contract) >= GameLevelOf(fit)) return;

  const int estimate = g.PartnerPointEstimate;
  g.PartnershipPoints = own + estimate;
  const int points = g.PartnershipPoints;

  // IsSuit comes first because the suit profiles have no row for no trump. Decide stands last, so
  // the call is written only when every other test holds, and a refused call falls through to the
  // routes below. Holding all four aces, the seat has none to ask for.
  if (IsSuit(fit) && a.PartnerNaturalBids[fit] > 0 && a.OwnNaturalBids[fit] == 0 && me.Aces == 4 &&
      g.SuitProfiles[fit][seat].Length >= 2 && me.HighCardPoints > 20 && estimate > 5 &&
      LowestLevelFor(g, suit::NoTrump) < 7 && Decide(g, seat, kSixNoTrump))
    return;

  const std::string slamSentence = KnowOf(points, 34, " to look for slam. ");
  const bool clubsBid = g.SuitProfiles[suit::Clubs][seat].TimesBid != 0 ||
                        g.SuitProfiles[suit::Clubs][partner].TimesBid != 0;
  const bool noTrumpBid = a.PartnerNaturalBids[5] + a.OwnNaturalBids[5] > 0;
  const int openersPartner = a.Opener != 0 ? PartnerOf(a.Opener) : 0;
  const bool openersPartnerFirstInNoTrump =
      openersPartner != 0 && StrainOfCall(FirstBidOf(g, openersPartner)) == suit::NoTrump &&
      IsBid(FirstBidOf(g, openersPartner));
  // Clubs must not have been bid by either partner, or a club ask could be taken for a suit. After
  // partner's three no trump the lowest club bid is at least four, which the first test admits and
  // the second, for earlier no trump bids, does not.
  const bool clubsRoute =
      points > 33 && !clubsBid &&
      ((LastBidOf(g, partner) == kThreeNoTrump && LowestLevelFor(g, suit::Clubs) < 5) ||
       (noTrumpBid && LowestLevelFor(g, suit::Clubs) < 4) ||
       (noTrumpBid && !openersPartnerFirstInNoTrump));
  if (clubsRoute) {
    Say(g, slamSentence);
    // A suggestion for the user's seat starts nothing: only a computer's
    // call (or the walk-through's, which is committed as suggested) marks the
    // auction for the clubs route.
    if (seat != g.Table.HumanSeat || g.WalkThroughRunning) g.Auction.SlamTry = true;
    AskOrAnswerAces(g, seat, true);
    return;
  }
  const bool openerInNoTrump =
      partner == a.Opener && StrainOfCall(FirstBidOf(g, a.Opener)) == suit::NoTrump;
  // A jump by either opponent, or a partner who opened in no trump, blocks this route but not the
  // clubs route above. The hand then goes to the ladder even with 34 points or more.
  if (points > 33 && !openerInNoTrump && !g.SeatProfiles[SeatFrom(seat, 1)].HasJumped &&
      !g.SeatProfiles[SeatFrom(seat, -1)].HasJumped) {
    Say(g, slamSentence);
    // The clubs route has already returned, so this mark is whatever stood before the present
    // call.
    AskOrAnswerAces(g, seat, a.SlamTry);
    return;
  }
  FitLadder(g, seat, fit, spread);
}
