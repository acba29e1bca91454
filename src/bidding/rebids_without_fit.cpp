// Later rounds of a partnership that has found no fit: leave a game alone,
// stop bidding no trump once partner took us out of it, rebid the plan suit,
// move to partner's better suit, try no trump or a seven-card fit, and cap
// the level of any new bid by the points the partnership knows of.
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
bool IsNoTrumpBid(int code) { return IsBid(code) && StrainOfCall(code) == suit::NoTrump; }

struct LevelCap {
  int limit;  // the highest level a new bid may reach
  const char* phrase;
  const char* ending;
};

// The cap on a new bid by the known points; limit 7 for no cap.
LevelCap CapFor(int knownPoints, int strain) {
  if (knownPoints <= 21)
    return {1, "The 2 level is just too rich for less than 22 points and we have", ". "};
  if (knownPoints <= 24)
    return {2,
            "The 3 level is just too rich for not having an eight card fit and knowing of less "
            "than 25 points. We have",
            ". "};
  if (knownPoints <= 27)
    return {3,
            "The 4 level is just too rich for not having an eight card fit and knowing of less "
            "than 28 points. We have",
            ". "};
  if (knownPoints <= 30)
    return {4,
            "The 5 level is just too rich for not having an eight card fit and knowing of less "
            "than 31 points. We have",
            ". "};
  if (knownPoints <= 34) {
    if (IsMajor(strain))
      return {4,
              "The 5 level is just too rich for not having an eight card fit and knowing of less "
              "than 35 points in a major. We have",
              " "};
    return {5,
            "The 6 level is just too rich for not having an eight card fit and knowing of less "
            "than 35 points in a minor. We have",
            " "};
  }
  return {7, "", ""};
}
}  // namespace

