// The dialogs' Qt views on the offscreen platform: each opened from its menu
// item through the real QtPlatform, acted on with its widgets, and closed
// with its close box.
#include "app/main_window.h"
#include "gui/dialog_views.h"

#include <gtest/gtest.h>

#include <QAction>
#include <fstream>
#include <functional>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include "app/option_dialogs.h"
#include "app/file_dialogs.h"
#include "gui/walk_through_view.h"
#include "program_fixture.h"

namespace {

// Runs `act` on the modal dialog once it is up, while the menu item's
// handler waits for it to close.
void WhenOpen(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || !dialog->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    act(dialog);
  });
  timer->start(5);
}

template <typename W>
W* Named(QWidget* dialog, const QString& text) {
  for (W* w : dialog->findChildren<W*>())
    if (w->text() == text) return w;
  return nullptr;
}

// The frame of the program's modal boxes: no frame of the window manager's
// (which would add minimise and maximise buttons), a caption bar drawn by the
// box across its width with its whole caption, and the close box where the
// box has one. Returns the bar.
DialogTitleBar* ExpectDialogFrame(QWidget* d, const QString& caption, bool closeBox) {
  EXPECT_EQ(d->windowTitle(), caption);
  const Qt::WindowFlags flags = d->windowFlags();
  EXPECT_TRUE(flags & Qt::FramelessWindowHint);
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  auto* bar = d->findChild<DialogTitleBar*>();
  if (!bar) {
    ADD_FAILURE() << "no caption bar of its own";
    return nullptr;
  }
  EXPECT_EQ(bar->width(), d->width() - 4);
  // The caption shows whole where it is drawn, as the style elides it.
  EXPECT_EQ(bar->fontMetrics().elidedText(caption, Qt::ElideRight, bar->LabelRect().width() - 14),
            caption);
  EXPECT_EQ(!bar->CloseBoxRect().isEmpty(), closeBox);
  return bar;
}

// A click on the close box of the bar of dialog `d` (without the bar, the
// dialog is closed all the same, so that the test goes on).
void ClickCloseBox(QWidget* d, DialogTitleBar* bar) {
  if (bar)
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->CloseBoxRect().center());
  else
    d->close();
}

struct Dialogs : WholeProgram {
  void SetUp() override {
    MainWindowLoad(g);
    platform.SyncViews();
  }
  void Click(MenuItem& item) { window.ActionOf(item)->trigger(); }
};

}  // namespace

TEST_F(Dialogs, HandArrangementShowsTheCodeAndTheBoxesActAsGroups) {
  WhenOpen([](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), "Hand Arrangement");
    EXPECT_TRUE(Named<QCheckBox>(d, "Short Suits on End")->isChecked());
    EXPECT_TRUE(Named<QCheckBox>(d, "Trump on the Right")->isChecked());
    Named<QCheckBox>(d, "Red on the Left")->click();
    EXPECT_FALSE(Named<QCheckBox>(d, "Short Suits on End")->isChecked());
    Named<QCheckBox>(d, "Red on the Left")->click();  // the last of its group stays
    EXPECT_TRUE(Named<QCheckBox>(d, "Red on the Left")->isChecked());
    d->close();
  });
  Click(g.MDIDRAQ.MenuSetHandArrangement);
  EXPECT_EQ(g.HandArrangement, 2179);
  EXPECT_FALSE(g.FormArrangeHands.Loaded);
}

TEST_F(Dialogs, WhoShouldBeSeenTurnsTheOtherHandsUpWithAll) {
  WhenOpen([](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), "Who Should be Seen");
    const auto buttons = d->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 10);
    EXPECT_FALSE(buttons[1]->isVisible()) << "South's Invisible, the user's own hand";
    buttons[8]->click();  // All: Visible
    EXPECT_TRUE(buttons[4]->isChecked()) << "North Visible";
    d->close();
  });
  Click(g.MDIDRAQ.MenuShowCards);
  EXPECT_EQ(g.HandFaceUp, (Arr<bool, 1, 4>{{{true, true, true, true}}}));
}

TEST_F(Dialogs, MajorsStoresTheColumnsAtTheClose) {
  WhenOpen([this](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), "Majors");
    const auto boxes = d->findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), 4);
    boxes[1]->click();  // North South: 5 Card Majors
    EXPECT_FALSE(boxes[0]->isChecked());
    EXPECT_TRUE(g.FourCardMajors[1]);
    d->close();
  });
  Click(g.MDIDRAQ.MenuMajors);
  EXPECT_FALSE(g.FourCardMajors[1]);
}

