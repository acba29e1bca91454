// The deal-file commands of the File menu that ask the user: Load CBF and
// the replay of the saved hand, and Save CBF.
#pragma once

#include <string>

struct Program;

// Loads one deal of a CBF file of the application folder (empty name: the
// user chooses the file, and the deal when the file holds several) and
// replays it at the table. A file that cannot be read leaves every record as
// it was and tells the user why, naming the file and the line.
void LoadCbf(Program& g, std::string& fileName);
// Replays the saved hand and deletes the file. A saved hand that cannot be
// read is reported, and the marker emptied so it is not offered again.
void LoadLastHand(Program& g);

// Save CBF: with a user at the table, asks whether to add the hand to a
// deal file (chosen in the file chooser) or to write a new one (named by the
// user; an existing file is replaced only on the user's word), and under
// what name; with no user, adds it to the automatic deal file. True when the
// deal was written.
bool SaveCbfFile(Program& g);
