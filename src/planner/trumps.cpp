// The master hand and the long-suit sentence, the trump finesse, and the
// trump rounds to draw.
#include "rules/texts.h"
#include "core/game.h"
#include "rules/types.h"
#include "planner/local_model.h"
#include "planner/planning.h"

namespace {
// Appends the long suits of one hand to the sentence; gives the count of the
// hand's best long suit (the first with the largest count), 0 with none.
int AddLongSuits(Game& g, int hand, const std::string& first, const std::string& has) {
  int best = 0;
  bool any = false;
  for (int suit = 1; suit <= 4; ++suit) {
    if (g.LongSuitHand[suit] != hand || g.LongSuitWinners[suit] <= 0) continue;
    // The opening names the hand once. Further suits of the same hand are joined to it with "And".
    g.LongSuitReasons += any ? " And " : first;
    any = true;
    g.LongSuitReasons +=
        has + Num(g.LongSuitWinners[suit]) + " longsuit winners in " + StrainName(suit, true);
    if (g.LongSuitWinners[suit] > best) best = g.LongSuitWinners[suit];
  }
  return best;
}

// Trump length decides first, and the plan matters on equal lengths alone. A cross-ruff favours
// the hand with more ruffs, a long-suit plan the hand with the better long suit, and entries
// settle what is left. Ties in ruffs or entries go to declarer.
int ChooseMasterHand(const Game& g, int declarerBest, int dummyBest) {
  const int declarer = g.Play.Declarer, dummy = g.Play.Dummy, trump = g.Play.Trump;
  const PlayPlanRecord& plan = g.PlayPlan;
  const int declarerTrumps = SuitLength(g, declarer, trump);
  const int dummyTrumps = SuitLength(g, dummy, trump);
  // The hand with more trumps is master, whatever the plan.
  if (declarerTrumps != dummyTrumps) return declarerTrumps > dummyTrumps ? declarer : dummy;
  // Starting from the stored master means that equal long suits, or a plan with no rule here, keep
  // the earlier choice instead of switching hands.
  int master = plan.MasterHand;
  if (plan.Plan == game_plan::CrossRuff) {
    master = plan.DeclarerRuffs < plan.DummyRuffs ? dummy : declarer;
  } else if (plan.Plan == game_plan::LongSuit) {
    if (declarerBest == 0)
      master = dummy;
    else if (dummyBest == 0)
      master = declarer;
    else if (declarerBest < dummyBest)
      master = dummy;
    else if (declarerBest > dummyBest)
      master = declarer;
  }
  if (plan.Plan == game_plan::HighCardsAndOut || master == 0)
    master = g.DeclarerEntries.Totals.Entries < g.DummyEntries.Totals.Entries ? dummy : declarer;
  return master;
}
}  // namespace

void FindLongSuits(Game& g) {
  g.LongSuitReasons.clear();
  const int declarerBest = AddLongSuits(g, g.Play.Declarer, "The Declarer ", "has ");
  g.LongSuitReasons += kCrLf;
  const int dummyBest = AddLongSuits(g, g.Play.Dummy, "The Dummy ", " has ");
  // The line break is added whether or not a suit was found, so a text of just that break means
  // neither hand had a long suit.
  if (g.LongSuitReasons == kCrLf) g.LongSuitReasons = "We do not have any longsuits. ";
  g.PlayPlan.MasterHand = ChooseMasterHand(g, declarerBest, dummyBest);
  g.MasterHandReasons = SeatName(g.PlayPlan.MasterHand) + " wants to be the master hand. ";
}

