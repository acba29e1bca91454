// Positions for the declarer engine's tests: four hands, the contract and
// declarer, with the declarer's view of the cards set to the true hands (the
// inference does not run), and tricks played by hand.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/game.h"
#include "planner/planner.h"
#include "rules/auction.h"
#include "rules/types.h"
#include "tablewin/table_windows.h"
#include "support/bridge_text.h"
#include "support/support.h"

struct DeclarerPosition : TestGame {
  // hands by seat South, West, North, East; contract such as "4S", "3N".
  DeclarerPosition(const std::array<std::string, 4>& hands, const std::string& contract,
                   int declarer) {
    DealAndValue(g, hands);
    const int code = ParseCall(contract);
    g.Auction.Contract = code;
    g.Play.Trump = StrainOfCall(code);
    g.Play.Declarer = declarer;
    g.Play.Dummy = PartnerOf(declarer);
    g.Auction.DeclaringSide = SideOf(declarer);
    g.SeatProfiles[declarer].DeclaringSide = true;
    g.SeatProfiles[PartnerOf(declarer)].DeclaringSide = true;
    g.Play.DummyExposed = true;
    g.DeclarerLeft = SeatFrom(declarer, +1);  // the defenders, as the inference names them
    g.DeclarerRight = SeatFrom(declarer, -1);
    g.Table.HumanSeat = 0;  // the computer plays all four: errors are not shown
    g.Options.NewOffense = true;
    for (int card = 1; card <= 52; ++card) {
      const int owner = g.Table.CardOwner[card];
      const int r = RankOf(card), s = SuitOf(card);
      g.Thinks[r][s][declarer] = owner;
      if (owner == declarer || owner == PartnerOf(declarer)) {
        g.KnownCards[r][s][declarer] = 1;
        g.KnownHolder[r][s][declarer] = owner;
      }
    }
    g.TrickLeader = SeatFrom(declarer, +1);
    g.Table.SeatToAct = g.TrickLeader;
  }

  // Plays one card for the seat: gone from its hand, marked played in every
  // view, in the trick in progress.
  void Play(int seat, int card) {
    const int r = RankOf(card), s = SuitOf(card);
    if (g.Play.CurrentTrick[1] + g.Play.CurrentTrick[2] + g.Play.CurrentTrick[3] +
            g.Play.CurrentTrick[4] ==
        0) {
      g.TrickLeader = seat;
      g.SuitLed = s;
      g.Play.TrickLeaderSeat[g.Play.TricksPlayed + 1] = seat;
    } else if (s != g.SuitLed) {
      g.SuitProfiles[g.SuitLed][seat].KnownVoid = true;
    }
    g.Play.CurrentTrick[seat] = card;
    g.Play.PlayedCards[g.Play.TricksPlayed + 1][seat] = card;
    g.CardPlayed[card] = true;
    for (int v = 1; v <= 4; ++v) {
      g.Thinks[r][s][v] = -seat;
      g.KnownCards[r][s][v] = 1;
      g.KnownHolder[r][s][v] = 0;
    }
    for (int slot = 1; slot <= 13; ++slot)
      if (g.Table.HandSlots[slot][seat] == card) g.Table.HandSlots[slot][seat] = 0;
    --g.SuitProfiles[s][seat].Length;
    g.Table.SeatToAct = NextSeat(seat);
  }

  // Plays a whole trick from the leader, cards as text in playing order
  // ("SA S2 S5 S9"); the winner leads next.
  void Trick(int leader, const std::string& cards) {
    std::vector<int> played;
    for (std::size_t i = 0; i + 1 < cards.size(); i += 3)
      played.push_back(ParseHand(std::string(1, cards[i]) + ":" + cards[i + 1])[0]);
    int seat = leader, winner = leader, best = played[0];
    for (int card : played) {
      Play(seat, card);
      if (CardBeats(card, best, g.Play.Trump)) {
        best = card;
        winner = seat;
      }
      seat = NextSeat(seat);
    }
    ++g.Play.TricksPlayed;
    ++g.TricksWon[SideOf(winner)];
    g.Play.CurrentTrick.fill(0);
    g.TrickLeader = winner;
    g.Table.SeatToAct = winner;
    g.SuitLed = 0;
  }

  // Moves a card the declarer believes one seat's to another seat, in his view.
  void Believe(const std::string& cardText, int seat) {
    const int card = ParseHand(std::string(1, cardText[0]) + ":" + cardText[1])[0];
    g.Thinks[RankOf(card)][SuitOf(card)][g.Play.Declarer] = seat;
  }

  static int Card(const std::string& text) {
    return ParseHand(std::string(1, text[0]) + ":" + text[1])[0];
  }
};

// The declarer engine's turn as the hand's commit runs it: the decision,
// then, for a turn that found its card, the reasons window's texts of the
// turn, composed before the card is played.
inline CardDecision OffenseTurn(Program& g) {
  CardDecision d = ComputerOffensePlay(g);
  if (d.declarerTurn) BuildWhatAll(g);
  return d;
}
