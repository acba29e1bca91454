// Reading deals from CBF files. The reader accepts more than the writer
// produces (seats and suits in any order, either letter case, suit before
// rank in a card cell, any column order of the play), but it checks the
// whole deal before it is put on the table: every card dealt once and
// thirteen to each seat, the calls legal in order, the cards held, played in
// turn and following suit.
#include <array>
#include <cctype>
#include <optional>

#include "rules/auction.h"
#include "rules/cbf_deal.h"
#include "rules/types.h"

namespace {
// The values index the seen array in DealParser::Parse, which has one place for each of the seven
// kinds; a new kind needs that array made longer.
enum class Kind { None, Deal, Dealer, Vuln, Cards, Bids, Play };

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Upper(const std::string& s) {
  std::string u = s;
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

bool IsBlankLine(const std::string& s) {
  for (char c : s)
    if (!IsBlank(c)) return false;
  return true;
}

// The keyword a line belongs to, tested in the file's order of precedence.
Kind KindOf(const std::string& line) {
  // A keyword counts wherever it stands in the line, so a remark containing "play:" is taken for a
  // PLAY line. "DEALER:" does not match "DEAL:", because there the colon must follow the L.
  const std::string u = Upper(line);
  if (u.find("DEAL:") != std::string::npos) return Kind::Deal;
  if (u.find("DEALER:") != std::string::npos) return Kind::Dealer;
  if (u.find("VULN:") != std::string::npos) return Kind::Vuln;
  if (u.find("CARDS:") != std::string::npos) return Kind::Cards;
  if (u.find("BIDS:") != std::string::npos) return Kind::Bids;
  if (u.find("PLAY:") != std::string::npos) return Kind::Play;
  return Kind::None;
}

// Blanks after the colon are kept: "DEAL: S12" gives " S12". HandNumberOfName trims them itself,
// but CbfFile::Read by name compares them as they are.
std::string AfterFirstColon(const std::string& line) {
  const size_t colon = line.find(':');
  return colon == std::string::npos ? "" : line.substr(colon + 1);
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Empty lines are kept, so an index plus one is the line number in the file. A final newline
  // adds no further line, and empty text gives no lines at all.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // IsBlank does not count a carriage return, so one left here would make an empty line look
    // filled and be read as calls or cards.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// Gives 0 for a character that is no suit; the callers test for that as the failure.
int SuitOfLetter(char c) {
  switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'C': return suit::Clubs;
    case 'D': return suit::Diamonds;
    case 'H': return suit::Hearts;
    case 'S': return suit::Spades;
    default: return 0;
  }
}

int RankOfChar(char c) {
  static const std::string ranks = "23456789TJQKA";
  const size_t at = ranks.find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  // Ranks run from 1 for a two to 13 for an ace: '9' is found at place 7 and gives 8, 'T' gives 9.
  // 0 means no rank.
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

// A character of the file as a message names it.
std::string Shown(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  if (c == ' ') return "a blank";
  if (u >= 33 && u < 127) return std::string("'") + c + "'";
  return "character " + std::to_string(u);
}

// The first blank or unprintable character is named in place of the whole text, so the card cell
// "A " is reported as "a blank".
std::string Shown(const std::string& text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) < 33 || static_cast<unsigned char>(c) >= 127)
      return Shown(c);
  return "'" + text + "'";
}

// RankLabel puts a blank before the rank, which substr drops: " A" and "S" become "AS". The card
// must have a rank of 1..13.
std::string CardName(int card) { return RankLabel(RankOf(card)).substr(1) + SuitLetter(SuitOf(card)); }

std::string CallName(int code) {
  if (code == call::Pass) return "pass";
  if (code == call::Double) return "double";
  if (code == call::Redouble) return "redouble";
  return std::to_string(LevelOfCall(code)) +
         (StrainOfCall(code) == suit::NoTrump ? std::string("NT") : SuitLetter(StrainOfCall(code)));
}

struct HandLine {
  int seat = 0;
  std::vector<int> cards;
};

struct RawDeal {
  int dealer = 0;
  // Kept in the order of the file, not by seat; handLines has the line number of each hand at the
  // same index, for the messages of CheckDeal.
  std::array<HandLine, 4> hands{};
  std::array<int, 4> handLines{};
  bool hasHands = false;
  // Each row holds up to four call codes, the dealer's first; callRowLines has its line number at
  // the same index.
  std::vector<std::vector<int>> callRows;
  std::vector<int> callRowLines;
  int playSeat = 0;
  std::vector<std::array<int, 4>> cardRows;  // columns clockwise from playSeat
  std::vector<int> cardRowLines;
};

// Reads one deal's lines into RawDeal, by the rules of the format.
class DealParser {
 public:
  // Both arguments are kept by reference, so they must outlive the parser.
  DealParser(const std::vector<std::string>& lines, CbfError& error)
      : lines_(lines), error_(error) {}

