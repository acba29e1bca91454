// Whether the declaring side's hand on lead should lead a trump now, and
// which: to draw the defenders' trumps, take a trump finesse, play for the
// drop, keep partner's entries or hand partner the lead in trumps.
#pragma once

struct Game;

// For the trick leader (also the seat to act): a trump of its hand to lead,
// 0 to lead no trump now (always in no trump), or -1 when, under the
// long-suit plan, it has switched the plan to the cross-ruff instead.
// Appends its reasons to the decision's; one rule sets PlayPlan.NoFinesse.
// It only chooses: a lead step leads the card as its own, while the step
// that clears losers and the plan's trump-finesse probe only ask.
int TrumpLead(Game& g);
