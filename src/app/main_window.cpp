// The main window's handlers: start-up, shut-down, the frame's own events
// and the Layout items that act on the frame.
#include <chrono>
#include <ctime>
#include <filesystem>

#include "app/main_window.h"
#include "app/cbf_commands.h"
#include "app/menu_commands.h"
#include "app/program.h"
#include "app/settings.h"
#include "app/walk_through.h"
#include "bidding/bidding.h"
#include "core/auction_queries.h"
#include "core/cbf.h"
#include "tablewin/table_windows.h"
#include "hand/hand_cycle.h"
#include "hand/play_loop.h"
#include "core/saved_hand.h"
#include "core/table_hands.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMinimumWidth = 5500;   // twips, in the normal window state
constexpr int kMinimumHeight = 4850;
constexpr const char* kProgramFileName = "pontivar";

// The day the program file was last written, as YYYY-MM-DD; empty when the
// file cannot be found.
std::string ProgramFileDate(const Program& g) {
  std::error_code ec;
  const auto written = fs::last_write_time(AppFile(g, kProgramFileName), ec);
  if (ec) return "";
  const auto system = std::chrono::file_clock::to_sys(written);
  const std::time_t t = std::chrono::system_clock::to_time_t(system);
  std::tm day{};
  localtime_r(&t, &day);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &day);
  return text;
}

void PutHumanAtSouth(Program& g) {
  g.Table.HumanSeat = 1;
  g.OurSide = 1;
  g.TheirSide = 2;
}

bool HandInProgress(const Program& g) { return g.Auction.AuctionRunning || g.Play.PlayRunning; }

// The closing questions and the settings written, before the window closes.
void QueryUnload(Program& g, bool& cancel);
// The Layout items that act on the frame.
void MenuSetBackgroundColor_Click(Program& g);
void MenuSmallMonitor_Click(Program& g);
void MenuFaces_Click(Program& g);

}  // namespace

void BindMenuHandlers(Program& g) {
  MDIDRAQModel& m = g.MDIDRAQ;
  m.MenuExit.Click = [&g] { MenuExit_Click(g); };
  m.MenuSetBackgroundColor.Click = [&g] { MenuSetBackgroundColor_Click(g); };
  m.MenuSmallMonitor.Click = [&g] { MenuSmallMonitor_Click(g); };
  m.MenuFaces.Click = [&g] { MenuFaces_Click(g); };
  BindGameCommands(g);
  BindOptionMenus(g);
  BindHelpMenu(g);
}

void MainWindowLoad(Program& g) {
  Platform& p = g.platform();
  g.AppFolder = p.AppFolder();
  if (!p.CardPicturesAvailable()) {
    p.MessageBox(
        "No card pictures found: the card deck package kdegames-card-data-kf5 is not "
        "installed",
        MsgButtons::OK, MsgIcon::Critical, "");
    g.ProgramEnded = true;
    return;
  }

  if (!fs::exists(AppFile(g, kSettingsFileName)) && !DefaultSettings(g)) {
    // The first-run file could not be written (the user has been told): go
    // on with the choices just made rather than ask for them again.
    ApplySettings(g);
  } else if (!LoadSettings(g)) {
    return;
  }

  g.MDIDRAQ.BackColor = g.TableBackColor;
  g.ProgramFileDate = ProgramFileDate(g);
  g.MainWindowLoaded = true;

  g.Options.ReasonsShown = false;  // the reasons window may close
  if (g.WhyWindowLoaded) UnloadWhyWindow(g);
  g.Options.ReasonsShown = g.Options.ShowReasons;

  if (!g.TableWindowLoaded) {
    g.FormTheHands.Form_Load(g);
    g.FormTheHands.Visible = true;
  }
  if (g.Options.ShowReasons && !g.WhyWindowLoaded) ShowWhyWindow(g);
  g.MDIDRAQ.Visible = true;
  // Each step that lets events run may have seen the program closed.
  if (g.Quitting) return;

  // Shows the design read from the settings on the deck.
  g.CardBackDesign -= 1;
  NextCardBack(g);
  SetContinueMode(g, ContinueLayout::Hide);

  if (g.WalkThroughPrompt == 6) {
    switch (p.MessageBox("Yes, walk me through of the features in this Program.\r\n"
                         "No, Not this time.  \r\n"
                         "Cancel, do not ask again",
                         MsgButtons::YesNoCancel, MsgIcon::Question, "")) {
      case MsgAnswer::Yes: RunWalkThrough(g); break;
      case MsgAnswer::Cancel: g.WalkThroughPrompt = 7; break;
      default: break;
    }
    if (g.Quitting) return;
  }
  if (g.Table.HumanSeat == 0) PutHumanAtSouth(g);

  if (!g.SavedHandMarker.empty()) {
    if (p.MessageBox("You have a saved hand. \r\nYes I want to play it. \r\nNo just erase it.",
                     MsgButtons::YesNo) == MsgAnswer::Yes)
      LoadLastHand(g);
    else
      g.SavedHandMarker.clear();
    if (g.Quitting) return;
  }
  if (g.Table.HumanSeat == 0) PutHumanAtSouth(g);
}

