// Thousands of seeded deals with every seat by the computer: no internal
// error, no illegal call, no revoke, and every hand ends.
#include <gtest/gtest.h>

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

void PlaySeeded(bool newOffense, int hands, int first) {
  TempFolder folder;
  autoplay::Driver driver(folder.str(), newOffense);
  driver.onDeal = CheckDeal;
  const autoplay::Result result = driver.Run(hands, first, nullptr);
  EXPECT_EQ(result.hands, hands);
  EXPECT_EQ(result.aborted, 0);
  for (const std::string& e : result.errors) ADD_FAILURE() << e;
}
}  // namespace

TEST(Autoplay, ThousandsOfDealsAreBidAndPlayedWithoutAFault) {
  PlaySeeded(true, 3000, 1);
  PlaySeeded(false, 1000, 20000);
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
