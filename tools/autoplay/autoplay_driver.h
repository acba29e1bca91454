// The autoplay driver: plays whole deals with every seat by the computer
// through the real hand cycle on the scripted platform, all pauses off, and
// describes each deal in one line; and the signature of the bidding and
// play. Shared by the autoplay tool, the benchmarks, the replay's fuzz
// harness and the tests; header-only so that each of them builds it beside
// the engine library.
#pragma once

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/settings.h"
#include "core/cbf.h"
#include "hand/replay.h"
#include "core/game.h"
#include "hand/hand_cycle.h"
#include "rules/texts.h"
#include "rules/types.h"
#include "platform/scripted_platform.h"

namespace autoplay {

// The call as the CBF call cells write it, blanks trimmed: "p", "x", "xx",
// "1s", "3nt".
inline std::string CallCell(int code) {
  const std::string text = CbfCallText(code);
  return text.empty() ? "?" : text;
}

inline char SeatLetter(int seat) { return seat >= 1 && seat <= 4 ? "SWNE"[seat - 1] : '-'; }

// The auction from the dealer, call by call, until the first turn not called.
inline std::string AuctionText(const Game& g) {
  std::string text;
  for (int round = 1; round <= 7; ++round) {
    int seat = g.Table.Dealer;
    for (int i = 0; i < 4; ++i, seat = NextSeat(seat)) {
      const int code = g.Auction.Calls[round][seat];
      if (code < 0) return text;
      if (!text.empty()) text += '-';
      text += CallCell(code);
    }
  }
  return text;
}

inline bool HasContract(const Game& g) {
  return g.Auction.Contract != 0 && g.Auction.ConsecutivePasses != 4 && g.Play.Declarer != 0;
}

inline std::string ContractText(const Game& g) {
  if (!HasContract(g)) return "PASS";
  const int code = g.Auction.Contract;
  const int doubled = g.Auction.DoubledState;
  return std::to_string(LevelOfCall(code)) + StrainLetter(StrainOfCall(code)) +
         (doubled == 1 ? "X" : doubled == 2 ? "XX" : "");
}

// hand dealer auction contract declarer tricks, then the score pad:
// North-South above and below the line, East-West above and below, the
// rubbers won by North-South and by East-West.
inline std::string DealLine(const Game& g) {
  const bool played = HasContract(g);
  const int tricks = played ? g.TricksWon[SideOf(g.Play.Declarer)] : 0;
  const auto below = [&g](int side) {
    return g.ScorePad.BelowLine[side][1] + g.ScorePad.BelowLine[side][2] +
           g.ScorePad.BelowLine[side][3];
  };
  const std::string auction = AuctionText(g);
  return std::to_string(g.Table.HandNumber) + ' ' + SeatLetter(g.Table.Dealer) + ' ' +
         (auction.empty() ? "-" : auction) + ' ' + ContractText(g) + ' ' +
         (played ? SeatLetter(g.Play.Declarer) : '-') + ' ' + std::to_string(tricks) + ' ' +
         std::to_string(g.ScorePad.AboveLine[1]) + ' ' + std::to_string(below(1)) + ' ' +
         std::to_string(g.ScorePad.AboveLine[2]) + ' ' + std::to_string(below(2)) + ' ' +
         std::to_string(g.RubbersWon[1]) + ' ' + std::to_string(g.RubbersWon[2]);
}

struct Result {
  int hands = 0;    // deals played
  int aborted = 0;  // of them, ended through the internal-error protocol
  // Deals of a deal file that the reader refused: bad input, not played.
  int refused = 0;
  // "hand N: text", one per aborted deal; "deal K: the reader's message",
  // one per refused deal.
  std::vector<std::string> errors;
  // Why the deals played could not be added to the deal file; empty when
  // they were (or none was to be kept).
  std::string unwritten;
};

class Driver {
 public:
  // The application folder of the run: settings and deal files go there.
  explicit Driver(const std::string& folder, bool newOffense = true)
      : platform_(folder), game_(platform_) {
    NobodyAtTheTable();
    PlayNewOffense(newOffense);
    // Nobody sits at the table: whatever waits for Continue goes on at once.
    platform_.onDispatch = [this](Game&) {
      if (game_.FormContinue.Visible) game_.FormContinue.ComWaitForYou_Click(game_);
    };
  }

  Program& game() { return game_; }

  // New Offense for the declaring side, or the classic declarer.
  void PlayNewOffense(bool on) { game_.Options.NewOffense = on; }

  // Plays with the settings of a settings file, read as the game reads its
  // own at start-up (ReadSettingsFrom); the options, the score and the
  // dealer are the file's, New Offense included. Nobody sits at the table
  // and nothing pauses whatever the file says, and the sides are those the
  // game plays the file with: from the user's seat in it, South when it
  // names none. `message` as ReadSettingsFrom gives it.
  SettingsFileRead UseSettings(const std::string& path, std::string& message) {
    Program& g = game_;
    const SettingsFileRead read = ReadSettingsFrom(g, path, message);
    if (read == SettingsFileRead::Refused) return read;
    if (g.Table.HumanSeat == 0) {
      g.Table.HumanSeat = seat::South;
      SetSides(g);
    }
    NobodyAtTheTable();
    return read;
  }

