/*
 * Composes the reasons for a play from the completed tricks and from sentences already stored in
 * the game. BuildWhatAll drives it: stored follow reasons mark a turn that follows to a trick, and
 * their absence marks a lead. It checks that the chosen card agrees, fills the plan and play
 * texts, clears what has been used and refreshes the window last. DefenseReasons recounts the
 * tricks at each call, while DeclarerPlanReasons mostly strings stored texts together, so it must
 * run before they are cleared.
 */
#include "tablewin/play_reasons.h"

#include <array>
#include <string_view>

#include "core/errors.h"
#include "tablewin/table_game.h"
#include "core/queries.h"
#include "rules/texts.h"
#include "rules/types.h"
#include "tablewin/table_windows.h"

namespace {
const char kSeatLetters[] = " SWNE";

// The text and a line break.
void Line(std::string& text, std::string_view s) {
  text += s;
  text += kCrLf;
}

// The text followed by an empty line: one more line break after a text
// that ends with its own (the plan's sentence on the rounds of trumps always
// does), a line break and one more after a text that does not.
void LineAndEmpty(std::string& text, std::string_view s) {
  text += s;
  if (!s.ends_with(kCrLf)) text += kCrLf;
  text += kCrLf;
}

// How often a suit was led or discarded, seven characters.
const char* TimesWord(int n) {
  switch (n) {
    case 0: return " Not.  ";
    case 1: return " Once. ";
    case 2: return " Twice.";
    default: return " Lots. ";
  }
}

// What the completed tricks show: the suits led and discarded, who has
// shown out of which suit and what each seat played instead.
struct TrickCounts {
  // Index 0 is unused in these tables. showOuts rises at every failure to follow, so one seat can
  // add to it several times; sluffed includes ruffs.
  std::array<int, 5> led{}, sluffed{}, showOuts{};
  std::array<std::array<bool, 5>, 5> shownOut{};  // [suit led][seat]
  std::array<std::array<int, 5>, 5> offSuit{};    // [suit played][seat]
  // Discards without ruffs, unlike offSuit and sluffed.
  std::array<int, 5> seatDiscards{};
};

TrickCounts CountTricks(const TableGame& g) {
  TrickCounts c;
  const PlayRecord& p = g.Play;
  // Only completed tricks count, and the cap keeps the index within a deal's thirteen tricks.
  for (int trick = 1; trick <= p.TricksPlayed && trick <= 13; ++trick) {
    const int leader = p.TrickLeaderSeat[trick];
    if (leader < 1 || leader > 4) continue;
    const int suitLed = SuitOf(p.PlayedCards[trick][leader]);
    // Without a leader's card there is no suit to compare the others with, so the trick is passed
    // over.
    if (suitLed == 0) continue;
    ++c.led[suitLed];
    // Goes round from the leader's left and stops on returning to the leader, who can't show out
    // of the suit led.
    for (int seat = NextSeat(leader); seat != leader; seat = NextSeat(seat)) {
      const int played = SuitOf(p.PlayedCards[trick][seat]);
      if (played == 0 || played == suitLed) continue;
      // If West (2) plays a spade (4) on a diamond lead (2), this sets shownOut[2][2] and raises
      // showOuts[2], offSuit[4][2] and sluffed[4]. seatDiscards[2] rises too, unless spades are
      // trumps.
      c.shownOut[suitLed][seat] = true;
      ++c.showOuts[suitLed];
      ++c.offSuit[played][seat];
      ++c.sluffed[played];
      if (played != p.Trump) ++c.seatDiscards[seat];
    }
  }
  return c;
}

// A committed round-plan wish as the lead-situation table names it.
std::string Who(const TableGame& g, int wish, bool defendersToo) {
  // Zero means no wish and is ruled out first, or it would match a declarer or dummy seat that is
  // still 0. Each result is five characters wide, so the columns line up.
  if (wish != 0 && wish == g.Play.Declarer) return "Decl ";
  if (wish != 0 && wish == g.Play.Dummy) return "Dumb ";
  if (defendersToo && wish == 5) return "Them ";
  return "     ";
}

// " We have 3 entries to the Declarer." and its ruff sentence and counts,
// added to the text.
void EntryBlock(std::string& text, const EntryTallyRecord& tally, const char* hand) {
  text += "We have";
  text += Num(tally.Totals.Entries);
  text += hand;
  if (tally.Totals.RuffEntries != 0) {
    text += Num(tally.Totals.RuffEntries);
    text += " of them are ruff entries.";
  }
  text += kCrLf;
  Line(text, " C D H S");
  // The row is left without a line break; the caller adds it before whatever comes next. A suit
  // with no entries takes two blanks to hold its column.
  for (int suit = 1; suit <= 4; ++suit) {
    const EntryCountRecord& e = tally.Suit[suit];
    if (e.Entries == 0 && e.RuffEntries == 0)
      text += "  ";
    else
      text += Num(e.Entries + e.RuffEntries);
  }
}
}  // namespace

