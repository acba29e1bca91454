#include "bidding/rebid_rules.h"

#include "bidding/bidding.h"
#include "bidding/decide.h"
#include "cardplay/cardplay.h"
#include "core/game.h"
#include "core/types.h"

namespace rebid {

int BidAt(int level, int strain) {
  if (level < 1 || level > 7 || strain < 1 || strain > 5) return kNoBid;
  return BidCode(level, strain);
}

int LowestBidIn(const Game& g, int strain) {
  if (strain < 1 || strain > 5) return kNoBid;
  return BidAt(LowestLevelFor(g, strain), strain);
}

int JumpIn(const Game& g, int strain) {
  if (strain < 1 || strain > 5) return kNoBid;
  return BidAt(LowestLevelFor(g, strain) + 1, strain);
}

std::string Named(int strain) { return StrainName(strain, true); }

void Say(Game& g, const std::string& reasons) { g.ReasonsText += reasons; }

bool DecideSaying(Game& g, int seat, int code, const std::string& reasons) {
  if (!Decide(g, seat, code)) return false;
  g.ReasonsText += reasons;
  return true;
}

void Withdraw(Game& g, int seat) {
  if (g.Auction.Round >= 1 && g.Auction.Round <= 7) g.Auction.Calls[g.Auction.Round][seat] = -1;
}

}  // namespace rebid