// Gives the rank to lead from the leader's hand, or 0 when there is no finesse. Both hands must
// hold the suit. Despite the name, nothing here requires it to be trumps.
int FindTrumpFinesse(const Game& g, int leader, int suit, int widestGap) {
  const int partner = PartnerOf(leader);
  if (SuitLength(g, leader, suit) == 0 || SuitLength(g, partner, suit) == 0) return 0;
  const int theirs = RankOf(HighOut(g, suit));
  // Our three highest cards and their holders.
  int r[3] = {0, 0, 0}, h[3] = {0, 0, 0};
  int found = 0;
  for (int rank = 13; rank >= 1 && found < 3; --rank) {
    const int holder = g.LocalHolder[rank][suit];
    if (holder == g.Play.Declarer || holder == g.Play.Dummy) {
      r[found] = rank;
      h[found] = holder;
      ++found;
    }
  }
  const auto between = [&](int a, int b) { return DefenceCardsBetween(g, suit, a, b); };
  const int top = HighestHeld(g, leader, suit), low = LowestHeld(g, leader, suit);
  const int partnerTop = HighestHeld(g, partner, suit);
  if (theirs < partnerTop) {
    // Partner holds a card above all of theirs.
    const int gap = between(r[0], r[1]);
    // Without a defender's card between our two highest there is nothing to finesse, and with more
    // than widestGap the chance is refused.
    if (gap < 1 || gap > widestGap) return 0;
    // Example: partner has the 13, leader 11 and 10, they have the 12. Nothing of theirs lies
    // between 11 and 10, so the 11 is led: if the 12 covers it, the 10 can take over. If partner
    // has 13 and 11 and they also hold the 10, a low card is led toward the 11.
    if (between(r[1], r[2]) == 0) return top;
    return h[1] == partner ? low : 0;
  }
  if (theirs < top) return 0;
  // Their best card is the top card: lead low toward partner's card that
  // sits directly under it, below the five level only.
  if (LevelOfCall(g.Auction.Contract) >= 5 || between(theirs, r[0]) != 0) return 0;
  if (h[0] == partner) return low;
  // Our cards with none of theirs between them are worth the same, so it is enough that partner
  // holds one of the run of two or three.
  if (between(r[0], r[1]) == 0) {
    if (h[1] == partner) return low;
    if (between(r[1], r[2]) == 0 && h[2] == partner) return low;
  }
  return 0;
}

