// A game at the table: the game with the table windows over it. What the
// table windows keep of their own belongs here; a routine of the table
// floors that works on a window takes this.
#pragma once

#include "core/game.h"
#include "core/port.h"
#include "tablewin/tablewin_state.h"

struct TableGame;

// The table windows' port: every wait keeps the child windows in place
// around the table window before the events run, and an internal error
// offers the problem report unless the menu's warnings are turned off.
class TablePort : public DefaultPort {
 public:
  explicit TablePort(TableGame& g);
  void ArrangeWindows() override;
  void OfferProblemReport(const std::string& text) override;

 protected:
  TableGame& table_;
};

struct TableGame : Game, TableWinState {
  // Puts the table windows' port in place.
  explicit TableGame(Platform& platform);

 private:
  TablePort tablePort_{*this};
};
