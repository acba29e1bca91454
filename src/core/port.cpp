/*
 * Passes both requests to the game's platform; the answer to the problem question is not used.
 */
#include "core/port.h"

#include "core/errors.h"
#include "core/game.h"

void DefaultPort::ArrangeWindows() { g_.platform().DispatchEvents(g_); }

void DefaultPort::OfferProblemReport(const std::string&) {
  g_.platform().MessageBox(ProblemReportQuestion(g_), MsgButtons::YesNo);
}
