// Stand-ins for window operations that the table-window code has not built
// yet. Each goes as its window lands.
#include "core/game.h"

void FormTheHandsModel::ResetForm(Game&) {}
void FormAllBidsTableModel::ResetTable(Game&) {}
void FormCardsPlayedModel::ResetTable(Game&) {}
