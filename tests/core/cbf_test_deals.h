// Deals for the CBF tests: hands laid out by rule, auctions from a list of
// calls, and a legal play of the lowest cards.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "core/cbf.h"
#include "app/program.h"
#include "rules/types.h"
#include "support/support.h"

namespace cbftest {

// A platform whose clock shows a fixed date and time.
struct FixedDatePlatform : ScriptedPlatform {
  using ScriptedPlatform::ScriptedPlatform;
  std::string GeneralDateTime() override { return "3/14/2024 10:05:33 PM"; }
};

struct DatedGame {
  TempFolder folder;
  FixedDatePlatform platform{folder.str()};
  Program g{platform};
};

// Card c goes to seat (c - 1) mod 4 + 1: every seat holds all four suits.
inline void DealInTurn(Game& g) {
  for (int card = 1; card <= 52; ++card) g.Table.CardOwner[card] = (card - 1) % 4 + 1;
}

// Clubs to East, diamonds to North, hearts to West, spades to South.
inline void DealBySuit(Game& g) {
  static const int owner[5] = {0, seat::East, seat::North, seat::West, seat::South};
  for (int card = 1; card <= 52; ++card) g.Table.CardOwner[card] = owner[SuitOf(card)];
}

// The calls in order from the dealer. Leaves the round and the seat to act
// where the next call is due.
inline void Bid(Game& g, std::initializer_list<int> calls) {
  int round = 1, seat = g.Table.Dealer;
  for (int code : calls) {
    g.Auction.Calls[round][seat] = code;
    seat = NextSeat(seat);
    if (seat == g.Table.Dealer) ++round;
  }
  g.Auction.Round = round;
  g.Table.SeatToAct = seat;
}

// Plays `cards` cards from the opening lead by declarer's left-hand
// opponent: each seat plays its lowest card of the suit led, or its lowest
// card. Sets TricksPlayed to the completed tricks and TricksWon by side.
inline void PlayLowest(Game& g, int declarer, int trump, int cards) {
  Arr<bool, 1, 52> played{};
  int leader = NextSeat(declarer);
  g.Play.TricksPlayed = 0;
  for (int trick = 1; trick <= 13 && cards > 0; ++trick) {
    int suitLed = 0, winner = 0, best = -1000;
    for (int k = 0, seat = leader; k < 4 && cards > 0; ++k, seat = NextSeat(seat), --cards) {
      int chosen = 0;
      for (int card = 1; card <= 52 && chosen == 0; ++card)
        if (g.Table.CardOwner[card] == seat && !played[card] &&
            (k == 0 || SuitOf(card) == suitLed))
          chosen = card;
      for (int card = 1; card <= 52 && chosen == 0; ++card)
        if (g.Table.CardOwner[card] == seat && !played[card]) chosen = card;
      played[chosen] = true;
      if (k == 0) suitLed = SuitOf(chosen);
      g.Play.PlayedCards[trick][seat] = chosen;
      const int value = (SuitOf(chosen) == trump ? 100 : SuitOf(chosen) == suitLed ? 0 : -100) +
                        RankOf(chosen);
      if (value > best) {
        best = value;
        winner = seat;
      }
      if (k == 3) {
        ++g.Play.TricksPlayed;
        ++g.TricksWon[SideOf(winner)];
        leader = winner;
      }
    }
  }
}

// The CBF tests' names for the file helpers of support.h.
inline std::string ReadFile(const std::filesystem::path& path) { return ReadText(path); }
inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  WriteText(path, text);
}

// The golden files of tests/data/cbf, each one deal.
inline const char* const kGoldenFiles[] = {
    "one_spade_before_the_lead.cbf", "three_passes_then_one_heart.cbf", "passes_so_far.cbf",
    "in_round_two.cbf",              "played_to_the_end.cbf",           "one_suit_each.cbf",
};

// The golden files of the source tree (the test program is built with the
// source folder's name).
inline std::filesystem::path Golden(const std::string& name) {
  return SourceDir() / "tests" / "data" / "cbf" / name;
}

// The one deal of a deal file's text, read as it stands (a failure to read
// it fails the test).
inline CbfDeal ReadOnly(const std::string& text) {
  CbfDeal deal;
  CbfError error;
  const auto names = CbfDealNames(text);
  EXPECT_EQ(names.size(), 1u);
  EXPECT_TRUE(ReadCbfDeal(text, names.empty() ? "" : names[0], deal, error))
      << "line " << error.line << ": " << error.reason;
  return deal;
}

// A deal written by hand the way the reader allows.
inline const std::string kBase =
    "DOCTYPE: CBF 1.1\r\n"
    "\r\n"
    "DEAL:     hand one\r\n"
    "DEALER:   S\r\n"
    "VULN: NONE\r\n"
    "Cards:    S: S:J73 H:Q84 D:K95 C:AT62 \r\n"
    "          W: S:Q84 H:K95 D:AT62 C:J73 \r\n"
    "          N: S:K95 H:AT62 D:J73 C:Q84 \r\n"
    "          E: S:AT62 H:J73 D:Q84 C:K95 \r\n"
    "\r\n"
    "BIDS:      1s  p   p   p  \r\n"
    "\r\n"
    "PLAY: S  W  N  E\r\n"
    "     ... 3C 4C ...\r\n";

inline std::string With(const std::string& from, const std::string& to) {
  std::string text = kBase;
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

}  // namespace cbftest