  // Starts below the DEAL line and stops at the next one or at the end of the lines. Sections may
  // come in any order, since CheckDeal looks at them only after all are read. On failure raw may
  // be partly filled.
  bool Parse(size_t dealIndex, RawDeal& raw) {
    bool seen[7] = {};
    size_t i = dealIndex + 1;
    while (i < lines_.size()) {
      const std::string& line = lines_[i];
      const Kind kind = KindOf(line);
      if (kind == Kind::Deal) break;
      if (kind != Kind::None) {
        const int k = static_cast<int>(kind);
        if (seen[k]) return Fail(i, "a second " + Upper(KeywordOf(kind)) + " line in one deal");
        seen[k] = true;
      }
      switch (kind) {
        case Kind::Dealer: {
          size_t end = line.size();
          while (end > 0 && IsBlank(line[end - 1])) --end;
          // The seat is the last nonblank character of the whole line, not the first after the
          // colon: "DEALER: N" is read by its N, but "DEALER: North" by its h.
          raw.dealer = end > 0 ? SeatOfLetter(line[end - 1]) : 0;
          if (raw.dealer == 0) return Fail(i, "the dealer must be S, W, N or E");
          ++i;
          break;
        }
        case Kind::Cards:
          if (!ParseHands(i, raw)) return false;
          // The CARDS line itself holds the first hand, so the section is that line and the three
          // below it.
          i += 4;
          // The line after the hands is passed over (the writer leaves it empty).
          if (i < lines_.size() && KindOf(lines_[i]) == Kind::None) ++i;
          break;
        case Kind::Bids:
          if (!ParseCalls(i, raw)) return false;
          // ParseCalls and ParsePlay take a varying number of lines and leave the index of the
          // first line they did not use in next_.
          i = next_;
          break;
        case Kind::Play:
          if (!ParsePlay(i, raw)) return false;
          i = next_;
          break;
        default:  // VULN (read and not used), REM, empty lines and any other text
          ++i;
          break;
      }
    }
    // Only the dealer and the hands are required; a deal without BIDS or PLAY is accepted. A
    // missing section has no line of its own, so the error points to the DEAL line.
    if (raw.dealer == 0) return Fail(dealIndex, "the deal has no DEALER line");
    if (!raw.hasHands) return Fail(dealIndex, "the deal has no CARDS lines");
    return true;
  }

 private:
  // Called only for kinds that Parse has marked as seen, so None and Deal do not reach the
  // default.
  static std::string KeywordOf(Kind kind) {
    switch (kind) {
      case Kind::Dealer: return "dealer";
      case Kind::Vuln: return "vuln";
      case Kind::Cards: return "cards";
      case Kind::Bids: return "bids";
      default: return "play";
    }
  }

  // Takes an index into lines_, counted from 0, and stores the line number counted from 1. Inside
  // this class it hides the free Fail below, which takes a finished line number.
  bool Fail(size_t index, const std::string& reason) {
    error_.line = static_cast<int>(index) + 1;
    error_.reason = reason;
    return false;
  }

  static void SkipBlanks(const std::string& s, size_t& pos) {
    while (pos < s.size() && IsBlank(s[pos])) ++pos;
  }

  bool ParseHands(size_t first, RawDeal& raw) {
    for (int k = 0; k < 4; ++k) {
      const size_t index = first + k;
      if (index >= lines_.size() || (k > 0 && KindOf(lines_[index]) != Kind::None))
        return Fail(std::min(index, lines_.size() - 1), "the file ends inside the four hands");
      const std::string s = k == 0 ? AfterFirstColon(lines_[index]) : lines_[index];
      HandLine hand;
      if (!ParseHand(s, index, hand)) return false;
      // Four hands with no seat twice mean that each seat has exactly one.
      for (int j = 0; j < k; ++j)
        if (raw.hands[j].seat == hand.seat)
          return Fail(index, "a second hand for " + SeatName(hand.seat));
      raw.hands[k] = std::move(hand);
      raw.handLines[k] = static_cast<int>(index) + 1;
    }
    raw.hasHands = true;
    return true;
  }

