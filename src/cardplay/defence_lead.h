// A defender's lead to the second trick and every later one.
#pragma once

struct Game;

// The card the defender on lead (TrickLeader, made the seat to act) leads,
// with its reasons set in the decision's: the last card; a trump when partner
// is out of them; in no trump the opening-lead suit again, or a switch
// through dummy or to its weakness; in a suit contract the last defence
// lead again, partner's discard suit, a suit led before, a winner, through
// dummy or declarer to partner's suit, a trump, and at last the discard
// choice. Never 0 while the leader holds a card; does not commit it.
int ChooseDefenceLead(Game& g);

// True when one more trick for the side on lead defeats the contract: it
// has exactly seven less the contract's level.
bool NextTrickSetsContract(const Game& g);