void RebidWithoutFit(Game& g, int seat) {
  SeatProfileRecord& me = g.SeatProfiles[seat];
  const AuctionRecord& a = g.Auction;
  const int partner = PartnerOf(seat);
  const int b = LastBidOf(g, partner);
  const int ps = IsBid(b) ? StrainOfCall(b) : 0;
  const int contractOnEntry = a.Contract;
  const int knownPoints = g.SeatProfiles[partner].ShownMinPoints + me.TotalPoints;
  auto own = [&](int suit) -> const SuitProfileRecord& { return g.SuitProfiles[suit][seat]; };
  const int previous = a.Round >= 1 && a.Round <= 7 ? a.Calls[a.Round - 1][seat] : -1;

  // Partner's bid already reached game.
  if (IsGameBid(b)) return;

  // Partner took our no trump out.
  if (ps != suit::NoTrump && IsNoTrumpBid(previous)) {
    Say(g,
        "We bid No Trump and our partner took us out of it. Don`t bid No Trump again, unless it "
        "was the responder to the opener`s first bid that was the No Trump bid. ");
    const bool respondedOneNoTrump =
        seat == a.Responder &&
        (a.Calls[1][seat] == kOneNoTrump ||
         (a.Calls[1][seat] == call::Pass && a.Calls[2][seat] == kOneNoTrump));
    if (!respondedOneNoTrump) me.NoTrumpOk = -1;
  }

  // The plan suit again, below the four level, while it is well worth bidding.
  const int plan = me.FirstBidSuit;
  if (plan != 0 && own(plan).Biddability - own(plan).TimesBid > 1 && LowestLevelFor(g, plan) < 4)
    Decide(g, seat, LowestBidIn(g, plan));

  // A higher suit partner bid that suits us about as well; the highest taken
  // suit stands.
  int partnersSuits = 0;
  for (int t = 1; t <= 4; ++t)
    if (a.PartnerNaturalBids[t] > 0) ++partnersSuits;
  if (Undecided(g, seat) && b > 2 && partnersSuits > 1) {
    for (int t = ps + 1; t <= 4; ++t) {
      if (a.PartnerNaturalBids[t] <= 0 || own(t).Length + 2 < own(ps).Length) continue;
      if (own(ps).HighCardPoints >= own(t).HighCardPoints) {
        if (own(t).Length > own(ps).Length && a.PartnerNaturalBids[t] >= a.PartnerNaturalBids[ps])
          DecideSaying(g, seat, LowestBidIn(g, t),
                       "The other suit he bid is better for us, and we don`t have to raise the "
                       "level to get there. ");
      } else {
        DecideSaying(g, seat, LowestBidIn(g, t),
                     "The other suit our partner bid is better for us, and we don`t have to "
                     "raise the level to get there. ");
      }
    }
  }

  // No trump below the three level, or a seven-card fit below the four.
  if (Undecided(g, seat)) {
    if (me.NoTrumpOk == 1) {
      if (LowestLevelFor(g, suit::NoTrump) < 3)
        DecideSaying(g, seat, LowestBidIn(g, suit::NoTrump),
                     "Let`s try No Trump at less than the 3 level. ");
    } else if (me.SecondFitSuit != 0) {
      if (LowestLevelFor(g, me.SecondFitSuit) < 4)
        DecideSaying(g, seat, LowestBidIn(g, me.SecondFitSuit),
                     "We have found a 7 card suit. Don`t go over the 4 level. ");
      else
        Decide(g, seat, call::Pass);
    }
  }

  // Out of a strain that does not suit us.
  if (CallNow(g, seat) < 1) {
    if (ps == 0 || ps == suit::NoTrump) {
      const bool belowGame =
          plan != 0 && (IsMajor(plan) ? LowestLevelFor(g, plan) < 4 : LowestLevelFor(g, plan) < 5);
      if (ps == suit::NoTrump || previous != call::Pass) {
        if (belowGame && me.NoTrumpOk == 0 && a.OpponentsNaturalBids[plan] == 0)
          DecideSaying(g, seat, LowestBidIn(g, plan),
                       "Our partner bid No Trump, and that is not ok with us! Don`t go as high as "
                       "game. We need to bid our best suit. ");
      } else {
        Decide(g, seat, call::Pass);
      }
    } else if (own(ps).Length < 2) {
      if (a.PartnerNaturalBids[ps] < 3 && plan != 0 && a.OpponentsNaturalBids[plan] == 0 &&
          LowestLevelFor(g, plan) == LevelOfCall(a.Contract) &&
          own(ps).CombinedLength < own(plan).CombinedLength)
        DecideSaying(g, seat, LowestBidIn(g, plan),
                     "We still have a bid at this level and the suit we are in is terrible. ");
    }
  }

  // Not free to pass: bid what we have.
  if (CallNow(g, seat) == call::Pass) {
    const int t = PickBiddableSuit(g, seat, pick::Longest);
    if (!IsFreeBidder(g, seat) && t != 0)
      DecideSaying(g, seat, LowestBidIn(g, t),
                   "We are not a free bidder and we still have a legitamate bid. ");
  }

  // The level cap on a new bid.
  const int now = CallNow(g, seat);
  if (IsBid(now) && LevelOfCall(now) > LevelOfCall(contractOnEntry)) {
    const LevelCap cap = CapFor(knownPoints, StrainOfCall(now));
    if (LevelOfCall(now) > cap.limit)
      DecideSaying(g, seat, call::Pass, cap.phrase + Num(knownPoints) + cap.ending);
  }

  // No trump to game with enough points between us.
  if (CallNow(g, seat) <= 0 && me.NoTrumpOk == 1 &&
      g.SeatProfiles[partner].ShownMinPoints + me.HighCardPoints > 24 &&
      LowestLevelFor(g, suit::NoTrump) < 4) {
    const int first = FirstBidOf(g, partner);
    if (first > 2 && ps > 2 && a.PartnerNaturalBids[StrainOfCall(first)] < a.PartnerNaturalBids[ps])
      me.NoTrumpOk = 0;
    if (me.NoTrumpOk == 1)
      DecideSaying(g, seat, LowestBidIn(g, suit::NoTrump),
                   "We know of more than 24 points and No Trump is still ok. Let's go as high as "
                   "the 3 level. ");
  }
}
