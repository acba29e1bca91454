// Stands in for the opener's and the responder's role entries until they
// land: simple legal calls (open the longest suit with 12 or more high-card
// points, raise partner with support, pass otherwise) committed through the
// call recorder as the real entries will.
#include <algorithm>

#include "bidding/bidding.h"
#include "core/call_recorder.h"
#include "core/game.h"
#include "core/types.h"

namespace {
int Hcp(const Game& g, int seat) { return g.SeatProfiles[seat].HighCardPoints; }
int Len(const Game& g, int seat, int suit) { return g.SuitProfiles[suit][seat].Length; }

int LongestSuit(const Game& g, int seat) {
  int best = 4;
  for (int s = 3; s >= 1; --s)
    if (Len(g, seat, s) > Len(g, seat, best)) best = s;
  return best;
}

bool Balanced(const Game& g, int seat) {
  for (int s = 1; s <= 4; ++s)
    if (Len(g, seat, s) < 2 || Len(g, seat, s) > 5) return false;
  return true;
}

// The cheapest bid of the strain, or a pass when it would be above `maxLevel`.
int Cheapest(const Game& g, int strain, int maxLevel = 7) {
  const int level = LowestLevelFor(g, strain);
  return level <= std::min(maxLevel, 7) ? BidCode(level, strain) : call::Pass;
}

// The bid of the strain at the level, when it is sufficient; else a pass.
int At(const Game& g, int level, int strain) {
  const int code = BidCode(level, strain);
  return BidRanksAbove(code, g.Auction.Contract) ? code : call::Pass;
}

int FirstBidCode(const Game& g, int seat) {
  for (int round = 1; round <= 7; ++round)
    if (IsBid(g.Auction.Calls[round][seat])) return g.Auction.Calls[round][seat];
  return 0;
}

void Commit(Game& g, int code) {
  const int seat = g.Table.SeatToAct;
  g.Auction.Calls[g.Auction.Round][seat] = code;
  Bid2Screen(g, seat);
}

bool Computer(const Game& g, int seat) { return seat != g.Table.HumanSeat; }
}  // namespace

void OpenerBid(Game& g) {
  g.ReasonsText.clear();
  const int s = g.Table.SeatToAct;
  AuctionRecord& a = g.Auction;
  int code = call::Pass;
  if (a.Opener == 0) {
    if (Hcp(g, s) >= 12) {
      const int hcp = Hcp(g, s);
      code = Balanced(g, s) && hcp >= 15 && hcp <= 17 ? Cheapest(g, suit::NoTrump, 1)
                                                      : Cheapest(g, LongestSuit(g, s), 2);
      if (code != call::Pass && Computer(g, s)) a.Opener = s;
    }
  } else if (a.Opener == s && a.DoubledState == 0) {
    // A raise of the opening suit: go on to game with a good opening.
    const int opening = StrainOfCall(FirstBidCode(g, s));
    const int partner = LastBidOf(g, PartnerOf(s));
    if (IsBid(partner) && StrainOfCall(partner) == opening && a.Contract == partner) {
      const int level = LevelOfCall(partner);
      if ((opening == suit::Hearts || opening == suit::Spades) && level < 4 &&
          Hcp(g, s) >= (level == 3 ? 14 : 17))
        code = At(g, 4, opening);
      else if (opening <= suit::Diamonds && level <= 3 && Hcp(g, s) >= 18)
        code = At(g, 3, suit::NoTrump);
    }
  }
  Commit(g, code);
}

void ResponderBid(Game& g) {
  g.ReasonsText.clear();
  const int s = g.Table.SeatToAct;
  AuctionRecord& a = g.Auction;
  int code = call::Pass;
  if (a.Responder == 0) {
    if (Computer(g, s)) a.Responder = s;
    const int opener = a.Opener;
    const int opening = StrainOfCall(FirstBidCode(g, opener));
    const int hcp = Hcp(g, s);
    if (a.DoubledState == 1 && a.LastBidder == opener && hcp >= 10) {
      code = call::Redouble;
    } else if (opening >= 1 && opening <= 4 &&
               Len(g, s, opening) >= (opening >= suit::Hearts ? 3 : 4) && hcp >= 6) {
      const bool major = opening >= suit::Hearts;
      const int level = hcp <= 9 ? 2 : hcp <= 12 ? 3 : (major ? 4 : 5);
      code = At(g, level, opening);
      if (code == call::Pass) code = Cheapest(g, opening, level);
    } else if (opening == suit::NoTrump) {
      if (hcp >= 10 && hcp <= 15)
        code = At(g, 3, suit::NoTrump);
      else if (hcp >= 8)
        code = At(g, 2, suit::NoTrump);
    } else if (hcp >= 6 && a.DoubledState == 0) {
      const int own = LongestSuit(g, s);
      if (Len(g, s, own) >= 5) code = Cheapest(g, own, 2);
      if (code == call::Pass) code = Cheapest(g, suit::NoTrump, hcp >= 11 ? 2 : 1);
    }
  }
  Commit(g, code);
}
