// Writing deals to CBF files.
#include <cctype>

#include "core/cbf.h"
#include "core/game.h"
#include "rules/texts.h"
#include "core/rubber.h"
#include "rules/scoring.h"
#include "rules/types.h"

namespace {
std::string SeatLetter(int seat) { return SeatName(seat).substr(0, 1); }

// "S: S:AK4 H:QJ3 D:T9876 C:2 " for the hand the seat was dealt.
std::string HandText(const Game& g, int seat) {
  // Ranks run down from 13, the ace. The hand is read from CardOwner without regard to what has
  // been played, so it is complete at any stage of the play; a void suit is left out.
  std::string text = SeatLetter(seat) + ": ";
  for (int suit = suit::Spades; suit >= suit::Clubs; --suit) {
    std::string ranks;
    for (int rank = 13; rank >= 1; --rank)
      if (g.Table.CardOwner[CardOf(suit, rank)] == seat) ranks += RankLabel(rank).substr(1);
    if (!ranks.empty()) text += SuitLetter(suit) + ":" + ranks + " ";
  }
  return text;
}

std::string CallCell(int code) {
  const std::string text = CbfCallText(code);
  // Every cell is four characters wide to keep the columns aligned: a two-character text gets one
  // blank on each side. The text may have at most three characters, or the unsigned padding length
  // would wrap round.
  return text.empty() ? "    " : " " + text + std::string(3 - text.size(), ' ');
}

// The calls committed so far. While the auction runs, the cell of the seat
// to act and those after it hold no call yet: the engine's suggestion or a
// preview of the user's call may sit there during the wait for the user.
Arr2<int, 0, 7, 1, 4> CommittedCalls(const Game& g) {
  Arr2<int, 0, 7, 1, 4> calls = g.Auction.Calls;
  const int dealer = g.Table.Dealer;
  const int toAct = g.Table.SeatToAct;
  const bool auctionInProgress = g.Auction.AuctionRunning && !g.Play.PlayRunning &&
                                 !g.Table.HandBeingScored && toAct >= 1 && toAct <= 4;
  if (!auctionInProgress) return calls;
  // Turns from the dealer, 0 to 3, because calls within a round follow the dealer and not the seat
  // numbers. With dealer 3 and seat 1 to act in round 2, seats 3 and 4 (places 0 and 1) keep their
  // calls, while seats 1 and 2 (places 2 and 3) are blanked, as are all later rounds.
  auto place = [dealer](int seat) { return (seat - dealer + 4) % 4; };
  for (int round = 1; round <= 7; ++round)
    for (int seat = 1; seat <= 4; ++seat)
      if (round > g.Auction.Round || (round == g.Auction.Round && place(seat) >= place(toAct)))
        calls[round][seat] = -1;
  return calls;
}
}  // namespace

std::string CbfHeader() {
  return std::string("DOCTYPE: CBF 1.1") + kCrLf + "PROG: Pontivar" + kCrLf;
}

std::string CbfVulnerability(const ScorePadRecord& pad) {
  const bool ns = IsVulnerable(pad, 1);
  const bool ew = IsVulnerable(pad, 2);
  if (ns && ew) return "Both";
  if (ns) return "NS";
  if (ew) return "EW";
  return "NONE";
}

std::string CleanDealName(const std::string& text) {
  std::string name;
  int separators = 0;
  int skip = 0;
  for (char c : text) {
    if (c == '/' || c == ':') {
      // Separators are counted over the whole text, so the fourth is the one before the seconds
      // when a date with two slashes comes first: "a/b/c 10:20:30 PM" becomes "abc-1020-PM".
      if (++separators == 4) skip = 2;
      continue;
    }
    if (skip > 0) {
      --skip;
      continue;
    }
    if (c == ' ')
      name += '-';
    else if (static_cast<unsigned char>(c) >= 32 && c != 127)
      name += c;
  }
  return name;
}

std::string DefaultDealName(Game& g) {
  if (g.Table.HandNumber != 0) return SeatLetter(g.Table.Dealer) + std::to_string(g.Table.HandNumber);
  return CleanDealName(g.platform().GeneralDateTime());
}

