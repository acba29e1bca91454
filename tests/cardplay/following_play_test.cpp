// The following rules' first stage: the last card, a single card of the suit
// led, the doubleton honour for both sides, and the low-lead marks.
#include <gtest/gtest.h>

#include "cardplay/cardplay.h"
#include "cardplay/play_positions.h"
#include "core/game.h"
#include "hand/card_commit.h"
#include "rules/types.h"
#include "support/bridge_text.h"
#include "support/position.h"
#include "support/support.h"

namespace {
using namespace seat;
using suit::Diamonds;

// Keeps the decision after the card has gone to the table, so a test can check both parts once the
// trick has moved on.
struct Played {
  int card;
  std::string reasons;
};

// The seat to act's card by the following rules, then played, so that the
// trick goes on.
Played Follow(Program& g) {
  // Taken before the card is played, because playing it passes the turn and SeatToAct then names
  // another seat.
  int seat = g.Table.SeatToAct;
  const char* stage = nullptr;
  const CardDecision d = FollowingCard(g, stage);
  // This is EXPECT because gtest's fatal ASSERT macros return without a value and compile only in
  // functions returning void, as Play below does.
  EXPECT_FALSE(g.HandAborted) << g.LastErrorText;
  EXPECT_EQ(d.seat, seat);
  int card = d.card;
  PlayCard(g, seat, card);
  return {d.card, d.reasons};
}

void Play(Program& g, const char* card) {
  int seat = g.Table.SeatToAct, c = ParseCard(card);
  PlayCard(g, seat, c);
  // A fatal failure here leaves only this helper; the test that called it carries on.
  ASSERT_FALSE(g.HandAborted) << g.LastErrorText;
}

TEST(FollowingPlay, TheLastCardSaysSoOnEitherSide) {
  TestGame t;
  Program& g = t.g;
  BuildPosition(g, {.hands = {"H:2", "H:3", "H:4", "H:5"},
                    .contract = "4S",
                    .declarer = South,
                    .leader = South});
  // One card in each hand means 48 of the 52 are gone, hence twelve tricks; the last-card rule is
  // tested only if the position really is that late.
  ASSERT_EQ(g.Play.TricksPlayed, 12);
  Play(g, "2H");
  EXPECT_EQ(Follow(g).reasons, "This is the last card. ");
  // The next test shows this flag cleared when dummy follows earlier in the hand. Setting it first
  // lets the final check tell whether that step ran.
  g.PlayPlan.NoFinesse = true;
  const Played dummy = Follow(g);
  EXPECT_EQ(dummy.card, ParseCard("4H"));
  EXPECT_EQ(dummy.reasons, "This is the last card. ");
  EXPECT_TRUE(g.PlayPlan.NoFinesse);  // nothing else runs on the last trick
}

TEST(FollowingPlay, ASingleCardOfTheSuitLed) {
  TestGame t;
  Program& g = t.g;
  BuildPosition(g, FourSpades({"H:K S:AK", "H:7 D:432", "H:A C:432", "H:QJ C:65"}, "2H", South));
  const Played west = Follow(g);
  EXPECT_EQ(west.card, ParseCard("7H"));
  EXPECT_EQ(west.reasons,
            "We must follow suit and this is the last card we have in the suit that was lead. ");
  // Set so that the clearing can be seen: dummy's ace is just as forced as West's 7, but its
  // choice still passes through the declaring side's rules.
  g.PlayPlan.NoFinesse = true;
  const Played dummy = Follow(g);
  EXPECT_EQ(dummy.card, ParseCard("AH"));
  EXPECT_EQ(dummy.reasons, "We are on the offense ");
  EXPECT_FALSE(g.PlayPlan.NoFinesse);
}

TEST(FollowingPlay, TheSingleCardAndTheVoidAreTheCardsHeld) {
  // West's record of his length says one heart and no trump; he holds two
  // hearts, and then two trumps and no heart.
  TestGame t;
  Program& g = t.g;
  BuildPosition(g, FourSpades({"H:K S:AK", "H:75 D:32", "H:A C:432", "H:QJ C:65"}, "2H", South));
  // The record now contradicts the hand, which holds 7 5 of hearts. Trusting it would give the
  // single-card reasons of the test above.
  g.SuitProfiles[suit::Hearts][West].Length = 1;
  // A search that starts at 0 can match only at the beginning, so this checks how the reasons open
  // and leaves the rest free.
  EXPECT_EQ(Follow(g).reasons.rfind("We are on the defense, in position 2. ", 0), 0u);

  TestGame v;
  BuildPosition(v.g, FourSpades({"H:K S:AK", "S:75 D:32", "H:3 C:432", "H:QJ C:65"}, "AH", South));
  v.g.SuitProfiles[suit::Spades][West].Length = 0;
  const Played ruff = Follow(v.g);
  // A recorded trump length of 0 would rule out a ruff, yet West holds 7 5 of spades. Only the
  // suit is checked, not which trump.
  EXPECT_EQ(SuitOf(ruff.card), suit::Spades) << ruff.reasons;
}

// In the first two rows the doubleton text is followed by the defender's own, because the first
// stage passes the choice on; the other defender rows end with the first stage. Q 4 over the 3
// gives the queen, but A 4 of trumps over the 3 gives the 4. The last three rows expect the same
// short text, so only the card tells their rules apart: A 3 plays the ace over partner's 5 while
// the king is out, and the 3 when only the 2 is.
const PlayCase kDoubletonHonour[] = {
    {"defender: partner is winning, the choice goes on to the defender's rules",
     FourSpades({"H:2 S:AK", "H:K4 D:32", "H:AJ C:AK", "H:5 C:32"}, "QH 3H", East), {}, "4H",
     "We are in position 2 or 3, we have 2 Hearts and one or more of those is a face card higher "
     "than the highcard played so far. Our partner is taking this trick, We are on the defense, in "
     "position 3. We have to follow suit and our partner is taking this trick so far. With ethier "
     "the highest card in this suit or a face card. "},
    {"defender: the ace of trumps led through, on to the defender's rules",
     FourSpades({"S:KQ H:2", "S:A4 D:32", "S:JT9 H:3", "S:876 C:2"}, "3S", South), {}, "4S",
     "We are in position 2 or 3, we have 2 Spades and one or more of those is a face card higher "
     "than the highcard played so far. The suit is trump and our highest card is the ace. We are "
     "on the defense, in position 2. The suit lead is trump, our ace will always be good, so go "
     "low maybe our partner has a high one. "},
    {"defender, second hand after a low side-suit lead: go high",
     FourSpades({"D:A2 S:A", "D:Q4 C:32", "D:KJ C:AK", "D:T9 H:32"}, "3D", South), {}, "QD",
     "We are in position 2 or 3, we have 2 Diamonds and one or more of those is a face card higher "
     "than the highcard played so far. This trick has not been trumped, so go high. "},
    {"the same in no trump",
     {.hands = {"D:A2 S:A", "D:Q4 C:32", "D:KJ C:AK", "D:T9 H:32"},
      .contract = "3N",
      .declarer = South,
      .tricks = {"3D"},
      .leader = South},
     {},
     "QD",
     "We are in position 2 or 3, we have 2 Diamonds and one or more of those is a face card higher "
     "than the highcard played so far. Go high. "},
    {"defender, trumps led: the honour",
     FourSpades({"S:AQ H:2", "S:K4 D:32", "S:JT9 H:3", "S:876 C:2"}, "3S", South), {}, "KS",
     "We are in position 2 or 3, we have 2 Spades and one or more of those is a face card higher "
     "than the highcard played so far. "},
    {"dummy ruffed partner's lead: follow low",
     FourSpades({"H:AQ S:AK", "H:76 D:2", "S:3 C:AK", "H:K4 C:32"}, "5H 2S", West), {}, "4H",
     "We are in position 2 or 3, we have 2 Hearts and one or more of those is a face card higher "
     "than the highcard played so far. this trick has been trumped and we have to follow suit, so "
     "duckit "},
    {"declaring side, second hand: the honour, with the offense's own reasons",
     FourSpades({"H:A2 S:AK", "H:7 C:32", "H:K3 C:AK", "H:QJ D:32"}, "5H", West), {}, "KH",
     "We are on the offense "},
    {"declaring side, partner's last card wins and he has trumps: the ace over the cards out",
     FourSpades({"S:32 D:2", "H:K C:32", "H:A3 C:AK", "H:QJ D:43"}, "5H 2H", South), {}, "AH",
     "We are on the offense "},
    {"declaring side, no card out between partner's and ours: low",
     FourSpades({"S:32 D:2", "C:432", "H:A3 C:AK", "H:2 D:543"}, "5H 4H", South), {}, "3H",
     "We are on the offense "},
};

TEST(FollowingPlay, TheDoubletonHonourForEitherSide) {
  for (const PlayCase& c : kDoubletonHonour) ExpectFollow(c);
}

// Four spades by South. West led his singleton five of diamonds (a low
// lead); South won the king, leads a diamond and West shows out.
Position WestShowsOutOfHisLowLead() {
  // Whole hands, with the played cards included. After West's 7 of clubs dummy is next to act,
  // holding A J of diamonds, and East follows with T 6 3.
  return {.hands = {"S:AKQJ2 H:A3 D:K8742 C:2", "S:543 H:KQJ D:5 C:KQJ987",
                    "S:T98 H:T98 D:AJ9 C:AT65", "S:76 H:76542 D:QT63 C:43"},
          .contract = "4S",
          .declarer = South,
          .tricks = {"5D 9D QD KD", "2D 7C"}};
}

void MarkTheLowLead(Game& g, int repeats) {
  // Both suit marks are set together because the two tests below each watch a different one being
  // cleared.
  g.Play.LowLeadSuit = Diamonds;
  g.PlayPlan.DefenceLeadSuit = Diamonds;
  g.Play.LowLeadSuitRepeats = repeats;
}

TEST(FollowingPlay, TheLowLeadMarkGoesWhenTheLeadersPartnerLearnsHeIsOut) {
  for (const bool shownOut : {true, false}) {
    TestGame t;
    Program& g = t.g;
    BuildPosition(g, WestShowsOutOfHisLowLead());
    MarkTheLowLead(g, 2);
    // Written by hand in both directions, so the two passes differ in this flag alone even though
    // West has thrown a club in each.
    g.SuitProfiles[Diamonds][West].KnownVoid = shownOut;
    Play(g, "AD");  // dummy's card; East follows next
    Follow(g);
    EXPECT_EQ(g.Play.LowLeadSuit, shownOut ? 0 : Diamonds) << shownOut;
  }
}

TEST(FollowingPlay, TheDeclaringSideForgetsTheLowLeadOnceFewHigherCardsAreUnseen) {
  // Dummy cannot see East's ten and six of diamonds, both above the five.
  for (const int repeats : {1, 2}) {
    TestGame t;
    Program& g = t.g;
    BuildPosition(g, WestShowsOutOfHisLowLead());
    MarkTheLowLead(g, repeats);
    Follow(g);
    // Two higher cards are unseen in both passes, so the repeat count alone decides: at 1 the suit
    // is forgotten, at 2 it is kept. The other mark survives dummy's turn either way.
    EXPECT_EQ(g.PlayPlan.DefenceLeadSuit, repeats == 1 ? 0 : Diamonds) << repeats;
    EXPECT_EQ(g.Play.LowLeadSuit, Diamonds) << repeats;
  }
}

}  // namespace
