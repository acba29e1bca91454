/*
 * Answers questions about the auction by scanning its grid of calls, one row a round and one
 * column a seat, and by comparing levels and strains. The level questions rest on LowestLevelOver.
 * Those that depend on the turn rest on LastBidOf, whose actor tells it which row is the latest to
 * count. FindAceAsker combines both with the jump and suit marks, and is the one function here
 * that writes to the game.
 */
#include "core/auction_queries.h"

#include <algorithm>

#include "rules/bid_codes.h"
#include "core/game.h"
#include "rules/types.h"

namespace {
constexpr int kLastRow = 7;
}  // namespace

int LowestLevelOver(int contract, int strain) {
  if (contract <= 0) return 1;
  // The same level is enough only for a higher strain. Over 2H, spades may be bid at 2, but hearts
  // again or clubs need 3.
  return LevelOfCall(contract) + (StrainOfCall(contract) >= strain ? 1 : 0);
}

int LowestLevelFor(const Game& g, int strain) {
  return LowestLevelOver(g.Auction.Contract, strain);
}

bool IsGameBid(int code) {
  // Passes, doubles and empty cells leave here, before a level or strain is taken from a code that
  // has none.
  if (code <= 9) return false;
  const int strain = StrainOfCall(code), level = LevelOfCall(code);
  if (strain <= 2) return level >= 5;
  if (strain <= 4) return level >= 4;
  return level >= 3;
}

int LastRoundOf(const Game& g, int seat) {
  for (int row = kLastRow; row >= 1; --row)
    if (g.Auction.Calls[row][seat] >= 0) return row;
  return 0;
}

int TopFiveCount(const Game& g, int seat, int suit) {
  int count = 0;
  // Each suit's 13 cards are numbered upward with the top card at 13 * suit, so suit 2 is counted
  // from 26 down to 22.
  for (int card = 13 * suit; card >= 13 * suit - 4; --card)
    if (g.Table.CardOwner[card] == seat) ++count;
  return count;
}

bool RightOpponentCalled(const Game& g, int seat, int round) {
  // The dealer's right-hand opponent calls last in a row, so for the dealer
  // its call before the dealer's turn stands one row up.
  const int row = seat == g.Table.Dealer ? round - 1 : round;
  if (row < 0 || row > kLastRow) return false;
  return g.Auction.Calls[row][SeatFrom(seat, -1)] > 0;
}

int FirstBidOf(const Game& g, int seat) {
  for (int row = 1; row <= kLastRow; ++row)
    if (g.Auction.Calls[row][seat] >= 0) return g.Auction.Calls[row][seat];
  return 0;
}

int LastBidOf(const Game& g, int seat, int actor) {
  if (seat == 0) return -1;
  // In round 1 a result of 0 can mean a pass or no call yet; from round 2 on, no call is -1.
  if (g.Auction.Round == 1) return FirstBidOf(g, seat);
  // Once the seventh round completes Round is 8; the grid ends at row 7.
  int row = std::min(seat == actor ? g.Auction.Round - 1 : g.Auction.Round, kLastRow);
  for (; row >= 1; --row)
    if (g.Auction.Calls[row][seat] != -1) return g.Auction.Calls[row][seat];
  return -1;
}

int LastBidOf(const Game& g, int seat) { return LastBidOf(g, seat, g.Table.SeatToAct); }

bool IsFreeBidder(const Game& g, int seat, int actor) {
  return LastBidOf(g, SeatFrom(seat, -1), actor) > 0 || LastBidOf(g, PartnerOf(seat), actor) == 0;
}

bool IsFreeBidder(const Game& g, int seat) { return IsFreeBidder(g, seat, g.Table.SeatToAct); }

bool OpensFourCardMajors(const Game& g, int seat) {
  const bool eastWest = seat == seat::West || seat == seat::East;
  return g.FourCardMajors[eastWest ? g.TheirSide : g.OurSide];
}

bool PlaysFiveCardMajors(const Game& g, int seat) {
  // Seat 0 has to be turned away first, since OpensFourCardMajors would answer for North-South.
  if (seat < 1 || seat > 4) return false;
  const bool firstOrSecondHand = seat == g.Table.Dealer || seat == NextSeat(g.Table.Dealer);
  return !OpensFourCardMajors(g, seat) && firstOrSecondHand;
}

