
/*
 * Builds the menu bar as a tree of pointers to the model's own items, then ties the check marks to
 * the settings. The constructor names every item, links the items into menus and fills the bar;
 * the marks keep their own state at that stage. ShowOptions is a later, separate step that makes
 * the marks read and write the given records directly, so both records must outlive the use of the
 * marks. ClickMenu passes a click on to whatever handler has been attached to the item.
 */
#include "tablewin/main_window_model.h"

#include <utility>

namespace {
// Sets just the two texts; the item stays enabled and visible, with no handler and an unbound
// mark, as its defaults have it.
void Define(MenuItem& item, const char* name, const char* caption) {
  item.Name = name;
  item.Caption = caption;
}
}  // namespace

void MDIDRAQModel::ShowOptions(OptionsRecord& o, ReplayRecord& replay) {
  // Options whose mark is simply one bool. A new option of that kind needs just a row here; one
  // that depends on other fields needs its own pair of functions, as below.
  const std::pair<MenuItem*, bool*> plain[] = {
      {&MenuBidsUp, &o.BidsMadeShown},
      {&MenuCardsPlayedUp, &o.CardsPlayedShown},
      {&MenuScoreUp, &o.ScorePadShown},
      {&MenuWhy, &o.ReasonsShown},
      {&MenuSmallMonitor, &o.SmallMonitor},
      {&MenuFaces, &o.Faces},
      {&MenuBestHands, &o.BestHands},
      {&MenuWorstHands, &o.WorstHands},
      {&MenuSameDealer, &o.SameDealer},
      {&MenuSameHand, &o.SameHand},
      {&MenuChooseDealer, &o.ChooseDealer},
      {&MenuShowCompBid, &o.ShowComputerBid},
      {&MenuShowPoints, &o.ShowPoints},
      {&MenuShowQuickTricks, &o.ShowQuickTricks},
      {&MenuShowComputerPlay, &o.ShowComputerPlay},
      {&MenuAutoplayLastCards, &o.PlayLastCards},
      {&MenuBeforeFirstPlay, &o.PickUpBeforeFirstPlay},
      {&MenuReviewButton, &o.ReviewUntilPlayed},
      {&MenuNewOffense, &o.NewOffense},
      {&MenuDontScoreHand, &o.DontScoreHand},
      {&MenuTurnOffErrors, &o.TurnOffErrors},
  };
  // Binds to the field in the record, not to this local table, so the marks stay valid after the
  // table is gone.
  for (const auto& [item, field] : plain) item->Checked.Bind(*field);
  MenuLoadCBF.Checked.Bind(replay.FileLoaded);

  // Reading and writing differ here: setting the mark stores the plain field, but the mark shows
  // what PickUpAfterFirstPlayShown() returns. The two can therefore differ after a write.
  MenuAfterFirstPlay.Checked.Bind([&o] { return o.PickUpAfterFirstPlayShown(); },
                                  [&o](bool on) { o.PickUpAfterFirstPlay = on; });
  // The four items of "1 &Level Bids" show the one choice; checking one makes
  // it the choice, and unchecking the choice falls back to Decide at Time.
  const std::pair<MenuItem*, OneLevelChoice> oneLevel[] = {
      {&MenuDecideatTime, OneLevelChoice::DecideAtTime},
      {&MenuPlayThem, OneLevelChoice::PlayThem},
      {&MenuScoreThem, OneLevelChoice::ScoreThem},
      {&MenuThrowThem, OneLevelChoice::ThrowThemOut},
  };
  for (const auto& [item, choice] : oneLevel) {
    // Each pair of functions keeps its own copy of the choice, since the loop variable is gone by
    // the time a mark is read. The record itself is held by reference.
    item->Checked.Bind([&o, choice = choice] { return o.OneLevel() == choice; },
                       [&o, choice = choice](bool on) {
                         // Checking "Score Them" stores ScoreThem, with no need to uncheck its
                         // three neighbours, whose marks compare against the stored choice.
                         // Unchecking an item that is not the choice changes nothing, and
                         // unchecking "Decide at Time" while it is the choice stores it again, so
                         // one choice is in force throughout.
                         if (on)
                           o.OneLevelBids = static_cast<int>(choice);
                         else if (o.OneLevel() == choice)
                           o.OneLevelBids = static_cast<int>(OneLevelChoice::DecideAtTime);
                       });
  }
}

