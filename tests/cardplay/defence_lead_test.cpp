// A defender's lead at tricks 2 to 13: the card and its exact reasons for
// each rule, and the test of the setting trick.
#include "cardplay/defence_lead.h"

#include <gtest/gtest.h>

#include "cardplay/cardplay.h"
#include "cardplay/play_positions.h"
#include "core/game.h"
#include "core/queries.h"
#include "rules/types.h"
#include "support/bridge_text.h"
#include "support/position.h"
#include "support/support.h"

namespace {
using namespace seat;
using suit::Clubs, suit::Diamonds, suit::Hearts, suit::Spades;

// Three no trump by South: West led the seven of clubs and East won the
// ace; East is on lead, out of clubs.
Position EastWonTheFirstClub() {
  // East's empty string stands for the cards the other three hands leave over: ace, jack, ten and
  // nine of spades, jack, ten, nine and two of hearts, ace, eight, seven and six of diamonds, and
  // the lone ace of clubs. That ace wins the listed trick, so East leads next with no club to
  // return. North is dummy and sits on East's right, which makes East lead through declarer.
  return {.hands = {"S:KQ2 H:AKQ D:KQ32 C:432", "S:543 H:543 D:54 C:KJT97",
                    "S:876 H:876 D:JT9 C:Q865", ""},
          .contract = "3N",
          .declarer = South,
          .tricks = {"7C 5C AC 2C"}};
}

// Three no trump by South: East won West's club lead and returned one.
Position SecondClubTrick(const char* first) {
  // The one trick passed in, West's lead first, decides who leads next. With "7C 6C AC 2C" East
  // wins and has only the ten of clubs left; it cannot beat dummy's queen, so the rule falls back
  // to the low card, which is that ten. With "KC 6C TC 2C" West's king holds and he still has J 9
  // 7 5, more than two, so the five is led.
  return {.hands = {"S:AKQ H:AKQ D:AK32 C:432", "S:432 H:432 D:54 C:KJ975",
                    "S:765 H:765 D:QJT9 C:Q86", ""},
          .contract = "3N",
          .declarer = South,
          .tricks = {first}};
}

// Four spades by South: West led his singleton club to dummy's ace and won
// dummy's heart with the ace.
Position WestWonAHeart() {
  // After the two tricks West holds Q J T of hearts, and the highest heart elsewhere is dummy's
  // eight. His second-highest, the jack, is therefore already good, which is what the expected
  // lead rests on. His only club went on the first trick, so a last defence lead in clubs gives
  // him nothing to continue.
  return {.hands = {"S:AKQJ2 H:K32 D:A32 C:K2", "S:543 H:AQJT D:KQJ54 C:6",
                    "S:T98 H:9876 D:T98 C:AQJ", ""},
          .contract = "4S",
          .declarer = South,
          .tricks = {"6C AC 3C 2C", "9H 4H KH AH"}};
}

// Meant for a case's setup step, which runs once the position is built, so that the remembered
// suit is the one the case needs whatever tricks its position lists.
void LastDefenceLead(Game& g, int suit) { g.Play.LastDefenceLeadSuit = suit; }

// Each row gives a name, a position, an optional change to the built game, the expected card and
// the expected reasons. Hands run South, West, North, East. The reasons are compared as whole
// strings, so spacing, spelling and the trailing blank all count. Neighbouring rows often differ
// in one fact that turns the rule: with the king of trumps out, A 5 leads the ace but J 5 leads
// the five.
const PlayCase kLeads[] = {
    {"the last card",
     {.hands = {"H:2", "D:2", "H:3", "C:2"}, .contract = "4S", .declarer = South, .leader = West},
     {},
     "2D",
     "Lead our last card. "},
    {"partner is out of trumps: the top trump",
     FourSpades({"S:Q H:AKQ", "S:A5 H:32", "S:K H:654", "H:JT9 D:2"}, "", West),
     [](Game& g) { g.SuitProfiles[Spades][East].KnownVoid = true; }, "AS",
     "Trump is not no trump and our partner is out of trump but neither the dummy or the declarer "
     "is out of trump our highest is higher than the highest out, so go high "},
    {"partner is out of trumps, ours not the top: the second-highest",
     FourSpades({"S:Q H:AKQ", "S:J5 H:32", "S:K H:654", "H:JT9 D:2"}, "", West),
     [](Game& g) { g.SuitProfiles[Spades][East].KnownVoid = true; }, "5S",
     "Trump is not no trump and our partner is out of trump but neither the dummy or the declarer "
     "is out of trump our highest is not higher than the highest out, so second high "},
    {"no trump, the opening suit again: the card over dummy on the right",
     SecondClubTrick("7C 6C AC 2C"), {}, "TC",
     "Trump is no trump, player on our right is the dummy, so lead the lowest over the dummy "
     "highest card if possible, else go low in the first lead suit "},
    {"no trump, the opening suit again through dummy: low from four",
     SecondClubTrick("KC 6C TC 2C"), {}, "5C",
     "Trump is no trump, player on our left is the dummy, we have more than 2 of the first lead "
     "suit, go low "},
    {"no trump, out of the opening suit: up to dummy's weakest suit", EastWonTheFirstClub(),
     {}, "JH",
     "Trump is no trump, we are out of the suit lead on the first trick we leading through the "
     "declarer, to the dummys low suit, go high "},
    {"no trump, one trick from setting it: cash the first winner", EastWonTheFirstClub(),
     [](Game& g) { g.TricksWon[2] = 4; }, "AD",
     "Trump is no trump, we are out of the suit lead on the first trick tricks played > 7 or any "
     "winning trick sets them lead our winner "},
    {"the last defence lead again, a winner",
     FourSpades({"S:AK H:AK", "D:AQ5 H:3", "D:4 S:T9 C:2", "H:QJ C:43"}, "", West),
     [](Game& g) { LastDefenceLead(g, Diamonds); }, "AD",
     "The last defensive lead was Diamonds. The dummy still has some of these. We should go high "
     "with this because we have the highest in this suit. "},
    {"the last defence lead again, where partner over-ruffs dummy",
     FourSpades({"S:AK D:A H:A", "D:K5 H:32", "S:T9 C:54", "S:2 H:KQ C:A"}, "", West),
     [](Game& g) {
       // Two facts are needed here: the suit to continue, and East having shown out of it. East's
       // trump void stays unmarked, so he still counts as able to ruff after dummy. West's king is
       // below declarer's ace, so the second-highest, the five, is led.
       LastDefenceLead(g, Diamonds);
       g.SuitProfiles[Diamonds][East].KnownVoid = true;
     },
     "5D",
     "The last defensive lead was Diamonds. Our partner has not shown out of trump yet, but he is "
     "out of this and plays after the dummy who can trump. We should go second highest with this "
     "because we do not have the highest in this suit. "},
    {"not into dummy's ruff on the right: partner's discard suit instead",
     FourSpades({"S:AK D:A H:A", "S:2 H:KQ C:A", "S:T9 C:54", "D:K5 H:32"}, "", East),
     [](Game& g) {
       // The same hands as the row before with West and East exchanged. Dummy now plays last to
       // East's lead, so West could not ruff after him. The recorded discard suit supplies the
       // alternative, and East leads the lower of his 3 2 of hearts.
       LastDefenceLead(g, Diamonds);
       g.SeatProfiles[West].FirstDiscardSuit = Hearts;
     },
     "2H", "we have some of our partner`s first sluffed suit "},
    {"a suit led before", WestWonAHeart(), [](Game& g) { LastDefenceLead(g, Clubs); }, "JH",
     "This suit has already been lead, we know the dummy is not out and we don`t think the "
     "declarer is out our second highest card is higher than the highest out there is still at "
     "least 1  Hearts so lead our second highest "},
    {"a winner, the second card good too: the second-highest",
     FourSpades({"H:QJ S:AK", "H:AK S:32", "C:5432", "H:T9 D:32"}, "", West), {}, "KH",
     "This suit has not already been lead and our second highest card is higher than the highest "
     "out if the dummy is on our right and has some or is out of trump of if the dummy is on our "
     "left and we believe our partner might be able to over trump the dummy this suit is not "
     "trump, we have not seen all of these so play our second highest "},
    {"a winner alone: the winner",
     FourSpades({"H:J9 S:AK", "H:AQ S:32", "C:5432", "H:KT D:32"}, "", West), {}, "AH",
     "This suit has not already been lead and our second highest card is not higher than the "
     "highest out. "},
    {"through dummy on the left, in partner's suit",
     {.hands = {"S:AK D:A2", "H:J3 C:32", "H:98 S:T9", "H:AKQ C:4"},
      .dealer = East,
      .auction = "1H 1S P 4S P P P",
      .leader = West},
     [](Game& g) { g.SuitProfiles[Hearts][South].KnownVoid = true; },
     "JH",
     "We are leading through the dummy. For Club to Spade our partner bid Hearts the dummy does "
     "not have one higher or lower than our highest cardthen go high "},
    {"through declarer, dummy on the right, in partner's suit",
     {.hands = {"H:A D:AK S:A", "H:Q C:432", "S:T987", "H:K5 D:32"},
      .auction = "1S 2H 4S P P P",
      .leader = East},
     {},
     "KH",
     "We are leading through the declarer for Club to spade our partner bidHearts the dummy does "
     "not have one lower than our highest cardthen go high "},
    {"through declarer: dummy's weakest suit replaces partner's",
     {.hands = {"H:A S:AK C:A", "H:Q D:Q C:43", "S:T9 D:J C:2", "H:K5 D:T2"},
      .auction = "1S 2H 4S P P P",
      .leader = East},
     [](Game& g) { g.SuitProfiles[Diamonds][South].KnownVoid = true; },
     "TD",
     "We are leading through the declarer for Club to spade our partner bidHearts the dummy does "
     "not have one lower than our highest cardthen go high Diamonds is not trump it is the suit in "
     "which the dummy has the lowest card, and the highest out > our highest by 1, so play "
     "highest "},
    {"dummy short of trumps: a low trump",
     FourSpades({"H:AK D:AK", "S:32 C:32", "S:T H:987", "H:QJ D:QJ"}, "", West),
     [](Game& g) { g.SuitProfiles[Spades][South].KnownVoid = true; }, "2S",
     "We are leading through the dummy. leading to and through rules failed, trump is not no "
     "trump dummy has less than 3 trump, go low "},
    {"one suit left: low", FourSpades({"H:AK S:AK", "H:QJ32", "S:T9 C:32", "H:T9 D:32"}, "", West),
     {}, "2H",
     "We are leading through the dummy. leading to and through rules failed, this is the only "
     "suit left, go low "},
    {"a suit nobody else holds",
     FourSpades({"H:AK S:AK", "D:32 H:QJ", "S:T9 C:32", "H:T9 C:54"}, "", West), {}, "2D",
     "We are leading through the dummy. leading to and through rules failed, nobody else has any "
     "of these "},
    {"touching cards under the top card out",
     FourSpades({"H:A C:A S:AK", "C:73 H:KQ", "S:T9 D:32", "C:96 H:J D:4"}, "", West), {},
     "QH",
     "We are leading through the dummy. leading to and through rules failed, suit Club to spade, "
     "the high out > our highest I think if our two highest cards are the same then play the "
     "little one "},
};

// Choosing a lead must only give advice: besides the card and its reasons, each row checks that
// the turn and the current trick are as they were before the call.
TEST(DefenceLead, TheCardAndItsReasons) {
  for (const PlayCase& c : kLeads) {
    SCOPED_TRACE(c.name);
    TestGame t;
    Program& g = t.g;
    // A position that cannot be built skips only its own row; the remaining rows still run.
    if (!BuildCase(g, c.position, c.name)) continue;
    // This has to follow the build, because it overwrites fields of the finished position. Rows
    // with an empty setup are skipped by the test for null.
    if (c.setUp) c.setUp(g);
    const CardDecision d = ChooseDefenceLead(g);
    EXPECT_EQ(d.seat, g.TrickLeader);
    // Both cards go through the same labelling, so a mismatch is reported with labels and not with
    // bare card numbers.
    EXPECT_EQ(CardNumberLabel(d.card), CardNumberLabel(ParseCard(c.card)));
    EXPECT_EQ(d.reasons, c.reasons);
    // The leader must still be the seat to act; a zero in his slot of the trick, checked next,
    // means no card has been played there.
    EXPECT_EQ(g.Table.SeatToAct, g.TrickLeader);
    EXPECT_EQ(g.Play.CurrentTrick[g.TrickLeader], 0);  // nothing committed
  }
}

// West has 7 3 in both clubs and diamonds, each under declarer's ace: no trump, no winner, no
// touching cards and more than one suit left, so the earlier rules find nothing. The choice then
// passes to the discard code, which, unlike the leads above, leaves a record in West's profile.
TEST(DefenceLead, TheLastResortIsTheDiscardChoiceAndItsRecord) {
  TestGame t;
  Program& g = t.g;
  BuildPosition(g, FourSpades({"C:A D:A S:AK", "C:73 D:73", "S:T9 H:32", "C:96 D:96"}, "", West));
  const CardDecision d = ChooseDefenceLead(g);
  const int card = d.card;
  // West's two suits are alike, so no particular card is demanded, only one he really holds. The
  // record is then checked against whichever card came back.
  EXPECT_TRUE(SeatHoldsCard(g, West, card));
  // The rules before it keep their pieces; the defender's discard adds none.
  EXPECT_EQ(d.reasons,
            "We are leading through the dummy. leading to and through rules failed, TOTAL "
            "DESPERATION GONE TO SLUFF !!!! ");
  // The discard choice records the card as West's first discard.
  EXPECT_EQ(g.SeatProfiles[West].FirstDiscardSuit, SuitOf(card));
  // The trick is stored as the number already completed: with four cards left in each hand, that
  // is nine.
  EXPECT_EQ(g.SeatProfiles[West].FirstDiscardTrick, g.Play.TricksPlayed);
}

// Four spades needs ten tricks, so the defence sets it with its fourth. The answer must be true at
// exactly three defence tricks: at two, one more is not enough, and at four or five the contract
// is already down. It must not depend on which defender leads or on which side the human sits.
TEST(DefenceLead, OneMoreTrickSetsFourSpadesAtThreeDefenceTricks) {
  for (const int human : {South, West}) {
    for (const int leader : {West, East}) {
      TestGame t;
      Program& g = t.g;
      BuildPosition(g, FourSpades({"H:AK S:AK", "H:QJ32", "S:T9 C:32", "H:T9 D:32"}, "", leader));
      g.Table.HumanSeat = human;
      for (int tricks = 0; tricks <= 5; ++tricks) {
        // Index 2 counts the defenders' tricks and index 1 the declaring side's. Four-card hands
        // mean nine tricks are gone, so the two are kept adding up to nine, for example three and
        // six at the turning point.
        g.TricksWon[2] = tricks;
        g.TricksWon[1] = 9 - tricks;
        // The streamed values identify the failing combination: human seat, leader, then defence
        // tricks.
        EXPECT_EQ(NextTrickSetsContract(g), tricks == 3) << human << leader << tricks;
      }
    }
  }
}
}  // namespace
