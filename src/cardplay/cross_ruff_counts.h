// The cross-ruff's picture of the declaring side's tricks, at a lead of
// declarer or dummy in a suit contract: the hand on lead is the trick
// leader, who is also the seat to act, and its partner.
#pragma once

struct Game;

// The tricks each hand can take by its top winners, by ruffing partner's
// longer suits and by its master trumps left over: rewrites PlayPlan's
// LeaderTricks, PartnerTricks, LeaderTopWinners, PartnerTopWinners, both
// winner-suit marks, DeclarerRuffs and DummyRuffs, and ShortTrumpHand when
// the two hands hold different numbers of trumps.
void CountCrossRuffTricks(Game& g);
// Revises each side suit's short hand (PlayPlan.ShortHand): a suit the
// partnership controls (two masters or more, or every card seen) needs none
// (-1); one that stops being so gets the hand now shorter in it.
void UpdateShortSideHands(Game& g);
// Side suits whose short hand is already void in them.
int CountReadyRuffSuits(const Game& g);
// Under the long-suit plan: switches to the cross-ruff (PlayPlan.Plan 2)
// and answers true when the ruffs and master trumps outweigh the top
// winners with more than five tricks left.
bool SwitchToCrossRuff(Game& g);
