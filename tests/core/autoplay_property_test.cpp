// Thousands of seeded deals with every seat by the computer: no internal
// error, no illegal call, no revoke, and every hand ends.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "../../tools/autoplay/autoplay_driver.h"
#include "support/support.h"

namespace {
// The auction read back from its grid, by the laws rather than by the
// recorder: the first illegal call, or an empty text.
std::string IllegalCall(const Game& g) {
  int contract = 0, bidder = 0, doubled = 0;
  int seat = g.Table.Dealer;
  for (int round = 1; round <= 7; ++round)
    for (int i = 0; i < 4; ++i, seat = NextSeat(seat)) {
      const int c = g.Auction.Calls[round][seat];
      if (c < 0) return "";
      const bool ours = bidder != 0 && bidder % 2 == seat % 2;
      if (c == 0) continue;
      if (c == 1 && contract != 0 && !ours && doubled == 0) {
        doubled = 1;
      } else if (c == 2 && contract != 0 && ours && doubled == 1) {
        doubled = 2;
      } else if (c >= 11 && c % 10 >= 1 && c % 10 <= 7 && c / 10 <= 5 &&
                 (contract == 0 || c % 10 > contract % 10 ||
                  (c % 10 == contract % 10 && c / 10 > contract / 10))) {
        contract = c;
        bidder = seat;
        doubled = 0;
      } else {
        return "round " + std::to_string(round) + " " + SeatName(seat) + " " + std::to_string(c);
      }
    }
  return "";
}

// A seat that did not follow suit and played the suit led later revoked.
std::string Revoke(const Game& g) {
  for (int t = 1; t <= 13; ++t) {
    const int led = SuitOf(g.Play.PlayedCards[t][g.Play.TrickLeaderSeat[t]]);
    for (int s = 1; s <= 4; ++s) {
      if (SuitOf(g.Play.PlayedCards[t][s]) == led) continue;
      for (int later = t + 1; later <= 13; ++later)
        if (SuitOf(g.Play.PlayedCards[later][s]) == led)
          return "trick " + std::to_string(t) + " " + SeatName(s);
    }
  }
  return "";
}

void CheckDeal(const Game& g) {
  const std::string hand = "hand " + std::to_string(g.Table.HandNumber);
  const std::string call = IllegalCall(g);
  EXPECT_EQ(call, "") << hand;
  if (g.Auction.ConsecutivePasses == 4) return;  // passed out
  ASSERT_EQ(g.Play.TricksPlayed, 13) << hand << " did not end";
  EXPECT_EQ(g.TricksWon[1] + g.TricksWon[2], 13) << hand;
  for (int s = 1; s <= 4; ++s) {
    std::set<int> cards;
    for (int t = 1; t <= 13; ++t) {
      const int c = g.Play.PlayedCards[t][s];
      EXPECT_EQ(g.Table.CardOwner[c], s) << hand << ": a card of another hand";
      cards.insert(c);
    }
    EXPECT_EQ(cards.size(), 13u) << hand;
  }
  EXPECT_EQ(Revoke(g), "") << hand;
}

// Plays the deals and checks each; `options`, when given, sets the options
// of the run before the first deal. The auction of each deal, in order.
std::vector<std::string> PlaySeeded(bool newOffense, int hands, int first,
                                    const std::function<void(Game&)>& options = nullptr) {
  TempFolder folder;
  autoplay::Driver driver(folder.str(), newOffense);
  if (options) options(driver.game());
  std::vector<std::string> auctions;
  driver.onDeal = [&auctions](const Game& g) {
    CheckDeal(g);
    auctions.push_back(autoplay::AuctionText(g));
  };
  const autoplay::Result result = driver.Run(hands, first, nullptr);
  EXPECT_EQ(result.hands, hands);
  EXPECT_EQ(result.aborted, 0);
  for (const std::string& e : result.errors) ADD_FAILURE() << e;
  return auctions;
}
}  // namespace

TEST(Autoplay, ThousandsOfDealsAreBidAndPlayedWithoutAFault) {
  PlaySeeded(true, 3000, 1);
  PlaySeeded(false, 1000, 20000);
}

// Five-card majors for both sides, and each aggressiveness for every seat
// from Timid to Reckless (the defaults give every seat Normal): still no
// fault, and each option changes some of the auctions.
TEST(Autoplay, DealsAreBidAndPlayedWithoutAFaultUnderTheBiddingOptions) {
  constexpr int kHands = 300, kFirst = 7001;
  const std::vector<std::string> defaults = PlaySeeded(true, kHands, kFirst);
  const auto aggressiveness = [](int level) {
    return [level](Game& g) { g.BidAggressiveness = {{{level, level, level, level}}}; };
  };
  const struct {
    const char* name;
    std::function<void(Game&)> options;
    bool newOffense;
  } runs[] = {
      {"five-card majors", [](Game& g) { g.FourCardMajors = {{{false, false}}}; }, true},
      {"five-card majors, classic play", [](Game& g) { g.FourCardMajors = {{{false, false}}}; },
       false},
      {"Timid", aggressiveness(0), true},
      {"Cautious", aggressiveness(1), true},
      {"Aggressive", aggressiveness(3), true},
      {"Reckless", aggressiveness(4), true},
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(run.name);
    const std::vector<std::string> auctions =
        PlaySeeded(run.newOffense, kHands, kFirst, run.options);
    ASSERT_EQ(auctions.size(), defaults.size());
    int differ = 0;
    for (std::size_t k = 0; k < auctions.size(); ++k) differ += auctions[k] != defaults[k];
    EXPECT_GT(differ, 0);
  }
}

TEST(Autoplay, TwoRunsPrintTheSameLines) {
  std::vector<std::string> runs[2];
  for (auto& lines : runs) {
    TempFolder folder;
    autoplay::Driver driver(folder.str());
    driver.Run(300, 1, [&lines](const std::string& line) { lines.push_back(line); });
  }
  EXPECT_EQ(runs[0], runs[1]);
  ASSERT_EQ(runs[0].size(), 300u);
  EXPECT_EQ(runs[0][0].rfind("1 S ", 0), 0u);
  EXPECT_EQ(runs[0][1].rfind("2 W ", 0), 0u);
}