  // Called with each deal as it ends, before its line is written.
  std::function<void(const Game&)> onDeal;

  // When set, every deal is also added to the automatic deal file of the
  // folder (AutoPlay.cbf), as Save CBF does with no human seat: a replayed
  // deal as it was played, the file's script and then the live play.
  bool keepDeals = false;

  // The deals kept are added in batches, a batch once this many seconds
  // have passed since the last one was written, so that a run that is
  // killed loses at most the deals of the batch under way. An addition
  // copies the whole file, so the batches are spaced further apart as the
  // file grows: the writes take no more than a tenth of the run. With 0
  // each deal is added as it ends.
  double batchSeconds = 1.0;

  // When set, each deal's line is followed by one line per call and per
  // card in the order made (see ExplainLine).
  bool explain = false;

  // Plays `hands` deals dealt from hand numbers first, first + 1, ...;
  // `line` receives the line of each deal as it ends.
  Result Run(int hands, int first, const std::function<void(const std::string&)>& line) {
    Program& g = game_;
    Result result;
    int next = first;
    long errorsBefore = g.ErrorReports;
    g.NextHandNumber = [&next](Game&) { return next++; };
    StartBatches();
    g.HandOver = [&](Game& game) {
      EndOfDeal(game, result, errorsBefore, line);
      Keep(game, result);
      if (result.hands >= hands) game.Quitting = true;
    };
    g.Quitting = hands <= 0;
    const Explaining explaining(*this);
    while (!g.Quitting) NewGame(g);
    g.Quitting = false;
    WriteBatch(result);
    g.HandOver = nullptr;
    g.NextHandNumber = nullptr;
    return result;
  }

  // Replays every deal of a CBF file through the CBF reader: the recorded
  // calls and cards replay, and the computer goes on live from the first
  // turn the file does not record. A deal the reader rejects is not played
  // and counts as refused, with the reader's message; the others are
  // played. False, with the reason, when the file cannot be read at all or
  // holds no deal.
  bool Replay(const std::string& path, Result& result,
              const std::function<void(const std::string&)>& line, std::string& why) {
    std::string text, unread;
    if (!ReadWholeFile(path, text, &unread)) {
      why = "cannot read the deal file " + path + ": " + unread;
      return false;
    }
    const CbfFile file(text);
    const int deals = static_cast<int>(file.names().size());
    if (deals == 0) {
      why = "the deal file " + path + " holds no deal";
      return false;
    }
    Program& g = game_;
    long errorsBefore = g.ErrorReports;
    // The replay bar's "Continue" steps the replay on; Continue elsewhere.
    auto dispatch = platform_.onDispatch;
    platform_.onDispatch = [this](Game&) {
      Program& game = game_;
      if (!game.FormContinue.Visible) return;
      if (game.ContinueMode == ContinueLayout::ReplayBar)
        game.FormContinue.CommandReview_Click(game);
      else
        game.FormContinue.ComWaitForYou_Click(game);
    };
    // One replayed deal, then back: no fresh deal follows it.
    StartBatches();
    g.HandOver = [&](Game& game) {
      EndOfDeal(game, result, errorsBefore, line);
      Keep(game, result);
      game.Quitting = true;
    };
    const Explaining explaining(*this);
    for (int k = 0; k < deals; ++k) {
      CbfDeal deal;
      CbfError error;
      if (!file.Read(k, deal, error)) {
        ++result.refused;
        result.errors.push_back("deal " + std::to_string(k + 1) + ": " +
                                CbfErrorMessage(path, error));
        continue;
      }
      ReplayCbfDeal(g, deal);
      g.Quitting = false;
    }
    g.HandOver = nullptr;
    platform_.onDispatch = dispatch;
    WriteBatch(result);
    return true;
  }

  // The reasons of the card just committed. Under New Offense the declaring
  // side's cards are the declarer engine's, whose texts the reasons window
  // keeps apart: a lead's are why the suit and why the card, a following
  // card's the play pane's text. Every other card's are in ReasonsText.
  static std::string CardReasons(const TableGame& g, int seat) {
    if (!g.Options.NewOffense || !g.SeatProfiles[seat].DeclaringSide) return g.ReasonsText;
    if (seat == g.TrickLeader) return g.LeadSuitReasons + g.LeadCardReasons;
    return g.PlayReasonsText;
  }

  // "  card W AS\t" and the reasons, line breaks written as \n; a call as
  // the deal file's call cells write it ("1s", "p"), a card as its rank and
  // suit letters.
  static std::string ExplainLine(const char* kind, int seat, const std::string& what,
                                 const std::string& reasons) {
    std::string text = std::string("  ") + kind + ' ' + SeatLetter(seat) + ' ' + what + '\t';
    for (std::size_t i = 0; i < reasons.size(); ++i) {
      const char c = reasons[i];
      if (c == '\r' || c == '\n') {
        text += "\\n";
        if (c == '\r' && i + 1 < reasons.size() && reasons[i + 1] == '\n') ++i;
      } else {
        text += c;
      }
    }
    return text;
  }

