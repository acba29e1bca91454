// Stands in for the parts of the declarer planning engine that the suit plan
// driver reads and writes, until the engine lands: its questions about the
// hands, asked here of the real hands (every card not yet played, where it
// really lies) instead of the declarer's model; its round-plan tables; and
// the values of its planning pass, which stay at "nothing counted".
#pragma once

#include "rules/arr.h"

struct Game;

namespace suitcombo {

using SuitRoundTable = Arr2<int, 1, 13, 1, 4>;  // [round][suit]

// The round-plan tables and the planning-pass values the engine will own.
struct StandinDeclarerEngine {
  SuitRoundTable WhoShouldLead{}, WhoShouldNotLead{}, CardToLead{}, WhoShouldTake{},
      WhoLetsItRide{};
  SuitRoundTable CommittedWhoShouldLead{}, CommittedWhoShouldNotLead{}, CommittedCardToLead{},
      CommittedWhoShouldTake{}, CommittedWhoLetsItRide{};
  Arr<bool, 1, 4> CreateVoidIn{};
  Arr<int, 1, 4> RuffTricks{};
  Arr<int, 1, 4> LongSuitWinners{};
  int TricksWeCanLose = 0;
};

// The questions, as the engine names them: ranks 1..13 or card numbers, 0
// for none; n zero-based.
int SuitLength(const Game& g, int seat, int suit);
int HighestHeld(const Game& g, int seat, int suit);
int NthHighestHeld(const Game& g, int seat, int suit, int n);
int DefenceLength(const Game& g, int suit);
int HighOut(const Game& g, int suit);
int NthHighOut(const Game& g, int suit, int n);
int OffenseCardsAbove(const Game& g, int suit, int rank);

// The ruff-suit and long-suit plans of a side suit: not built yet, they plan
// nothing.
void PlanRuffSuit(Game& g, int suit);
void PlanLongSuit(Game& g, int suit);

}  // namespace suitcombo