  // Reads a line such as "S: S:AK2 H: D:QJ C:T98". A suit with nothing after its colon is a void.
  // The same suit may appear in two groups; a card given twice is found later by CheckDeal.
  bool ParseHand(const std::string& s, size_t index, HandLine& hand) {
    size_t pos = 0;
    SkipBlanks(s, pos);
    if (pos >= s.size() || SeatOfLetter(s[pos]) == 0)
      return Fail(index, "a hand must start with its seat S, W, N or E");
    hand.seat = SeatOfLetter(s[pos++]);
    if (pos >= s.size() || s[pos] != ':') return Fail(index, "a colon must follow the seat");
    ++pos;
    for (int group = 0;; ++group) {
      SkipBlanks(s, pos);
      if (pos >= s.size()) break;
      // Tested after the blanks are skipped, so blanks behind the fourth suit do no harm.
      if (group == 4) return Fail(index, "more than four suits in a hand");
      const int suit = SuitOfLetter(s[pos]);
      if (suit == 0) return Fail(index, Shown(s[pos]) + " where a suit C, D, H or S belongs");
      ++pos;
      if (pos >= s.size() || s[pos] != ':') return Fail(index, "a colon must follow the suit");
      ++pos;
      // Only a blank ends the cards of a suit: in "S:AKH:2" the H is taken for a card and refused.
      while (pos < s.size() && !IsBlank(s[pos])) {
        const int rank = RankOfChar(s[pos]);
        if (rank == 0) return Fail(index, Shown(s[pos]) + " where a card A K Q J T 9..2 belongs");
        hand.cards.push_back(CardOf(suit, rank));
        // Only a bound on the list while reading; CheckDeal asks for exactly thirteen.
        if (hand.cards.size() > 52) return Fail(index, "too many cards in a hand");
        ++pos;
      }
    }
    return true;
  }