MDIDRAQModel::MDIDRAQModel() {
  Caption = "Pontivar";
  WindowState = 2;
  Visible = false;  // shown once the start-up has read the settings
  MousePointer = Pointer::NoDrop;
  // Separators live in one vector sized up front, so pointers to them stay valid.
  separators_.resize(5);
  for (auto& s : separators_) s.Separator = true;
  int nextSeparator = 0;
  // Hands out the next unused separator at each call, with no check against the size of the
  // vector. Four menus below take one each; raise the size above before adding calls beyond it.
  auto separator = [&]() { return &separators_[nextSeparator++]; };

// The control name is the member's identifier turned into a string, so renaming a member also
// changes its Name.
#define ITEM(member, caption) Define(member, #member, caption)
  ITEM(MenuFile, "&File");
  ITEM(MenuDeal, "&Deal");
  ITEM(MenuRestartHand, "Restart &Hand");
  ITEM(MenuPickCards, "&Pick Cards ...");
  ITEM(MenuSaveCBF, "&Save CBF");
  ITEM(MenuExit, "E&xit");
  // The order of this list is the order in the menu. It holds addresses of members, which is why
  // the model can't be copied: a copy's menus would point into the old object.
  MenuFile.Items = {&MenuDeal, &MenuRestartHand, &MenuPickCards, &MenuSaveCBF, separator(),
                    &MenuExit};

  ITEM(MenuLayout, "&Layout");
  ITEM(MenuBidsUp, "&Bids Made");
  ITEM(MenuCardsPlayedUp, "&Cards Played");
  ITEM(MenuScoreUp, "&Score");
  ITEM(MenuWhy, "Show &Reasons");
  ITEM(MenuSetHandArrangement, "Hand &Arrangement ...");
  ITEM(MenuSetSpeed, "S&peed ...");
  ITEM(MenuSetBackgroundColor, "Back&ground Color ...");
  ITEM(MenuShowCards, "Show &Hands");
  ITEM(MenuSmallMonitor, "Small &Monitor");
  ITEM(MenuChoosePosition, "Choose &Position");
  ITEM(MenuFaces, "&Faces");
  MenuLayout.Items = {&MenuBidsUp,         &MenuCardsPlayedUp,     &MenuScoreUp,
                      &MenuWhy,            &MenuSetHandArrangement, &MenuSetSpeed,
                      &MenuSetBackgroundColor, &MenuShowCards,     &MenuSmallMonitor,
                      &MenuChoosePosition, &MenuFaces};

  ITEM(DealOptions, "&Deal Options");
  ITEM(MenuHandNumber, "HandNumber");
  ITEM(MenuBestHands, "&Best Hands");
  ITEM(MenuWorstHands, "&Worst Hands");
  ITEM(MenuSameDealer, "Same &Dealer");
  ITEM(MenuSameHand, "Same &Hand");
  ITEM(MenuChooseDealer, "&Choose Dealer");
  ITEM(MenuLoadCBF, "&Load CBF");
  DealOptions.Items = {&MenuHandNumber, &MenuBestHands,    &MenuWorstHands, &MenuSameDealer,
                       &MenuSameHand,   &MenuChooseDealer, &MenuLoadCBF};

  ITEM(MenuBidOptions, "&Bid Options");
  ITEM(MenuShowCompBid, "Show &Computer Bid");
  ITEM(MenuShowBids, "Show &Bids Made");
  ITEM(MenuSetAggressiveness, "A&ggressiveness ...");
  ITEM(MenuMajors, "&Majors ...");
  ITEM(MenuShowPoints, "Show P&oints");
  ITEM(MenuShowQuickTricks, "Show &QT");
  ITEM(Menu1LevelBids, "1 &Level Bids");
  ITEM(MenuDecideatTime, "Decide at Time");
  ITEM(MenuPlayThem, "Play Them");
  ITEM(MenuScoreThem, "Score Them");
  ITEM(MenuThrowThem, "Throw Them Out");
  // A submenu is an ordinary item with Items of its own; Menu1LevelBids is in turn listed in its
  // parent menu.
  Menu1LevelBids.Items = {&MenuDecideatTime, &MenuPlayThem, &MenuScoreThem, &MenuThrowThem};
  MenuBidOptions.Items = {&MenuShowCompBid, &MenuShowBids,   separator(),
                          &MenuSetAggressiveness, &MenuMajors, &MenuShowPoints,
                          &MenuShowQuickTricks,   &Menu1LevelBids};

  ITEM(MenuPlayOptions, "&Play Options");
  ITEM(MenuShowComputerPlay, "Show &Computer Play");
  ITEM(MenuShowCardsPlayed, "Cards &Played");
  ITEM(MenuAutoplayLastCards, "Play &Last Cards");
  ITEM(MenuPickUpTricks, "Pick Up &Tricks");
  ITEM(MenuAfterFirstPlay, "&After First Play");
  ITEM(MenuBeforeFirstPlay, "&Before First Play");
  ITEM(MenuReviewButton, "&Review Until I Have Played");
  ITEM(MenuNewOffense, "&New Offense");
  // These two marks are independent options, unlike the one-level bids, where one choice excludes
  // the others.
  MenuPickUpTricks.Items = {&MenuAfterFirstPlay, &MenuBeforeFirstPlay};
  MenuPlayOptions.Items = {&MenuShowComputerPlay,  &MenuShowCardsPlayed, separator(),
                           &MenuAutoplayLastCards, &MenuPickUpTricks,    &MenuReviewButton,
                           &MenuNewOffense};

  ITEM(MenuScoreOptions, "&Score Options");
  // The doubled backslash is a C++ escape; the caption holds a single one.
  ITEM(MenuShowWonLostRubbers, "RubbersWon\\Lost");
  ITEM(MenuShowScore, "Show &Score");
  ITEM(MenuDontScoreHand, "&Dont Score Hand");
  ITEM(MenuClearScores, "&Clear Scores");
  ITEM(MenuClearScorePad, "Clear Score Pad");
  ITEM(MenuClearRubberScores, "Clear Rubber Scores");
  ITEM(MenuClearAllScores, "Clear All Scores");
  MenuClearScores.Items = {&MenuClearScorePad, &MenuClearRubberScores, &MenuClearAllScores};
  MenuScoreOptions.Items = {&MenuShowWonLostRubbers, &MenuShowScore, separator(),
                            &MenuDontScoreHand, &MenuClearScores};

  ITEM(MenuHelp, "&Help");
  ITEM(MenuTutor, "&Tutorial");
  ITEM(MenuMouse, "&Mouse");
  ITEM(MenuAboutBridge, "About &Bridge");
  ITEM(MenuHelpConventions, "Conventions");
  ITEM(MenuHelpDefense, "Defense");
  ITEM(MenuHelpOffense, "Old Offense");
  ITEM(NewOffensivePlay, "Offensive Play");
  ITEM(MenuHelpPoints, "&Points");
  ITEM(MenuHtml, "&HTML Help");
  ITEM(MenuAbout, "&About");
  ITEM(MenuReportProblem, "Report &Problem");
  ITEM(MenuTurnOffErrors, "Turn Off &Warnings");
  MenuAboutBridge.Items = {&MenuHelpConventions, &MenuHelpDefense, &MenuHelpOffense,
                           &NewOffensivePlay, &MenuHelpPoints};
  MenuHelp.Items = {&MenuTutor, &MenuMouse,         &MenuAboutBridge,  &MenuHtml,
                    &MenuAbout, &MenuReportProblem, &MenuTurnOffErrors};
#undef ITEM
  // The mark is still unbound, so this sets its own state. Once ShowOptions has bound it, the
  // record's choice is shown instead and this value no longer counts.
  MenuDecideatTime.Checked = true;  // as designed; the settings set the others

  // Menus are reachable from the bar through this list, so a new top-level menu must be added here
  // as well as defined above.
  MenuBar = {&MenuFile, &MenuLayout, &DealOptions, &MenuBidOptions, &MenuPlayOptions,
             &MenuScoreOptions, &MenuHelp};
}

void MDIDRAQModel::ClickMenu(MenuItem& item) {
  // An empty std::function throws when called, so the handler is tested first. The mark is left
  // alone: a handler that toggles an option has to set it itself.
  if (item.Click && item.Enabled) item.Click();
}
