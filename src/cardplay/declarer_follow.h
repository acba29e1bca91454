// The classic declaring side's card when it follows (New Offense off), once
// the rules for every seat (the last trick, a single card of the suit led,
// the doubleton honour) have not chosen: declarer or dummy in second, third
// or fourth position finesses, covers, goes high, ducks, ruffs or discards.
//
// Each answers for the seat to act and appends its reasons to the
// decision's (Game::DecisionReasons), which hold "We are on the offense " on
// entry. PlayPlan.NoFinesse may be set by the third-hand rules; the caller
// clears it after the card.
#pragma once

struct Game;

// By the seat's position in the trick; 0 when it is on lead.
int DeclarerFollowCard(Game& g);
int SecondHandCard(Game& g);
int ThirdHandCard(Game& g);
int FourthHandCard(Game& g);
