#include "tablewin/table_game.h"

#include "services/tablewin.h"

TablePort::TablePort(TableGame& g) : DefaultPort(g), table_(g) {}

void TablePort::ArrangeWindows() { ::ArrangeWindows(table_); }

TableGame::TableGame(Platform& platform) : Game(platform) { SetPort(tablePort_); }
