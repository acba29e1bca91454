/*
 * Drives the hand from the final contract to the taking of tricks and checks the program's records
 * after each step. FindDeclarer turns an auction into roles; StartPlay sets roles directly from a
 * fixed deal, so the play tests need no bidding. PlayCard then adds cards to the current trick,
 * CollectTrick hands a whole trick to its winner, and ExposeDummy is called after the opening
 * lead. These steps share one Program, so their order matters: a follower needs a suit led, and a
 * trick must be whole before it is collected. Refusals are checked by comparing snapshots taken
 * before and after the call.
 */
#include <gtest/gtest.h>

#include "hand/hand_cycle.h"
#include "hand/play_loop.h"
#include "core/hand_fixture.h"
#include "tablewin/table_windows.h"
#include "support/position.h"

using fixture::Card;
using fixture::Play;

namespace {
// South has no diamonds; West, as dummy in the tests that need it, a doubleton.
const std::array<std::string, 4> kVoidDeal = {
    "S:AKQJ H:AKQJT D:- C:5432",  // South
    "S:5432 H:98765 D:AK C:AK",   // West
    "S:T98 H:- D:QJT98 C:QJT98",  // North
    "S:76 H:432 D:765432 C:76",   // East
};
// West holds ten hearts, the others one each.
const std::array<std::string, 4> kLongHeartsDeal = {
    "S:AKQJT9876543 H:4",  // South
    "S:2 H:AKQJT98765 D:2 C:2",
    "H:3 D:AKQJT9876543",
    "H:2 C:AKQJT9876543",
};

// The play about to start with the roles given, nobody at the table.
void StartPlay(Program& g, const std::array<std::string, 4>& deal, int trump, int declarer) {
  // Seat 0 is no seat (they run from 1, South, to 4, East), so no hand belongs to the user; a test
  // that needs a user sets this again afterwards.
  g.Table.HumanSeat = 0;
  g.MDIDRAQ.MenuTurnOffErrors.Checked = true;
  fixture::SetDeal(g, seat::South, deal);
  g.Play.Trump = trump;
  g.Play.Declarer = declarer;
  g.Play.Dummy = PartnerOf(declarer);
  g.SeatProfiles[declarer].DeclaringSide = true;
  g.SeatProfiles[PartnerOf(declarer)].DeclaringSide = true;
  g.Play.PlayRunning = true;
  // The opening lead belongs to the seat after declarer: with East declaring, South leads.
  // SeatToAct must agree with TrickLeader, since PlayCard refuses a card from a seat whose turn it
  // isn't.
  g.TrickLeader = SeatFrom(declarer, +1);
  g.Table.SeatToAct = g.TrickLeader;
  g.CardsPlayedWindowLoaded = true;
  ArrangeHands(g);
}

// Lets another seat lead, as after a trick it won.
void LeadFrom(Program& g, int seat) {
  g.TrickLeader = seat;
  g.Table.SeatToAct = seat;
  // A suit left over from an earlier lead would make the new leader's card count as a follow, and
  // perhaps as a revoke.
  g.SuitLed = 0;
}

// A copy of the records a played card would change, taken before a call that should be refused and
// compared with the state after it. HandAborted and LastErrorText are left out because a refusal
// may set them.
struct Snapshot {
  PlayRecord play;
  Arr<bool, 1, 52> played;
  Arr2<int, 1, 13, 1, 4> slots;
  Arr2<SuitProfileRecord, 1, 4, 1, 4> suits;
  CardViewTable<int> known;
  int toAct, suitLed;
  explicit Snapshot(const Program& g)
      : play(g.Play), played(g.CardPlayed), slots(g.Table.HandSlots), suits(g.SuitProfiles),
        known(g.KnownCards), toAct(g.Table.SeatToAct), suitLed(g.SuitLed) {}
  // Compares chosen fields of the play record, not the whole of it, so a change to another field,
  // such as PlayControl or TrickRuffed, goes unnoticed here. A new field that PlayCard writes
  // needs its own term.
  bool operator==(const Snapshot& o) const {
    return play.CurrentTrick == o.play.CurrentTrick && play.PlayedCards == o.play.PlayedCards &&
           play.WinningCard == o.play.WinningCard && play.TricksPlayed == o.play.TricksPlayed &&
           play.TrickLeaderSeat == o.play.TrickLeaderSeat && played == o.played &&
           slots == o.slots && suits == o.suits && known == o.known && toAct == o.toAct &&
           suitLed == o.suitLed;
  }
};
}  // namespace

