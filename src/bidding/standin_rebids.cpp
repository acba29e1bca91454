// Stands in for the rebid procedures until they land: no rule decides, so
// the caller's own rules go on.
#include "bidding/rules.h"

void OpenerRebid(Game&, int) {}
void ResponderRebid(Game&, int) {}
void BidTheFit(Game&) {}
void RebidWithoutFit(Game&, int) {}
void AskOrAnswerAces(Game&, int) {}
