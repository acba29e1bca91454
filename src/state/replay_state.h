// The replay of a deal file at the table (the Load CBF command, the saved
// hand, the review of a finished hand): whether a file's hand is at the
// table, and whether its recorded calls and cards stand in for the players'
// now. The "&Load CBF" item's check mark shows FileLoaded. Whether a saved
// hand is being resumed is the settings' SavedHandMarker
// (SettingsRecord::ResumingSavedHand).
#pragma once

struct ReplayRecord {
  // A deal file's hand is at the table: from its load until the hand ends,
  // the user takes it over ("  Play") or gives it up.
  bool FileLoaded = false;
  // The file's calls and cards are played for the seats now, the user's
  // included; the continue window shows the replay's bar meanwhile.
  bool Running = false;

  // The file's hand comes to the table; its script runs once it is dealt.
  // Unload: the file chosen gave no hand after all.
  void Load() { FileLoaded = true; }
  void Unload() { FileLoaded = false; }
  void Run() { Running = true; }
  // The script stops (the hand is scored, reviewed or about to be dealt
  // again); the file's hand stays at the table.
  void Pause() { Running = false; }
  // The replay is over: the hand ended, ran out of script, was taken over or
  // given up.
  void End() { FileLoaded = Running = false; }
};