// The last bid fixes the strain and the side, but the declarer is whoever of that side named the
// strain first. After 1H P 4H from North, South made the final bid, yet North declares and East
// leads. In the case dealt by West, North's 1S comes before South's 2S, so North declares again.
TEST(FindDeclarer, TheFirstOfTheSideToNameTheStrainDeclares) {
  struct Case {
    int dealer;
    std::vector<const char*> calls;
    int declarer, leader, side, trump;
  };
  // Strains are numbered 1 to 5 from clubs up to no trump, so 3 is hearts and 4 spades. A double,
  // as in the third auction, changes neither the strain nor who named it.
  const Case cases[] = {
      {seat::North, {"1C", "P", "1N", "P", "P", "P"}, seat::South, seat::West, side::NorthSouth, 5},
      {seat::North, {"1H", "P", "4H", "P", "P", "P"}, seat::North, seat::East, side::NorthSouth, 3},
      {seat::North, {"1S", "X", "P", "P", "P"}, seat::North, seat::East, side::NorthSouth, 4},
      {seat::West, {"1D", "1S", "2D", "2S", "P", "P", "P"}, seat::North, seat::East, side::NorthSouth, 4},
      {seat::South, {"P", "1H", "P", "2H", "P", "P", "P"}, seat::West, seat::North, side::EastWest, 3},
  };
  for (const Case& c : cases) {
    TestGame t;
    t.g.Table.HumanSeat = 0;
    fixture::SetDeal(t.g, c.dealer, fixture::kSlamDeal);
    for (const char* name : c.calls) fixture::Call(t.g, name);
    FindDeclarer(t.g);
    EXPECT_EQ(t.g.Play.Declarer, c.declarer);
    EXPECT_EQ(t.g.Play.Dummy, PartnerOf(c.declarer));
    EXPECT_EQ(t.g.TrickLeader, c.leader);
    EXPECT_EQ(t.g.Auction.DeclaringSide, c.side);
    EXPECT_EQ(t.g.Play.Trump, c.trump);
    for (int s = 1; s <= 4; ++s)
      EXPECT_EQ(t.g.SeatProfiles[s].DeclaringSide, s == c.declarer || s == PartnerOf(c.declarer));
  }
}

// WinningCard is checked after each card, not just at the end, so a wrong change in mid-trick
// shows up. With spades trump, 8D, 2D, JS, AD gives 8D, 8D, JS, JS: the ace is the highest diamond
// but can't beat the ruff.
TEST(PlayCard, TheWinningCardFollowsTrumpsAndTheSuitLed) {
  struct Case {
    const char* what;
    int trump, leader;
    std::array<const char*, 4> cards;
    std::array<const char*, 4> winning;  // after each card
  };
  const Case cases[] = {
      {"trumps led: a higher trump wins, a discard never", 3, seat::East,
       {"2H", "TH", "5H", "8D"}, {"2H", "TH", "TH", "TH"}},
      {"a trump third stays above a higher card of the suit led", 4, seat::North,
       {"8D", "2D", "JS", "AD"}, {"8D", "8D", "JS", "JS"}},
      {"no trump: a discard never wins", 5, seat::North,
       {"8D", "2D", "AH", "AD"}, {"8D", "8D", "8D", "AD"}},
  };
  for (const Case& c : cases) {
    TestGame t;
    StartPlay(t.g, kVoidDeal, c.trump, seat::East);
    LeadFrom(t.g, c.leader);
    for (int i = 0; i < 4; ++i) {
      Play(t.g, c.cards[i]);
      ASSERT_FALSE(t.g.HandAborted) << c.what << ": " << t.g.LastErrorText;
      EXPECT_EQ(t.g.Play.WinningCard, Card(c.winning[i])) << c.what << " card " << i + 1;
    }
    // The flag is expected in the first case too, where trumps were led and nobody ruffed: it
    // tells that a trump was played to the trick. It stays false at no trump.
    EXPECT_EQ(t.g.Play.TrickRuffed, c.trump != 5) << c.what;
    // The turn doesn't move on after the fourth card. CollectTrick gives it to the winner, and
    // until then the seat to act already has a card in CurrentTrick.
    EXPECT_EQ(t.g.Table.SeatToAct, SeatFrom(c.leader, -1)) << "the fourth player keeps the turn";
  }
}

