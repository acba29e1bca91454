// Stands in for the score pad's scoring until the scoring and score-pad code
// lands: the hand is not scored and nothing waits for the user.
#include "core/game.h"

void FormScoreModel::UpdateScoreCard(Game& g) { g.Table.HandBeingScored = false; }

void FormScoreModel::WipeOutScore(Game&) {}
