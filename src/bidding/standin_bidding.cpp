// Stands in for the defenders' role entries and the competitive hooks until
// they land: simple legal calls (overcall a good suit, advance partner's
// overcall or double, pass otherwise) committed through the call recorder as
// the real entries will; the hooks change no call.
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

// The cheapest bid of the strain, or a pass when it would be above `maxLevel`.
int Cheapest(const Game& g, int strain, int maxLevel = 7) {
  const int level = LowestLevelFor(g, strain);
  return level <= std::min(maxLevel, 7) ? BidCode(level, strain) : call::Pass;
}

bool Opponents(int a, int b) { return a != 0 && b != 0 && SideOf(a) != SideOf(b); }

void Commit(Game& g, int code) {
  const int seat = g.Table.SeatToAct;
  g.Auction.Calls[g.Auction.Round][seat] = code;
  Bid2Screen(g, seat);
}

bool Computer(const Game& g, int seat) { return seat != g.Table.HumanSeat; }
}  // namespace

void ConsiderPenaltyDouble(Game&, int) {}
void PartScoreStop(Game&) {}

void DefenderBid(Game& g) {
  g.ReasonsText.clear();
  const int s = g.Table.SeatToAct;
  AuctionRecord& a = g.Auction;
  int code = call::Pass;
  if (a.Overcaller == 0 && Opponents(a.LastBidder, s) && a.DoubledState == 0) {
    const int own = LongestSuit(g, s);
    const int hcp = Hcp(g, s);
    if (Len(g, s, own) >= 5 && hcp >= 10) code = Cheapest(g, own, 2);
    if (code == call::Pass && hcp >= 15 && LevelOfCall(a.Contract) <= 2) code = call::Double;
    if (code != call::Pass && Computer(g, s)) a.Overcaller = s;
  }
  Commit(g, code);
}

void AdvancerBid(Game& g) {
  g.ReasonsText.clear();
  const int s = g.Table.SeatToAct;
  AuctionRecord& a = g.Auction;
  int code = call::Pass;
  if (a.Advancer == 0) {
    if (Computer(g, s)) a.Advancer = s;
    const int partner = LastBidOf(g, PartnerOf(s));
    const int theirs = StrainOfCall(a.Contract);
    if (partner == call::Double && Opponents(a.LastBidder, s)) {
      // A long holding in their suit passes the double for penalties.
      const bool penalty = theirs <= 4 && Len(g, s, theirs) >= 5 && Hcp(g, s) >= 8;
      if (!penalty) code = Cheapest(g, LongestSuit(g, s), 3);
    } else if (IsBid(partner) && partner == a.Contract) {
      const int t = StrainOfCall(partner);
      if (t <= 4 && Len(g, s, t) >= 3 && Hcp(g, s) >= 8) code = Cheapest(g, t, 3);
    }
  }
  Commit(g, code);
}
