// The declaring side's card when not on lead: second, third and fourth
// hand by their rule lists, with the exact sentences, from full positions in
// which the declarer's view is the true hands. South declares; each case
// plays its earlier tricks, the planning pass (and the lead turn when our
// side leads), the cards of the trick so far, then the turn of the hand on
// play.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "declarer_fixture.h"
#include "planner/declarer_turn.h"
#include "planner/local_model.h"
#include "planner/planner.h"
#include "planner/planning.h"

namespace {
using namespace seat;
constexpr int C = suit::Clubs, D = suit::Diamonds, H = suit::Hearts, S = suit::Spades;

using Hands = std::array<std::string, 4>;  // South, West, North, East
using Tweak = std::function<void(Game&)>;

int Card(const char* text) { return DeclarerPosition::Card(text); }

struct FollowCase {
  const char* name;
  Hands hands;
  const char* contract;
  std::vector<std::pair<int, const char*>> tricks;  // completed: leader, cards in order
  int leader;                                       // of the trick in progress
  const char* played;                               // its cards so far, from the leader
  Tweak tweak;                                      // marks of the plan, after the pass
  const char* card;                                 // the card chosen
  const char* follow;                               // FollowReasons
  const char* sluff;                                // the discard's sentences ("" none)
};

// Runs the turn as the play loop does: the planning pass before the lead,
// the lead turn when our side leads, the cards played, the turn.
void RunTurn(DeclarerPosition& t, const FollowCase& c) {
  Program& g = t.g;
  for (const auto& [leader, cards] : c.tricks) t.Trick(leader, cards);
  g.TrickLeader = c.leader;
  g.Table.SeatToAct = c.leader;
  PlanThePlay(g);
  if (g.SeatProfiles[c.leader].DeclaringSide) (void)OffenseTurn(g);  // the lead turn
  const std::string played = c.played;
  int seat = c.leader;
  for (std::size_t i = 0; i + 1 < played.size(); i += 3) {
    t.Play(seat, Card(played.substr(i, 2).c_str()));
    // The card recorder's note of the card winning the trick.
    const int card = g.Play.CurrentTrick[seat], best = g.Play.WinningCard;
    if (best == 0 || CardBeats(card, best, g.Play.Trump)) g.Play.WinningCard = card;
    seat = NextSeat(seat);
  }
  if (c.tweak) c.tweak(g);
  const int toAct = g.Table.SeatToAct;
  const CardDecision d = OffenseTurn(g);
  EXPECT_EQ(d.seat, toAct);
  EXPECT_EQ(d.card, g.OffensivePlay);
  EXPECT_EQ(d.reasons, "");
  EXPECT_EQ(d.declarerTurn, !g.HandAborted && d.card != 0);
}

void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }

class Following : public ::testing::TestWithParam<FollowCase> {};

TEST_P(Following, TheRuleListGivesTheCardAndItsSentences) {
  const FollowCase& c = GetParam();
  DeclarerPosition t(c.hands, c.contract, South);
  Program& g = t.g;
  RunTurn(t, c);
  ASSERT_FALSE(g.HandAborted) << g.LastErrorText;
  EXPECT_EQ(CardNumberLabel(g.OffensivePlay), CardNumberLabel(Card(c.card)));
  EXPECT_EQ(g.FollowReasons, c.follow);
  EXPECT_EQ(g.PlayReasonsText, std::string(c.follow) + c.sluff);
  EXPECT_EQ(g.ReasonsText, "") << "the reasons window keeps the declarer engine's texts apart";
  EXPECT_EQ(g.SimTrick[g.TurnRow][g.Table.SeatToAct], g.OffensivePlay);
  EXPECT_FALSE(g.CardLive[g.OffensivePlay]);
  EXPECT_EQ(LocalModelFault(g), "");
}

std::string Name(const ::testing::TestParamInfo<FollowCase>& info) { return info.param.name; }

// Plan marks the cases set after the planning pass.
Tweak NoTaker(int suit, int round = 1) {
  return [=](Game& g) {
    g.WhoShouldTake[round][suit] = 0;
    g.PlayPlan.TrumpFinesseHand = 0;
  };
}
Tweak Taker(int suit, int seat) {
  return [=](Game& g) {
    g.WhoShouldTake[1][suit] = seat;
    g.PlayPlan.TrumpFinesseHand = 0;
  };
}

// Four spades; West's king of hearts led through dummy's T32 to South's ace.
const Hands kHeartKing = {"S:AKQ4 H:A5 D:K432 C:K32", "S:J5 H:KQJ9 D:QJT C:AQJ4",
                          "S:T9876 H:T32 D:A5 C:765", "S:32 H:8764 D:9876 C:T98"};

