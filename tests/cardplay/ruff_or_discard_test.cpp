// Ruff, over-ruff or discard for a seat that cannot follow suit: the card
// and the exact reasons, for the defenders and the declaring side.
#include "cardplay/ruff_or_discard.h"

#include <gtest/gtest.h>

#include "cardplay/play_positions.h"
#include "core/game.h"
#include "rules/types.h"
#include "support/bridge_text.h"
#include "support/position.h"
#include "support/support.h"

namespace {
using namespace seat;
using suit::Hearts, suit::Spades;

// North is dummy in every FourSpades position. The mark is set by hand because the chooser goes by
// what is known of a seat, and the cards dealt to North do not by themselves stand for that
// knowledge.
void DummyShownOutOfHearts(Game& g) { g.SuitProfiles[Hearts][North].KnownVoid = true; }

// The seat to act follows from the leader and the cards in the trick: East leading "4H KH" puts
// West to play, and South leading "2H" puts West to play ahead of dummy. Two rows show dummy's
// trump count deciding the card: against his K-3 our Q-5 plays the queen, against his lone king
// the five. In the cross-ruff row the king beats the defenders' queen and jack, and partner's ace
// is left out of account.
const PlayCase kRuffs[] = {
    {"nobody has ruffed, the next player may follow: ruff low",
     FourSpades({"H:Q D:AK", "S:852 D:3", "H:T9 C:54", "H:J C:32"}, "4H KH", East), {}, "2S",
     "This trick has not been trumped, We don`t think the player to our left is out of Hearts so "
     "trump it low. "},
    {"over the ruff already made",
     FourSpades({"S:3 D:AK", "S:94 D:32", "H:T9 C:54", "H:J C:32"}, "4H 7S", East), {}, "9S",
     "This trick has alredy been trumped, but we can over trump it. "},
    {"the ruff made is too high: discard",
     FourSpades({"S:2 D:AK", "S:43 D:32", "H:T9 C:54", "H:J C:32"}, "4H 7S", East), {}, "3D",
     "This trick has alredy been trumped, and we can not go over it, so sluff. We only have one "
     "non trump suit, play it low. "},
    {"dummy next, out of the suit with two trumps above ours: our highest under his",
     FourSpades({"H:Q D:AK", "S:Q5 D:32", "S:K3 C:54", "H:J4 C:32"}, "2H", South),
     DummyShownOutOfHearts, "QS",
     "This trick has not been trumped, we know the player to our left is out of Hearts the player "
     "to our left is the dummy and his highest trump is higher than our highest trump, the dummy "
     "has muliple trump, so play our highest under his highest. "},
    {"dummy next with one trump above ours: our lowest",
     FourSpades({"H:Q D:AK", "S:Q5 D:32", "S:K C:654", "H:J4 C:32"}, "2H", South),
     DummyShownOutOfHearts, "5S",
     "This trick has not been trumped, we know the player to our left is out of Hearts the player "
     "to our left is the dummy and his highest trump is higher than our highest trump, the dummy "
     "only one trump, so play our lowest. "},
    {"the next player is out of the suit and of trumps: ruff low",
     FourSpades({"H:Q D:AK", "S:Q5 D:32", "C:9876", "H:J4 C:32"}, "2H", South),
     [](Game& g) {
       // Both marks are needed. Out of hearts alone, the next player might still over-ruff; out of
       // trumps as well, he cannot, so the five is enough and the queen is kept.
       DummyShownOutOfHearts(g);
       g.SuitProfiles[Spades][North].KnownVoid = true;
     },
     "5S",
     "This trick has not been trumped, we know the player to our left is out of Hearts and we also "
     "know the player to our left is out of trump, so go low trump. "},
    {"declarer next, out of the suit: ruff high",
     FourSpades({"S:3 D:2 C:AK", "H:J4 C:32", "H:Q D:AK", "S:A72 D:3"}, "2H", North),
     [](Game& g) { g.SuitProfiles[Hearts][South].KnownVoid = true; }, "AS",
     "This trick has not been trumped, we know the player to our left is out of Hearts but we "
     "don`t think he is out of trump so take it high. "},
    {"the last to play ruffs low",
     FourSpades({"H:3 D:AK", "H:5 D:32", "H:6 C:54", "S:72 D:4 C:2"}, "2H 4H 7H", South), {},
     "2S", "This trick has not been trumped, We are the last to play, so trump it low. "},
    {"no trump: discard",
     {.hands = {"H:Q D:AK", "D:5432", "H:T9 C:54", "H:J C:32"},
      .contract = "3N",
      .declarer = South,
      .tricks = {"4H KH"},
      .leader = East},
     {},
     "4D",
     "This is no trump and though we would like to trump we must sluff. We only have one non "
     "trump suit, play it low. "},
    {"no trumps left: discard",
     FourSpades({"H:Q D:AK", "D:5432", "H:T9 C:65", "H:J C:32"}, "4H KH", East), {}, "4D",
     "We have no trump and though we would like to trump we must sluff. We only have one non trump "
     "suit, play it low. "},
    {"the declaring side cross-ruffs: over every trump out",
     FourSpades({"H:A S:A D:AK", "S:Q D:32", "S:K3 C:54", "S:J H:3 C:32"}, "2H", West),
     [](Game& g) { g.PlayPlan.CrossRuffing = true; }, "KS",
     "This trick has not been trumped, we are the offense and we can cross ruff this out. "},
    {"the declaring side keeps partner's trump entry: over partner's trumps",
     FourSpades({"H:A S:Q D:AK", "S:J D:32", "S:K3 C:54", "S:T H:3 C:32"}, "2H", West),
     [](Game& g) {
       // North is to act and the hand whose entry is kept is South, his partner. The king then
       // goes over South's queen as well as the defenders' jack and ten.
       g.PlayPlan.Plan = 3;
       g.PlayPlan.KeepTrumpEntryHand = South;
     },
     "KS", "This trick has not been trumped, "},
};

// Unlike ExpectFollow, this calls the ruff-or-discard step directly, so the reasons hold that
// step's text without anything the following rules might add around it.
TEST(RuffOrDiscard, TheCardAndItsReasons) {
  for (const PlayCase& c : kRuffs) {
    SCOPED_TRACE(c.name);
    TestGame t;
    Program& g = t.g;
    BuildPosition(g, c.position);
    // Marks and plans go on top of the finished position, since the build sets up the same
    // profiles.
    if (c.setUp) c.setUp(g);
    // The reasons are read from the game's shared buffer, not from a returned decision, so it has
    // to be empty before the call for the exact comparison to hold.
    g.DecisionReasons.Clear();
    const int card = TrumpOrSluff(g);
    EXPECT_EQ(CardNumberLabel(card), CardNumberLabel(ParseCard(c.card)));
    EXPECT_EQ(g.DecisionReasons.Text(), c.reasons);
  }
}

// The same game is asked twice with only the kept hand changed, so the different card can come
// from nothing else in the position.
TEST(RuffOrDiscard, TheLongSuitPlanKeepsTheLastTrumpAsAnEntry) {
  // Dummy's last trump, one trump out, and dummy the hand whose entry is kept.
  TestGame t;
  Program& g = t.g;
  // West leads the two of hearts and dummy, void, is to play from the three of spades and three
  // clubs. West's queen is the one trump still out.
  BuildPosition(g,
                FourSpades({"H:A D:AK C:A", "S:Q D:32", "S:3 C:654", "H:3 C:32 D:4"}, "2H", West));
  g.PlayPlan.Plan = 1;
  // The entry kept is in the very hand that is to play. In the table's last row it is partner's
  // hand, and there the ruff goes ahead.
  g.PlayPlan.KeepTrumpEntryHand = North;
  g.DecisionReasons.Clear();
  const int card = TrumpOrSluff(g);
  // Clubs are dummy's only other suit, so the suit alone shows that the trump was kept; which club
  // goes is left open.
  EXPECT_EQ(SuitOf(card), suit::Clubs);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // discard's own reasons may follow the text without failing it.
  EXPECT_EQ(g.DecisionReasons.Text().rfind(
                "This trick has not been trumped, we are the offense, we are playing a long suit "
                "establishment game. We only have one trump left in this hand, and we want to save "
                "it until they are out. So let`s preserve our last trump entry so we can get back "
                "in and run our long suit later. ",
                0),
            0u);
  // Keep no entry and dummy ruffs.
  g.PlayPlan.KeepTrumpEntryHand = 0;
  // Without this the second call's reasons would share the buffer with the first's.
  g.DecisionReasons.Clear();
  EXPECT_EQ(TrumpOrSluff(g), ParseCard("3S"));
}
}  // namespace
