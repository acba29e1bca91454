/*
 * Connects the game's port to the table windows, so that waits can arrange them and a report is
 * made only after the user answers Yes.
 */
#include "tablewin/table_game.h"

#include "core/errors.h"
#include "tablewin/table_windows.h"
#include "tablewin/problem_report.h"

TablePort::TablePort(TableGame& g) : DefaultPort(g), table_(g) {}

void TablePort::ArrangeWindows() { ::ArrangeWindows(table_); }

void TablePort::OfferProblemReport(const std::string& text) {
  if (table_.Options.TurnOffErrors) return;
  if (table_.platform().MessageBox(ProblemReportQuestion(table_), MsgButtons::YesNo) ==
      MsgAnswer::Yes)
    ReportProblem(table_, text);
}

// The port is set in the body because the member exists only by then.
TableGame::TableGame(Platform& platform) : Game(platform) { SetPort(tablePort_); }
