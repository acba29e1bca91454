// CBF deal files: plain text, lines ending in CR LF, a header and then one
// deal after another, each with its name, dealer, vulnerability, the four
// hands as dealt, the auction so far and the cards played so far.
//
//   DOCTYPE: CBF 1.1
//   PROG: Pontivar
//
//
//   DEAL:     S1234
//
//   DEALER:   S
//
//   VULN: NONE
//
//   Cards:    S: S:AK4 H:QJ3 D:T9876 C:2
//             W: ...
//             N: ...
//             E: ...
//
//   BIDS:      1d  p   1s  p
//              2d  p   p   p
//
//   PLAY: S  W  N  E
//         ... AS  2S  3S
//
// SaveCbf writes the hand on the table; PutCbfDealOnTable lays a deal read
// back and checked on the table. Load CBF, which asks the user for the file
// and replays the deal, is the program's (app/cbf_commands.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/records.h"
#include "platform/safe_files.h"
#include "rules/cbf_deal.h"

struct Game;

// The automatic deal file that Save CBF adds to when no seat is the user's.
inline constexpr const char* kAutoPlayFile = "AutoPlay.cbf";
// The answer to a chosen file that is not a deal file.
inline constexpr const char* kNotCbfMessage =
    "The file you selected is not a CBF extention, click ok to choose a different file.";

// ---- Files in the application folder.

// A file name as a person typed or picked it, reduced to a plain name in the
// application folder: folders, drive letters and ".." are dropped; empty
// when nothing is left.
std::string PlainFileName(const std::string& typed);
// True when the name ends in ".CBF" in any letter case.
bool HasCbfExtension(const std::string& name);
// The path of a file of the application folder. Names there are compared
// without regard to letter case: an existing "LastHand.cbf" is the file
// "lasthand.cbf". Where the folder holds several spellings of the name, the
// one spelled exactly so is the file, so that a file picked from a listing
// of the folder is the file read and written; without it, the first of the
// others in byte order.
std::string AppFilePath(const Game& g, const std::string& plainName);
bool AppFileExists(const Game& g, const std::string& plainName);
// Deletes a file of the application folder; a missing file is no error.
void RemoveAppFile(const Game& g, const std::string& plainName);
// The largest deal file the program reads, and so the largest it lets a
// deal file grow to: far more than anyone plays (some hundred thousand deals).
inline constexpr std::uintmax_t kLargestDealFile = 64u << 20;
// Reads a whole deal file; false, with the reason (ReadPlainFile), when it
// cannot be read, is not a plain file or is larger than kLargestDealFile.
bool ReadWholeFile(const std::string& path, std::string& text, std::string* why = nullptr);

// ---- The writer.

std::string CbfHeader();
// The lines of the deal on the table under that name, the empty lines that
// start it included.
std::string CbfDealText(const Game& g, const std::string& dealName);
// "NONE", "NS", "EW" or "Both", from the games won on the pad.
std::string CbfVulnerability(const ScorePadRecord& pad);
// The dealer's letter and the hand number ("S1234"), or, for a deal not drawn
// from a number, the date and time cleaned.
std::string DefaultDealName(Game& g);
// Drops "/" and ":" (and, after the fourth of them, the two characters that
// follow: the seconds of a time), writes blanks as "-", and drops control
// characters, which would break the file's lines.
std::string CleanDealName(const std::string& text);
// True while there is a hand to save: the auction or the play under way, or
// the hand being scored.
bool HandToSave(const Game& g);
// Writes the hand in progress (or being scored) under its default name
// (DefaultDealName). With a file name: creates or replaces that file of the
// application folder. With an empty name: adds to the automatic deal file.
// True when the deal was written. (The File menu's Save CBF asks a user at
// the table for the file and the name instead.)
bool SaveCbf(Game& g, std::string& fileName);
// Writes the deal on the table under that name into a file of the
// application folder: added at its end, or as the only deal of a new file.
// A deal that cannot be written is reported to the user with the reason,
// or, when `why` is given, the reason goes there and nothing is shown (the
// caller asks the user what to do); true when written.
bool WriteDeal(Game& g, const std::string& target, const std::string& dealName, bool append,
               std::string* why = nullptr);
// Adds deal texts (CbfDealText, one or more) at the end of a file of the
// application folder, which is created with the header when missing; an
// addition that would make the file larger than kLargestDealFile is refused.
// True when written; otherwise the reason goes to `why` when one is asked for.
bool AddDealsToFile(const Game& g, const std::string& plainName, const std::string& deals,
                    std::string* why = nullptr);

// ---- The reader.

// Puts a checked deal into the records: dealer, owners, hand slots in card
// order, the calls and the cards; the hand number its name carries ("S1234"),
// else 0.
void PutCbfDealOnTable(Game& g, const CbfDeal& deal);