// One lead, the ace of hearts from South, is followed through the trick, the suit length, the
// hand's slots, what the viewers know and the windows. Ranks run up to 13 for the ace and hearts
// are suit 3, hence the [13][3] indexes.
TEST(PlayCard, RecordsTheCardEverywhereAndMovesItToTheTable) {
  TestGame t;
  Program& g = t.g;
  StartPlay(g, kVoidDeal, 4, seat::East);  // South leads
  const int slotsBefore = CountSuit(g, seat::South, 3);
  Play(g, "AH");
  EXPECT_EQ(g.Play.CurrentTrick[1], Card("AH"));
  EXPECT_EQ(g.Play.PlayedCards[1][1], Card("AH"));
  EXPECT_EQ(g.Play.TrickLeaderSeat[1], seat::South);
  EXPECT_EQ(g.SuitLed, 3);
  EXPECT_TRUE(g.CardPlayed[Card("AH")]);
  // South was dealt five hearts, AKQJT, so one played leaves four; the count taken from the slots
  // must drop along with the recorded length.
  EXPECT_EQ(g.SuitProfiles[3][1].Length, 4);
  EXPECT_EQ(CountSuit(g, seat::South, 3), slotsBefore - 1);
  EXPECT_EQ(g.Table.HandSlots[13][1], 0);
  // A played card is known to each viewer but has no holder any more: KnownCards is 1 while
  // KnownHolder is 0. A card seen in a hand has that hand's seat as its holder instead.
  for (int v = 1; v <= 4; ++v) {
    EXPECT_EQ(g.KnownCards[13][3][v], 1);
    EXPECT_EQ(g.KnownHolder[13][3][v], 0);
  }
  // Picture 53 is South's card on the table; pictures 1 to 13 are South's hand. The ace sat in
  // slot 13, so that picture is disabled as the slot empties.
  EXPECT_EQ(g.FormTheHands.cards[53].Pic, (Picture{Picture::Kind::Face, FaceIndexOf(Card("AH"))}));
  EXPECT_TRUE(g.FormTheHands.cards[53].Visible);
  EXPECT_FALSE(g.FormTheHands.cards[13].Enabled);
  EXPECT_EQ(g.FormCardsPlayed.Cells[0][1].Caption, " AH");
  EXPECT_EQ(g.Table.SeatToAct, seat::West);
}

// With the inference on: the tools' hook sees the card on the table and in
// the trick's record before any viewer knows it; the inference learns from
// it (each view marks it played by its holder) before the card leaves its
// holder's known holdings and length and the turn passes; what each viewer
// knew of it before stays for the take-back.
TEST(PlayCard, TheHookSeesTheCardUnknownAndTheInferenceLearnsItBeforeItLeavesTheHand) {
  TestGame t;
  Program& g = t.g;
  BuildPosition(g, {.hands = {"S:AKQJ5 H:A32 D:K4 C:765", "S:87 H:KQJT9 D:J98 C:KQ2",
                              "S:T964 H:4 D:AQ765 C:A43", "S:32 H:8765 D:T32 C:JT98"},
                    .contract = "4S",
                    .declarer = seat::South,
                    .tricks = {"KH 4H"},
                    .newOffense = true});
  // Without the inference running, the Thinks checks below would test nothing, so the test stops
  // here if the position didn't start it.
  ASSERT_TRUE(g.ThinksStarted);
  ASSERT_EQ(g.Table.SeatToAct, seat::East);
  const int card = Card("5H"), r = RankOf(card), s = SuitOf(card);
  // The -1 can't come from a real reading, so finding 0 in knownBySouth later also proves that the
  // hook ran.
  struct Seen {
    int knownBySouth = -1, played = 0, toAct = 0, length = 0;
  } seen;
  // The hook copies the values as they stand at that moment; reading them after Play would show
  // the finished state. East's heart length is still 4 here and is 3 once the play is complete.
  g.CardCommitted = [&seen, r, s](Game& game, int who, int c) {
    seen = {game.KnownCards[r][s][seat::South], game.Play.PlayedCards[1][who],
            game.Table.SeatToAct, game.SuitProfiles[s][who].Length};
  };
  Play(g, "5H");
  EXPECT_EQ(seen.knownBySouth, 0);
  EXPECT_EQ(seen.played, card);
  EXPECT_EQ(seen.toAct, seat::East);
  EXPECT_EQ(seen.length, 4);
  // A negative seat number in Thinks means played by that seat, so East, seat 4, gives -4 in these
  // three views.
  for (const int v : {g.Play.Declarer, g.DeclarerLeft, g.DeclarerRight})
    EXPECT_EQ(g.Thinks[r][s][v], -seat::East) << v;
  for (int v = 1; v <= 4; ++v) {
    EXPECT_EQ(g.KnownCards[r][s][v], 1) << v;
    EXPECT_EQ(g.KnownHolder[r][s][v], 0) << v;
  }
  // Indexed by trick, then by the player of the card, then by viewer. South didn't know of the
  // five of hearts before it fell, while East knew his own card, and a take-back has to restore
  // that difference.
  EXPECT_EQ(g.Play.KnownBeforePlay[1][seat::East].KnownCards[seat::South], 0);
  EXPECT_EQ(g.Play.KnownBeforePlay[1][seat::East].KnownCards[seat::East], 1);
  EXPECT_EQ(g.SuitProfiles[s][seat::East].Length, 3);
  EXPECT_EQ(g.Table.SeatToAct, seat::South);
}

