#include "app/settings.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <variant>
#include <vector>

#include "app/program.h"
#include "platform/safe_files.h"
#include "rules/types.h"

namespace fs = std::filesystem;

namespace {

// ---- The layout of the file: one entry per item, shared by the writer and
// the reader so that the two cannot drift apart.

using Field = std::variant<std::string*, bool*, int*, long*>;

struct Item {
  Field field;
  long lo = -32768;  // the range an integer must lie in
  long hi = 32767;
  bool (*usable)(long) = nullptr;  // a further test of an integer
};
using Line = std::vector<Item>;

// The reserved items: written with these values, read and dropped.
struct Reserved {
  std::string text1, text2;
  int number = 0;
  bool flag = false;
};

// A hand-arrangement code the hand arrangement can order every hand by: the
// suit-order digit 1..4 and the short-suits-or-colour digit 5..7.
bool UsableArrangement(long code) {
  const long hundreds = code / 100 % 10;
  const long tens = code / 10 % 10;
  return hundreds >= 1 && hundreds <= 4 && tens >= 5 && tens <= 7;
}

Item Int(int& field, long lo = -32768, long hi = 32767) { return {&field, lo, hi}; }
Item Flag(bool& field) { return {&field}; }
Item Text(std::string& field) { return {&field}; }

std::vector<Line> Layout(Program& g, Reserved& r) {
  OptionsRecord& o = g.Options;
  ScorePadRecord& pad = g.ScorePad;
  constexpr long kMax = 32767;
  std::vector<Line> lines = {
      {Text(r.text1), Text(r.text2), Text(g.DealFilterString), Flag(g.KeepDealFilter)},
      {Int(g.Table.LastDrawnHandNumber, 0, kMax), Int(g.Table.Dealer, 0, 4),
       Int(g.Auction.Round, 0, 8), Int(g.Play.TricksPlayed, 0, 13), Text(g.SavedHandMarker)},
      {{&g.HandArrangement, 0, 9999, UsableArrangement}, Flag(o.PipsLeftSouth),
       Flag(o.PipsLeftNorth), Flag(o.PipsLeftWest), Flag(o.PipsLeftEast)},
      {Int(g.PauseAfterBid, 0, kMax), Int(g.PauseAfterAllBids, 0, kMax),
       Int(g.PauseAfterCard, 0, kMax), Int(g.PauseAfterTrick, 0, kMax),
       {&g.TableBackColor, 0, 0xFFFFFF}},
      {Flag(g.HandFaceUp[1]), Flag(g.HandFaceUp[2]), Flag(g.HandFaceUp[3]), Flag(g.HandFaceUp[4])},
      {Flag(o.ShowComputerBid), Flag(o.ShowComputerPlay)},
      {Int(g.BidAggressiveness[1], 0, 4), Int(g.BidAggressiveness[2], 0, 4),
       Int(g.BidAggressiveness[3], 0, 4), Int(g.BidAggressiveness[4], 0, 4)},
      {Flag(g.FourCardMajors[1]), Flag(g.FourCardMajors[2])},
      {Flag(o.WorstHands), Flag(o.BestHands), Flag(o.SameDealer), Flag(o.SameHand)},
      {Int(o.OneLevelBids), Flag(o.DontScoreHand), Flag(o.BidsMadeUp)},
      {Flag(o.CardsPlayedUp), Flag(o.ScorePadUp), Flag(o.ShowPoints), Flag(o.ShowQuickTricks)},
      {Int(r.number), Int(g.Table.HumanSeat, 0, 4), Flag(o.Faces)},
      {Flag(o.ShowReasons), Flag(o.ChooseDealer), Int(g.WalkThroughPrompt)},
      {Int(g.CardBackDesign, 53, 65), Int(g.SpareSettings[1]), Int(g.SpareSettings[2]),
       Int(g.MainWindowState, 0, 2)},
      {Int(g.AllBidsWindowTop, 0, kMax), Int(g.CardsPlayedWindowTop, 0, kMax),
       Int(g.ScorePadTop, 0, kMax)},
      {Int(pad.AboveLine[1], 0, kMax), Int(pad.AboveLine[2], 0, kMax),
       Int(pad.RubberTotal[1], 0, kMax), Int(pad.RubberTotal[2], 0, kMax)},
      {Int(g.RubbersWon[1], 0, kMax), Int(g.RubbersWon[2], 0, kMax),
       Int(pad.BelowLine[1][1], 0, kMax), Int(pad.BelowLine[2][1], 0, kMax)},
      {Int(pad.BelowLine[1][2], 0, kMax), Int(pad.BelowLine[2][2], 0, kMax),
       Int(pad.BelowLine[1][3], 0, kMax), Int(pad.BelowLine[2][3], 0, kMax)},
      {Flag(r.flag), Flag(o.ReviewUntilPlayed), Flag(o.PlayLastCards),
       Flag(o.PickUpBeforeFirstPlay), Flag(o.PickUpAfterFirstPlay)},
      {Flag(o.NewOffense), Flag(o.SmallMonitor)},
  };
  for (int pane = 1; pane <= 5; ++pane) {
    WhyPaneLayout& p = o.WhyPanes[pane];
    lines.push_back({Int(p.PaneHeight, -100, kMax), Int(p.PlayContent, 0, 3),
                     Int(p.AuctionContent, 0, 3)});
  }
  return lines;
}

std::string ItemText(const Item& item) {
  struct {
    std::string operator()(const std::string* s) const { return '"' + *s + '"'; }
    std::string operator()(const bool* b) const { return *b ? "#TRUE#" : "#FALSE#"; }
    std::string operator()(const int* i) const { return std::to_string(*i); }
    std::string operator()(const long* l) const { return std::to_string(*l); }
  } text;
  return std::visit(text, item.field);
}

// ---- Reading.

// One item as read from the file, already converted to its field's type.
using Value = std::variant<std::string, bool, long>;

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// An item as a message shows it: printable characters as they are, any
// other byte as \x and two hexadecimal digits (a binary file's bytes would
// garble the screen), and no more than 40 characters of the file.
std::string Printable(const std::string& item) {
  constexpr std::size_t kShown = 40;
  static const char* const kHex = "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < item.size() && i < kShown; ++i) {
    const unsigned char c = static_cast<unsigned char>(item[i]);
    if (c >= 32 && c < 127) {
      text += static_cast<char>(c);
    } else {
      text += "\\x";
      text += kHex[c >> 4];
      text += kHex[c & 15];
    }
  }
  return item.size() > kShown ? text + "..." : text;
}

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// Splits a line at the commas that stand outside double quotes.
std::vector<std::string> SplitItems(const std::string& line) {
  std::vector<std::string> items(1);
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted)
      items.emplace_back();
    else
      items.back() += c;
  }
  return items;
}