bool IsJumpBid(const Game& g, int seat, int round) {
  if (LastRoundOf(g, seat) == 0 || round > kLastRow) return false;
  const int call = g.Auction.Calls[round][seat];
  // Walk the calls in the order they were made, up to the first cell that
  // holds this call, remembering the bid before it.
  int previousBid = 0;
  bool found = false;
  for (int row = 1; row <= kLastRow && !found; ++row) {
    int s = g.Table.Dealer;
    do {
      const int value = g.Auction.Calls[row][s];
      // Finding the first equal value is enough for a bid, because a legal bid is higher than
      // those before it and so occurs once.
      if (value == call) {
        found = true;
        break;
      }
      // Passes and doubles do not disturb the bid to compare with. After 1H and a double, 3S is
      // still measured against 1H: level 1 would do, so it is a jump.
      if (value > 10) previousBid = value;
      s = NextSeat(s);
    } while (s != g.Table.Dealer);
  }
  // An opening bid has nothing before it and is not a jump here, at whatever level. NoteCallMarks
  // differs: over an empty contract the lowest level is 1, so it flags a 3H opening.
  if (previousBid <= 0) return false;
  return LowestLevelOver(previousBid, StrainOfCall(call)) < LevelOfCall(call);
}

int FindAceAsker(Game& g, int actor) {
  const int partner = PartnerOf(actor);
  // The call must already stand in its cell while Contract and Round are still those from before
  // it; run after MoveAuctionOn, this would read another row and measure 4C against itself.
  const int call = g.Auction.Calls[g.Auction.Round][actor];
  const AuctionRecord& a = g.Auction;
  if (call == kFourClubs) {
    const bool overPartnersThreeNoTrumpOrJump =
        LastBidOf(g, partner, actor) == kThreeNoTrump || g.SeatProfiles[actor].JumpedNow;
    const bool partnerBidNoTrumpOrNotOpener = a.PartnerNaturalBids[5] == 1 || actor != a.Opener;
    const bool skippedALevel = LowestLevelFor(g, suit::Clubs) < 4;
    // NoteCallMarks has already counted this 4C, so a total of 1 means the partnership had not bid
    // clubs before, and 2 means it had.
    const bool clubsNotBidBefore = g.SuitProfiles[suit::Clubs][actor].TimesBid +
                                       g.SuitProfiles[suit::Clubs][partner].TimesBid <
                                   2;
    if (overPartnersThreeNoTrumpOrJump && partnerBidNoTrumpOrNotOpener && skippedALevel &&
        clubsNotBidBefore) {
      g.Auction.GerberAsker = actor;
      return actor;
    }
    return 0;
  }
  if (call == kFourNoTrump) {
    // 4NT over partner's natural no-trump opening, without Stayman, is a
    // raise toward slam, not an ask.
    if (a.Opener != 0 && actor == PartnerOf(a.Opener) &&
        StrainOfCall(FirstBidOf(g, a.Opener)) == 5 &&
        (a.Responder == 0 || FirstBidOf(g, a.Responder) != kTwoClubs))
      return 0;
    if (LastBidOf(g, SeatFrom(actor, -1), actor) == call::Double) return 0;
    if (LastBidOf(g, partner, actor) == call::Pass &&
        LastBidOf(g, SeatFrom(actor, 1), actor) == call::Double)
      return 0;
    // Without a jump by either partner, 4NT is natural unless the side opened 2C. The current 4NT
    // counts as well, since NoteCallMarks flags it first: 4NT straight over 1H is a jump and so
    // asks.
    if (!g.SeatProfiles[actor].HasJumped && !g.SeatProfiles[partner].HasJumped) {
      const bool twoClubOpening = a.Opener != 0 && FirstBidOf(g, a.Opener) == kTwoClubs;
      return twoClubOpening && (actor == a.Opener || actor == a.Responder) ? actor : 0;
    }
    return actor;
  }
  return 0;
}

int FindAceAsker(Game& g) { return FindAceAsker(g, g.Table.SeatToAct); }