// Each case reaches a legal position, then offers one bad card. The hand must be abandoned with
// the matching message, and the snapshot must stay equal, which shows that the checks come before
// the first write to those records.
TEST(PlayCard, ACardNotHeldOrThatRevokesEndsTheHandWithNothingRecorded) {
  struct Case {
    const char* what;
    std::vector<const char*> before;
    int seatOffset;  // 0 the seat to act
    const char* card;
    const char* error;
  };
  const Case cases[] = {
      {"a card of another hand", {}, 0, "5S", "PlayCard card not held  5S by South"},
      {"a card already played", {"AH", "9H", "QD", "4H"}, 0, "9H", "PlayCard card not held  9H by West"},
      {"no card", {}, 0, nullptr, "PlayCard card not held    by South"},
      {"a revoke", {"AH"}, 0, "AD", "PlayCard revoke  AD by West"},
      {"out of turn", {"AH"}, 1, "QD", "PlayCard not the seat to act"},
  };
  for (const Case& c : cases) {
    TestGame t;
    Program& g = t.g;
    StartPlay(g, kVoidDeal, 4, seat::East);
    for (const char* name : c.before) {
      Play(g, name);
      // The turn rests on a seat that has already played just when the trick is whole, so this
      // collects after the fourth card and not before.
      if (g.Play.CurrentTrick[g.Table.SeatToAct] != 0) CollectTrick(g);
    }
    if (c.before.size() == 4) LeadFrom(g, seat::West);  // so West is to play again
    ASSERT_FALSE(g.HandAborted) << c.what;
    const Snapshot before(g);
    // The out-of-turn case offers a card its seat does hold, North's queen of diamonds, so that
    // the turn is the reason for the refusal.
    int seat = c.seatOffset != 0 ? NextSeat(g.Table.SeatToAct) : g.Table.SeatToAct;
    int card = c.card ? Card(c.card) : 0;
    PlayCard(g, seat, card);
    EXPECT_TRUE(g.HandAborted) << c.what;
    EXPECT_EQ(g.LastErrorText, c.error) << c.what;
    EXPECT_TRUE(Snapshot(g) == before) << c.what << ": a record changed";
  }
  // A follower with no lead recorded.
  TestGame t;
  // TrickLeader stays South while West is made the seat to act, and no suit is led. West does hold
  // the ace of diamonds, so the refusal comes from the missing lead.
  StartPlay(t.g, kVoidDeal, 4, seat::East);
  t.g.Table.SeatToAct = seat::West;
  const Snapshot before(t.g);
  Play(t.g, "AD");
  EXPECT_EQ(t.g.LastErrorText, "No Suit To lead");
  EXPECT_TRUE(Snapshot(t.g) == before);
}