  // One row of calls; false with the error on a character that is no call.
  bool ParseCallRow(const std::string& s, size_t index, std::vector<int>& row) {
    // Calls need no blanks between them except after a single X: "1CP2NTXX" gives 1C, pass, 2NT
    // and redouble, while "XP" is refused.
    size_t pos = 0;
    for (;;) {
      SkipBlanks(s, pos);
      if (pos >= s.size()) return true;
      if (row.size() == 4) return Fail(index, "more than four calls in a round");
      const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[pos])));
      if (c == 'P') {
        row.push_back(call::Pass);
        ++pos;
      } else if (c == 'X') {
        ++pos;
        // The next character decides between X and XX, so "X X" is two doubles and "XX" one
        // redouble.
        if (pos < s.size() && std::toupper(static_cast<unsigned char>(s[pos])) == 'X') {
          row.push_back(call::Redouble);
          ++pos;
        } else if (pos >= s.size() || IsBlank(s[pos])) {
          row.push_back(call::Double);
        } else {
          return Fail(index, Shown(s[pos]) + " after X: a double is X, a redouble XX");
        }
      } else if (c >= '1' && c <= '7') {
        const int level = c - '0';
        ++pos;
        if (pos >= s.size()) return Fail(index, "a bid must name its strain after the level");
        const char t = static_cast<char>(std::toupper(static_cast<unsigned char>(s[pos])));
        // No trump needs both letters; a lone N is no suit letter either and falls through to the
        // error.
        if (t == 'N' && pos + 1 < s.size() &&
            std::toupper(static_cast<unsigned char>(s[pos + 1])) == 'T') {
          row.push_back(BidCode(level, suit::NoTrump));
          pos += 2;
        } else if (SuitOfLetter(t) != 0) {
          row.push_back(BidCode(level, SuitOfLetter(t)));
          ++pos;
        } else {
          return Fail(index, Shown(s[pos]) + " where the strain C, D, H, S or NT of a bid belongs");
        }
      } else {
        return Fail(index, Shown(s[pos]) + " where a call P, X, XX or a bid 1..7 belongs");
      }
    }
  }

  // Reads rows until one has fewer than four calls. That row may be empty, as with a bare "BIDS:"
  // or a blank line after a full round, and is stored all the same.
  bool ParseCalls(size_t first, RawDeal& raw) {
    size_t i = first;
    for (;;) {
      const std::string s = i == first ? AfterFirstColon(lines_[i]) : lines_[i];
      std::vector<int> row;
      if (!ParseCallRow(s, i, row)) return false;
      raw.callRows.push_back(row);
      raw.callRowLines.push_back(static_cast<int>(i) + 1);
      ++i;
      if (row.size() < 4) break;  // the calls are complete
      if (i >= lines_.size() || KindOf(lines_[i]) != Kind::None) break;
      // Reached only after seven full rounds. The next line is looked at but not used, so there
      // are never more than seven rows for CheckCalls to put into the deal.
      if (raw.callRows.size() == 7) {
        if (!IsBlankLine(lines_[i])) return Fail(i, "more than seven rounds of calls");
        break;
      }
    }
    next_ = i;
    return true;
  }

  bool ParsePlay(size_t first, RawDeal& raw) {
    const std::string head = AfterFirstColon(lines_[first]);
    size_t pos = 0;
    SkipBlanks(head, pos);
    // Only the first nonblank character after the colon counts; the rest of the line is ignored.
    raw.playSeat = pos < head.size() ? SeatOfLetter(head[pos]) : 0;
    if (raw.playSeat == 0) return Fail(first, "the PLAY line must name the seat of its first column");
    size_t i = first + 1;
    while (i < lines_.size() && KindOf(lines_[i]) == Kind::None && !IsBlankLine(lines_[i])) {
      // Keeps the trick numbers that CheckPlay uses as indexes within 1..13.
      if (raw.cardRows.size() == 13) return Fail(i, "more than thirteen tricks");
      const std::string& s = lines_[i];
      std::array<int, 4> row{};
      int cells = 0;
      size_t p = 0;
      for (;;) {
        SkipBlanks(s, p);
        if (p >= s.size()) break;
        if (cells == 4) return Fail(i, "more than four cards in a trick");
        // An empty cell is stored as 0, which is no card number. Cells may touch, as in "...AS".
        if (s.compare(p, 3, "...") == 0) {
          row[cells++] = 0;
          p += 3;
          continue;
        }
        if (p + 1 >= s.size()) return Fail(i, "a card must be a rank and a suit, or ...");
        // No character is both a rank and a suit, so a pair can be read in only one way: "AS"
        // gives rank 13 in spades at once, "S2" only after the swap, with rank 1.
        int rank = RankOfChar(s[p]), suit = SuitOfLetter(s[p + 1]);
        if (rank == 0 || suit == 0) {
          rank = RankOfChar(s[p + 1]);
          suit = SuitOfLetter(s[p]);
        }
        if (rank == 0 || suit == 0)
          return Fail(i, Shown(s.substr(p, 2)) + " is not a card such as AS or TH");
        row[cells++] = CardOf(suit, rank);
        p += 2;
      }
      if (cells < 4) return Fail(i, "a trick needs four cells, a card or ... for each seat");
      raw.cardRows.push_back(row);
      raw.cardRowLines.push_back(static_cast<int>(i) + 1);
      ++i;
    }
    next_ = i;
    return true;
  }

  const std::vector<std::string>& lines_;
  CbfError& error_;
  size_t next_ = 0;
};

// Here line is already counted from 1; 0 means that the error belongs to no line.
bool Fail(CbfError& error, int line, const std::string& reason) {
  error.line = line;
  error.reason = reason;
  return false;
}

// The auction as it stands after the calls of the file.
struct AuctionState {
  // The code of the last bid, 0 while nobody has bid.
  int contract = 0;
  int doubled = doubling::Undoubled;
  int bidder = 0;   // seat of the last bid
  // Passes in a row since the last other call, or since the start if there was none.
  int passes = 0;
  bool ended = false;
};

