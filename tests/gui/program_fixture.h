// The whole program on the offscreen platform: the real views, the message
// boxes answered from a script, the application folder a temporary folder
// with a settings file that starts without a question.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/program.h"
#include "core/hand_fixture.h"
#include "core/queries.h"
#include "rules/types.h"
#include "gui/card_painter.h"
#include "gui/main_window_view.h"
#include "gui/qt_platform.h"
#include "gui_fixture.h"
#include "support/support.h"

// The real platform with the application folder in a temporary folder.
class FolderQtPlatform : public QtPlatform {
 public:
  FolderQtPlatform(CardPainter& painter, std::string folder)
      : QtPlatform(painter), folder_(std::move(folder)) {}
  std::string AppFolder() override { return folder_; }

 private:
  std::string folder_;
};

// The Qt platform with the message boxes answered from a script and the
// application folder in a temporary folder.
class ScriptedQtPlatform : public FolderQtPlatform {
 public:
  using FolderQtPlatform::FolderQtPlatform;
  std::deque<MsgAnswer> answers;
  std::vector<std::string> asked;
  MsgAnswer MessageBox(const std::string& text, MsgButtons, MsgIcon, const std::string&,
                       int) override {
    asked.push_back(text);
    MsgAnswer a = answers.empty() ? MsgAnswer::No : answers.front();
    if (!answers.empty()) answers.pop_front();
    return a;
  }
  // Input boxes and the colour chooser answer from the script too.
  std::deque<std::string> inputs;
  std::string InputBox(const std::string& prompt, const std::string&,
                       const std::string&) override {
    asked.push_back(prompt);
    std::string a = inputs.empty() ? "" : inputs.front();
    if (!inputs.empty()) inputs.pop_front();
    return a;
  }
  bool ChooseColor(long&) override { return false; }
};

// A settings file that starts the program without any question.
inline const char* const kQuietSettings =
    "\"\",\"\",\"\",#FALSE#\r\n0,0,0,0,\"\"\r\n2159,#TRUE#,#TRUE#,#TRUE#,#TRUE#\r\n"
    "25,0,25,50,16711680\r\n#TRUE#,#FALSE#,#FALSE#,#FALSE#\r\n#FALSE#,#FALSE#\r\n2,2,2,2\r\n"
    "#TRUE#,#TRUE#\r\n#FALSE#,#FALSE#,#FALSE#,#FALSE#\r\n0,#FALSE#,#FALSE#\r\n"
    "#FALSE#,#FALSE#,#FALSE#,#FALSE#\r\n0,1,#FALSE#\r\n#FALSE#,#FALSE#,7\r\n57,0,0,2\r\n"
    "0,2340,5850\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#\r\n"
    "#TRUE#,#FALSE#\r\n-20,1,1\r\n-20,2,2\r\n-20,3,3\r\n-20,0,0\r\n-20,0,0\r\n";

// The quiet settings with texts of it replaced, each pair the text and its
// replacement.
inline std::string SettingsWith(
    std::initializer_list<std::pair<std::string, std::string>> replacements) {
  std::string s = kQuietSettings;
  for (const auto& [from, to] : replacements) s.replace(s.find(from), from.size(), to);
  return s;
}

// The user at the table, as the tests of whole hands see the game: the
// user's turn to call in the bidding box, to play a card of the user's side,
// and the first card of the seat to act that may be played.
inline bool UsersTurnToCall(const Program& g) {
  return g.Auction.AuctionRunning && g.BidTableLoaded && g.Table.WaitingForUser &&
         g.Play.WaitingForCard && g.Table.SeatToAct == g.Table.HumanSeat;
}

inline bool UsersTurnToPlay(const Program& g) {
  const int s = g.Table.SeatToAct, u = g.Table.HumanSeat;
  return g.Play.PlayRunning && g.Play.WaitingForCard &&
         (s == u || (s == PartnerOf(u) && g.SeatProfiles[s].DeclaringSide));
}

inline int PlayableSlot(const Program& g) {
  const int s = g.Table.SeatToAct;
  for (int slot = 1; slot <= 13; ++slot) {
    const int card = g.Table.HandSlots[slot][s];
    if (card == 0) continue;
    if (g.TrickLeader == s || SuitOf(card) == g.SuitLed || CountSuit(g, s, g.SuitLed) == 0)
      return slot;
  }
  return 0;
}

struct WholeProgram : ::testing::Test {
  explicit WholeProgram(const std::string& settings = kQuietSettings) {
    painter.Load();
    std::ofstream(folder.path() / "draq.ini", std::ios::binary) << settings;
  }
  struct AppFirst {
    AppFirst() { App(); }
  } appFirst;
  TempFolder folder;
  CardPainter painter;
  ScriptedQtPlatform platform{painter, folder.str()};
  Program g{platform};
  MainWindowView window{g, platform, painter};

  // The program at South's first call of the slam deal, with the role
  // entry's suggestion in South's cell.
  void AtSouthsFirstCall(int suggestion) {
    MainWindowLoad(g);
    fixture::SetDeal(g, seat::South, fixture::kSlamDeal);
    g.Table.HumanSeat = seat::South;
    g.Auction = AuctionRecord{};
    g.Auction.AuctionRunning = true;
    g.Auction.Calls[1][seat::South] = suggestion;
  }
};