std::string CbfDealText(const Game& g, const std::string& dealName) {
  const int dealer = g.Table.Dealer;
  std::string out;
  auto line = [&out](const std::string& text) { out += text + kCrLf; };
  line("");
  line("");
  line("DEAL:     " + dealName);
  line("");
  line("DEALER:   " + SeatLetter(dealer));
  line("");
  line("VULN: " + CbfVulnerability(g.ScorePad));
  line("");
  for (int seat = seat::South; seat <= seat::East; ++seat)
    line((seat == seat::South ? "Cards:    " : "          ") + HandText(g, seat));
  line("");

  const Arr2<int, 0, 7, 1, 4> calls = CommittedCalls(g);
  int passes = 0;
  bool called = false;
  for (int round = 1; round <= 7; ++round) {
    bool any = false;
    for (int seat = 1; seat <= 4; ++seat) any = any || calls[round][seat] != -1;
    if (!any) break;
    std::string row = round == 1 ? "BIDS:     " : "          ";
    bool ended = false;
    // The row starts with the dealer, so the first column is the dealer's and not always South's.
    for (int k = 0, seat = dealer; k < 4 && !ended; ++k, seat = NextSeat(seat)) {
      const int code = calls[round][seat];
      row += CallCell(code);
      if (code == -1) {
        passes = 0;
      } else if (code == call::Pass) {
        // Passes count only after some other call, so four opening passes fill their row and do
        // not end it at the third. Once a call has been made, the third pass in a row ends the
        // auction, even in mid-row, and nothing after it is written.
        if (called) ++passes;
      } else {
        called = true;
        passes = 0;
      }
      ended = passes == 3;
    }
    line(row);
    if (ended) break;
  }
  line("");

  line("PLAY: S  W  N  E");
  // One row more than the tricks completed, for the trick under way: 5 tricks give 6 rows, the
  // last perhaps all dots. The limit keeps a finished hand at 13 rows, within the record.
  const int rows = std::min(g.Play.TricksPlayed + 1, 13);
  for (int trick = 1; trick <= rows; ++trick) {
    std::string row = "     ";
    for (int seat = seat::South; seat <= seat::East; ++seat) {
      const int card = g.Play.PlayedCards[trick][seat];
      row += card == 0 ? "..." : CardNumberLabel(card);
    }
    line(row);
  }
  return out;
}

bool WriteDeal(Game& g, const std::string& target, const std::string& dealName, bool append,
               std::string* why) {
  const std::string deal = CbfDealText(g, dealName);
  std::string reason;
  // Replacing always writes the header in front of the deal; adding passes the deal alone, and
  // AddDealsToFile supplies the header for a file that does not exist yet.
  const bool written = append ? AddDealsToFile(g, target, deal, &reason)
                              : ReplaceFile(AppFilePath(g, target), CbfHeader() + deal, &reason);
  if (!written && why) *why = reason;
  if (!written && !why)
    g.platform().MessageBox(
        "The deal could not be written to the file " + target + "." + ReasonSentence(reason),
        MsgButtons::OK, MsgIcon::Exclamation);
  return written;
}

bool AddDealsToFile(const Game& g, const std::string& plainName, const std::string& deals,
                    std::string* why) {
  return AppendToFile(AppFilePath(g, plainName), deals, CbfHeader(), why, kLargestDealFile);
}

bool HandToSave(const Game& g) {
  return g.Auction.AuctionRunning || g.Play.PlayRunning || g.Table.HandBeingScored;
}

bool SaveCbf(Game& g, std::string& fileName) {
  if (!HandToSave(g)) return false;
  const std::string dealName = DefaultDealName(g);
  if (fileName.empty()) return WriteDeal(g, kAutoPlayFile, dealName, true);
  const std::string target = PlainFileName(fileName);
  // A name that reduces to nothing is refused here; it does not fall back to the automatic file,
  // which only an empty name from the caller selects.
  if (target.empty()) return false;
  return WriteDeal(g, target, dealName, false);
}
