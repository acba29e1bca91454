/*
 * Sets up games at chosen moments, saves them with SaveCbf and compares the bytes with golden
 * files or with text built by CbfDealText. A setup deals the cards, then Bid enters the calls and
 * leaves the turn where the next is due, then PlayLowest may play on; the order matters, since Bid
 * starts at the dealer and PlayLowest needs the owners of the cards. Other tests cover saves that
 * write nothing and the messages shown for them, and the size limit that writing and reading
 * share.
 */
#include <gtest/gtest.h>

#include <functional>

#include "cbf_test_deals.h"
#include "core/cbf.h"
#include "app/cbf_commands.h"

namespace fs = std::filesystem;
using namespace cbftest;

namespace {
// Bids are numbers with the strain in the tens and the level in the units: 11 is one club, 31 one
// heart, 41 one spade and 53 three no trump.
constexpr int P = call::Pass, X = call::Double, XX = call::Redouble;

struct GoldenCase {
  const char* file;
  std::function<void(Game&)> setUp;
};

// The hands and moments of the golden files in tests/data/cbf.
const std::vector<GoldenCase>& GoldenCases() {
  static const std::vector<GoldenCase> cases = {
      {"one_spade_before_the_lead.cbf",
       [](Game& g) {
         g.Table.Dealer = seat::South;
         g.Table.HandNumber = 1234;
         DealInTurn(g);
         Bid(g, {41, P, P, P});
         g.Play.PlayRunning = true;
       }},
      {"three_passes_then_one_heart.cbf",
       [](Game& g) {
         g.Table.Dealer = seat::West;
         g.Table.HandNumber = 77;
         DealInTurn(g);
         Bid(g, {P, P, P, 31, P, P, P});
         g.Play.PlayRunning = true;
         // Fourteen cards stop the play inside the fourth trick, after East's lead and South's
         // card, so the file has to show a row with two empty cells.
         PlayLowest(g, seat::South, suit::Hearts, 14);
       }},
      {"passes_so_far.cbf",
       [](Game& g) {
         g.Table.Dealer = seat::North;
         g.Table.HandNumber = 5;
         DealInTurn(g);
         // Three passes do not end an auction without a bid; West still has a call, and Bid leaves
         // the turn there in round 1.
         Bid(g, {P, P, P});
         g.Auction.AuctionRunning = true;
         // The engine's suggestion sits in the cell of West, whose turn it is.
         g.Auction.Calls[1][seat::West] = 14;
       }},
      {"in_round_two.cbf",
       [](Game& g) {
         g.Table.Dealer = seat::East;
         // This is the largest value of a signed 16-bit number.
         g.Table.HandNumber = 32767;
         DealInTurn(g);
         // East opens one club and bids one spade at the start of round 2; after South's pass the
         // turn is West's in that round.
         Bid(g, {11, P, 31, P, 41, P});
         g.Auction.AuctionRunning = true;
         // A preview of the user's call in the cell of West, to call now.
         g.Auction.Calls[2][seat::West] = 53;
       }},
      {"played_to_the_end.cbf",
       [](Game& g) {
         g.Table.Dealer = seat::South;
         g.Table.HandNumber = 9;
         DealInTurn(g);
         // South's one no trump is raised to three, doubled by West and redoubled by North; three
         // passes end it in round 3 with West.
         Bid(g, {51, P, 53, P, P, X, XX, P, P, P});
         // Trump 0 matches no suit, so the highest card of the suit led wins each trick.
         PlayLowest(g, seat::South, 0, 52);
         g.Auction.AuctionRunning = true;  // the result is on screen
         g.Table.HandBeingScored = true;
         g.ScorePad.BelowLine[1][1] = 100;
       }},
  };
  return cases;
}

// A mismatch does not stop the test: the bytes written are kept in cbf-actual under the working
// folder, where they can be compared with the golden file.
void ExpectGolden(const std::string& file, const std::string& actual) {
  const std::string expected = ReadFile(Golden(file));
  EXPECT_EQ(actual, expected) << file;
  if (actual != expected) {
    fs::create_directories("cbf-actual");
    WriteFile(fs::path("cbf-actual") / file, actual);
  }
}

TEST(CbfWriter, GoldenFiles) {
  for (const GoldenCase& c : GoldenCases()) {
    SCOPED_TRACE(c.file);
    TestGame t;
    c.setUp(t.g);
    std::string name = "deal.cbf";
    ASSERT_TRUE(SaveCbf(t.g, name));
    ExpectGolden(c.file, ReadFile(t.folder.path() / "deal.cbf"));
  }
}

TEST(CbfWriter, VoidSuitsAndADealNamedByTheClock) {
  // With hand number 0 the deal takes its name from the clock, so the golden bytes can only match
  // under a fixed date.
  DatedGame d;
  Game& g = d.g;
  g.Table.Dealer = seat::West;
  g.Table.HandNumber = 0;
  DealBySuit(g);
  Bid(g, {});
  g.Auction.AuctionRunning = true;
  // Each side gets a hundred or more below the line, but in different columns of the pad.
  g.ScorePad.BelowLine[1][2] = 120;
  g.ScorePad.BelowLine[2][1] = 100;
  std::string name = "deal.cbf";
  ASSERT_TRUE(SaveCbf(g, name));
  ExpectGolden("one_suit_each.cbf", ReadFile(d.folder.path() / "deal.cbf"));
}

TEST(CbfWriter, CleaningANameDropsSeparatorsAndSeconds) {
  EXPECT_EQ(CleanDealName("3/14/2024 10:05:33 PM"), "3142024-1005-PM");
  EXPECT_EQ(CleanDealName("12/1/2025 9:07:08 AM"), "1212025-907-AM");
  EXPECT_EQ(CleanDealName("my game 1"), "my-game-1");
  // Line ends must go, or the rest of the name would start a line of its own and could be read as
  // a second DEAL line.
  EXPECT_EQ(CleanDealName("a\r\nDEAL b"), "aDEAL-b");
}

// Cards and a dealer are not enough: with neither the auction nor the play running, SaveCbf
// returns false and shows no message.
TEST(CbfWriter, NothingIsWrittenOutsideAHand) {
  TestGame t;
  DealInTurn(t.g);
  t.g.Table.Dealer = 1;
  std::string name = "deal.cbf";
  EXPECT_FALSE(SaveCbf(t.g, name));
  EXPECT_FALSE(fs::exists(t.folder.path() / "deal.cbf"));
  EXPECT_TRUE(t.platform.shown.empty());
}

// South deals and opens four spades, passed out: the play is under way.
void FourSpadesInPlay(Game& g, int humanSeat) {
  g.Table.HumanSeat = humanSeat;
  g.Table.Dealer = seat::South;
  DealInTurn(g);
  // The code 41 is one spade, so South is declarer and West is due to lead.
  Bid(g, {41, P, P, P});
  g.Play.PlayRunning = true;
}

TEST(CbfWriter, WithNoHumanSeatDealsAreAddedToTheAutomaticFile) {
  TestGame t;
  Game& g = t.g;
  FourSpadesInPlay(g, 0);
  std::string empty;
  g.Table.HandNumber = 1;
  ASSERT_TRUE(SaveCbf(g, empty));
  const std::string one = CbfDealText(g, "S1");
  g.Table.HandNumber = 2;
  ASSERT_TRUE(SaveCbf(g, empty));
  // The second save adds its deal only: the header stands once, and the names S1 and S2 come from
  // the hand numbers.
  EXPECT_EQ(ReadFile(t.folder.path() / kAutoPlayFile), CbfHeader() + one + CbfDealText(g, "S2"));
  EXPECT_TRUE(t.platform.shown.empty());
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(t.folder.path()), fs::directory_iterator()), 1);
}

