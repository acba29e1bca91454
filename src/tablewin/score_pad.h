// The score pad FormScore: a column for each side (North-South on the left,
// East-West on the right), points above the line, the three games of the
// rubber below it, and the rubber totals. It scores every hand played to a
// contract, explains the amounts in ReasonsText, shows the hand's result in
// the continue window, and closes the rubber when a side has won it.
#pragma once

#include <string>

#include "rules/arr.h"
#include "core/controls.h"

struct TableGame;

struct FormScoreModel : WindowFrame {
  // Labels show the pad's numbers with a leading sign blank (" 120").
  Arr<Control, 1, 2> LabelAbovetheLine{};  // by side
  Arr<Control, 1, 6> LabelGame{};          // side + 2 * (game - 1)
  Arr<Control, 1, 2> LabelRubberScore{};   // by side
  Arr<Control, 0, 1> LineHeavy{};          // under the points above the line; end of rubber
  Arr<Control, 0, 1> Line2{};              // ends of games 1 and 2
  Control Line1;                           // divides the columns

  FormScoreModel();

  // Scores the finished hand that has a contract, shows its result and
  // waits for the user; at the end of a rubber adds the bonus, totals the
  // columns, counts the rubber and wipes the pad.
  void UpdateScoreCard(TableGame& g);
  // Clears the pad for a new rubber; part scores and rubbers won stay.
  void WipeOutScore(TableGame& g);

  // Events of the window.
  void Form_Load(TableGame& g);
  void Form_Activate(TableGame& g);
  void Form_MouseDown(TableGame& g);
  // True when the unload is to be cancelled.
  bool Form_QueryUnload(TableGame& g);
  void Form_Unload(TableGame& g);
  // Loads the pad if needed and shows it.
  void Show(TableGame& g);
};

// A request to unload the pad (a click on the main window): the pad stays
// while "&Score" is marked or a hand is being scored.
void RequestUnloadScorePad(TableGame& g);

// The caption of the rubbers-won item, "WE  3\THEY  1": the user's side
// first, each count after a blank of its own and its sign blank.
std::string RubbersWonCaption(const TableGame& g);

// The label of a game below the line.
constexpr int GameLabelIndex(int side, int game) { return side + 2 * (game - 1); }
