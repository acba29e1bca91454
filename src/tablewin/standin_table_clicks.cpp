// Stand-ins for the click handlers of the table window's card images and
// buttons, until the user's card input and the take-back land.
#include "core/game.h"

void FormTheHandsModel::Cards_Click(Game&, int) {}
void FormTheHandsModel::ComRewind_Click(Game&) {}
void FormTheHandsModel::CommandProblem_Click(Game&) {}
void FormTheHandsModel::ComReviewLastTrick_Click(Game&) {}
