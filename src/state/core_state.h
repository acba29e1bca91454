// State of the game that lives across calls beside the records: the table
// core's, and the hooks and counts that tools and tests read.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "rules/deal_generator.h"

struct Game;

struct CoreState {
  // Set when the program closes from inside a wait: every loop unwinds.
  bool Quitting = false;
  // The one generator for randomness other than the deal (the hand number
  // drawn from the clock, coin tosses of the inference). Tests seed it.
  std::mt19937 Random{12345u};
  // The text of the last internal error, for tools that run without a user.
  std::string LastErrorText;

  // The shuffle's own generator, reset and seeded with the hand number.
  DealGenerator DealRandom;
  // Internal errors reported since the game was built (every ReportError,
  // those that end a hand included), for tools and tests that run without a user.
  long ErrorReports = 0;
  // Where the problem report asks the user to send it: the e-mail address
  // the build sets, empty when it sets none (the report then asks for the
  // files to go to whoever supports the program).
  std::string ProblemReportAddress;

  // Calls and cards that reached their commit point (Bid2Screen, PlayCard),
  // counted as each commit opens, committed or not; tests and the benchmarks
  // count turns by them.
  long CallsRecorded = 0;
  long CardsRecorded = 0;

  // Hooks for tools that drive whole hands without a user (the autoplay tool).
  // When set, a fresh deal takes its hand number from NextHandNumber instead
  // of drawing one.
  std::function<int(Game&)> NextHandNumber;
  // Called once each deal is over, however it ended (passed out, thrown out,
  // scored, played, abandoned), while its records still hold it.
  std::function<void(Game&)> HandOver;
  // Called by the commit points of a call and a card (Bid2Screen, PlayCard in
  // hand/) as each call or card is committed (a call code, a card number),
  // while the reasons the engine gave for it are still in place: ReasonsText
  // for a call and for the defenders' and the classic declarer's cards, the
  // planner's own texts for New Offense.
  std::function<void(Game&, int seat, int code)> CallCommitted;
  std::function<void(Game&, int seat, int card)> CardCommitted;
  // Replays of a deal started at the table (ReplayCbfDeal, hand/replay.cpp:
  // a deal file's hand or the saved hand); a wait that a replay interrupted
  // tells by it that the abandoned-hand flag came from the replay.
  long ReplaysLoaded = 0;

  // The walk-through runs. The walk-through (app/) sets and clears it, but
  // the floors below read it, so it is kept here: the bidding engine marks
  // the user's seat as opener or slam-trier as it would a computer's, since
  // the walk-through's call at that seat is committed as suggested; the
  // timed pauses run for the walk-through's hand though no seat is the
  // user's; the hand cycle stops after the walk-through's deal and the
  // commit point of a call commits the engine's call for the user; and the
  // table windows go on with the walk-through from their waits and keep its
  // focus.
  bool WalkThroughRunning = false;
  // The application folder (the executable's) and the date of the program
  // file, as YYYY-MM-DD, empty when the file cannot be found.
  std::string AppFolder;
  std::string ProgramFileDate;
};
