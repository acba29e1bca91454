// What a defender's call is decided from, taken once when its turn starts:
// shared by the first-call rules and the take-out doubler's later rounds.
#pragma once

struct Game;

struct DefenderValues {
  int seat = 0;
  int level = 0;                // of the contract when the turn starts
  int strain = 0;               // of that contract
  int advancerCall = 0;         // the advancer's last call; 0 when there is no advancer
  int suit = 0;                 // the longest suit still to bid; 0 when none
  bool fourCardMajors = false;  // the partnership opens four-card majors
};

// The later calls of a seat whose side's first action was a take-out double.
// Writes the call cell and the reasons; returns true when the call is final
// and the defender's closing step must not run (the strong-suit bid).
bool TakeoutDoublerLaterRound(Game& g, const DefenderValues& v);
