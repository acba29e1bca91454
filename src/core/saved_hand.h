// The saved hand: a hand in progress kept in the CBF file LastHand.cbf of the
// application folder, marked in the settings by SavedHandMarker, and
// replayed from there. The review of a finished hand and the problem report
// use the same pair.
#pragma once

#include <string>

struct Game;

inline constexpr const char* kSavedHandMarker = "RestartFromCBF";
// The file of the saved hand in the application folder (found there in any
// letter case).
inline constexpr const char* kSavedHandFile = "LastHand.cbf";

// Writes the hand on the table to LastHand.cbf, replacing the file without a
// question, and sets the marker; true when written. Nothing is written, and
// the marker stays as it was, when no hand is in progress or the file
// cannot be written. A file that cannot be written is reported to the user,
// or, when `why` is given, the reason goes there and nothing is shown.
bool SaveLastHand(Game& g, std::string* why = nullptr);

// A replay's script is in effect: a saved hand's, or a deal file's at the
// table. A turn it holds no call or card for ends the replay.
bool ReplayScriptActive(const Game& g);