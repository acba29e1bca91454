// Fixtures for the tests of the card-location inference: a deal with its
// contract about to be played, the opening lead and dummy's exposure, and
// beliefs written by hand for the tests of the revision rules.
#pragma once

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "../core/hand_fixture.h"
#include "core/play.h"
#include "core/table_hands.h"
#include "hand/card_commit.h"
#include "hand/hand_resets.h"
#include "core/view_queries.h"
#include "planner/inference.h"
#include "planner/planner.h"
#include "tablewin/table_windows.h"

namespace inference {

using fixture::Card;

// The hands of a view written as a deal is: "S:AK2 H:- ...", one text per
// seat, South first; an empty text is a seat the test does not name.
inline std::string HeldText(const Game& g, int viewer, int seat) {
  std::string text;
  static const char* const kRanks = "23456789TJQKA";
  for (int suit = 4; suit >= 1; --suit) {
    if (!text.empty()) text += ' ';
    text += SuitLetter(suit) + ":";
    bool any = false;
    for (int rank = 13; rank >= 1; --rank)
      if (g.Thinks[rank][suit][viewer] == seat) {
        text += kRanks[rank - 1];
        any = true;
      }
    if (!any) text += '-';
  }
  return text;
}

inline int Thinks(const Game& g, int viewer, const std::string& card) {
  return ThinksOf(g, viewer, Card(card));
}
inline const std::string& Reason(const Game& g, int viewer, const std::string& card) {
  return g.ThinkReason[Card(card)][viewer];
}

// One deal with its contract fixed and the opening leader on lead, nobody at
// the table and New Offense on for the hand.
struct Table {
  TestGame t;
  Program& g = t.g;

  Table(const std::array<std::string, 4>& deal, int trump, int declarer) {
    g.Table.HumanSeat = 0;
    g.MDIDRAQ.MenuTurnOffErrors.Checked = true;
    g.Options.NewOffense = true;
    // Honours held by the declaring side are announced; the table goes on.
    t.platform.onDispatch = [this](Game&) {
      Program& game = t.g;
      if (game.FormContinue.Visible) game.FormContinue.ComWaitForYou_Click(game);
    };
    Deal(deal);
    Contract(trump, declarer);
  }

  // A new deal on the same game, as the deal does it: every record of the
  // hand back to its start, then the cards.
  void Deal(const std::array<std::string, 4>& deal) {
    ResetForNewHand(g);
    g.CardPlayed.fill(false);
    fixture::SetDeal(g, seat::South, deal);
  }

  // The auction over: the contract, declarer and dummy, the opening leader on lead.
  void Contract(int trump, int declarer) {
    g.Play.Trump = trump;
    g.Play.Declarer = declarer;
    g.Play.Dummy = PartnerOf(declarer);
    g.Auction.DeclaringSide = SideOf(declarer);
    g.SeatProfiles[declarer].DeclaringSide = true;
    g.SeatProfiles[PartnerOf(declarer)].DeclaringSide = true;
    g.Play.PlayRunning = true;
    g.TrickLeader = SeatFrom(declarer, +1);
    g.Table.SeatToAct = g.TrickLeader;
    ArrangeHands(g);
  }

  int declarer() const { return g.Play.Declarer; }
  int left() const { return SeatFrom(g.Play.Declarer, +1); }
  int right() const { return SeatFrom(g.Play.Declarer, -1); }

  // The opening lead, then dummy goes down: the first build runs.
  void Lead(const std::string& card) {
    fixture::Play(g, card);
    ASSERT_FALSE(g.HandAborted) << g.LastErrorText;
    ExposeDummy(g);
    ASSERT_FALSE(g.HandAborted) << g.LastErrorText;
  }

  // The opening lead and dummy's exposure without the build: every view
  // holds what its seat knows (InitThinks), nothing more.
  void LeadWithoutBuild(const std::string& card) {
    g.InferenceOn = false;
    Lead(card);
    g.InferenceOn = true;
    InitThinks(g, g.Play.TrickLeaderSeat[1]);
  }