TEST_F(Dialogs, SpeedBarsWriteThePausesAndTheirTextBoxes) {
  WhenOpen([this](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), "SetSpeed");
    const auto bars = d->findChildren<QScrollBar*>();
    const auto texts = d->findChildren<QLineEdit*>();
    ASSERT_EQ(bars.size(), 4);
    EXPECT_EQ(texts[3]->text(), " 50");
    bars[0]->setValue(999);
    EXPECT_EQ(g.PauseAfterBid, 999);
    EXPECT_EQ(texts[0]->text(), " 999");
    bars[1]->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(g.PauseAfterAllBids, 25);
    d->close();
  });
  Click(g.MDIDRAQ.MenuSetSpeed);
  EXPECT_EQ(g.PauseAfterBid, 999);
}

TEST_F(Dialogs, AggressivenessColumnsSetTheirSeats) {
  WhenOpen([](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), "Player Bidding Aggressiveness");
    const auto buttons = d->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 20);
    EXPECT_TRUE(buttons[2]->isChecked()) << "South Normal";
    buttons[5 + 4]->click();  // West Reckless
    d->close();
  });
  Click(g.MDIDRAQ.MenuSetAggressiveness);
  EXPECT_EQ(g.BidAggressiveness, (Arr<int, 1, 4>{{{2, 4, 2, 2}}}));
}

TEST_F(Dialogs, SelectFileListsTheDealFilesAndTheCloseBoxChoosesNothing) {
  std::ofstream(folder.path() / "Rubber.CBF") << "x";
  std::ofstream(folder.path() / "other.cbf") << "x";
  QStringList listed;
  WhenOpen([&](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), "Select File");
    QListWidget* list = d->findChild<QListWidget*>();
    for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
    d->close();
  });
  Click(g.MDIDRAQ.MenuLoadCBF);
  EXPECT_EQ(listed, (QStringList{"other.cbf", "Rubber.CBF"}));
  EXPECT_TRUE(platform.asked.empty()) << "closing the chooser gives up without a word";
  EXPECT_FALSE(g.MDIDRAQ.MenuLoadCBF.Checked);
}

TEST_F(Dialogs, SelectFileChoosesTheFileClickedOrTheOneTheArrowsReachWithEnter) {
  std::ofstream(folder.path() / "a.cbf") << "x";
  std::ofstream(folder.path() / "b.cbf") << "x";
  std::ofstream(folder.path() / "c.cbf") << "x";
  struct Case {
    const char* how;
    std::vector<Qt::Key> keys;  // none: a click on the second line
    std::string chosen;
  };
  const Case cases[] = {
      {"a click", {}, "b.cbf"},
      {"the arrows and Enter",
       {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Down, Qt::Key_Return},
       "c.cbf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    bool stillOpen = false;
    WhenOpen([&](QWidget* d) {
      QListWidget* list = d->findChild<QListWidget*>();
      // The window system activates the dialog a moment after it shows.
      // (If it never does, the next check says so.)
      (void)QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }, 2000);
      EXPECT_EQ(QApplication::focusWidget(), list) << "the arrows act on the list at once";
      if (c.keys.empty())
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(1)).center());
      // The views follow their models between a person's keys, as at each
      // pass of the dialog's wait.
      for (Qt::Key key : c.keys) {
        QTest::keyClick(list, key);
        platform.SyncViews();
      }
      stillOpen = g.FormSelectFile.Loaded;
      if (stillOpen) d->close();
    });
    EXPECT_EQ(ShowSelectFile(g, "CBF"), c.chosen);
    EXPECT_FALSE(stillOpen) << "choosing closes the dialog";
  }
}

TEST_F(Dialogs, WhichHandTakesTheArrowsAndEnter) {
  WhenOpen([&](QWidget* d) {
    QListWidget* list = d->findChild<QListWidget*>();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);  // the first line
    platform.SyncViews();
    QTest::keyClick(list, Qt::Key_Down);
    platform.SyncViews();
    EXPECT_EQ(g.FormChooseHand.FCHWhichHand, "     N5");
    QTest::keyClick(list, Qt::Key_Return);
    if (g.FormChooseHand.Loaded) d->close();
  });
  EXPECT_EQ(ShowChooseHand(g, {"     S9", "     N5", "     S9"}), 1);
}

TEST_F(Dialogs, WhichHandChoosesTheDealDoubleClicked) {
  int chosen = -2;
  WhenOpen([&](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), "Which hand ?");
    QListWidget* list = d->findChild<QListWidget*>();
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(1)->text(), "     N5");
    emit list->itemDoubleClicked(list->item(2));
  });
  chosen = ShowChooseHand(g, {"     S9", "     N5", "     S9"});
  EXPECT_EQ(chosen, 2);
}