// Three states in which PlayCard must do nothing: an abandoned hand, a pending signal to lead
// again, and a hand whose thirteen tricks are over. The snapshot is taken after the state is set,
// so the setup itself doesn't count as a change.
TEST(PlayCard, NothingIsRecordedOnceTheHandIsAbandonedOrATakeBackIsPending) {
  for (int which = 0; which < 3; ++which) {
    TestGame t;
    StartPlay(t.g, kVoidDeal, 4, seat::East);
    if (which == 0) t.g.HandAborted = true;
    if (which == 1) t.g.Play.PlayControl = PlaySignal::LeadAgain;
    if (which == 2) t.g.Play.TricksPlayed = 13;
    const Snapshot before(t.g);
    Play(t.g, "AH");
    EXPECT_TRUE(Snapshot(t.g) == before) << which;
  }
}

// A seat is marked void when it fails to follow, when dummy plays its last card of the suit, or
// when no card of the suit is left for it to hold. West's king of diamonds leaves the ace, so the
// mark waits for the second diamond trick.
TEST(PlayCard, ShownOutMarks) {
  TestGame t;
  Program& g = t.g;
  StartPlay(g, kVoidDeal, 4, seat::East);  // dummy West holds AK of diamonds
  LeadFrom(g, seat::North);
  Play(g, "QD");
  Play(g, "2D");
  Play(g, "JS");  // South ruffs
  EXPECT_TRUE(g.SuitProfiles[2][seat::South].KnownVoid);
  Play(g, "KD");
  EXPECT_FALSE(g.SuitProfiles[2][seat::West].KnownVoid);
  CollectTrick(g);
  LeadFrom(g, seat::North);
  Play(g, "JD");
  Play(g, "3D");
  Play(g, "QS");
  Play(g, "AD");  // dummy's last diamond
  EXPECT_TRUE(g.SuitProfiles[2][seat::West].KnownVoid);
  EXPECT_FALSE(g.SuitProfiles[2][seat::North].KnownVoid);

  // Every heart outside dummy played before dummy follows: all but dummy,
  // which still holds nine, are known to hold no more.
  TestGame u;
  StartPlay(u.g, kLongHeartsDeal, 5, seat::East);
  LeadFrom(u.g, seat::North);
  Play(u.g, "3H");
  Play(u.g, "2H");
  // The four of hearts is still out at this point. Once it falls, the three hearts played and
  // dummy's own make up the whole suit, so the other seats can have none, although each of them
  // followed.
  EXPECT_FALSE(u.g.SuitProfiles[3][seat::South].KnownVoid);
  Play(u.g, "4H");
  for (int s : {seat::North, seat::East, seat::South}) EXPECT_TRUE(u.g.SuitProfiles[3][s].KnownVoid);
  EXPECT_FALSE(u.g.SuitProfiles[3][seat::West].KnownVoid);
}

// South's jack of spades ruffs and beats West's ace of diamonds, so the trick goes to side 1,
// North-South, and South leads next. The winning card, the ruff flag and the current trick must be
// cleared, or they would carry over into the next trick.
TEST(CollectTrick, CountsTheTrickForTheWinnerAndGivesHimTheLead) {
  TestGame t;
  Program& g = t.g;
  StartPlay(g, kVoidDeal, 4, seat::East);
  LeadFrom(g, seat::North);
  for (const char* c : {"8D", "2D", "JS", "AD"}) Play(g, c);
  CollectTrick(g);
  EXPECT_EQ(g.TrickLeader, seat::South);
  EXPECT_EQ(g.Table.SeatToAct, seat::South);
  EXPECT_EQ(g.TricksWon[1], 1);
  EXPECT_EQ(g.TricksWon[2], 0);
  EXPECT_TRUE(g.FormTheHands.PicTricksTaken[1].Visible);
  EXPECT_EQ(g.Play.TricksPlayed, 1);
  EXPECT_EQ(g.Play.TrickWinnerSeat[1], seat::South);
  EXPECT_EQ(g.Play.WinningCard, 0);
  EXPECT_FALSE(g.Play.TrickRuffed);
  EXPECT_EQ(g.Play.CurrentTrick[1], 0);
  EXPECT_EQ(g.FormCardsPlayed.Cells[0][1].BackColor, 0xC0C0C0);
  EXPECT_FALSE(g.FormTheHands.cards[53].Visible) << "picked up after the trick";

  // An East-West trick goes to their pile, image 14 onwards.
  LeadFrom(g, seat::West);
  for (const char* c : {"AC", "8C", "6C", "2C"}) Play(g, c);
  CollectTrick(g);
  EXPECT_TRUE(g.FormTheHands.PicTricksTaken[14].Visible);

  // A trick that is not whole has no winner to collect.
  Play(g, "KC");
  // West won with the ace of clubs and leads again, so a single card is on the table. Collecting
  // now abandons the hand and leaves the count at 2.
  CollectTrick(g);
  EXPECT_TRUE(g.HandAborted);
  EXPECT_EQ(g.LastErrorText, "CollectTrick no whole trick");
  EXPECT_EQ(g.Play.TricksPlayed, 2);

  TestGame u;
  // After the thirteenth trick a further call is a quiet no-op, unlike the incomplete trick above,
  // which is an error.
  u.g.Play.TricksPlayed = 13;
  CollectTrick(u.g);
  EXPECT_EQ(u.g.Play.TricksPlayed, 13);
  EXPECT_FALSE(u.g.HandAborted);
}