// Converts one item of the file to the type of its field and checks its
// range; false when it cannot be used, with what it should have been in
// `wanted`.
bool ReadItem(const std::string& raw, const Item& item, Value& value, std::string& wanted) {
  const std::string text = Trim(raw);
  if (std::holds_alternative<std::string*>(item.field)) {
    wanted = "a text between double quotes";
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return false;
    std::string inner = text.substr(1, text.size() - 2);
    if (inner.find('"') != std::string::npos) return false;
    value = inner;
    return true;
  }
  if (std::holds_alternative<bool*>(item.field)) {
    wanted = "#TRUE# or #FALSE#";
    const std::string word = Upper(text);
    if (word != "#TRUE#" && word != "#FALSE#") return false;
    value = word == "#TRUE#";
    return true;
  }
  wanted = "a whole number from " + std::to_string(item.lo) + " to " + std::to_string(item.hi);
  long number = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, number);
  if (text.empty() || ec != std::errc() || ptr != end) return false;
  if (number < item.lo || number > item.hi) return false;
  wanted = "a hand-arrangement code";
  if (item.usable && !item.usable(number)) return false;
  value = number;
  return true;
}

void Assign(const Item& item, const Value& value) {
  if (auto s = std::get_if<std::string*>(&item.field)) **s = std::get<std::string>(value);
  if (auto b = std::get_if<bool*>(&item.field)) **b = std::get<bool>(value);
  if (auto i = std::get_if<int*>(&item.field)) **i = static_cast<int>(std::get<long>(value));
  if (auto l = std::get_if<long*>(&item.field)) **l = std::get<long>(value);
}

enum class ReadResult { Complete, Short, Corrupt, Unreadable };

// Far more than the 25 lines of the file; a larger file is not read.
constexpr std::uintmax_t kLargestSettingsFile = 1u << 20;