TEST_F(Dialogs, PickCardsPlacesCardsByClickAndFillsOutTheRest) {
  WhenOpen([this](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), "PickCards");
    QPushButton* play = Named<QPushButton>(d, "Play");
    EXPECT_FALSE(play->isEnabled());
    // The ace of spades, clicked, goes to South (the Here hand).
    QLabel* ace = nullptr;
    for (QLabel* label : d->findChildren<QLabel*>())
      if (label->geometry() == QRect(Px(g.FormPickCards.ImageCard[52].Left),
                                     Px(g.FormPickCards.ImageCard[52].Top),
                                     Px(g.FormPickCards.ImageCard[52].Width),
                                     Px(g.FormPickCards.ImageCard[52].Height)))
        ace = label;
    ASSERT_NE(ace, nullptr);
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, ace->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, ace->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ace, &press);
    QApplication::sendEvent(ace, &release);
    EXPECT_EQ(g.Table.CardOwner[52], 1);
    EXPECT_EQ(ace->y(), Px(g.FormPickCards.ImageCard[52].Top));
    Named<QPushButton>(d, "Fillout")->click();
    EXPECT_TRUE(play->isEnabled());
    Named<QPushButton>(d, "Cancel")->click();
  });
  g.MDIDRAQ.WindowState = 0;
  Click(g.MDIDRAQ.MenuPickCards);
  EXPECT_FALSE(g.FormPickCards.Loaded);
  EXPECT_EQ(g.MDIDRAQ.WindowState, 0);
  int placed = 0;
  for (int c = 1; c <= 52; ++c) placed += g.Table.CardOwner[c] != 0;
  EXPECT_EQ(placed, 52) << "a whole deal stays after Cancel";
}