 private:
  // Every seat is the computer's, and no call, card or trick waits.
  void NobodyAtTheTable() {
    Program& g = game_;
    g.Table.HumanSeat = 0;
    g.SavedHumanSeat = 0;
    g.PauseAfterBid = g.PauseAfterAllBids = g.PauseAfterCard = g.PauseAfterTrick = 0;
  }

  // Counts the deal that has just ended, notes its error, and gives its line.
  void EndOfDeal(Game& game, Result& result, long& errorsBefore,
                 const std::function<void(const std::string&)>& line) {
    ++result.hands;
    const bool failed = game.HandAborted || game.ErrorReports != errorsBefore ||
                        (HasContract(game) && game.Play.TricksPlayed != 13);
    if (failed) {
      ++result.aborted;
      result.errors.push_back("hand " + std::to_string(game.Table.HandNumber) + ": " +
                              (game.LastErrorText.empty() ? "the hand did not end"
                                                          : game.LastErrorText));
    }
    errorsBefore = game.ErrorReports;
    if (onDeal) onDeal(game);
    if (line) {
      line(DealLine(game));
      for (const std::string& made : explained_) line(made);
    }
    explained_.clear();
  }

  using Clock = std::chrono::steady_clock;

  void StartBatches() {
    batch_.clear();
    nextBatch_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double>(batchSeconds));
  }

  // Notes the deal that has just ended for the deal file, and writes the
  // batch when it is due.
  void Keep(Game& game, Result& result) {
    if (!keepDeals) return;
    batch_ += CbfDealText(game, DefaultDealName(game));
    if (Clock::now() >= nextBatch_) WriteBatch(result);
  }

  // Adds the deals noted so far to the automatic deal file; the reason when
  // that fails. Deals that could not be written stay noted, for the next
  // batch to try again.
  void WriteBatch(Result& result) {
    if (batch_.empty()) return;
    const Clock::time_point start = Clock::now();
    std::string why;
    if (AddDealsToFile(game_, kAutoPlayFile, batch_, &why)) {
      batch_.clear();
      result.unwritten.clear();
    } else {
      result.unwritten = "the deals could not be written to " +
                         AppFilePath(game_, kAutoPlayFile) + " (" + why + ")";
    }
    const Clock::time_point end = Clock::now();
    if (batchSeconds > 0)
      nextBatch_ = end + std::max(std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(batchSeconds)),
                                  9 * (end - start));
  }

  // While a run explains, the commit points hand each call and card over.
  struct Explaining {
    Driver& d;
    explicit Explaining(Driver& driver) : d(driver) {
      if (!d.explain) return;
      d.explained_.clear();
      Program& g = d.game_;
      g.CallCommitted = [this](Game& game, int seat, int code) {
        d.explained_.push_back(ExplainLine("call", seat, CallCell(code), game.ReasonsText));
      };
      g.CardCommitted = [this](Game&, int seat, int card) {
        d.explained_.push_back(
            ExplainLine("card", seat, CardNumberLabel(card).substr(1), CardReasons(d.game_, seat)));
      };
    }
    ~Explaining() {
      d.game_.CallCommitted = nullptr;
      d.game_.CardCommitted = nullptr;
    }
  };

  ScriptedPlatform platform_;
  Program game_;
  std::vector<std::string> explained_;
  std::string batch_;  // deals ended and not yet in the file
  Clock::time_point nextBatch_{};
};

// The signature of the program's bidding and play: hands 1 to 200 with every
// seat by the computer and the settings of a fresh folder, with one declarer
// engine, hashed (64-bit FNV-1a: small, fixed, and the same on every
// machine) over the deal lines and then the deal file the run writes. The
// Signature test pins the value of each engine; `autoplay --signature`
// prints it.
struct SignatureRun {
  std::uint64_t value = 0;
  Result result;
  bool dealsRead = false;     // the deal file of the run could be read back
  std::size_t dealsSize = 0;  // its size in bytes
};

inline constexpr int kSignatureHands = 200;

inline void MixSignature(std::uint64_t& hash, const std::string& text) {
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001b3ull;
  }
}

// `folder` must hold no deal file yet: the run's deals are added to it.
inline SignatureRun PlaySignature(const std::string& folder, bool newOffense) {
  Driver driver(folder, newOffense);
  driver.keepDeals = true;
  SignatureRun run;
  std::uint64_t hash = 0xcbf29ce484222325ull;
  run.result = driver.Run(kSignatureHands, 1,
                          [&hash](const std::string& line) { MixSignature(hash, line + "\n"); });
  std::string deals;
  run.dealsRead = ReadWholeFile(AppFilePath(driver.game(), kAutoPlayFile), deals);
  run.dealsSize = deals.size();
  MixSignature(hash, deals);
  run.value = hash;
  return run;
}

// "0x" and sixteen hexadecimal digits.
inline std::string SignatureText(std::uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%016" PRIx64, value);
  return text;
}

}  // namespace autoplay