// Reads the whole file and checks every item before any field changes. A
// complete, sound file is taken whole; a sound file that ends early (written
// by an older version) gives the items it holds; a faulty one changes nothing.
// In a file that ends early an item that cannot be used is dropped together
// with the rest of its line, and the other lines are still taken. A file
// that cannot be read at all (a pipe in its place, say) gives the reason in
// `why`. `fault`, when given, receives what was found, to follow the file's
// name: "is corrupt: " and the first fault, or how many lines a file that
// ends early holds.
ReadResult ReadSettingsFile(Program& g, const fs::path& path, std::string& why,
                            std::string* fault = nullptr) {
  std::string found;
  const auto note = [&found](const std::string& text) {
    if (found.empty()) found = text;
  };
  const auto result = [&found, fault](ReadResult r) {
    if (fault) *fault = found;
    return r;
  };
  std::string whole;
  if (!ReadPlainFile(path.string(), kLargestSettingsFile, whole, &why))
    return ReadResult::Unreadable;

  std::vector<std::string> fileLines;
  std::string line;
  std::istringstream text(whole);
  while (std::getline(text, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    fileLines.push_back(line);
  }

  Reserved reserved;
  const std::vector<Line> layout = Layout(g, reserved);
  const bool endsEarly = fileLines.size() < layout.size();
  bool faulty = false;
  std::vector<std::pair<const Item*, Value>> values;
  for (std::size_t n = 0; n < layout.size() && n < fileLines.size(); ++n) {
    const Line& expected = layout[n];
    const std::vector<std::string> items = SplitItems(fileLines[n]);
    const bool lastLineRead = endsEarly && n + 1 == fileLines.size();
    const std::string where = "line " + std::to_string(n + 1);
    if (items.size() > expected.size() || (items.size() < expected.size() && !lastLineRead)) {
      faulty = true;
      note("is corrupt: " + where + " has " + std::to_string(items.size()) + " items, not " +
           std::to_string(expected.size()));
    }
    for (std::size_t k = 0; k < expected.size() && k < items.size(); ++k) {
      Value value;
      std::string wanted;
      if (!ReadItem(items[k], expected[k], value, wanted)) {
        faulty = true;
        note("is corrupt: " + where + ", item " + std::to_string(k + 1) + " (" +
             Printable(Trim(items[k])) + ") is not " + wanted);
        break;
      }
      values.emplace_back(&expected[k], value);
    }
  }
  if (faulty && !endsEarly) return result(ReadResult::Corrupt);
  for (const auto& [item, value] : values) Assign(*item, value);
  if (!endsEarly) return result(ReadResult::Complete);
  found = "holds only " + std::to_string(fileLines.size()) + " of the " +
          std::to_string(layout.size()) + " lines";
  return result(ReadResult::Short);
}

// ---- The state that follows from the values read.

// The part score of the game in progress, from the points below the line:
// the latest game not yet made that holds points.
void RebuildPartScore(Program& g) {
  ScorePadRecord& pad = g.ScorePad;
  for (int game = 3; game >= 1; --game) {
    if (pad.BelowLine[1][game] > 99 || pad.BelowLine[2][game] > 99) continue;
    if (game < 3 && (pad.PartScore[1] != 0 || pad.PartScore[2] != 0)) continue;
    for (int side = 1; side <= 2; ++side)
      if (pad.BelowLine[side][game] >= 1) pad.PartScore[side] = pad.BelowLine[side][game];
  }
}

// From now on the menu's marks show the options' fields; what follows from
// the options read is the windows up by them and the deal's repeat flags.
void ApplyOptions(Program& g) {
  OptionsRecord& o = g.Options;
  g.MDIDRAQ.ShowOptions(o, g.Replay);
  o.BidsMadeShown = o.BidsMadeUp;
  o.CardsPlayedShown = o.CardsPlayedUp;
  o.ScorePadShown = o.ScorePadUp;
  o.ReasonsShown = o.ShowReasons;
  if (o.SameDealer) g.SameDealerActive = true;
  if (o.SameHand) g.SameHandActive = true;
}

}  // namespace

void SetSides(Program& g) {
  g.OurSide = SideOf(g.Table.HumanSeat);
  g.TheirSide = OtherSide(g.OurSide);
}

int SeatOfAnswer(const std::string& answer, int otherwise) {
  const int named = answer.empty() ? 0 : SeatOfLetter(answer[0]);
  return named != 0 ? named : otherwise;
}

void ApplySettings(Program& g) {
  g.SavedHumanSeat = g.Table.HumanSeat;
  SetSides(g);
  g.MDIDRAQ.MenuShowWonLostRubbers.Caption =
      "WE" + Num(g.RubbersWon[g.OurSide]) + "\\THEY" + Num(g.RubbersWon[g.TheirSide]);
  RebuildPartScore(g);
  ApplyOptions(g);
}