TEST_F(Dialogs, EachHasAFixedBorderAndItsWholeCaptionWithoutMinimiseOrMaximise) {
  // The dialogs draw their own caption bar: a window manager would put
  // minimise and maximise buttons on a frame of its own.
  struct Case {
    const char* caption;
    std::function<void()> open;
    const DialogModel* model;
    bool closeBox;
  };
  const std::vector<Case> cases = {
      {"Hand Arrangement", [this] { Click(g.MDIDRAQ.MenuSetHandArrangement); },
       &g.FormArrangeHands, true},
      {"Who Should be Seen", [this] { Click(g.MDIDRAQ.MenuShowCards); }, &g.FormWhosVisible, true},
      {"Majors", [this] { Click(g.MDIDRAQ.MenuMajors); }, &g.FormMajors, true},
      {"SetSpeed", [this] { Click(g.MDIDRAQ.MenuSetSpeed); }, &g.FormSetSpeed, true},
      {"Player Bidding Aggressiveness", [this] { Click(g.MDIDRAQ.MenuSetAggressiveness); },
       &g.FormPlayerAggressiveness, true},
      {"Select File", [this] { ShowSelectFile(g, "CBF"); }, &g.FormSelectFile, true},
      {"Which hand ?", [this] { ShowChooseHand(g, {"     S9", "     N5"}); }, &g.FormChooseHand,
       true},
      {"PickCards", [this] { Click(g.MDIDRAQ.MenuPickCards); }, &g.FormPickCards, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    bool opened = false, closedByItsBox = false;
    WhenOpen([&](QWidget* d) {
      opened = true;
      DialogTitleBar* bar = ExpectDialogFrame(d, c.caption, c.closeBox);
      EXPECT_EQ(bar, static_cast<DialogView*>(d)->titleBar());
      EXPECT_EQ(d->minimumSize(), d->maximumSize()) << "a fixed size";
      if (c.closeBox) {
        ClickCloseBox(d, bar);
        closedByItsBox = !c.model->Loaded;
      } else {
        Named<QPushButton>(d, "Cancel")->click();
      }
    });
    c.open();
    EXPECT_TRUE(opened);
    EXPECT_EQ(closedByItsBox, c.closeBox);
  }
}

// The message boxes (the help texts and About among them), the input box
// and the colour chooser, as the real platform shows them: each in the
// dialogs' frame with the close box alone, which answers as Cancel does (or
// as the last button, in a box without Cancel).
TEST(PlatformBoxes, EachHasTheDialogsFrameWithTheCloseBoxAlone) {
  App();
  TempFolder folder;
  std::ofstream(folder.path() / "draq.ini", std::ios::binary) << kQuietSettings;
  CardPainter painter;
  painter.Load();
  FolderQtPlatform platform(painter, folder.str());
  Program g(platform);
  MainWindowView window(g, platform, painter);
  MainWindowLoad(g);
  platform.SyncViews();

  struct Case {
    const char* what;
    QString caption;
    std::function<std::string()> open;  // what the box answered
    std::string answer;
  };
  const auto message = [&](MsgButtons buttons) {
    return [&platform, buttons] {
      switch (platform.MessageBox("Do you have a 14'' monitor?", buttons, MsgIcon::None,
                                  kAppTitle, 2)) {
        case MsgAnswer::Yes: return std::string("Yes");
        case MsgAnswer::No: return std::string("No");
        case MsgAnswer::Cancel: return std::string("Cancel");
        default: return std::string("OK");
      }
    };
  };
  const std::vector<Case> cases = {
      {"a question", kAppTitle, message(MsgButtons::YesNo), "No"},
      {"a question with Cancel", kAppTitle, message(MsgButtons::YesNoCancel), "Cancel"},
      {"About",
       kAppTitle,
       [&] {
         window.ActionOf(g.MDIDRAQ.MenuAbout)->trigger();
         return std::string();
       },
       ""},
      {"a help text, without a caption",
       "",
       [&] {
         window.ActionOf(g.MDIDRAQ.MenuMouse)->trigger();
         return std::string();
       },
       ""},
      {"the input box", kAppTitle,
       [&] { return platform.InputBox("What direction do you want to play?", kAppTitle, "South"); },
       ""},
      {"the colour chooser", "Select Color",
       [&] {
         long rgb = 255;
         return std::string(platform.ChooseColor(rgb) ? "chosen" : "cancelled");
       },
       "cancelled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool opened = false;
    WhenOpen([&](QWidget* d) {
      opened = true;
      ClickCloseBox(d, ExpectDialogFrame(d, c.caption, true));
    });
    EXPECT_EQ(c.open(), c.answer);
    EXPECT_TRUE(opened);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "closed by its close box";
  }
}

// Every item of every menu, clicked once through the Qt menus: each handler
// runs, the dialogs open and close, and every mark shows the model's.
TEST_F(Dialogs, EveryMenuItemActsThroughTheQtMenus) {
  QStringList opened;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    // Tutorial starts the walk-through: it is cancelled at its first step.
    if (g.WalkThroughRunning && window.showOffView()->isVisible()) {
      opened << QString::fromStdString(g.FormShowOff.Caption);
      window.showOffView()->cancelButton()->click();
      return;
    }
    QWidget* d = QApplication::activeModalWidget();
    if (!d || !d->isVisible()) return;
    opened << d->windowTitle();
    if (QPushButton* cancel = Named<QPushButton>(d, "Cancel"))
      cancel->click();
    else
      d->close();
  });
  closer.start(5);

  std::vector<MenuItem*> leaves;
  std::function<void(MenuItem&)> walk = [&](MenuItem& item) {
    for (MenuItem* child : item.Items) {
      if (child->Separator) continue;
      if (child->Items.empty())
        leaves.push_back(child);
      else
        walk(*child);
    }
  };
  for (MenuItem* top : g.MDIDRAQ.MenuBar) walk(*top);
  ASSERT_GE(leaves.size(), 55u);

  int clicked = 0;
  for (MenuItem* item : leaves) {
    if (item == &g.MDIDRAQ.MenuDeal) continue;  // last: it plays a hand
    window.ActionOf(*item)->trigger();
    ++clicked;
    platform.SyncViews();
    for (MenuItem* other : leaves)
      EXPECT_EQ(window.ActionOf(*other)->isChecked(), other->Checked)
          << other->Name << " after " << item->Name;
  }
  // Small Monitor, clicked after Show Reasons put the reasons window up,
  // closes the records and takes their marks off; the option stays.
  EXPECT_TRUE(g.WhyWindowLoaded && g.MDIDRAQ.MenuSmallMonitor.Checked);
  EXPECT_TRUE(!g.MDIDRAQ.MenuBidsUp.Checked && g.Options.BidsMadeUp);
  EXPECT_TRUE(g.MDIDRAQ.MenuShowPoints.Checked && g.Options.ShowPoints);
  EXPECT_TRUE(g.MDIDRAQ.MenuThrowThem.Checked) << "the last of the group clicked";
  EXPECT_EQ(g.Options.OneLevelBids, 1);
  EXPECT_EQ(opened, (QStringList{"PickCards", "Hand Arrangement", "SetSpeed",
                                 "Who Should be Seen", "Select File",
                                 "Player Bidding Aggressiveness", "Majors", "Let's begin"}));

  // Deal plays a hand inside the click; closing the program unwinds it.
  QTimer::singleShot(50, [this] { g.Quitting = true; });
  window.ActionOf(g.MDIDRAQ.MenuDeal)->trigger();
  EXPECT_NE(g.Table.HandNumber, 0);
  EXPECT_EQ(clicked + 1, static_cast<int>(leaves.size()));
}