  // After LeadWithoutBuild: the three views believe every card where it
  // really is, the lead marked played, as a finished build would leave them
  // if every guess were right. Swap then moves cards between hidden hands.
  void BelieveTrueHands() {
    const int leader = g.Play.TrickLeaderSeat[1];
    for (int v : {declarer(), left(), right()})
      for (int card = 1; card <= 52; ++card) {
        if (ThinksOf(g, v, card) != 0) continue;
        ThinksOf(g, v, card) = g.Table.CardOwner[card];
        g.ThinkFixed[RankOf(card)][SuitOf(card)][v] = true;
        g.ThinkReason[card][v] = "Filling out.";
      }
    const int lead = g.Play.PlayedCards[1][leader];
    for (int v = 1; v <= 4; ++v) {
      ThinksOf(g, v, lead) = -leader;
      g.ThinkReason[lead][v] = "It's been played.";
    }
    // No auction: each defender is expected to hold 13 points in every view.
    for (int v : {declarer(), left(), right()})
      for (int seat : {left(), right()}) g.ExpectedPoints[seat][v] = 13;
    g.ThinksStarted = true;
  }

  // The view places the cards of the text ("S:94 D:7") with the seat.
  void Believe(int viewer, int seat, const std::string& cards) {
    for (int card : fixture::HandCards(cards)) {
      ThinksOf(g, viewer, card) = seat;
      g.ThinkFixed[RankOf(card)][SuitOf(card)][viewer] = true;
      if (g.ThinkReason[card][viewer].empty()) g.ThinkReason[card][viewer] = "Filling out.";
    }
  }

  // Exchanges the beliefs about two cards in one view.
  void Swap(int viewer, const std::string& a, const std::string& b) {
    std::swap(ThinksOf(g, viewer, Card(a)), ThinksOf(g, viewer, Card(b)));
  }

  // Plays the cards in turn from the seat to act; a whole trick is collected.
  void Play(std::initializer_list<const char*> cards) {
    for (const char* name : cards) {
      fixture::Play(g, name);
      ASSERT_FALSE(g.HandAborted) << name << ": " << g.LastErrorText;
      bool whole = true;
      for (int s = 1; s <= 4; ++s) whole = whole && g.Play.CurrentTrick[s] != 0;
      if (whole) CollectTrick(g);
    }
  }
};

// Whether the view is whole: every card placed, with a reason, the played
// cards marked played and no other, and each seat believed to hold as many
// cards as it has left. The first fault in card order, then a seat's count;
// empty when whole. A viewer that is no seat is an IndexError.
inline std::string WholeViewFault(const Game& g, int viewer) {
  Arr<int, 1, 4> placed{}, held{};
  for (int card = 1; card <= 52; ++card) {
    const int holder = ThinksOf(g, viewer, card);
    const bool played = g.CardPlayed[card];
    if (holder == 0) return "unplaced " + CardNumberLabel(card);
    if (g.ThinkReason[card][viewer].empty()) return "no reason for " + CardNumberLabel(card);
    if (played != (holder < 0)) return "played mark of " + CardNumberLabel(card);
    if (holder > 0) ++placed[holder];
    if (const int owner = g.Table.CardOwner[card]; !played && owner != 0) ++held[owner];
  }
  for (int seat = 1; seat <= 4; ++seat)
    if (placed[seat] != held[seat]) return "cards of " + SeatName(seat);
  return "";
}

// Whether the view is whole and agrees with every card its seat has seen:
// its own, dummy's and the cards played; empty when it does.
inline std::string ViewFault(const Game& g, int viewer) {
  std::string fault = WholeViewFault(g, viewer);
  if (!fault.empty()) return fault;
  const int dummy = g.Play.Dummy, declarer = g.Play.Declarer;
  for (int card = 1; card <= 52; ++card) {
    const int owner = g.Table.CardOwner[card];
    const int holder = ThinksOf(g, viewer, card);
    if (g.CardPlayed[card]) {
      if (holder != -owner) return "played card " + CardNumberLabel(card) + " not marked";
      continue;
    }
    // The declarer's honours shown for the bonus are known to the defenders.
    const bool shown = owner == declarer && g.KnownHolder[RankOf(card)][SuitOf(card)][viewer] == declarer;
    const bool seen = owner == viewer || owner == dummy || (owner == declarer && (viewer == declarer || shown));
    if (seen && holder != owner) return "seen card " + CardNumberLabel(card) + " moved";
  }
  return "";
}

}  // namespace inference