const FollowCase kSecondHand[] = {
    {"SingletonAtOnce",
     {"S:AKQJ5 H:A32 D:K4 C:765", "S:87 H:KQJT9 D:J98 C:KQ2", "S:T964 H:4 D:AQ765 C:A43",
      "S:32 H:8765 D:T32 C:JT98"},
     "4S", {}, West, "HK", Taker(H, North), "H4",
     "We are the first player after the leader. We only have one card in this suit. We must play "
     "it. ",
     ""},
    {"PlanTakesButNothingBeatsTheCardLed", kHeartKing, "4S", {}, West, "HK", Taker(H, North), "H2",
     "We are the first player after the leader. We want to take this trick. We have no hope of "
     "winning this trick. We can not get over the current high card. ",
     ""},
    {"PartnersAceBeatsTheKingAndTheirTop", kHeartKing, "4S", {}, West, "HK", NoTaker(H), "H2",
     "We are the first player after the leader. Our partner can take this trick. We should let "
     "him; go low. ",
     ""},
    {"DoubletonQueenIsNotGoingToGetBetter",
     {"S:AKQ4 H:A5 D:8642 C:K32", "S:J5 H:KQJ9 D:AK73 C:QJ4", "S:T9876 H:T32 D:Q5 C:765",
      "S:32 H:8764 D:JT9 C:AT98"},
     "4S", {}, West, "D3", NoTaker(D), "DQ",
     "We are the first player after the leader. Our partner can not take this trick following "
     "suit. We must follow suit. Our face card is not going to get any better. ",
     ""},
    {"ThreeTouchingHonoursPlayTheSecond",
     {"S:AKQ4 H:65 D:AK32 C:K32", "H:AT98 S:J5 D:QJT C:AQJ4", "H:KQ3 S:T9876 D:54 C:765",
      "H:J742 S:32 D:9876 C:T98"},
     "4S", {}, West, "H8", NoTaker(H), "HQ",
     "We are the first player after the leader. Our partner can not take this trick following "
     "suit. We must follow suit. Since we have 3 and they do not have any between our top 2, play "
     "the second highest. ",
     ""},
    // East has shown out of clubs and holds no trump in no trump: South's king
    // still wins over West's lead.
    {"LastDefenderOutOfTheSuitAndTrumps",
     {"S:AKQ4 H:AK5 D:AK32 C:K6", "C:AQJT9875 S:J7 H:T9 D:9", "S:T98 H:QJ32 D:QJT C:432",
      "S:6532 H:8764 D:87654"},
     "3N", {}, West, "C5",
     [](Game& g) {
       NoTaker(C)(g);
       g.CommittedKeepControls[C] = false;
       g.SuitProfiles[C][East].KnownVoid = true;
     },
     "C2",
     "We are the first player after the leader. The defender who has not played is out of this "
     "suit and we think he is out of trump. Our partner can take this trick. We should let him; go "
     "low. ",
     ""},
    // Dummy is the hand to lead trumps from for a finesse: it wins with the
    // ace and is recorded as the taker of the round.
    {"TrumpFinesseHandWinsAndTakesTheRound",
     {"S:AKQJ5 H:A32 D:K4 C:765", "S:87 H:KQJT9 D:J98 C:KQ2", "S:T964 H:4 D:AQ765 C:A43",
      "S:32 H:8765 D:T32 C:JT98"},
     "4S", {}, West, "DJ",
     [](Game& g) {
       g.WhoShouldTake[1][D] = 0;
       g.PlayPlan.TrumpFinesseHand = North;
     },
     "DA", "We are the first player after the leader. Since our high card is good, lets play it. ",
     ""},
    // Dummy is out of hearts after the first trick and South cannot win the
    // second round: dummy ruffs low.
    {"PartnerCannotWinSoWeRuff",
     {"S:AKQJ5 H:A32 D:K4 C:765", "S:87 H:KQJT9 D:J98 C:KQ2", "S:T964 H:4 D:AQ765 C:A43",
      "S:32 H:8765 D:T32 C:JT98"},
     "4S", {{West, "HK H4 H5 HA"}, {South, "C5 CK C3 C8"}}, West, "HQ", NoTaker(H, 2), "S4",
     "We are the first player after the leader. Our partner can not take this trick following "
     "suit. We are out of this suit. And our partner must follow suit. Our partner can not win. "
     "Trump it. ",
     ""},
};
INSTANTIATE_TEST_SUITE_P(SecondHand, Following, ::testing::ValuesIn(kSecondHand), Name);

