// Two corrections the commit point of a call (Bid2Screen, hand/call_commit.cpp)
// makes to the engine's call for the seat to act, the suggestion at the
// user's seat included, though never to a replay's call: a pass over the
// opponents' high contract becomes a penalty double when the defenders'
// quick tricks are enough, and a call becomes a pass when the partnership's
// contract already makes game with its part score.
#include <string>

#include "core/auction_queries.h"
#include "rules/bid_codes.h"
#include "bidding/competition.h"
#include "core/game.h"
#include "rules/types.h"

namespace {
// The defensive tricks partner's shown strength is worth, in half tricks.
int PartnersHalfTricks(int shownMin) {
  if (shownMin <= 13) return 2;
  if (shownMin <= 16) return 5;
  if (shownMin <= 19) return 7;
  return 9;
}

// Enough tricks to defeat the contract: T whole tricks between us and n cards
// of their trump suit.
bool EnoughToDouble(int strain, int level, int tricks, int trumps) {
  auto bySuit = [&](int withTrumps, int withVoid) {
    return trumps + tricks >= withTrumps || (trumps == 0 && tricks >= withVoid);
  };
  const bool minor = strain == suit::Clubs || strain == suit::Diamonds;
  if (strain == suit::NoTrump) return level >= 3 && tricks > 8 - level;
  if (level == 7) return bySuit(3, 2);
  if (level == 6) return bySuit(4, 2);
  if (level == 5 && minor) return bySuit(5, 3);
  if ((level == 4 || level == 5) && !minor) return bySuit(6, 4);
  return false;
}
}  // namespace

void ConsiderPenaltyDouble(Game& g, int seat) {
  const AuctionRecord& a = g.Auction;
  if (a.DoubledState != doubling::Undoubled) return;
  const int partner = PartnerOf(seat);
  const int strain = StrainOfCall(a.Contract), level = LevelOfCall(a.Contract);
  const int partnersHalves = PartnersHalfTricks(g.SeatProfiles[partner].ShownMinPoints);
  const int ownHalves = g.SeatProfiles[seat].QuickTricks;
  int tricks = (partnersHalves + ownHalves) / 2;
  std::string notes;
  if (level > 5) {
    --tricks;
    notes += "We have minus one because the level is over five. ";
  }
  if (LastBidOf(g, SeatFrom(seat, -1)) == a.Contract) {
    --tricks;
    notes += "We have minus one because it was the player behind us that bid last. ";
  }
  const int trumps = strain >= 1 && strain <= 4 ? g.SuitProfiles[strain][seat].Length : 0;
  if (!EnoughToDouble(strain, level, tricks, trumps)) return;
  if (!Decide(g, seat, call::Double)) return;
  Say(g, "We are doubling for penalties. We are giving our partner ");
  Say(g, HalfTricksText(partnersHalves));
  Say(g, " quick tricks and we have ");
  Say(g, HalfTricksText(ownHalves));
  Say(g, ". ");
  Say(g, notes);
  Say(g, "This gives us a total of ");
  Say(g, Num(tricks));
  Say(g, " quick tricks. That should take care of all of the free tricks. ");
}

void PartScoreStop(Game& g) {
  const AuctionRecord& a = g.Auction;
  const int seat = g.Table.SeatToAct, partner = PartnerOf(seat);
  if (CallNow(g, seat) == kFourNoTrump) return;
  const int partScore = g.ScorePad.PartScore[SideOf(seat)];
  if (partScore <= 0 || LastBidOf(g, seat) <= 0) return;
  const SeatProfileRecord& own = g.SeatProfiles[seat];
  const SeatProfileRecord& partners = g.SeatProfiles[partner];
  if (a.AceAsker != 0 || partners.ShownMinPoints + own.TotalPoints >= 32) return;
  const bool ours = (a.Round >= 1 && a.Calls[a.Round - 1][seat] == a.Contract) ||
                    LastBidOf(g, partner) == a.Contract;
  if (!ours || a.Contract < 11) return;
  const int strain = StrainOfCall(a.Contract), level = LevelOfCall(a.Contract);
  bool enough = false;
  if (strain == suit::NoTrump) {
    enough = own.NoTrumpOk == 1 && (level >= 3 || partScore + 30 * level >= 90);
  } else {
    const bool minor = strain <= suit::Diamonds;
    const int combined =
        g.SuitProfiles[strain][partner].ShownLength + g.SuitProfiles[strain][seat].Length;
    const int trickValue = minor ? 20 : 30, gameLevel = minor ? 5 : 4;
    enough = (own.FitSuit == strain && level >= gameLevel) ||
             (partScore + trickValue * level >= 100 && combined >= 7);
  }
  if (enough) Decide(g, seat, call::Pass);
}
