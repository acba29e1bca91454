// The problem report: what an internal error or Help's Report Problem shows
// the user to send, in the reasons window's panes for copying, with the
// continue window waiting between its steps.
#pragma once

#include <string>

struct TableGame;

// Saves the hand, offers the page of report addresses, and shows the error
// text, the program date and the settings in the reasons window for copying;
// whatever wait and continue window the report interrupts come back at its
// end.
void ReportProblem(TableGame& g, const std::string& text);