// Three no trump; neither South nor North holds a club.
const Hands kNoClubs = {"S:AKQ4 H:AK54 D:AKQ32", "C:AKQJ9 S:J5 H:T98 D:976",
                        "S:T9876 H:QJ32 D:JT54", "C:T8765432 S:32 H:76 D:8"};

// Dummy keeps its longest suit and the hearts that are all but good, and
// throws the diamond, the one suit it has no reason to keep.
const char* const kNoClubsDiscard =
    "We have some Diamonds and we have no reason to keep any."
    "We have some Hearts  but we are playing no trump, and this suit looks good or is missing one "
    "card of being good. "
    "We have some Spades  but we are playing no trump, this is our longest suit. ";

const FollowCase kVoidInNoTrump[] = {
    {"PlanTakesButThereIsNoTrump", kNoClubs, "3N", {}, West, "CK", Taker(C, North), "D4",
     "We are the first player after the leader. We want to take this trick. Since we cannot follow "
     "suit, we want to trump. We have no trump. We will just have to sluff. ",
     kNoClubsDiscard},
    {"BothOutAndNoTrump", kNoClubs, "3N", {}, West, "CK", NoTaker(C), "D4",
     "We are the first player after the leader. Our partner can not take this trick following "
     "suit. We are out of this suit. So is our partner. But there is no trump. Sluff. ",
     kNoClubsDiscard},
};
INSTANTIATE_TEST_SUITE_P(SecondHandVoid, Following, ::testing::ValuesIn(kVoidInNoTrump), Name);

// Third hand after partner's lead.
// West holds no heart: South's ace of hearts, led, should ride when West
// discards on it; West's ruff changes nothing.
const Hands kWestVoidInHearts = {"S:AKQ4 H:AK5 D:K43 C:K32", "S:32 D:T98762 C:QJT98",
                                 "S:T9876 H:432 D:A5 C:765", "S:J5 H:QJT9876 D:QJ C:A4"};
// Dummy holds every top card of the side suits, South leads his last heart.
const Hands kDummyAllTops = {"S:AKQJT98 H:T D:32 C:543", "S:765 H:9876 D:T98 C:T98",
                             "H:AKQJ D:AKQJ C:AKQJ2", "S:432 H:5432 D:7654 C:76"};
Tweak LastEntry() {
  return [](Game& g) { g.DummyEntries.Totals.Entries = 1; };
}
// East holds no heart and three trumps; dummy none of the hearts.
const Hands kEastVoidInHearts = {"S:AKQ4 H:AK5432 D:K4 C:K", "S:J H:QJT9876 D:QJ C:AQJ",
                                 "S:T9876 D:A532 C:7654", "S:532 D:T9876 C:T9832"};

const Hands kWestAceOverPartner = {"S:AKQ4 H:KQ2 D:K432 C:32", "S:J5 H:A9876 D:QJT C:AQJ",
                                   "S:T9876 D:A765 C:K765", "S:32 H:JT543 D:98 C:T984"};
Tweak KnownHolderOfTheHeartAce(int viewer, int holder) {
  return [=](Game& g) { g.KnownHolder[13][H][viewer] = holder; };
}

