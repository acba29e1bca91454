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
// SaveCbf writes the hand on the table; LoadCbf reads one deal back, checks
// the whole of it, and replays it at the table.
#pragma once

#include <string>
#include <vector>

#include "core/arr.h"
#include "core/records.h"
#include "platform/safe_files.h"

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
// "lasthand.cbf".
std::string AppFilePath(const Game& g, const std::string& plainName);
bool AppFileExists(const Game& g, const std::string& plainName);
// Deletes a file of the application folder; a missing file is no error.
void RemoveAppFile(const Game& g, const std::string& plainName);
// Reads a whole file; false when it cannot be read or is too large for a
// deal file.
bool ReadWholeFile(const std::string& path, std::string& text);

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
// Writes the hand in progress (or being scored). With a file name: creates or
// replaces that file of the application folder. With an empty name: with no
// human seat adds to the automatic deal file, else asks the user. True when
// the deal was written.
bool SaveCbf(Game& g, std::string& fileName);
// Adds deal texts (CbfDealText, one or more) at the end of a file of the
// application folder, which is created with the header when missing. True
// when written; otherwise the reason goes to `why` when one is asked for.
bool AddDealsToFile(const Game& g, const std::string& plainName, const std::string& deals,
                    std::string* why = nullptr);

// ---- The reader.

// One deal as a file holds it, checked: every card dealt, calls legal in
// order, cards held and following suit.
struct CbfDeal {
  std::string name;
  int dealer = 0;
  Arr<int, 1, 52> owner{};
  Arr2<int, 0, 7, 1, 4> calls{};  // [round][seat]; -1 no call
  Arr2<int, 1, 13, 1, 4> cards{};  // [trick][seat]; 0 no card
  CbfDeal() { FillAll(calls, -1); }
};

struct CbfError {
  int line = 0;  // 1-based line of the file
  std::string reason;
};

// A deal file split into lines once, for reading its deals one by one.
class CbfFile {
 public:
  explicit CbfFile(const std::string& text);
  // The names of every deal, in file order: the text after the first colon
  // of each DEAL line, blanks included.
  const std::vector<std::string>& names() const { return names_; }
  // Reads and checks the deal at that place of the file (0 the first), or
  // the first deal of that name. False with the error when the file breaks a
  // rule of the format or the deal cannot have been played so.
  bool Read(int number, CbfDeal& deal, CbfError& error) const;
  bool Read(const std::string& name, CbfDeal& deal, CbfError& error) const;

 private:
  std::vector<std::string> lines_;
  std::vector<size_t> dealLines_;
  std::vector<std::string> names_;
};

// The same for a text read once.
std::vector<std::string> CbfDealNames(const std::string& text);
bool ReadCbfDeal(const std::string& text, const std::string& dealName, CbfDeal& deal,
                 CbfError& error);
bool ReadCbfDealNumber(const std::string& text, int number, CbfDeal& deal, CbfError& error);
// The message for a deal that cannot be read: names the file and the line.
std::string CbfErrorMessage(const std::string& fileName, const CbfError& error);
// Puts a checked deal into the records: dealer, owners, hand slots in card
// order, the calls and the cards; the hand number its name carries ("S1234"),
// else 0.
void PutCbfDealOnTable(Game& g, const CbfDeal& deal);

// Loads one deal of a CBF file of the application folder (empty name: the
// user chooses the file, and the deal when the file holds several) and
// replays it at the table. A file that cannot be read leaves every record as
// it was and tells the user why, naming the file and the line.
void LoadCbf(Game& g, std::string& fileName);
// Replays a checked deal at the table through the hand cycle, call by call
// and card by card; deletes the saved hand first.
void ReplayCbfDeal(Game& g, const CbfDeal& deal);