std::string AppFile(const Program& g, const std::string& name) {
  return (fs::path(g.AppFolder) / name).string();
}

std::string SettingsText(Program& g) {
  Reserved reserved;
  std::string text;
  for (const Line& line : Layout(g, reserved)) {
    for (std::size_t k = 0; k < line.size(); ++k) {
      if (k > 0) text += ',';
      text += ItemText(line[k]);
    }
    text += "\r\n";
  }
  return text;
}

bool WriteSettings(Program& g, std::string& why) {
  return ReplaceFile(AppFile(g, kSettingsFileName), SettingsText(g), &why);
}

bool SaveSettings(Program& g) {
  const std::string path = AppFile(g, kSettingsFileName);
  std::string why;
  if (WriteSettings(g, why)) return true;
  g.platform().MessageBox("Your settings could not be saved in " + path + "." +
                              ReasonSentence(why) +
                              "\r\nThe choices you made stay in effect until you close the "
                              "program.",
                          MsgButtons::OK, MsgIcon::Exclamation);
  return false;
}

bool LoadSettings(Program& g) {
  const fs::path path = AppFile(g, kSettingsFileName);
  g.SettingsFileRead = true;
  std::string why;
  switch (ReadSettingsFile(g, path, why)) {
    case ReadResult::Complete:
      ApplySettings(g);
      return true;

    case ReadResult::Short: {
      // The rename replaces an older draq.in_ in one step.
      std::error_code ec;
      fs::rename(path, AppFile(g, kOldSettingsFileName), ec);
      if (ec) {
        // The old file stays where it is and is not written over now; the
        // values read from it are used.
        g.platform().MessageBox(
            "Your old INI file could not be saved as draq.in_ (" + ec.message() +
                "). It is left as draq.ini and its settings are used; a complete draq.ini "
                "takes its place when the settings are next saved, at the latest when you "
                "close the program.",
            MsgButtons::OK, MsgIcon::Exclamation);
        ApplySettings(g);
        return true;
      }
      g.platform().MessageBox(
          "Your old INI file has been saved as draq.in_. If you want to go back to your "
          "previous version change the name of this file to draq.ini and your old version "
          "should continue to work.",
          MsgButtons::OK);
      // Read the new file only when it could be written; otherwise go on
      // with the values in memory rather than meet the old file again.
      if (SaveSettings(g)) return LoadSettings(g);
      ApplySettings(g);
      return true;
    }

    case ReadResult::Unreadable:
      // Nothing of it can be used, and nothing is lost by writing a new one
      // in its place.
      g.platform().MessageBox("Your INI file " + path.string() + " could not be read." +
                                  ReasonSentence(why) +
                                  " A new one is made with the default settings.",
                              MsgButtons::OK, MsgIcon::Exclamation);
      if (DefaultSettings(g)) return LoadSettings(g);
      ApplySettings(g);
      return true;

    case ReadResult::Corrupt:
      if (g.platform().MessageBox(
              "Your INI file is corrupt should I delete this one and create a new one.",
              MsgButtons::YesNo) == MsgAnswer::No) {
        g.ProgramEnded = true;
        return false;
      }
      if (DefaultSettings(g)) return LoadSettings(g);
      // The rebuilt file could not be written: go on with the defaults.
      ApplySettings(g);
      return true;
  }
  return true;
}

SettingsFileRead ReadSettingsFrom(Program& g, const std::string& path, std::string& message) {
  const std::string named = "the settings file " + path;
  message.clear();
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (status.type() == fs::file_type::not_found) {
    message = named + " does not exist";
    return SettingsFileRead::Refused;
  }
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    message = named + " is not a file";
    return SettingsFileRead::Refused;
  }
  std::string why, found;
  const ReadResult read = ReadSettingsFile(g, path, why, &found);
  if (read == ReadResult::Unreadable) {
    message = named + " cannot be read" + (why.empty() ? "" : ": " + why);
    return SettingsFileRead::Refused;
  }
  if (read == ReadResult::Corrupt) {
    message = named + " " + found;
    return SettingsFileRead::Refused;
  }
  if (read == ReadResult::Short)
    message = named + " " + found + ", as an older version wrote it: the settings it lacks keep "
              "their values";
  g.SettingsFileRead = true;
  ApplySettings(g);
  return read == ReadResult::Short ? SettingsFileRead::Older : SettingsFileRead::Complete;
}