const FollowCase kThirdHand[] = {
    {"SingletonAtOnce",
     {"S:AKQJ5 H:A32 D:K4 C:765", "S:87 H:KQJT9 D:J98 C:KQ2", "S:T964 H:4 D:AQ765 C:A43",
      "S:32 H:8765 D:T32 C:JT98"},
     "4S", {{West, "D8 D5 DT DK"}}, South, "H2 HK", nullptr, "H4",
     "Our partner lead. We only have one card in this suit. We must play it. ", ""},
    {"PartnersTopCardRidesAfterAFirstShowOut", kWestVoidInHearts, "4S", {{West, "DT D5 DJ DK"}},
     South, "HA C8", nullptr, "H2",
     "Our partner lead. We want to let our partner's high card try to go around. ", ""},
    // No trump: West shows out of South's low heart; dummy has only the ace
    // above East's king, so it keeps its controls at once.
    {"FirstShowOutInNoTrumpKeepsControls",
     {"S:AKQ4 H:2 D:AKQ32 C:K32", "S:6532 D:T876 C:T9854", "S:T98 H:AQ3 D:J54 C:QJ76",
      "H:KJT987654 S:J7 D:9 C:A"},
     "3N", {{West, "S2 S8 SJ SQ"}}, South, "H2 D6",
     [](Game& g) { g.CommittedKeepControls[H] = false; }, "H3",
     "Our partner lead. We can not use our high cards yet. ", ""},
    {"LastEntryOvertakesPartner", kDummyAllTops, "4S", {{West, "S5 C2 S2 SA"}}, South, "HT H6",
     LastEntry(), "HA",
     "Our partner lead. Our partner is taking this trick. But we want to steal it from him, this "
     "is our last entry. We can beat our partner with our highest. ",
     ""},
    {"InNoTrumpTheLastEntryAloneDoesNotOvertake", kDummyAllTops, "3N", {{West, "S5 C2 S2 SA"}},
     South, "HT H6",
     [](Game& g) {
       LastEntry()(g);
       g.CommittedKeepControls[H] = false;
     },
     "HJ",
     "Our partner lead. Our partner is taking this trick. Follow suit low. This trick belongs to "
     "our partner. ",
     ""},
    {"LastPlayerOutWithTrumpsWhileWeStopDrawing", kEastVoidInHearts, "4S", {{West, "DQ D2 D6 DK"}},
     South, "HA H6",
     [](Game& g) {
       g.SuitProfiles[H][East].KnownVoid = true;
       g.TrumpDrawingDone = true;
     },
     "C4",
     "Our partner lead. Our partner is taking this trick. We think the last player is out. And he "
     "has trump. We are hoping he will play it. ",
     ""},
    {"LastPlayerOutWithTrumpsWeRuffOverHim", kEastVoidInHearts, "4S", {{West, "DQ D2 D6 DK"}},
     South, "HA H6", [](Game& g) { g.SuitProfiles[H][East].KnownVoid = true; }, "S6",
     "Our partner lead. Our partner is taking this trick. We think the last player is out. And he "
     "has trump. We think we can beat his trump. ",
     ""},
    // West played low from the king; declarer cannot tell where it is.
    {"HighWhenTheTopCardIsPlacedNowhere",
     {"S:AKQ4 H:T2 D:K432 C:K32", "S:J5 H:KJ64 D:QJT C:AQJ4", "S:T9876 H:AQ3 D:A5 C:765",
      "S:32 H:9875 D:9876 C:T98"},
     "4S", {{West, "DQ D5 D6 DK"}}, South, "HT H4", nullptr, "HA",
     "Our partner lead. Our partner is taking this trick. Follow suit high. We do not know where "
     "the highest is. ",
     ""},
    // Dummy void, partner's king winning, West's ace above it: dummy ruffs
    // unless its own table places the ace with West; the declarer's
    // knowledge is not dummy's.
    {"DummyRuffsUnlessItsOwnTablePlacesTheTopCardBeforeIt", kWestAceOverPartner, "4S",
     {{West, "DQ D5 D8 DK"}}, South, "HK H6", KnownHolderOfTheHeartAce(South, West), "S6",
     "Our partner lead. Our partner is taking this trick. We are out of this suit. We think the "
     "last defender can beat the hich card. We have trump. Play our lowest. ",
     ""},
    {"DummysOwnTablePlacesTheTopCardBeforeIt", kWestAceOverPartner, "4S",
     {{West, "DQ D5 D8 DK"}}, South, "HK H6", KnownHolderOfTheHeartAce(North, West), "C5",
     "Our partner lead. Our partner is taking this trick. We are out of this suit. Since our "
     "partner is taking this trick, lets sluff. ",
     ""},
    {"TrumpsLedDummyKeepsItsLastTrumpEntry",
     {"S:Q9876 H:AK5 D:K43 C:K2", "S:5432 H:QJ D:QJT C:AQJ8", "S:AT H:432 D:A52 C:76543",
      "S:KJ H:T9876 D:9876 C:T9"},
     "4S", {{West, "DQ D2 D6 DK"}}, South, "S6 S2",
     [](Game& g) { g.PlayPlan.KeepTrumpEntryHand = North; }, "ST",
     "Our partner lead. Our partner is taking this trick. We think the last player can beat the "
     "current high card in this suit. We need to hold onto our last entry in trump. ",
     ""},
};
INSTANTIATE_TEST_SUITE_P(ThirdHand, Following, ::testing::ValuesIn(kThirdHand), Name);

// Third hand when West's card is winning partner's lead.
const Hands kHeartTenace = {"S:AKQ4 H:52 D:K432 C:K32", "S:J5 H:987 D:QJT9 C:AQJ4",
                            "S:T9876 H:AQT D:A5 C:765", "S:32 H:KJ643 D:876 C:T98"};