// After the lead, dummy's cards are known to all four viewers, declarer's to declarer and dummy,
// and a defender's own to himself but not to his partner.
TEST(ExposeDummy, ShowsDummyAndTellsEveryPlayerWhatHeCanSee) {
  TestGame t;
  Program& g = t.g;
  StartPlay(g, kVoidDeal, 2, seat::South);  // diamonds: no honours; West leads
  Play(g, "AC");
  ExposeDummy(g);
  EXPECT_TRUE(g.Play.DummyExposed);
  // West's hand is left out of the loop because his lead has emptied one slot; the other three
  // hands still have thirteen cards to look up.
  for (int slot = 1; slot <= 13; ++slot) {
    const int c = g.Table.HandSlots[slot][seat::North];
    for (int v = 1; v <= 4; ++v) {
      EXPECT_EQ(g.KnownCards[RankOf(c)][SuitOf(c)][v], 1);
      EXPECT_EQ(g.KnownHolder[RankOf(c)][SuitOf(c)][v], seat::North);
    }
    EXPECT_EQ(g.FormTheHands.cards[26 + slot].Pic.kind, Picture::Kind::Face);
    const int d = g.Table.HandSlots[slot][seat::South];
    EXPECT_EQ(g.KnownHolder[RankOf(d)][SuitOf(d)][seat::South], seat::South);
    EXPECT_EQ(g.KnownHolder[RankOf(d)][SuitOf(d)][seat::North], seat::South);
    EXPECT_EQ(g.KnownCards[RankOf(d)][SuitOf(d)][seat::East], 0);
    const int e = g.Table.HandSlots[slot][seat::East];
    EXPECT_EQ(g.KnownHolder[RankOf(e)][SuitOf(e)][seat::East], seat::East);
    EXPECT_EQ(g.KnownCards[RankOf(e)][SuitOf(e)][seat::West], 0);
  }
  auto& labels = g.FormTheHands.LabelDirection;
  // The word is spread over five labels, one after another, so they are joined before comparing.
  EXPECT_EQ(labels[1].Caption + labels[2].Caption + labels[3].Caption + labels[4].Caption +
                labels[5].Caption,
            "Dummy");
  EXPECT_EQ(labels[6].BackColor, 0xFFFFFF);
  EXPECT_EQ(labels[6].ForeColor, 0xC0C0C0);
  EXPECT_EQ(g.FormScore.LabelAbovetheLine[1].Caption, "");
}

