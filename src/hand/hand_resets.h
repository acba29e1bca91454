// The reset that starts every hand from a clean state on every floor.
#pragma once

struct TableGame;

// Every per-hand record of the table (ResetHandState), then what each engine
// and the table windows keep of the hand before: the bidding engine's, the
// declarer engine's, the inference's, the reasons window's texts, the
// take-back's checkpoints, the suit-combination planner's and the card
// play's.
void ResetForNewHand(TableGame& g);