const Hands kTrumpTenace = {"S:T9832 H:AK5 D:K43 C:K2", "S:J76 H:QJ D:QJT C:AQJ98",
                            "S:AQ4 H:432 D:A52 C:7654", "S:K5 H:T9876 D:9876 C:T3"};
Tweak KingOfSpadesPlacedWithEast(int viewer) {
  return [viewer](Game& g) { g.KnownHolder[12][S][viewer] = East; };
}

const FollowCase kThirdHandOverDefender[] = {
    {"DoubleFinesse", kHeartTenace, "4S", {{West, "DQ D5 D6 DK"}}, South, "H2 H9", nullptr, "HQ",
     "Our partner lead. Our partner is not taking this trick. We can take this trick, but lets "
     "try the double finesse, because these have only been played once, our partner has only two "
     "and neither of them is high. ",
     ""},
    {"NoFinesseAtTheFiveLevel", kHeartTenace, "5S", {{West, "DQ D5 D6 DK"}}, South, "H2 H9",
     nullptr, "HA",
     "Our partner lead. Our partner is not taking this trick. We can take this trick. ", ""},
    {"TrumpFinesseThroughTheOpenGap", kTrumpTenace, "4S", {{West, "DQ D2 D6 DK"}}, South, "S2 S7",
     nullptr, "SQ",
     "Our partner lead. Our partner is not taking this trick. We can take this trick, but lets "
     "try a finesse. ",
     ""},
    // Dummy plays third: the gap between its ace and queen is closed only by
    // what dummy's own table knows, not by the declarer's knowledge.
    {"TheDeclarersKnowledgeLeavesDummysGapOpen", kTrumpTenace, "4S", {{West, "DQ D2 D6 DK"}},
     South, "S2 S7", KingOfSpadesPlacedWithEast(South), "SQ",
     "Our partner lead. Our partner is not taking this trick. We can take this trick, but lets "
     "try a finesse. ",
     ""},
    {"DummysOwnTableClosesTheGap", kTrumpTenace, "4S", {{West, "DQ D2 D6 DK"}}, South, "S2 S7",
     KingOfSpadesPlacedWithEast(North), "SA",
     "Our partner lead. Our partner is not taking this trick. We can take this trick, but we know "
     "the rest of the high ones are behind us. ",
     ""},
    // East shows out of hearts; declarer knows the rest of them are West's.
    {"LastPlayerOutWeBeatTheCardCheaply",
     {"S:AK4 H:5432 D:AK43 C:K2", "S:JT9 H:JT9876 D:JT C:AQ", "S:Q32 H:AKQ D:Q52 C:7654",
      "S:8765 D:9876 C:JT983"},
     "3N", {{West, "SJ S2 S5 SA"}}, South, "H2 HJ",
     [](Game& g) {
       g.SuitProfiles[H][East].KnownVoid = true;
       g.CommittedKeepControls[H] = false;
       for (int rank = 5; rank <= 9; ++rank) g.KnownHolder[rank][H][South] = West;
     },
     "HQ",
     "Our partner lead. Our partner is not taking this trick. The last player is out. But there is "
     "no trump. We can get over the current high card. ",
     ""},
    {"OverRuffTheDefender",
     {"S:AQ4 H:AK5432 D:K4 C:K2", "S:J765 D:QJT C:AQJT98", "S:KT2 D:A6532 C:76543",
      "S:983 H:QJT9876 D:987"},
     "4S", {{West, "DQ D2 D7 DK"}}, South, "HA S5", nullptr, "ST",
     "Our partner lead. Our partner is not taking this trick. Lets over trump this trick. ", ""},
    // West ruffs with the deuce: ranks are compared alone, so dummy's king
    // of hearts counts as a card above the winning rank.
    {"ARuffIsBeatenByRankAlone",
     {"S:AKQ4 H:A52 D:K43 C:K32", "S:J32 D:QJT9 C:AQJT98", "S:T9876 H:KQ3 D:A5 C:765",
      "S:5 H:JT98764 D:8762 C:4"},
     "4S", {{West, "DQ D5 D2 DK"}}, South, "HA S2", nullptr, "HK",
     "Our partner lead. Our partner is not taking this trick. We can take this trick. ", ""},
    // The ruff leaves the plan alone; the three is the cheapest heart above
    // the deuce of trumps by rank.
    {"RuffedPartnersLeadChangesNoPlan", kWestVoidInHearts, "4S", {{West, "DT D5 DJ DK"}}, South,
     "HA S2", nullptr, "H3",
     "Our partner lead. Our partner is not taking this trick. This one is theirs. We should "
     "clobber this. ",
     ""},
};
INSTANTIATE_TEST_SUITE_P(ThirdHandOverDefender, Following,
                         ::testing::ValuesIn(kThirdHandOverDefender), Name);