// A deal that cannot be written says why, in a sentence after the message;
// a deal file near the largest size the program reads is not let grow past
// it, so that it stays one the program reads.
TEST(CbfWriter, ADealThatCannotBeWrittenSaysWhy) {
  // Each case prepares the path of the automatic file before the save. The link points to a file
  // that does not exist, and the folder is not empty.
  const struct {
    const char* cause;
    std::function<void(const fs::path&)> make;
    bool fullDisc;
    std::string reason;
  } cases[] = {
      {"a link", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "elsewhere", p); },
       false, " It is a link, not a plain file."},
      {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }, false,
       " It is a folder, not a plain file."},
      {"a full disc", [](const fs::path&) {}, true,
       " The file would be larger than the system allows."},
      {"a file at the largest size",
       [](const fs::path& p) {
         // Only 100 bytes are left below the limit, less than the text of a deal takes.
         WriteFile(p, CbfHeader());
         fs::resize_file(p, kLargestDealFile - 100);  // sparse: takes no room on the disc
       },
       false, " It would grow larger than 64 MiB, the most the program reads."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cause);
    TestGame t;
    Game& g = t.g;
    FourSpadesInPlay(g, 0);
    const fs::path file = t.folder.path() / kAutoPlayFile;
    c.make(file);
    std::string empty;
    if (c.fullDisc) {
      // The full disc lasts for this block only, so it is over before the messages are compared.
      FullDisc full;
      EXPECT_FALSE(SaveCbf(g, empty));
    } else {
      EXPECT_FALSE(SaveCbf(g, empty));
    }
    EXPECT_EQ(t.platform.messages(), std::vector<std::string>{
                                         "The deal could not be written to the file " +
                                         std::string(kAutoPlayFile) + "." + c.reason});
  }

  TestGame t;
  Game& g = t.g;
  FourSpadesInPlay(g, seat::South);
  // The name has 264 characters with its ending, more than the 255 that common file systems take.
  // With a human seat and a name given, the message carries that name and not the automatic
  // file's.
  std::string name = std::string(260, 'n') + ".cbf";
  EXPECT_FALSE(SaveCbf(g, name));
  EXPECT_EQ(t.platform.messages(),
            std::vector<std::string>{"The deal could not be written to the file " + name +
                                     ". The name is too long for the file system."});
}

// The deal file the program writes stays readable at the largest size, and
// a larger file is refused with the reason.
TEST(CbfReader, TheLargestDealFileIsReadAndALargerOneRefusedWithTheReason) {
  TestGame t;
  const fs::path file = t.folder.path() / "big.cbf";
  WriteFile(file, CbfHeader());
  // The file grows with zero bytes to exactly the limit, which is still read; one byte more is
  // refused.
  fs::resize_file(file, kLargestDealFile);
  std::string text, why;
  EXPECT_TRUE(ReadWholeFile(file.string(), text, &why)) << why;
  EXPECT_EQ(text.size(), kLargestDealFile);
  fs::resize_file(file, kLargestDealFile + 1);
  EXPECT_FALSE(ReadWholeFile(file.string(), text, &why));
  EXPECT_EQ(why, "it is larger than 64 MiB, the most the program reads");
  std::string name = "big.cbf";
  // The load shows the reader's reason as a sentence of its own, with a capital and a full stop
  // added.
  LoadCbf(t.g, name);
  EXPECT_EQ(t.platform.messages(),
            std::vector<std::string>{"The file big.cbf could not be opened. It is larger than 64 "
                                     "MiB, the most the program reads."});
}

}  // namespace
