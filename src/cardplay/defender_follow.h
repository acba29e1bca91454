// A defender's card in second, third or fourth position.
#pragma once

struct Game;

// For the seat to act, a defender not on lead: second hand covers an honour
// with an honour and otherwise plays low unless it sees a reason to go up;
// third hand plays high to win or to force and leaves partner's winners
// alone; fourth hand wins as cheaply as it can or plays low; a void hands
// over to the ruff-or-discard choice or the discard choice. A last check
// plays the highest card of the suit led when a lower card would lose a
// trick that the second-highest would already win. Appends its reasons to
// the decision's. 0 only when the seat holds no card.
int DefenderFollow(Game& g);
