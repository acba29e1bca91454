#include "core/errors.h"

#include "core/game.h"

void ReportError(Game& g, const std::string& text) { g.LastErrorText = text; }

void AbortHand(Game& g, const std::string& text) {
  ReportError(g, text);
  g.platform().MessageBox("Hand will now terminate", MsgButtons::OK);
  g.HandAborted = true;
}