namespace {
// AskTrumpRounds; its sentences only when asked for: most callers want
// the rounds alone.
TrumpRoundsAnswer AskRounds(const Game& g, bool withSentences) {
  TrumpRoundsAnswer a;
  const auto say = [&a, withSentences](const char* sentence) {
    if (withSentences) a.Reasons += sentence;
  };
  const int trump = g.Play.Trump;
  if (!IsSuit(trump)) return a;
  const int declarer = g.Play.Declarer, dummy = g.Play.Dummy;
  const PlayPlanRecord& plan = g.PlayPlan;
  const int declarerTrumps = SuitLength(g, declarer, trump);
  const int dummyTrumps = SuitLength(g, dummy, trump);
  const int longer = declarerTrumps > dummyTrumps ? declarerTrumps : dummyTrumps;
  const int shortSide = dummyTrumps < declarerTrumps ? dummy : declarer;
  const int longerDefender = DefenderLength(g, trump, -1);
  const int shorterDefender = DefenderLength(g, trump, 0);
  const bool theirTopTrump = HighestUnplayed(g, trump) == HighOut(g, trump);
  const int ourTopTrumps = OffenseCardsAbove(g, trump, RankOf(HighOut(g, trump)));
  const bool ruffs = plan.DummyRuffs >= 1 || plan.DeclarerRuffs >= 1;
  // A working copy, since the game is read-only here. Clearing it below also switches off the
  // last-ruff check near the end.
  bool trumpGone = g.TrumpGone;
  int r = 0;
  // DrawTrumps in the answer has three states: 1 turns drawing on, -1 turns it off, and 0 leaves
  // the game's setting alone.
  const auto stopDrawing = [&] {
    a.DrawTrumps = -1;
    a.DrawingDone = true;
    r = 0;
  };
  if (withSentences) a.Reasons = "Since " + StrainName(trump) + " is trump, ";
  if (!(plan.Plan == game_plan::CrossRuff && ruffs)) {
    if (plan.Plan == game_plan::LongSuit) {
      say("and we are trying to establish longsuits we want to lead trump until they are out. ");
      const int keeper = plan.KeepTrumpEntryHand;
      // When the hand that must keep a trump entry is down to its last trump, another round would
      // take that entry away.
      if (keeper != 0 && SuitLength(g, keeper, trump) == 1) {
        stopDrawing();
      } else {
        r = longerDefender;
        a.DrawTrumps = 1;
      }
      if (theirTopTrump && r == 2) {
        // They hold the highest and third highest trump and we hold the second, for example 13 and
        // 11 against our 12. If their length also equals our longer one, drawing stops.
        if (NthHighOut(g, trump, 1) == NthHighestUnplayed(g, trump, 2) && longerDefender == longer)
          stopDrawing();
      } else if (r == 1 && g.SpareTricks > 1 && theirTopTrump) {
        stopDrawing();
      }
    } else if (!trumpGone) {
      r = longer;
      // With defenders holding 3 and 2 trumps and our longer hand 5, no spare trick means drawing
      // 3 rounds. With one to spare, 2 rounds are enough and one trump is left out.
      if (shorterDefender < longer) r = g.SpareTricks < 1 ? longerDefender : shorterDefender;
    }
  } else {
    say("and we have ruff tricks, we want to save trump for our ruffs. ");
    const int ruffTotal = plan.DummyRuffs + plan.DeclarerRuffs;
    if (DefenceLength(g, trump) != 0 && ourTopTrumps != ruffTotal) {
      // Trumps beyond those set aside for ruffing can be drawn with. Declarer with 5 trumps and 2
      // ruffs has 3 to spare, dummy with 3 and 2 has 1, so one round is drawn.
      const int declarerSpare = declarerTrumps - plan.DeclarerRuffs;
      const int dummySpare = dummyTrumps - plan.DummyRuffs;
      r = (plan.DummyRuffs == 0 && plan.DeclarerRuffs != 0) || declarerSpare < dummySpare
              ? declarerSpare
              : dummySpare;
    }
    if (g.SpareTricks > 1 && r > 0 && shorterDefender == 0 &&
        DefenceCardsAbove(g, trump, NthHighestOurs(g, trump, 1)) == longerDefender)
      r = 0;
    if (g.SpareTricks >= 2 && SuitLength(g, shortSide, trump) == 1 &&
        EntriesOf(g, shortSide).Totals.RuffEntries == 1) {
      // The short side's single trump is also its one ruffing entry, so it is kept. DrawTrumps
      // stays 0, unlike in stopDrawing.
      a.DrawingDone = true;
      r = 0;
    } else if (r == 0 && longerDefender == 1 && (g.SpareTricks < 3 || g.TotalLosers == 0) &&
               !theirTopTrump) {
      say("We need to relieve them of their last trump. ");
      a.RelieveLastTrump = true;
      trumpGone = false;
      r = 1;
    }
    if (r != 0 && shorterDefender == 0 && DefenceLength(g, trump) == longer &&
        ourTopTrumps == 1) {
      a.DrawingDone = true;
      r = 0;
    }
  }
  // Planned ruffs can exceed the trumps held: one trump with two ruffs gives -1, which counts as
  // no rounds.
  if (r < 0) r = 0;
  // Saving the last ruff in the short side, whatever the plan.
  const int ours = g.OurHand, partner = g.OurPartner;
  if (SuitLength(g, ours, trump) > SuitLength(g, partner, trump) &&
      SuitLength(g, partner, trump) == 1 && trumpGone) {
    for (int suit = 1; suit <= 4; ++suit) {
      if (suit == trump || SuitLength(g, partner, suit) <= 1) continue;
      const int top = HighestHeld(g, partner, suit);
      // Partner's best card lies between their two highest, such as an 11 against 13 and 9.
      if (top < RankOf(HighOut(g, suit)) && top > RankOf(NthHighOut(g, suit, 1))) {
        say("We want to save the last ruff in the short side. ");
        a.SaveLastRuff = true;
      }
    }
  }
  a.Rounds = r;
  return a;
}
}  // namespace

// Leaves the game untouched, so it can be asked for the explanation at any time. SettleTrumpRounds
// is the variant that stores the result.
TrumpRoundsAnswer AskTrumpRounds(const Game& g) { return AskRounds(g, true); }

int SettleTrumpRounds(Game& g, bool withSentences) {
  if (!IsSuit(g.Play.Trump)) return 0;
  const TrumpRoundsAnswer a = AskRounds(g, withSentences);
  // Callers that want the rounds alone leave the stored explanation as it was, instead of blanking
  // it.
  if (withSentences) g.TrumpRoundsReasons = a.Reasons;
  if (a.DrawTrumps != 0) g.DrawTrumps = a.DrawTrumps > 0;
  // These marks are written in one direction: an answer without the mark leaves the game's earlier
  // value standing.
  if (a.DrawingDone) g.TrumpDrawingDone = true;
  if (a.RelieveLastTrump) g.TrumpGone = false;
  if (a.SaveLastRuff) g.PlayPlan.SaveLastRuff = true;
  return a.Rounds;
}
