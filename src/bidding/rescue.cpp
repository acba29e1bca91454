// The rescue of a doubled contract at the three level or higher: leave the
// double in, run to another suit, redouble to ask partner for another suit
// (the SOS redouble), or answer partner's SOS redouble with the partnership's
// longest suit.
#include <string>

#include "core/auction_queries.h"
#include "bidding/competition.h"
#include "bidding/rules.h"
#include "rules/texts.h"
#include "core/game.h"
#include "rules/types.h"

namespace {
const char* const kPenaltyDouble = "The last bid was a penalty double. ";
const char* const kPartnersContract = "Our partner was the last to bid a contract. ";
const char* const kNoTrump = "The suit is No Trump. ";
const char* const kNoAce = "If we have one it is not the ace. ";
const char* const kPartnerKnows = "Our partner knows best. ";
const char* const kSameLevel = "We still have a bid left and we do not need to change the level. ";
const char* const kDisaster =
    "We have bid more than one suit, we need to redouble. This suit is a disaster. Our partner "
    "must choose another suit. ";
const char* const kTwoPasses =
    "Our partner`s last bid was doubled and there are 2 passes already. ";
const char* const kNoSupport = "We don`t have the ace or more than one in his trump suit. ";
const char* const kChooseOne =
    "Redouble. We have bid more than one suit. Our partner should choose one of them. ";
const char* const kLongSuit =
    "Our longest suit is 8 or more, or we have at least six and the jack or better. ";
const char* const kPartnersRedouble =
    "The last bid was our partner`s redouble. He needs out of this suit. Choose any suit our "
    "partner has bid. ";
const char* const kPartnerBid = "Our partner bid ";
const char* const kLongestSuit = "We belive the longest suit in the partnership is ";

struct Rescue {
  Game& g;
  int seat, partner, strain, level;
  const SuitProfileRecord& own(int suit) const { return g.SuitProfiles[suit][seat]; }
  // The suits the seat has bid naturally.
  int ownSuits() const {
    int n = 0;
    for (int suit = 1; suit <= 4; ++suit)
      if (g.Auction.OwnNaturalBids[suit] > 0) ++n;
    return n;
  }
};

// Partner's contract doubled on our right.
void DoubledOnOurRight(Rescue& r) {
  Game& g = r.g;
  const AuctionRecord& a = g.Auction;
  Say(g, kPenaltyDouble);
  if (LastBidOf(g, r.partner) != a.Contract) return;
  Say(g, kPartnersContract);
  if (r.strain == suit::NoTrump) {
    Say(g, kNoTrump);
    return;
  }
  if (r.own(r.strain).Length >= 2 || r.own(r.strain).HighCardPoints > 3) return;
  Say(g, kNoAce);
  if (r.partner == a.AceAsker) {
    Say(g, kPartnerKnows);
    Decide(g, r.seat, call::Pass);
    return;
  }
  if (LastBidOf(g, r.seat) == call::Redouble) return;
  const int suits = r.ownSuits();
  if (suits == 1) {
    for (int suit = r.strain + 1; suit <= 4; ++suit) {
      if (r.own(suit).TimesBid >= r.own(suit).Biddability) continue;
      DecideSaying(g, r.seat, BidCode(LowestLevelFor(g, suit), suit), kSameLevel);
      return;
    }
  } else if (suits >= 2) {
    DecideSaying(g, r.seat, call::Redouble, kDisaster);
  }
}

// Partner's contract doubled on our left and passed round to us.
void DoubledOnOurLeft(Rescue& r) {
  Game& g = r.g;
  const AuctionRecord& a = g.Auction;
  if (LastBidOf(g, SeatFrom(r.seat, 1)) != call::Double || a.DoubledState != doubling::Doubled) return;
  if (r.strain < 1 || r.strain > 4 || LastBidOf(g, r.seat) == a.Contract) return;
  if (r.own(r.strain).Length > 1 || r.own(r.strain).HighCardPoints > 3 ||
      g.SuitProfiles[r.strain][r.partner].TimesBid > 1)
    return;
  Say(g, kTwoPasses);
  Say(g, kNoSupport);
  if (r.ownSuits() >= 2 && r.partner != a.AceAsker &&
      DecideSaying(g, r.seat, call::Redouble, kChooseOne))
    return;
  const int first = g.SeatProfiles[r.seat].FirstBidSuit;
  if (first < 1 || first > 4) return;
  const SuitProfileRecord& suit = r.own(first);
  if (!(suit.Length >= 8 || (suit.Length >= 6 && suit.HighCardPoints > 2))) return;
  if (LowestLevelFor(g, first) != r.level) return;
  DecideSaying(g, r.seat, BidCode(r.level, first), kLongSuit);
}

// Partner's SOS redouble: the suit of partner's with the longest combined
// holding, bid at the cheapest level.
void AnswerPartnersRedouble(Rescue& r) {
  Game& g = r.g;
  // A redouble of no trump asks for no suit: it is for business, and stands.
  if (r.strain < 1 || r.strain > 4) return;
  Say(g, kPartnersRedouble);
  int best = 0, bestLength = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    if (g.Auction.PartnerNaturalBids[suit] <= 0) continue;
    Say(g, kPartnerBid);
    Say(g, StrainName(suit, true));
    const int combined = g.SuitProfiles[suit][r.partner].ShownLength + r.own(suit).Length;
    const bool longer = best == 0 || combined > bestLength;
    const bool asLongWithMorePoints = best != 0 && combined == bestLength &&
                                      r.own(suit).HighCardPoints > r.own(best).HighCardPoints;
    if (longer || asLongWithMorePoints) {
      best = suit;
      bestLength = combined;
    }
  }
  if (best == 0) return;
  Say(g, kLongestSuit);
  Say(g, StrainName(best, true));
  // Over a seven-level contract a lower suit cannot be bid: the redouble is
  // then left to stand.
  if (best != r.strain && bestLength >= r.own(r.strain).Length &&
      Decide(g, r.seat, BidCode(LowestLevelFor(g, best), best)))
    return;
  if (Undecided(g, r.seat)) Decide(g, r.seat, call::Pass);
}
}  // namespace

void RunFromDouble(Game& g) {
  const AuctionRecord& a = g.Auction;
  if (!IsBid(a.Contract) || a.DoubledState == doubling::Undoubled) return;
  const int seat = g.Table.SeatToAct;
  Rescue r{g, seat, PartnerOf(seat), StrainOfCall(a.Contract), LevelOfCall(a.Contract)};
  if (LastBidOf(g, SeatFrom(seat, -1)) == call::Double && a.DoubledState == doubling::Doubled)
    DoubledOnOurRight(r);
  else if (LastBidOf(g, r.partner) == call::Redouble && a.DoubledState == doubling::Redoubled)
    AnswerPartnersRedouble(r);
  else
    DoubledOnOurLeft(r);
}
