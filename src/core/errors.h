// The internal-error protocol: an impossible state ends the current hand, not
// the program. Texts begin with the name of the routine that raises them.
#pragma once

#include <string>

struct Game;

// Reports the error and ends the current hand (sets HandAborted); the caller
// returns too.
void AbortHand(Game& g, const std::string& text);
// Reports the error without ending the hand.
void ReportError(Game& g, const std::string& text);
