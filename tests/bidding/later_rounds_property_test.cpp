// Seeded auctions in which every later call of both partnerships comes from
// the rebid procedures (their first calls from a plain rule, the opponents
// now and then jumping high or doubling): every call the procedures decide
// is legal, none of them reads outside a table, and none moves the contract,
// the passes, the round or the turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "core/auction_queries.h"
#include "bidding/rules.h"
#include "core/resets.h"
#include "later_rounds_fixture.h"
#include "bidding/bidding.h"

namespace {
std::string HandText(const std::vector<int>& cards) {
  std::string text;
  const char* ranks = "23456789TJQKA";
  for (int suit = 4; suit >= 1; --suit) {
    text += std::string(1, "CDHS"[suit - 1]) + ":";
    for (int rank = 13; rank >= 1; --rank)
      if (std::find(cards.begin(), cards.end(), CardOf(suit, rank)) != cards.end())
        text += ranks[rank - 1];
    text += " ";
  }
  return text;
}

bool LegalByTheLaws(const Game& g, int seat, int code) {
  const AuctionRecord& a = g.Auction;
  const bool ours = a.LastBidder != 0 && SideOf(a.LastBidder) == SideOf(seat);
  if (code == call::Pass) return true;
  if (code == call::Double) return a.Contract != 0 && a.DoubledState == 0 && !ours;
  if (code == call::Redouble) return a.Contract != 0 && a.DoubledState == 1 && ours;
  return IsValidBidCode(code) && BidRanksAbove(code, a.Contract);
}

int Longest(const Game& g, int seat) {
  int best = 4;
  for (int s = 3; s >= 1; --s)
    if (g.SuitProfiles[s][seat].Length > g.SuitProfiles[best][seat].Length) best = s;
  return best;
}

int Cheapest(const Game& g, int strain, int maxLevel) {
  const int level = LowestLevelFor(g, strain);
  return level <= maxLevel ? BidCode(level, strain) : call::Pass;
}

// A first call by a plain rule.
int FirstCall(const Game& g, int seat) {
  const int hcp = g.SeatProfiles[seat].HighCardPoints;
  const int partnersLast = LastBidOf(g, PartnerOf(seat));
  if (IsBid(partnersLast)) {
    const int theirs = StrainOfCall(partnersLast);
    if (theirs <= 4 && g.SuitProfiles[theirs][seat].Length >= 3 && hcp >= 6)
      return Cheapest(g, theirs, hcp >= 13 ? 4 : 3);
    if (hcp >= 6) return Cheapest(g, Longest(g, seat), 3);
    return call::Pass;
  }
  return hcp >= 12 ? Cheapest(g, Longest(g, seat), 2) : call::Pass;
}
}  // namespace

TEST(LaterRounds, SeededAuctionsGiveOnlyLegalCalls) {
  std::mt19937 rng(8);
  int laterCalls = 0, laterBids = 0, aceAsks = 0, slams = 0;
  TestGame t;
  Program& g = t.g;
  for (int deal = 0; deal < 3000; ++deal) {
    ResetAuction(g);
    ResetBiddingState(g);
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 1);
    std::shuffle(deck.begin(), deck.end(), rng);
    std::array<std::string, 4> hands;
    for (int s = 0; s < 4; ++s)
      hands[s] = HandText(std::vector<int>(deck.begin() + 13 * s, deck.begin() + 13 * s + 13));
    DealAndValue(g, hands);
    // Every fifth deal without a human seat; the others with one, whose
    // calls the procedures only suggest.
    StartAuction(g, 1 + deal % 4, deal % 5);
    const std::string where = "deal " + std::to_string(deal);

    while (g.Auction.Round <= 7 && g.Auction.ConsecutivePasses < 4 &&
           !(g.Auction.ConsecutivePasses == 3 && g.Auction.Round > 1)) {
      const int seat = g.Table.SeatToAct, partner = PartnerOf(seat);
      const AuctionRecord& a = g.Auction;
      g.DecisionReasons.Clear();
      const bool ourSideBid = (a.Opener != 0 && SideOf(a.Opener) == SideOf(seat)) ||
                              (a.Overcaller != 0 && SideOf(a.Overcaller) == SideOf(seat));
      const bool laterTurn = ourSideBid && LastRoundOf(g, seat) > 0 && LastRoundOf(g, partner) > 0;
      int code;
      if (laterTurn) {
        const bool first = seat == a.Opener || seat == a.Overcaller;
        const int contract = a.Contract, passes = a.ConsecutivePasses, round = a.Round;
        if (first)
          OpenerRebid(g, seat);
        else
          ResponderRebid(g, seat);
        ASSERT_TRUE(a.Contract == contract && a.ConsecutivePasses == passes && a.Round == round &&
                    g.Table.SeatToAct == seat)
            << where;
        code = CallNow(g, seat);
        ASSERT_TRUE(code == -1 || LegalByTheLaws(g, seat, code))
            << where << ": " << SeatName(seat) << " " << code << " over " << a.Contract << " "
            << g.DecisionReasons.Text();
        ++laterCalls;
        if (IsBid(code)) ++laterBids;
        if (code < 0) code = call::Pass;
      } else {
        code = FirstCall(g, seat);
        // The opponents of the opening side now and then jump high or double.
        const bool defending = a.Opener != 0 && SideOf(a.Opener) != SideOf(seat);
        const int roll = static_cast<int>(rng() % 100);
        if (defending && roll < 12) {
          const int jump =
              BidCode(4 + static_cast<int>(rng() % 4), 1 + static_cast<int>(rng() % 5));
          if (LegalByTheLaws(g, seat, jump)) code = jump;
        } else if (defending && roll < 20 && LegalByTheLaws(g, seat, call::Double)) {
          code = call::Double;
        }
        if (a.Opener == 0 && code > 0) g.Auction.Opener = seat;
      }
      ASSERT_TRUE(LegalByTheLaws(g, seat, code)) << where;
      if (code == 14 || code == 54) ++aceAsks;
      ASSERT_TRUE(Decide(g, seat, code)) << where;
      RecordCall(g, code);
    }
    if (LevelOfCall(g.Auction.Contract) >= 6) ++slams;
  }
  // The run reaches the later rounds and the slam conventions.
  EXPECT_GT(laterBids, 1000) << laterCalls;
  EXPECT_GT(aceAsks, 10);
  EXPECT_GT(slams, 10);
}
