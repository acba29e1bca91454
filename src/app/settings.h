// The settings file draq.ini in the application folder: 25 lines of
// comma-separated items that keep the user's choices from one run of the
// program to the next. Strings are written between double quotes, flags as
// #TRUE# or #FALSE#, integers in decimal; each line ends with CR LF.
#pragma once

#include <string>

struct Program;

inline constexpr const char* kSettingsFileName = "draq.ini";
inline constexpr const char* kOldSettingsFileName = "draq.in_";

// The full path of a file in the application folder.
std::string AppFile(const Program& g, const std::string& name);

// The text of the settings file as SaveSettings writes it.
std::string SettingsText(Program& g);

// Writes the settings file from the current values. The text goes to a
// temporary file of its own that is then renamed over the old one
// (ReplaceFile), so neither a failure nor a second copy of the program
// writing at the same time ever leaves half a file. When the file cannot be
// written the user is told, the old file and the values in memory stay as
// they are, and the result is false.
bool SaveSettings(Program& g);
// Writes the settings file as SaveSettings does, but tells the user
// nothing: false, with the reason in `why`, when it cannot be written.
bool WriteSettings(Program& g, std::string& why);

// Reads the settings file, then binds the menu's check marks to the options
// read and sets the state derived from them. Every item is checked for its
// type and range before any value changes. An older, shorter file is moved
// aside to draq.in_ and written anew (when it cannot be moved, the user is
// told so, and it stays as it is with its values in use); any other fault
// brings the corrupt-file question: Yes rebuilds the file with the first-run
// questions, No ends the program (ProgramEnded is set and the result is
// false).
bool LoadSettings(Program& g);

// What ReadSettingsFrom made of a settings file.
enum class SettingsFileRead { Complete, Older, Refused };

// Reads a settings file the caller names as LoadSettings reads draq.ini at
// start-up, with the same items, checks and ranges, and then sets the state
// that follows from it (ApplySettings); but it asks nothing and moves no
// file, for a program that plays without a window. An older, shorter file
// gives the items it holds and leaves the others as they are (Older). A
// file that is missing, cannot be read or is corrupt changes nothing
// (Refused). Except for a complete file, `message` says what was found:
// "the settings file F is corrupt: line 7, item 2 (9) is not a whole number
// from 0 to 4".
SettingsFileRead ReadSettingsFrom(Program& g, const std::string& path, std::string& message);

// The user's side and the other side (OurSide, TheirSide) from the user's seat.
void SetSides(Program& g);
// The seat named by the first letter of an answer to the question which seat
// the user wants to play, in either case; `otherwise` for an empty answer or
// another letter.
int SeatOfAnswer(const std::string& answer, int otherwise);

// Binds the menu's check marks to the options and sets the state that
// follows from the settings in memory (the sides, the part score, the
// rubbers caption), as LoadSettings does once it has read the file.
void ApplySettings(Program& g);

// The first-run setup: every setting of the file takes its default, the
// user picks the tutor or the game set, and the file is written. False when
// the file could not be written (the user has been told).
bool DefaultSettings(Program& g);
