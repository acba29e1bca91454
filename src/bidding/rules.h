// The rule procedures that the role entries hand over to. Each writes only
// the call cell of the seat whose call is being decided (through Decide) and
// appends its reasons to the call's (Game::DecisionReasons); it leaves the
// cell undecided (-1) when no rule of its own decides, so that the caller's
// rules go on. None commits the call, and none changes the contract, the
// passes, the round or the seat to act.
#pragma once

struct Game;

// The no-trump opener's answer to Stayman, or its raise of partner's suit.
void AnswerStaymanOrRaise(Game& g, int seat);
// The opener's and the responder's rebids.
void OpenerRebid(Game& g, int seat);
void ResponderRebid(Game& g, int seat);
// A found fit bid to its level, with the slam tries (reads the later-round
// values PartnerSeat and PartnershipPoints that the rebids set just before).
void BidTheFit(Game& g);
// Later rounds without a fit, within the level caps.
void RebidWithoutFit(Game& g, int seat);
// Blackwood and Gerber: the ace ask and its answers.
void AskOrAnswerAces(Game& g, int seat);
// The rescue of a doubled low contract (the seat to act).
void RunFromDouble(Game& g);