const FollowCase kFourthHand[] = {
    {"SingletonAtOnce", kDummyAllTops, "4S", {}, West, "H9 HA H5", nullptr, "HT",
     "We are the last player. We only have one card in this suit so we must play it. ", ""},
    {"CheapestCardOverTheirs",
     {"S:AKQ4 H:AQ5 D:K43 C:K32", "S:J5 H:K984 D:QJT C:AQJ4", "S:T9876 H:T32 D:A5 C:765",
      "S:32 H:J76 D:98762 C:T98"},
     "4S", {}, West, "H4 H2 HJ", nullptr, "HQ",
     "We are the last player. They are taking this trick right now. Play the lowest over the "
     "highcard. ",
     ""},
    {"TheyRuffedWeFollowLow",
     {"S:AKQ4 H:A5 D:K432 C:K32", "S:J5 D:QJT9876 C:AQJ4", "S:T9876 H:T32 D:A5 C:765",
      "S:32 H:KQJ98764 C:T98"},
     "4S", {}, West, "DQ D5 S2", nullptr, "D2",
     "We are the last player. They are taking this trick right now. This trick has already been "
     "trumped. Go low. ",
     ""},
    {"OverRuffTheirRuffCheaply",
     {"S:AKQ5 H:A5432 C:K432", "S:J2 D:KQJT987632 C:A", "S:T9876 H:T9 D:A54 C:765",
      "S:43 H:KQJ876 C:QJT98"},
     "4S", {}, West, "DK D4 S4", nullptr, "S5",
     "We are the last player. They are taking this trick right now. We are out of this suit. This "
     "trick has already been trumped. Play our lowest winning trump. ",
     ""},
    {"GoodHandOvertakesPartner",
     {"S:AKQJ H:AKQJ D:AKQJT", "S:765 H:765 D:765 C:9876", "S:T98 H:T98 D:98 C:AKQJT",
      "S:432 H:432 D:432 C:5432"},
     "3N", {}, West, "S5 ST S2", nullptr, "SA",
     "We are the last player. Our partner already has this trick. But we want to be in this hand, "
     "because we are good in this hand. We can grab this one. ",
     ""},
    // Partner ruffed East's heart with the eight: dummy's hearts, all
    // winners, overtake it by rank alone.
    {"OurHighestOvertakesPartnersRuffByRankAlone",
     {"S:AKQJT98 D:432 C:AKQ", "H:753 D:KQJ98 C:JT987", "S:765432 H:AKQJT98",
      "H:642 D:AT765 C:65432"},
     "4S", {{West, "D8 H8 DA D2"}}, East, "H2 S8 H3", nullptr, "HA",
     "We are the last player. Our partner already has this trick. But we want to be in this hand, "
     "because we are good in this hand. We can grab this one. ",
     ""},
    {"DummysDoubletonUseItOrLoseIt",
     {"S:AK4 H:52 D:AKQ3 C:KQ32", "S:JT98 H:T9876 D:T C:T98", "S:Q32 H:J3 D:J542 C:J654",
      "S:765 H:AKQ4 D:9876 C:A7"},
     "3N", {{West, "C8 C4 CA C2"}}, East, "H4 H2 H9",
     [](Game& g) { g.CommittedKeepControls[H] = true; }, "HJ",
     "We are the last player. Use it or lose it. ", ""},
    // No trump, South void in clubs, every suit but the longest all winners.
    {"OutOfTheSuitInNoTrumpTheLongestSuitGoes",
     {"S:AKQJ H:AKQ D:AK5432", "S:T98 H:JT D:9 C:AKQJT98", "S:432 H:432 D:QJT C:5432",
      "S:765 H:98765 D:876 C:76"},
     "3N", {}, West, "CA C2 C6", nullptr, "D2",
     "We are the last player. They are taking this trick right now. We are out of this suit. There "
     "is no trump, so sluff. ",
     "We have some Diamonds  but we are playing no trump, this is our longest suit. "
     "We have some Hearts  but we are playing no trump, and this suit looks good or is missing one "
     "card of being good. "
     "We have some Spades  but we are playing no trump, and this suit looks good or is missing one "
     "card of being good. "
     "Diamonds is good to sluff, because it is our longest suit and we are good everywhere else. "},
};
INSTANTIATE_TEST_SUITE_P(FourthHand, Following, ::testing::ValuesIn(kFourthHand), Name);

