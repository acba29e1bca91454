// The first stage of the following play for a seat, of either side, in
// second or third position with two cards of the suit led, the higher an
// honour (jack or better) that beats the card winning the trick.
#pragma once

struct Game;

// True when the rule applies to the seat to act now.
bool DoubletonHonourApplies(const Game& g);
// The card the rule chooses for the seat to act, or 0 when it leaves the
// choice to the seat's own following rules. Sets the decision's reasons
// to its sentences (the declaring side's are replaced afterwards by its own).
int DoubletonHonour(Game& g);