std::string DefenseReasons(const TableGame& g) {
  const PlayRecord& p = g.Play;
  const TrickCounts c = CountTricks(g);
  const int toAct = g.Table.SeatToAct;
  const bool declaring = OnDeclaringSide(g, toAct);
  std::string text;

  Line(text, "  Lead   Sluffed");
  // The trump row has no second word, because its sluffed count would hold ruffs and not discards.
  for (int suit = 1; suit <= 4; ++suit)
    Line(text, SuitLetter(suit) + TimesWord(c.led[suit]) +
                   (suit == p.Trump ? "" : TimesWord(c.sluffed[suit])));
  // Meant for a defender about to lead, and only once a trick has been completed.
  if (!declaring && p.TricksPlayed >= 1 && toAct == g.TrickLeader)
    Line(text, StrainName(p.LastDefenceLeadSuit) + "was the last defensive suit lead.");

  text += kCrLf;
  Line(text, "Who Shown Out ");
  for (int suit = 1; suit <= 4; ++suit) {
    if (c.showOuts[suit] == 0) continue;
    std::string row = SuitLetter(suit) + "  ";
    for (int seat = 1; seat <= 4; ++seat)
      row += c.shownOut[suit][seat] ? std::string{kSeatLetters[seat], ' '} : "  ";
    Line(text, row);
  }

  text += kCrLf;
  Line(text, std::string("Sluffed ") + (declaring ? "by" : "or trumped"));
  for (int seat = 1; seat <= 4; ++seat) {
    // The declaring side sees just the seats that discarded, without trumps. A defender gets a row
    // for every seat with ruffs included, which is why the heading differs.
    if (declaring && c.seatDiscards[seat] == 0) continue;
    std::string row{kSeatLetters[seat], ' ', ' '};
    for (int suit = 1; suit <= 4; ++suit) {
      if (declaring && suit == p.Trump) continue;
      // A single digit keeps a filled cell as wide as the blank one.
      const int n = c.offSuit[suit][seat];
      row += n > 0 ? SuitLetter(suit) + std::to_string(n % 10) + " " : "   ";
    }
    Line(text, row);
  }

  if (declaring) {
    text += kCrLf;
    Line(text, "Who should do what ");
    Line(text, "Suit Lead Take !lead");
    for (int suit = 1; suit <= 4; ++suit) {
      // The tables are indexed by the round to come: a suit led twice so far is looked up at 3.
      // After thirteen leads that would be 14, hence the test below.
      const int round = c.led[suit] + 1;
      std::string row = SuitLetter(suit) + " " + g.FirstLeadScore[suit] + " ";
      if (round <= 13) {
        row += Who(g, g.CommittedWhoShouldLead[round][suit], true);
        row += Who(g, g.CommittedWhoShouldTake[round][suit], true);
        // The last column never names the defenders; a wish of 5 is left blank here.
        row += Who(g, g.CommittedWhoShouldNotLead[round][suit], false);
      }
      Line(text, row);
    }
    text += kCrLf;
    // BuildWhatAll has already stopped the hand if this is zero, so on its path there is a card to
    // name.
    const int lead = g.Offensivelead;
    Line(text, "This brings us to the belief that the best lead is the " + RankWord(RankOf(lead)) +
                   " of " + SuitWord(SuitOf(lead)) + "s.");
    text += kCrLf;
  }
  return text;
}

