// The planning pass of the declarer engine and the counts, choices and
// texts it is made of. Run before every lead from the second trick on (and
// once when dummy goes down); everything the lead choice and the following
// play decide afterwards reads what the pass leaves behind.
#pragma once

#include <string>

struct EntryTallyRecord;
struct Game;

// ---- The pass (planning.cpp); the whole pass, PlanThePlay, is the
// engine's entry (planner/planner.h).
// Reset, the counts of the pass cleared, the model rebuilt.
void InitOffensePlan(Game& g);
// The suit analysis, the counts, the master hand, the plan and the trump rounds.
void MakeOffensePlan(Game& g);
// True when the declarer's beliefs give neither defender a trump (always in
// no trump).
bool TrumpsGoneInBeliefs(const Game& g);
// Tricks the defenders may still win without defeating the contract.
int SpareTricksOf(const Game& g);
// TimesSuitLed := the tricks completed in each suit.
void CountCompletedLeads(Game& g);
// Round 1 of a suit not yet led in a suit contract: the suit-combination
// planner's plan, or the ruff or long-suit plan it hands a side suit over
// to; the reason in SuitReasons[suit] and round 1 committed.
void CheckWhoShouldLeadFirst(Game& g, int suit);

// ---- Winners, ruffs and entries (planning_counts.cpp).
// The entry tally of the hand: dummy's for dummy, declarer's for any other seat.
EntryTallyRecord& EntriesOf(Game& g, int seat);
const EntryTallyRecord& EntriesOf(const Game& g, int seat);
// Ruff tricks the ruffer (the short hand, `ruffLength` cards of the suit)
// can take in the suit when the long hand can lead it `limit` times.
int RuffTricksInSuit(const Game& g, int suit, int limit, int ruffLength, int ruffer);
// The ruff sentence (suit contracts).
void CountRuffs(Game& g);
void ClearEntryTallies(Game& g);
// The entries into declarer's and dummy's hands, by high cards and by ruffs.
void CountEntriesAndRuffs(Game& g);
// Whether the long hand of a long suit holds on to its last trump as an entry.
void KeepLastTrumpEntry(Game& g);
// Suit contract: the rounds of each suit the master hand loses.
void CountWinners(Game& g);
// No trump: the tricks the declaring side wins in each suit.
void CountNoTrumpWinners(Game& g);

// ---- Long suits, trump finesse and trump rounds (trumps.cpp).
// The long-suit sentence and the master hand.
void FindLongSuits(Game& g);
// Rank of the card the leader starts a finesse with in the suit, 0 when
// there is none; widestGap is the most defenders' cards allowed between our
// two top cards.
int FindTrumpFinesse(const Game& g, int leader, int suit, int widestGap);

// How many trump rounds to draw now, and what drawing them decides. The
// question is pure: asked twice it gives the same answer.
struct TrumpRoundsAnswer {
  int Rounds = 0;
  int DrawTrumps = 0;            // 1 draw, -1 do not draw, 0 leave as it is
  bool DrawingDone = false;      // stop drawing: their trumps are out of play
  bool RelieveLastTrump = false; // their last trump is to be drawn: trumps not gone
  bool SaveLastRuff = false;     // the short side keeps its last trump for a ruff
  std::string Reasons;           // the sentences; empty in no trump
};
TrumpRoundsAnswer AskTrumpRounds(const Game& g);
// Asks, then records the answer: DrawTrumps, TrumpDrawingDone, TrumpGone,
// PlayPlan.SaveLastRuff and, with sentences, TrumpRoundsReasons. Gives the
// rounds.
int SettleTrumpRounds(Game& g, bool withSentences);

// ---- Game plan (game_plan.cpp).
// The hand with fewer cards of the suit; on equal lengths dummy when its
// dealt high-card points in the suit are fewer than declarer's.
int ShortHandOf(const Game& g, int suit);
// A ruffing asset in the hand shorter in trumps.
bool CrossRuffSuitTest(const Game& g);
// PlayPlan.Plan (never rising within a hand), the ruff caps, LongSuit, the
// kept trump entry and the plan sentence.
void ChooseGamePlan(Game& g);