// Replays the calls from the dealer on, storing each by round and seat and keeping the state in a
// for CheckPlay. An auction that stops before its end is accepted, with a.ended false.
bool CheckCalls(const RawDeal& raw, CbfDeal& deal, AuctionState& a, CbfError& error) {
  for (size_t r = 0; r < raw.callRows.size(); ++r) {
    const int round = static_cast<int>(r) + 1;
    // Each row starts again with the dealer. This is right because ParseCalls lets only the last
    // row be short, and four calls bring the turn back to him.
    int seat = raw.dealer;
    for (int code : raw.callRows[r]) {
      const int line = raw.callRowLines[r];
      if (a.ended) return Fail(error, line, "a call after the end of the auction");
      // The call is judged against the state before it, so a must not be updated until after this
      // test.
      if (!CallIsLegal({a.contract, a.bidder, a.doubled}, seat, code))
        return Fail(error, line,
                    SeatName(seat) + "`s " + CallName(code) + " is not a legal call there");
      deal.calls[round][seat] = code;
      if (code == call::Pass) {
        ++a.passes;
      } else {
        a.passes = 0;
        if (IsBid(code)) {
          a.contract = code;
          // A new bid cancels any double of the one before it.
          a.doubled = doubling::Undoubled;
          a.bidder = seat;
        } else {
          // The code of the call is stored as the doubling state, so call::Double and
          // call::Redouble must have the same values as doubling::Doubled and doubling::Redoubled.
          a.doubled = code;
        }
      }
      a.ended = AuctionHasEnded(a.contract, a.passes);
      seat = NextSeat(seat);
    }
  }
  return true;
}

// Moves the cards from the columns of the file to their seats, then replays the tricks from the
// opening lead. DeclarerOf reads deal.calls and deal.dealer, and the holding test reads
// deal.owner, so CheckDeal must have filled these first.
bool CheckPlay(const RawDeal& raw, const AuctionState& a, CbfDeal& deal, CbfError& error) {
  for (size_t t = 0; t < raw.cardRows.size(); ++t)
    for (int k = 0, seat = raw.playSeat; k < 4; ++k, seat = NextSeat(seat))
      deal.cards[static_cast<int>(t) + 1][seat] = raw.cardRows[t][k];

  int firstCardRow = 0;
  for (size_t t = 0; t < raw.cardRows.size() && firstCardRow == 0; ++t)
    for (int card : raw.cardRows[t])
      if (card != 0) firstCardRow = raw.cardRowLines[t];
  // Rows made up of "..." alone ask nothing of the auction, which may then be unfinished or passed
  // out.
  if (firstCardRow == 0) return true;
  if (!a.ended || a.contract == 0)
    return Fail(error, firstCardRow, "cards are played but the auction has no contract");

  const int declarer = DeclarerOf(deal.calls, deal.dealer);
  const int trump = StrainOfCall(a.contract);
  Arr<bool, 1, 52> played{};
  // The opening lead comes from the seat after declarer; playSeat only names the first column and
  // has no say in who leads.
  int leader = NextSeat(declarer);
  bool unfinished = false;
  for (int trick = 1; trick <= static_cast<int>(raw.cardRows.size()); ++trick) {
    const int line = raw.cardRowLines[trick - 1];
    int suitLed = 0, count = 0;
    bool gap = false;
    // Goes round in the order of play, so an empty cell followed by a card means that a seat was
    // passed over.
    for (int k = 0, seat = leader; k < 4; ++k, seat = NextSeat(seat)) {
      const int card = deal.cards[trick][seat];
      if (card == 0) {
        gap = true;
        continue;
      }
      // Once a trick has fewer than four cards the next leader is unknown, so only empty rows may
      // follow.
      if (unfinished) return Fail(error, line, "a card is played after an unfinished trick");
      if (gap) return Fail(error, line, SeatName(seat) + " plays out of turn");
      if (deal.owner[card] != seat)
        return Fail(error, line, SeatName(seat) + " plays the " + CardName(card) + " not held");
      if (played[card]) return Fail(error, line, "the " + CardName(card) + " is played twice");
      // suitLed is set before any other card is compared with it: if the leader's cell is empty,
      // gap refuses every later card of the trick.
      if (k == 0) {
        suitLed = SuitOf(card);
      } else if (SuitOf(card) != suitLed) {
        // Another suit is allowed only when no unplayed card of the suit led is left in the hand.
        // With hearts led, a club from a seat still holding hearts fails, and the message names
        // the heart with the lowest number.
        for (int other = 1; other <= 52; ++other)
          if (deal.owner[other] == seat && !played[other] && SuitOf(other) == suitLed)
            return Fail(error, line,
                        SeatName(seat) + " does not follow suit with the " + CardName(other));
      }
      played[card] = true;
      ++count;
    }
    if (count < 4)
      unfinished = true;
    else
      leader = TrickWinner(deal.cards[trick], leader, trump);
  }
  return true;
}