std::string DeclarerPlanReasons(const TableGame& g) {
  const bool noTrump = g.Play.Trump == suit::NoTrump;
  std::string text;
  text.reserve(4096);  // built at every turn the declaring side follows
  if (!g.MasterHandReasons.empty()) LineAndEmpty(text, g.MasterHandReasons);

  Line(text, std::string("We have ") + (noTrump ? "these winners " : "these losers "));
  text += kCrLf;
  Line(text, " C D H S");
  // At no trump the plan counts winners, and in a suit contract losers, to match the heading
  // above.
  for (int suit = 1; suit <= 4; ++suit) text += Num(noTrump ? g.SuitWinners[suit] : g.SuitLosers[suit]);
  text += kCrLf;
  text += kCrLf;

  if (g.DeclarerEntries.Totals.Entries != 0) {
    text += kCrLf;
    EntryBlock(text, g.DeclarerEntries, " entries to the Declarer.");
  }
  if (g.DummyEntries.Totals.Entries != 0) {
    // Ends the row left open by the declarer's block, if there was one.
    text += kCrLf;
    EntryBlock(text, g.DummyEntries, " entries to the Dummy. ");
    text += kCrLf;
  }
  text += kCrLf;
  text += kCrLf;

  // Optional parts, in the order they are shown; an empty one leaves no gap.
  for (const std::string* plan : {&g.RuffReasons, &g.LongSuitReasons, &g.ExtraPlanReasons,
                                  &g.TrumpFinesseReasons, &g.ControlReasons, &g.TrumpEntryReasons})
    if (!plan->empty()) LineAndEmpty(text, *plan);
  if (!g.TrumpRoundsReasons.empty()) Line(text, g.TrumpRoundsReasons);

  LineAndEmpty(text, g.GamePlanReasons);
  for (int suit = 1; suit <= 4; ++suit) {
    // A committed plan for the suit replaces the general reasons rather than adding to them.
    const std::string& committed = g.CommittedSuitPlanReasons[suit];
    Line(text, committed.empty() ? g.SuitReasons[suit] : committed);
    Line(text, g.FirstLeadScoreReasons[suit]);
    Line(text, g.FirstLeadScoreMarks[suit]);
  }
  text += kCrLf;

  // The choice of suit and card to lead is explained only when the seat to act leads the trick.
  if (g.Table.SeatToAct == g.TrickLeader) {
    LineAndEmpty(text, g.FirstLeadSuitReasons);
    Line(text, g.FirstLeadCardReasons);
  }
  text += kCrLf;
  return text;
}

void BuildWhatAll(TableGame& g) {
  // After an abort the texts from the last good turn stay as they are; the failed checks below
  // return early for the same effect.
  if (g.HandAborted) return;
  g.BidMeanings.clear();
  // Following needs a card in OffensivePlay and none in Offensivelead, and leading needs the
  // reverse. FollowReasons is not cleared here, so if it still holds text at a lead, this branch
  // is taken and its checks abort the hand.
  if (!g.FollowReasons.empty()) {
    if (g.OffensivePlay == 0) {
      AbortHand(g, "BuildWhatAll OffensivePlay = 0");
      return;
    }
    if (g.Offensivelead != 0) {
      AbortHand(g, "BuildWhatAll Offensivelead != 0");
      return;
    }
    g.PlanReasonsText = DeclarerPlanReasons(g);
    g.PlayReasonsText = g.FollowReasons + g.SluffReasons;
    // Cleared once copied, so that a discard's reasons don't reappear on a later turn.
    g.SluffReasons.clear();
  } else {
    if (g.OffensivePlay != 0) {
      AbortHand(g, "BuildWhatAll OffensivePlay != 0");
      return;
    }
    if (g.Offensivelead == 0) {
      AbortHand(g, "BuildWhatAll Offensivelead = 0");
      return;
    }
    const int human = g.Table.HumanSeat;
    // The test for 0 comes first so that no profile is read when there is no human seat. Unless
    // the human is on the declaring side, both texts keep their earlier content.
    if (human != 0 && g.SeatProfiles[human].DeclaringSide) {
      g.PlayReasonsText = DefenseReasons(g);
      g.PlanReasonsText = DeclarerPlanReasons(g);
    }
  }
  if (!g.SuitReason.empty()) g.platform().MessageBox(g.SuitReason, MsgButtons::OK);
  // Must come after the plan text, which quotes these reasons on a lead.
  g.FirstLeadSuitReasons.clear();
  if (g.Options.ReasonsShown && g.WhyWindowLoaded) g.FormWhy.RefreshForm(g);
}
