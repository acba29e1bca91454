// The custom first start: the seat question, the option dialogs and the
// questions in their order, each answer on its line of the settings file.
#include <gtest/gtest.h>

#include "app/arrange_hands_dialog.h"
#include "app/main_window.h"
#include "app/option_dialogs.h"
#include "dialog_fixture.h"
#include "rules/types.h"
#include "settings_fixture.h"

namespace {

const char* const kSeatQuestion =
    "What direction do you want to play? I can not , at this time, guarantee that this will "
    "work with any player other than south.";

// The user of the custom start: North, and a change in every dialog.
void ChangeEveryDialog(Program& g, ModalDialog& d) {
  if (auto* a = dynamic_cast<FormArrangeHandsModel*>(&d)) {
    ClickBox(a->Checksuit[7], [&] { a->Checksuit_Click(g, 7); });  // Red on the Left
    a->Pip_Click(g, 1, 0);                                          // South's pips right
  } else if (auto* s = dynamic_cast<FormSetSpeedModel*>(&d)) {
    s->Scroll[1].Value = 50;
    s->Scroll_Change(g, 1);
  } else if (auto* v = dynamic_cast<FormWhosVisibleModel*>(&d)) {
    EXPECT_FALSE(v->ButtonVisibleNorth[0].Visible) << "North is the user's seat";
    v->Button_Click(g, FormWhosVisibleModel::kAll, 1);
    v->Button_Click(g, 1, 0);  // South face down
  } else if (auto* a = dynamic_cast<FormPlayerAggressivenessModel*>(&d)) {
    a->Aggress_Click(g, 2, 4);  // West reckless
  } else if (auto* m = dynamic_cast<FormMajorsModel*>(&d)) {
    ClickBox(m->CheckEW[1], [&] { m->Check_Click(g, 1, 1); });  // East-West five-card majors
  }
}

}  // namespace

TEST(CustomFirstStart, EachAnswerReachesItsLineOfTheSettingsFile) {
  SettingsGame t;
  ScriptedPlatform& p = t.platform;
  p.answers = {MsgAnswer::No,                  // a 14'' monitor
               MsgAnswer::No,                  // the default settings
               MsgAnswer::Yes,                 // bid suggestions
               MsgAnswer::No,                  // play suggestions
               MsgAnswer::Yes,                 // what was bid
               MsgAnswer::No,                  // what has been played
               MsgAnswer::Yes,                 // the score pad stays up
               MsgAnswer::No,                  // the reasons
               MsgAnswer::No};                 // the walk-through
  p.inputs = {"north"};
  p.onModal = [&t](Game&, ModalDialog& d) { ChangeEveryDialog(t.g, d); };
  MainWindowLoad(t.g);

  std::vector<std::string> asked;
  for (const auto& s : p.shown) asked.push_back(s.text);
  EXPECT_EQ(asked, (std::vector<std::string>{
                       "Do you have a 14'' monitor?",
                       "Would you like to just use the default settings?",
                       kSeatQuestion,
                       "Would you like to see bid suggestions?",
                       "Would you like to see play suggestions?",
                       "Would you like to see what was bid?",
                       "Would you like to see what has been played?",
                       "Would you like the score pad to stay up?",
                       "Would you like to view the reason we suggest what we do?",
                       "Yes, walk me through of the features in this Program.\r\nNo, Not this "
                       "time.  \r\nCancel, do not ask again"}));
  EXPECT_EQ(p.dialogs, (std::vector<std::string>{"Hand Arrangement", "SetSpeed",
                                                  "Who Should be Seen",
                                                  "Player Bidding Aggressiveness", "Majors"}));
  EXPECT_EQ(ReadText(t.ini()),
            ReadText(SourceDir() / "tests/data/settings/custom_first_start.ini"));
  EXPECT_EQ(t.g.Table.HumanSeat, seat::North);
  EXPECT_EQ(t.g.OurSide, 1);
}

TEST(CustomFirstStart, TheSeatQuestionTakesTheFirstLetterAndElseSouth) {
  struct Case {
    const char* answer;
    int seat, ourSide;
  } cases[] = {{"West", 2, 2}, {"e", 4, 2}, {"x", 1, 1}, {"", 1, 1}, {"South", 1, 1}};
  for (const Case& c : cases) {
    SettingsGame t;
    t.platform.answerFor = [](const std::string&, MsgButtons) { return MsgAnswer::No; };
    t.platform.inputs = {c.answer};
    DefaultSettings(t.g);
    EXPECT_EQ(t.g.Table.HumanSeat, c.seat) << c.answer;
    EXPECT_EQ(t.g.OurSide, c.ourSide) << c.answer;
    // Dialogs closed untouched and every No keep the game set.
    std::vector<std::string> lines = GameDefaultLines();
    lines[11] = "0," + std::to_string(c.seat) + ",#FALSE#";
    EXPECT_EQ(ReadText(t.ini()), FileOf(lines)) << c.answer;
  }
}