const FollowCase kDiscards[] = {
    {"OnlyTrumpsLeft",
     {"H:AKQJ D:AKQJ C:AKQJT", "H:T98765 D:T987 C:987", "S:AKQJT98765432",
      "H:432 D:65432 C:65432"},
     "4S", {}, West, "H5", NoTaker(H), "S2",
     "We are the first player after the leader. Our partner can take this trick. We should let "
     "him; sluff. ",
     "All we have is trump, so go low. "},
    {"OneSideSuitLeft",
     {"S:65 H:AKQJ D:AKQJ C:AKQ", "H:T98765 D:T987 C:JT9", "S:AKQJT98 C:765432",
      "S:7432 H:432 D:65432 C:8"},
     "4S", {}, West, "H5", NoTaker(H), "C2",
     "We are the first player after the leader. Our partner can take this trick. We should let "
     "him; sluff. ",
     "We only have one non trump suit, play it low. "},
};
INSTANTIATE_TEST_SUITE_P(Discards, Following, ::testing::ValuesIn(kDiscards), Name);
}  // namespace

namespace {
FollowCase Position(Hands hands, const char* contract,
                    std::vector<std::pair<int, const char*>> tricks, int leader,
                    const char* played, Tweak tweak = nullptr) {
  return {"", std::move(hands), contract, std::move(tricks), leader, played, std::move(tweak),
          "", "", ""};
}

TEST(FollowingPlay, TheTakeTableLetsPartnersCardRideOnlyAtAFirstShowOutWithoutARuff) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, const char*>> tricks;
    const char* played;
    int round;
    int ride;
  };
  const Case cases[] = {
      {"West discards on the ace", {{West, "DT D5 DJ DK"}}, "HA C8", 1, South},
      {"West ruffs the ace", {{West, "DT D5 DJ DK"}}, "HA S2", 1, 0},
      {"West showed out before", {{West, "DT D5 DJ DK"}, {South, "HK C8 H2 H6"}}, "HA C9", 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DeclarerPosition t(kWestVoidInHearts, "4S", South);
    RunTurn(t, Position(kWestVoidInHearts, "4S", c.tricks, South, c.played));
    ASSERT_FALSE(t.g.HandAborted) << t.g.LastErrorText;
    EXPECT_EQ(t.g.CommittedWhoLetsItRide[c.round][H], c.ride);
  }
}

TEST(FollowingPlay, TheWinnerForTheTrumpFinesseIsRecordedAsTheTakerOfTheRound) {
  const FollowCase& c = kSecondHand[6];
  ASSERT_STREQ(c.name, "TrumpFinesseHandWinsAndTakesTheRound");
  DeclarerPosition t(c.hands, c.contract, South);
  RunTurn(t, c);
  EXPECT_EQ(t.g.OffensivePlay, Card("DA"));
  EXPECT_EQ(t.g.CommittedWhoShouldTake[1][D], North);
}

// Dummy keeps its one trump, the ace, as its entry: the ruff the rules
// choose becomes a discard, in the simulated trick and the model alike.
TEST(FollowingPlay, ARuffReplacedByADiscardPlaysTheDiscardEverywhere) {
  const Hands hands = {"S:KQJ98 H:432 D:K4 C:765", "H:AKQJT S:T76 D:JT9 C:JT",
                       "S:A D:AQ7653 C:AKQ432", "H:98765 S:5432 D:82 C:98"};
  DeclarerPosition t(hands, "4S", South);
  Program& g = t.g;
  RunTurn(t, Position(hands, "4S", {}, West, "HK", [](Game& g) {
            NoTaker(H)(g);
            g.PlayPlan.KeepTrumpEntryHand = North;
          }));
  ASSERT_FALSE(g.HandAborted) << g.LastErrorText;
  EXPECT_EQ(g.FollowReasons,
            "We are the first player after the leader. Our partner can not take this trick "
            "following suit. We are out of this suit. And our partner must follow suit. Our "
            "partner can not win. Trump it. ");
  const int discard = g.OffensivePlay;
  EXPECT_EQ(discard, Card("C2"));
  EXPECT_EQ(g.SimTrick[13][North], discard);
  EXPECT_FALSE(g.CardLive[discard]);
  EXPECT_TRUE(g.CardLive[Card("SA")]);
  // Under the cross-ruff both side suits are to be established; with every
  // suit kept, the last rules give the lowest club.
  EXPECT_EQ(g.PlayReasonsText,
            g.FollowReasons +
                "We have some Clubs  but this is a suit we want to establish. "
                "We have some Diamonds  but this is a suit we want to establish. "
                "We have more than 1 Clubs but are out of options. ");
  EXPECT_EQ(LocalModelFault(g), "");
}
}  // namespace