void RequestClose(Program& g) {
  if (g.MDIDRAQ.CloseApproved) return;
  bool cancel = false;
  QueryUnload(g, cancel);
  if (cancel) return;
  g.MDIDRAQ.CloseApproved = true;
  // Every wait ends and every loop of a hand unwinds; the hand in progress
  // has been saved or given up.
  g.Quitting = true;
  if (HandInProgress(g)) g.HandAborted = true;
}

namespace {
// The last line of a question at the close when a file cannot be written:
// the user may free the disc, or let the folder be written, and try again.
constexpr const char* kTryAgain =
    "\r\nYes, try again (free some room on the disc, or let the folder be written, first)."
    "\r\nNo, ";
constexpr const char* kStay = "\r\nCancel, do not close the program.";

enum class AtTheClose { Written, CloseAnyway, Stay };

// Writes what the close keeps until it is written or the user gives it up:
// `write` gives the reason when it fails, `failed` says what could not be
// written, and `lost` what closing anyway loses.
template <typename Write>
AtTheClose WriteAtTheClose(Program& g, Write write, const std::string& failed,
                           const std::string& lost) {
  for (;;) {
    std::string why;
    if (write(why)) return AtTheClose::Written;
    switch (g.platform().MessageBox(failed + ReasonSentence(why) + kTryAgain +
                                        "close the program anyway: " + lost + kStay,
                                    MsgButtons::YesNoCancel, MsgIcon::Exclamation)) {
      case MsgAnswer::Yes: break;
      case MsgAnswer::No: return AtTheClose::CloseAnyway;
      default: return AtTheClose::Stay;
    }
  }
}

void QueryUnload(Program& g, bool& cancel) {
  Platform& p = g.platform();
  g.SavedHandMarker.clear();
  g.ExitingProgram = true;
  if (HandInProgress(g)) {
    switch (p.MessageBox("Would you like to save the hand in progress?", MsgButtons::YesNoCancel)) {
      case MsgAnswer::Yes:
        cancel = WriteAtTheClose(
                     g, [&g](std::string& why) { return SaveLastHand(g, &why); },
                     "The hand in progress could not be saved in " +
                         AppFilePath(g, kSavedHandFile) + ".",
                     "the hand is lost.") == AtTheClose::Stay;
        break;
      case MsgAnswer::Cancel: cancel = true; break;
      default: break;
    }
  } else if (p.MessageBox("You do want to quit, don't you?", MsgButtons::YesNo) == MsgAnswer::No) {
    cancel = true;
  }
  // The settings are written also when the close is refused. While the
  // program goes on, a failure only tells the user; at a close the user
  // chooses, since the choices held in memory are lost with the program.
  if (!cancel) {
    const bool handKept = !g.SavedHandMarker.empty();
    cancel = WriteAtTheClose(
                 g, [&g](std::string& why) { return WriteSettings(g, why); },
                 "Your settings could not be saved in " + AppFile(g, kSettingsFileName) + ".",
                 std::string("the choices you made since it started are lost") +
                     (handKept ? ", and the saved hand will not be offered at the next start."
                               : ".")) == AtTheClose::Stay;
    // The hand goes on at the table: no saved hand waits.
    if (cancel) g.SavedHandMarker.clear();
  } else {
    SaveSettings(g);
  }
  if (cancel) g.ExitingProgram = false;
}
}  // namespace

