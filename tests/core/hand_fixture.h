// Fixtures for tests that build positions and play hands: deals from text,
// cards and calls by name, and a scripted user.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hand/card_commit.h"
#include "bidding/bidding.h"
#include "hand/call_commit.h"
#include "hand/deal.h"
#include "tablewin/table_game.h"
#include "core/play.h"
#include "core/queries.h"
#include "core/resets.h"
#include "rules/types.h"
#include "support/bridge_text.h"
#include "support/support.h"

namespace fixture {

// "AS", "TH", "2C" (the card texts of bridge_text.h).
inline int Card(const std::string& name) { return ParseCard(name); }

// "P", "X", "XX", "1S", "3N".
inline int Code(const std::string& name) { return ParseCall(name); }

// The cards of a hand written "S:AKQJT H:AK2 D:A2 C:432" (a void as "-").
inline std::vector<int> HandCards(const std::string& text) { return ParseHand(text); }

// Deals the four hands (South, West, North, East) as the cards of a
// numberless deal and values them, as the pick-cards dialog would.
inline void SetDeal(Game& g, int dealer, const std::array<std::string, 4>& hands) {
  g.Table.CardOwner.fill(0);
  for (int seat = 1; seat <= 4; ++seat)
    for (int card : HandCards(hands[seat - 1])) g.Table.CardOwner[card] = seat;
  ASSERT_TRUE(IsCompleteLayout(g)) << "the fixture's hands are not a whole deal";
  g.Table.Dealer = dealer;
  g.Table.SeatToAct = dealer;
  g.Table.HandNumber = 0;
  RebuildHandsFromOwners(g);
  ResetBidKnowledge(g);
  EvaluateHands(g);
}

// A deal whose play is scripted below: South declares four spades and takes
// twelve tricks; South holds the five top trumps (150 honours).
inline const std::array<std::string, 4> kSlamDeal = {
    "S:AKQJT H:AK2 D:A2 C:432",  // South
    "S:65 H:QJT9 D:T987 C:JT9",  // West
    "S:987 H:543 D:KQJ3 C:AKQ",  // North
    "S:432 H:876 D:654 C:8765",  // East
};
// Its thirteen tricks, each as the cards of South, West, North and East.
inline const std::vector<std::array<const char*, 4>> kSlamTricks = {
    {"AH", "QH", "3H", "6H"}, {"AS", "5S", "7S", "2S"}, {"KS", "6S", "8S", "3S"},
    {"QS", "JH", "9S", "4S"}, {"2D", "7D", "KD", "4D"}, {"2C", "9C", "AC", "5C"},
    {"3C", "TC", "KC", "6C"}, {"4C", "JC", "QC", "7C"}, {"AD", "8D", "QD", "5D"},
    {"2H", "9H", "4H", "8H"}, {"JS", "TD", "JD", "6D"}, {"KH", "TH", "5H", "7H"},
    {"TS", "9D", "3D", "8C"}};
inline const int kSlamWinners[13] = {1, 1, 1, 1, 3, 3, 3, 3, 1, 2, 1, 1, 1};

// Writes the call into the seat to act's cell and commits it, as the
// auction loop commits the call a role entry chose.
inline void Call(TableGame& g, const std::string& name) {
  g.Auction.Calls[g.Auction.Round][g.Table.SeatToAct] = Code(name);
  Bid2Screen(g, g.Table.SeatToAct);
}

inline void Calls(TableGame& g, std::initializer_list<const char*> names) {
  for (const char* name : names) Call(g, name);
}

// Commits a card for the seat to act at the commit point of a card
// (PlayCard), as the dispatch commits the card an engine chose.
inline void Play(TableGame& g, const std::string& name) {
  int seat = g.Table.SeatToAct;
  int card = Card(name);
  PlayCard(g, seat, card);
}

// Clicks the first card of the seat to act that may be played.
inline bool ClickLegalCard(TableGame& g) {
  const int s = g.Table.SeatToAct;
  for (int slot = 1; slot <= 13; ++slot) {
    const int card = g.Table.HandSlots[slot][s];
    if (card == 0) continue;
    if (g.TrickLeader != s && SuitOf(card) != g.SuitLed && CountSuit(g, s, g.SuitLed) > 0)
      continue;
    g.FormTheHands.Cards_Click(g, 13 * (s - 1) + slot);
    return true;
  }
  return false;
}

// Presses the continue window's button that lets the hand go on: Continue,
// or in the replay bar its "Continue" (the Review button's place).
inline void PressContinue(TableGame& g) {
  if (g.ContinueMode == ContinueLayout::ReplayBar)
    g.FormContinue.CommandReview_Click(g);
  else
    g.FormContinue.ComWaitForYou_Click(g);
}

// Records the calls (from the dealer) and the tricks (cards by seat) of a
// hand as a CBF deal does, for a replay by the hand cycle.
inline void ScriptReplay(TableGame& g, int dealer, const std::array<std::string, 4>& hands,
                         const std::vector<const char*>& calls,
                         const std::vector<std::array<const char*, 4>>& tricks) {
  SetDeal(g, dealer, hands);
  FillAll(g.Auction.Calls, -1);
  int seat = dealer, round = 1;
  for (const char* name : calls) {
    g.Auction.Calls[round][seat] = Code(name);
    seat = NextSeat(seat);
    if (seat == dealer) ++round;
  }
  FillAll(g.Play.PlayedCards, 0);
  for (std::size_t t = 0; t < tricks.size(); ++t)
    for (int s = 1; s <= 4; ++s) g.Play.PlayedCards[static_cast<int>(t) + 1][s] = Card(tricks[t][s - 1]);
  g.Replay.Load();
  g.Replay.Run();
}

}  // namespace fixture