namespace {
// The local model of a following turn for the seat on play.
void BuildTurnModel(Game& g, int seat) {
  ResetLocalModel(g);
  g.TrumpGone = TrumpsGoneInBeliefs(g);
  SetOurHand(g, seat);
  CreateLocalThinks(g);
}

TEST(DiscardChoice, ACallForAnotherRowChoosesAlikeButSaysNothing) {
  const Hands hands = {"S:65 H:AKQJ D:AKQJ C:AKQ", "H:T98765 D:T987 C:JT9", "S:AKQJT98 C:765432",
                       "S:7432 H:432 D:65432 C:8"};
  DeclarerPosition t(hands, "4S", South);
  Game& g = t.g;
  t.Play(West, Card("H5"));
  BuildTurnModel(g, North);
  g.SluffReasons = "before";
  g.TurnRow = 5;  // not the trick in progress
  EXPECT_EQ(CPChooseSluff(g, North), Card("C2"));
  EXPECT_EQ(g.SluffReasons, "before");
  // The one side suit is the first discard suit, recorded by a silent call
  // too, and only the first time.
  EXPECT_EQ(g.SeatProfiles[North].FirstDiscardSuit, C);
  EXPECT_EQ(g.SeatProfiles[North].FirstDiscardTrick, 0);
  g.SeatProfiles[North].FirstDiscardSuit = D;
  g.TurnRow = 13;
  EXPECT_EQ(CPChooseSluff(g, North), Card("C2"));
  EXPECT_EQ(g.SluffReasons, "We only have one non trump suit, play it low. ");
  EXPECT_EQ(g.SeatProfiles[North].FirstDiscardSuit, D);
}

TEST(DiscardChoice, TheLosersAreTheRoundsTheDefendersWinPlayingTheSuitFromTheTop) {
  struct Case {
    const char* south;
    const char* west;
    int losers;
  };
  // South's Q4 opposite the ace, the king with West: the ace takes the
  // first round, the king the second. With K4 against the queen South's
  // king takes the second round.
  const Case cases[] = {{"S:AKQJT H:Q4 D:AKQ C:AKQ", "S:432 H:KJT9 D:JT9 C:JT9", 1},
                        {"S:AKQJT H:K4 D:AKQ C:AKQ", "S:432 H:QJT9 D:JT9 C:JT9", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.south);
    const Hands hands = {c.south, c.west, "S:98765 H:A D:5432 C:432", "H:876532 D:876 C:8765"};
    DeclarerPosition t(hands, "4S", South);
    Game& g = t.g;
    g.Table.SeatToAct = South;
    BuildTurnModel(g, South);
    g.SuitLosers[H] = 1;
    g.SuitLosers[D] = 0;
    g.SuitProfiles[D][South].Losers = 5;
    g.SuitProfiles[H][North].Losers = 3;
    CountDefenceWinners(g);
    EXPECT_EQ(g.SuitProfiles[H][South].Losers, c.losers);
    EXPECT_EQ(g.SuitProfiles[H][North].Losers, 0);
    EXPECT_EQ(g.SuitProfiles[D][South].Losers, 0);  // no loser in the suit at all
  }
}

// Dummy's own view holds only what it saw going down, its own cards and the
// declarer's: with dummy on play the questions that take the seat's view
// read that one, which places no card with a defender.
TEST(DummyOnPlay, TheBeliefQueriesReadDummysOwnView) {
  DeclarerPosition t(kHeartKing, "4S", South);
  Game& g = t.g;
  for (int card = 1; card <= 52; ++card)
    if (const int owner = g.Table.CardOwner[card]; owner == South || owner == North)
      g.Thinks[RankOf(card)][SuitOf(card)][North] = owner;
  t.Play(West, Card("C4"));
  ASSERT_EQ(g.Table.SeatToAct, North);
  BuildTurnModel(g, North);
  // The declarer believes West's king of hearts above dummy's ten, and his
  // jack of spades; dummy's view places neither.
  EXPECT_TRUE(SuitRunsForUs(g, H));
  EXPECT_TRUE(SuitRunsForUs(g, D));
  EXPECT_TRUE(ThinksNthHighCardsGood(g, H)) << "the king is in the model, but no length is";
  EXPECT_TRUE(SuitRunsForUs(g, S));
  EXPECT_TRUE(ThinksNthHighCardsGood(g, S));
}
}  // namespace
