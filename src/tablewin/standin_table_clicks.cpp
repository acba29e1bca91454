// Stand-ins for the click handlers of the take-back buttons of the table
// window ("OOPS" and " Review Last Trick"), until the take-back lands.
#include "core/game.h"

void FormTheHandsModel::ComRewind_Click(Game&) {}
void FormTheHandsModel::ComReviewLastTrick_Click(Game&) {}