void MainWindowUnload(Program& g) {
  if (g.TableWindowLoaded) g.FormTheHands.Form_Unload(g);
  g.MDIDRAQ.Visible = false;
  g.ProgramEnded = true;
}

void MainWindowResize(Program& g) {
  MDIDRAQModel& m = g.MDIDRAQ;
  if (m.WindowState != 1) {
    g.MainWindowState = m.WindowState;
    if (m.WindowState == 0) {
      if (m.Width < kMinimumWidth) {
        m.EnforcingMinimumSize = true;
        m.Width = kMinimumWidth;
        m.EnforcingMinimumSize = false;
      }
      if (m.Height < kMinimumHeight) {
        m.EnforcingMinimumSize = true;
        m.Height = kMinimumHeight;
        m.EnforcingMinimumSize = false;
      }
    }
    if (!m.EnforcingMinimumSize) {
      if (g.BidTableLoaded) g.FormBidTable.Visible = false;
      if (g.TableWindowLoaded) g.FormTheHands.ReSize(g);
      if (g.BidTableLoaded) {
        g.FormBidTable.ReSize(g);
        BringToFront(m, g.FormBidTable);
        g.FormBidTable.Visible = true;
      }
    }
  }
  if (!g.TableWindowLoaded) {
    g.FormTheHands.Form_Load(g);
    g.FormTheHands.ReSize(g);
    if (g.Options.ShowReasons && !g.WhyWindowLoaded) ShowWhyWindow(g);
  }
}

void MainWindowActivate(Program& g) {
  if (!HandInProgress(g)) g.FormTheHands.cards[0].Visible = true;
}

void MainWindowMouseDown(Program& g) {
  if (g.Replay.Running) g.FormContinue.HasFocus = true;
}

void MainWindowClick(Program& g) {
  if (g.AllBidsWindowLoaded) RequestUnloadAllBidsWindow(g);
  if (g.CardsPlayedWindowLoaded) RequestUnloadCardsPlayedWindow(g);
  if (g.ScorePadLoaded) RequestUnloadScorePad(g);
  if (g.ContinueWindowLoaded && g.FormContinue.Visible)
    g.FormContinue.HasFocus = true;
  else if (g.Auction.AuctionRunning)
    g.FormBidTable.HasFocus = true;
}

void MenuExit_Click(Program& g) {
  g.ExitingProgram = true;
  RequestClose(g);
}

namespace {
void MenuSetBackgroundColor_Click(Program& g) {
  long colour = g.ColorChooserColor;
  if (!g.platform().ChooseColor(colour)) return;
  g.ColorChooserColor = colour;
  g.TableBackColor = colour;
  if (g.MainWindowLoaded) g.MDIDRAQ.BackColor = colour;
  if (g.TableWindowLoaded) {
    FormTheHandsModel& t = g.FormTheHands;
    t.BackColor = colour;
    t.LabelLevel.BackColor = colour;
    t.LabelSuit.BackColor = colour;
    t.LabelDoubled.BackColor = colour;
  }
  SaveSettings(g);
  if (!g.Auction.AuctionRunning) return;
  // The calls beside the hands are drawn again on the new colour.
  for (int seat = 1; seat <= 4; ++seat) {
    int code = -1;
    if (seat != g.Table.HumanSeat) {
      code = LastBidOf(g, seat);
      if (g.Auction.Round <= 0) code = -1;
    } else if (g.Auction.Round > 1) {
      code = g.Auction.Calls[g.Auction.Round - 1][seat];
    }
    if (code > -1) g.FormTheHands.MakeBidVisible(g, seat, code / 10, code % 10);
  }
}

void MenuSmallMonitor_Click(Program& g) {
  g.Options.SmallMonitor = !g.Options.SmallMonitor;
  g.FormTheHands.ReSize(g);
}

void MenuFaces_Click(Program& g) {
  g.Options.Faces = !g.Options.Faces;
  if (g.TableWindowLoaded) g.FormTheHands.ReSize(g, /*facesChanged=*/true);
  if (g.BidTableLoaded) {
    g.FormBidTable.ReSize(g);
    BringToFront(g.MDIDRAQ, g.FormBidTable);
  }
}
}  // namespace