// South holds the honours throughout, and the contract decides whether they count. AKQJ of spades
// as trumps is worth 100, all five clubs from the ace 150, and four aces 150 at no trump only. Two
// honours, or honours held against the contract, bring no wait and no score.
TEST(ExposeDummy, HonoursInOneHandOfTheDeclaringSideAreAnnouncedAndShown) {
  // South: spades AKQJ, hearts AK, diamonds A, clubs AKQJT9: four aces.
  const std::array<std::string, 4> deal = {"S:AKQJ H:AK D:A C:AKQJT9", "S:T98765432 H:QJT9",
                                           "H:8765432 D:KQJT98", "D:765432 C:8765432"};
  struct Case {
    const char* what;
    int trump, declarer;
    const char* caption;  // nullptr: no honours
    int worth;
  };
  const Case cases[] = {
      {"four trumps from the ace", 4, seat::South, "100 Honors", 100},
      {"five trumps from the ace", 1, seat::South, "150 Honors", 150},
      {"the same held by dummy", 1, seat::North, "150 Honors", 150},
      {"four aces at no trump", 5, seat::South, "150 Honors", 150},
      {"four aces in a suit contract", 2, seat::South, nullptr, 0},
      {"ace and king only", 3, seat::South, nullptr, 0},
      {"held by a defender", 4, seat::West, nullptr, 0},
  };
  for (const Case& c : cases) {
    TestGame t;
    Program& g = t.g;
    StartPlay(g, deal, c.trump, c.declarer);
    g.Auction.DeclaringSide = SideOf(c.declarer);
    // When North declares, South is dummy and still the one with the honours. In the defender case
    // this names West, who has none, and serves just for the final face-up check.
    const int holder = c.declarer == seat::North ? seat::South : c.declarer;
    int waits = 0;
    // Stands in for the user: while ExposeDummy waits, each dispatch lands here, checks what is on
    // show, and clicks to go on. Without the click the wait would not end. Dispatches outside a
    // wait are ignored, so waits counts announcements.
    t.platform.onDispatch = [&](Game&) {
      Program& game = t.g;
      if (!game.Table.WaitingForUser) return;
      ++waits;
      EXPECT_TRUE(game.HonoursWaiting);
      EXPECT_EQ(game.FormContinue.Caption, c.caption);
      EXPECT_TRUE(game.FormContinue.Visible);
      // The honours stand out toward the middle and everybody knows them.
      const int ace = CardOf(c.trump == 5 ? 4 : c.trump, 13);
      // The slot depends on how the hand was arranged for this trump suit, so the ace is searched
      // for. Pictures run thirteen to a seat: South's slot 5 is picture 5, North's is 31.
      for (int slot = 1; slot <= 13; ++slot)
        if (game.Table.HandSlots[slot][holder] == ace) {
          EXPECT_EQ(game.FormTheHands.cards[13 * (holder - 1) + slot].Top,
                    holder == seat::South ? -75 : 75);
          EXPECT_EQ(game.FormTheHands.cards[13 * (holder - 1) + slot].Pic.kind,
                    Picture::Kind::Face);
        }
      EXPECT_EQ(game.KnownHolder[13][c.trump == 5 ? 4 : c.trump][seat::East], holder);
      game.FormContinue.ComWaitForYou_Click(game);
    };
    int leader = g.TrickLeader;
    // Any card will do, since a leader can't revoke. South is never on lead in these cases, so his
    // thirteen cards and their slots stay whole.
    int lead = g.Table.HandSlots[1][leader];
    PlayCard(g, leader, lead);
    ASSERT_FALSE(g.HandAborted) << g.LastErrorText;
    ExposeDummy(g);
    EXPECT_EQ(waits, c.caption ? 1 : 0) << c.what;
    EXPECT_FALSE(g.HonoursWaiting);
    EXPECT_FALSE(g.FormContinue.Visible);
    const int side = SideOf(c.declarer);
    EXPECT_EQ(g.FormScore.LabelAbovetheLine[side].Caption, c.worth ? Num(c.worth) : "") << c.what;
    // The raised honours must drop back to the row once the user goes on; in cases without honours
    // they must not have moved at all.
    for (int slot = 1; slot <= 13; ++slot) EXPECT_EQ(g.FormTheHands.cards[slot].Top, 0) << c.what;
    EXPECT_EQ(g.HandFaceUp[holder], holder == seat::South) << "the face-up setting is put back";
  }
}

// Here the user sits South as dummy with North declaring, so pictures 27 to 39, declarer's hand,
// must turn face up. HumanSeat is set after StartPlay, which would otherwise reset it to 0.
TEST(ExposeDummy, TheUserAsDummySeesDeclarersHand) {
  TestGame t;
  Program& g = t.g;
  StartPlay(g, kVoidDeal, 2, seat::North);
  g.Table.HumanSeat = seat::South;
  Play(g, "AH");  // East leads
  ExposeDummy(g);
  for (int slot = 1; slot <= 13; ++slot)
    EXPECT_EQ(g.FormTheHands.cards[26 + slot].Pic.kind, Picture::Kind::Face);
  EXPECT_EQ(g.FormTheHands.LabelDirection[6].Caption, "D");
}
