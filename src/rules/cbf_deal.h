// Reading a deal of a CBF file: the lines split into deals, each deal parsed
// by the rules of the format and checked as a whole (every card dealt once,
// thirteen to each seat, the calls legal in order, the cards held, played in
// turn and following suit) before anything uses it.
#pragma once

#include <string>
#include <vector>

#include "rules/arr.h"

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

// The tricks of the deal with all four cards played.
inline int CompleteTricks(const CbfDeal& deal) {
  int tricks = 0;
  for (int trick = 1; trick <= 13; ++trick) {
    bool full = true;
    for (int seat = 1; seat <= 4; ++seat) full = full && deal.cards[trick][seat] != 0;
    tricks += full;
  }
  return tricks;
}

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
// The hand number a deal's default name carries ("S1234" dealt by South),
// or 0 for a deal not named after its number.
int HandNumberOfName(std::string name, int dealer);