// With no card dealt twice and thirteen in each of the four hands, all 52 are dealt, so no
// separate search for missing cards is needed.
bool CheckDeal(const RawDeal& raw, CbfDeal& deal, CbfError& error) {
  deal.dealer = raw.dealer;
  deal.owner.fill(0);
  for (int k = 0; k < 4; ++k) {
    const HandLine& hand = raw.hands[k];
    for (int card : hand.cards) {
      if (deal.owner[card] != 0)
        return Fail(error, raw.handLines[k], "the " + CardName(card) + " is dealt twice");
      deal.owner[card] = hand.seat;
    }
  }
  for (int k = 0; k < 4; ++k) {
    const size_t held = raw.hands[k].cards.size();
    if (held != 13)
      return Fail(error, raw.handLines[k],
                  SeatName(raw.hands[k].seat) + " holds " + std::to_string(held) +
                      " cards, not 13");
  }
  AuctionState a;
  // The order matters: CheckCalls fills a and deal.calls, which CheckPlay uses, and a failure in
  // the calls stops before the play.
  return CheckCalls(raw, deal, a, error) && CheckPlay(raw, a, deal, error);
}

bool ReadDealAt(const std::vector<std::string>& lines, std::optional<size_t> at, CbfDeal& deal,
                CbfError& error) {
  if (!at) return Fail(error, 0, "the file holds no such deal");
  RawDeal raw;
  DealParser parser(lines, error);
  if (!parser.Parse(*at, raw)) return false;
  // Everything is built in a separate deal and copied at the end, so after a failure the caller's
  // deal is as it was.
  CbfDeal checked;
  checked.name = AfterFirstColon(lines[*at]);
  if (!CheckDeal(raw, checked, error)) return false;
  deal = checked;
  return true;
}

}  // namespace

// Finds the hand number in a name made of the dealer's letter and one to five digits: " N123" with
// North as dealer gives 123. Another seat, a stray character or a number above 32767 gives 0.
int HandNumberOfName(std::string name, int dealer) {
  while (!name.empty() && IsBlank(name.front())) name.erase(name.begin());
  while (!name.empty() && IsBlank(name.back())) name.pop_back();
  // At most five digits are let through, so number stays below 100000 and cannot overflow.
  if (name.size() < 2 || name.size() > 6 || SeatOfLetter(name[0]) != dealer) return 0;
  int number = 0;
  for (size_t i = 1; i < name.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
    number = 10 * number + (name[i] - '0');
  }
  return number <= 32767 ? number : 0;
}

// dealLines_ and names_ grow together, so one index serves both. Text before the first DEAL line
// belongs to no deal.
CbfFile::CbfFile(const std::string& text) : lines_(SplitLines(text)) {
  for (size_t i = 0; i < lines_.size(); ++i)
    if (KindOf(lines_[i]) == Kind::Deal) {
      dealLines_.push_back(i);
      names_.push_back(AfterFirstColon(lines_[i]));
    }
}

// Deals are counted from 0. A number out of range leaves at empty, which ReadDealAt reports as an
// error without a line.
bool CbfFile::Read(int number, CbfDeal& deal, CbfError& error) const {
  std::optional<size_t> at;
  if (number >= 0 && number < static_cast<int>(dealLines_.size())) at = dealLines_[number];
  return ReadDealAt(lines_, at, deal, error);
}

// The name must match exactly, in case and blanks too, as names() gives it. If two deals share a
// name, the first is read.
bool CbfFile::Read(const std::string& name, CbfDeal& deal, CbfError& error) const {
  for (size_t k = 0; k < names_.size(); ++k)
    if (names_[k] == name) return Read(static_cast<int>(k), deal, error);
  return ReadDealAt(lines_, std::nullopt, deal, error);
}

// This function and the two below split the whole text again on each call; to read many deals,
// keep one CbfFile.
std::vector<std::string> CbfDealNames(const std::string& text) { return CbfFile(text).names(); }

bool ReadCbfDeal(const std::string& text, const std::string& dealName, CbfDeal& deal,
                 CbfError& error) {
  return CbfFile(text).Read(dealName, deal, error);
}

bool ReadCbfDealNumber(const std::string& text, int number, CbfDeal& deal, CbfError& error) {
  return CbfFile(text).Read(number, deal, error);
}

std::string CbfErrorMessage(const std::string& fileName, const CbfError& error) {
  std::string text = "The deal cannot be loaded from " + fileName;
  if (error.line > 0) text += ", line " + std::to_string(error.line);
  return text + ": " + error.reason + ".";
}
