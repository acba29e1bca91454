// The deal-file commands of the File menu that ask the user.
#pragma once

struct Game;

// Save CBF: with a user at the table, asks whether to add the hand to a
// deal file (chosen in the file chooser) or to write a new one (named by the
// user; an existing file is replaced only on the user's word), and under
// what name; with no user, adds it to the automatic deal file. True when the
// deal was written.
bool SaveCbfFile(Game& g);
