// Module state of the declarer planning engine: its own model of the four
// hands, the turn in progress, the per-suit round plans, the counts and plan
// values of the last planning pass and the reason texts it writes. Data only;
// ResetDeclarerEngine (planner.h) puts it back to these values for every hand.
//
// Indexes keep the game's ranges: rank 1..13, suit 1..4, seat 1..4, card
// 1..52, slot 1..13, round 1..13, row 1..13.
#pragma once

#include <string>

#include "rules/arr.h"
#include "state/round_plan_codes.h"

// The entries into one hand of the declaring side, by high cards and by ruffs.
struct EntryCountRecord {
  int Entries = 0;      // by high cards; in Totals every entry, ruff entries included
  int RuffEntries = 0;  // by ruffing; may be negative
};

struct EntryTallyRecord {
  EntryCountRecord Totals;
  Arr<EntryCountRecord, 1, 4> Suit{};
};

// A wish per round and suit: [round 1..13][suit 1..4]; round r of a suit is
// the r-th time the suit is led in the hand.
using SuitRoundTable = Arr2<int, 1, 13, 1, 4>;

struct DeclarerState {
  // ---- The local model of the hands, built from the declarer's beliefs.
  Arr2<int, 1, 13, 1, 4> LocalHolder{};  // [rank][suit]: seat; -seat once played; 0 not placed
  // [seat][suit]: the ranks LocalHolder gives the seat, as a rank set; kept
  // with LocalHolder by every write of it (local_model.cpp).
  Arr2<unsigned, 1, 4, 1, 4> LocalRanks{};
  Arr2<int, 1, 13, 1, 4> HandList{};     // [slot][seat]: cards ascending from slot 1; 0 empty
  Arr<int, 1, 4> LocalCardCount{};       // cards put into each hand list at the build
  Arr<bool, 1, 52> CardLive{};           // held by some hand of the model
  Arr<unsigned, 1, 4> LiveRanks{};       // [suit]: the ranks whose cards are live, kept with CardLive
  Arr<int, 1, 4> SuitCardsGone{};        // cards of each suit the model holds nowhere
  Arr<int, 1, 4> SimPlayed{};            // cards each seat has played in the model since the build
  Arr2<int, 1, 13, 1, 4> SimTrick{};     // [row][seat]: the simulated trick in progress
  Arr<int, 1, 4> TimesSuitLed{};         // tricks led in each suit
  int OurHand = 0;     // the hand the engine decides for
  int OurPartner = 0;
  int OurLeft = 0;     // the seat after OurHand
  int OurRight = 0;    // the seat before OurHand

  // ---- The turn in progress.
  int Offensivelead = 0;  // card chosen to lead; 0 none
  int OffensivePlay = 0;  // card chosen to follow; 0 none
  bool TrumpGone = false; // the declarer's beliefs give neither defender a trump
  int TurnRow = 0;        // row of SimTrick for the trick in progress
  int LeadHand = 0;       // seat on lead in the engine's view of the turn

  // ---- Round plans: five working tables and their committed copies.
  SuitRoundTable WhoShouldLead{};     // seat; 5 the defenders; 6 either of us; 0 no wish
  SuitRoundTable WhoShouldNotLead{};  // seat; 6 neither of us; 0 no wish
  SuitRoundTable CardToLead{};        // 1 lead high; 10 lead second high; 0 no wish
  SuitRoundTable WhoShouldTake{};     // seat that should win the round; 0 no wish
  SuitRoundTable WhoLetsItRide{};     // seat whose led card its partner lets ride; 0 none
  SuitRoundTable CommittedWhoShouldLead{};
  SuitRoundTable CommittedWhoShouldNotLead{};
  SuitRoundTable CommittedCardToLead{};
  SuitRoundTable CommittedWhoShouldTake{};
  SuitRoundTable CommittedWhoLetsItRide{};
  Arr<bool, 1, 4> KeepControls{};           // we lack the top cards to run the suit: hold ours
  Arr<bool, 1, 4> CommittedKeepControls{};
  Arr<std::string, 1, 4> SuitPlanReasons{};
  Arr<std::string, 1, 4> CommittedSuitPlanReasons{};
  // Per-suit marks of the suit lead plans, cleared at every planning pass.
  Arr<bool, 1, 4> HoldUntilTrumpsGone{};   // do not lead the suit until their trumps are gone
  Arr<bool, 1, 4> RuffInShortTrumpHand{};  // lead it so that the hand shorter in trumps ruffs
  // Lead it so that the short hand can discard: -1 (or any non-zero value)
  // as the plans mark it; the lead choice turns it into the suit in which
  // leading it makes the void, or 0.
  Arr<int, 1, 4> CreateVoidIn{};

  // ---- Values of the last planning pass.
  int PlanPassTricks = -1;          // completed tricks at the last planning pass; -1 none yet
  int SpareTricks = 0;              // tricks the defenders may still win; can be 0 or negative
  Arr<int, 1, 4> LongSuitWinners{}; // the longer hand's length less the longer defender's
  Arr<int, 1, 4> LongSuitHand{};    // the longer of declarer and dummy; 0 on equal lengths
  int LongSuitCount = 0;
  Arr<int, 1, 4> RuffHand{};        // the short hand that can ruff the suit; 0 none
  Arr<int, 1, 4> RuffTricks{};      // ruff tricks RuffHand can take in the suit
  EntryTallyRecord DeclarerEntries;
  EntryTallyRecord DummyEntries;
  Arr<int, 1, 4> SuitLosers{};      // suit contract: rounds the master hand loses
  Arr<int, 1, 4> SuitWinners{};     // no trump: tricks the declaring side wins
  int TotalLosers = 0;
  bool TrumpDrawingDone = false;    // stop drawing: their remaining trumps are out of play

  // ---- Reason texts of the engine, read by the reasons window.
  std::string FollowReasons;        // empty in a lead turn
  std::string SluffReasons;
  std::string RuffReasons;
  std::string LongSuitReasons;
  std::string ExtraPlanReasons;
  std::string TrumpFinesseReasons;
  std::string ControlReasons;
  std::string TrumpEntryReasons;
  std::string MasterHandReasons;
  std::string TrumpRoundsReasons;
  std::string GamePlanReasons;
  std::string FirstLeadSuitReasons;
  std::string FirstLeadCardReasons;
  Arr<std::string, 1, 4> FirstLeadScoreReasons{};
  Arr<std::string, 1, 4> FirstLeadScoreMarks{};
  Arr<std::string, 1, 4> FirstLeadScore{};  // the suit's lead score as text (" 5", "-2")

  // ---- The lead choice of the last lead turn.
  Arr<std::string, 1, 4> LeadScoreReasons{};  // one sentence per point given or taken
  Arr<std::string, 1, 4> LeadScoreMarks{};    // the arithmetic: "+5 -2 = 3"
  Arr<bool, 1, 4> SuitEstablished{};          // a long suit whose top cards now run
  std::string LeadSuitReasons;                // why this suit and not the others
  std::string LeadCardReasons;                // why this card of it
};
