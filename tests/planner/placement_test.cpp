// The first build of the beliefs: where each placement rule puts the cards,
// and what it writes for the reasons window.
#include <functional>

#include "inference_deals.h"
#include "inference_fixture.h"

using namespace inference;

namespace {
constexpr int S = seat::South, W = seat::West, N = seat::North, E = seat::East;

std::string Crlf(const std::string& a, const std::string& b) { return a + "\r\n" + b; }

// The bidding picture the rules read, written straight into the records.
void Opened(Game& g, int seat, const char* call, int suit, int minPoints, int maxPoints) {
  g.Auction.Opener = seat;
  g.Auction.Calls[1][seat] = fixture::Code(call);
  g.SeatProfiles[seat].ShownMinPoints = minPoints;
  g.SeatProfiles[seat].ShownMaxPoints = maxPoints;
  if (IsSuit(suit)) {
    g.SuitProfiles[suit][seat].NaturalBids = 1;
    g.SuitProfiles[suit][seat].TimesBid = 1;
    g.Auction.FirstToNameStrain[suit][SideOf(seat)] = seat;
  }
}
}  // namespace

TEST(FirstBuild, GivesEveryViewThirteenCardsAHandFromWhatItsSeatSees) {
  Table t(kFinesseDeal, 5, S);
  t.Lead("KC");
  const Game& g = t.g;
  EXPECT_TRUE(g.ThinksStarted);
  for (int v : {S, W, E}) EXPECT_EQ(ViewFault(g, v), "") << SeatName(v);
  // With the generator as the test game seeds it, the scattered cards fall
  // the same way every run.
  EXPECT_EQ(HeldText(g, S, W), "S:976 H:AQ6 D:Q987 C:Q9");
  EXPECT_EQ(HeldText(g, S, E), "S:K85 H:T987 D:JT C:JT87");
  EXPECT_EQ(HeldText(g, W, S), "S:T9 H:KJT83 D:AK C:AT97");
  EXPECT_EQ(HeldText(g, W, E), "S:843 H:97 D:98732 C:832");
  EXPECT_EQ(HeldText(g, E, S), "S:KT75 H:AKQ D:AKQ C:AQ3");
  EXPECT_EQ(HeldText(g, E, W), "S:643 H:J63 D:JT32 C:J2");
  // Dummy keeps only what it saw going down.
  EXPECT_EQ(HeldText(g, N, W), "S:- H:- D:- C:-");
  EXPECT_EQ(HeldText(g, N, S), "S:T43 H:KJ3 D:AK32 C:A32");
  // The lead: played, in all four views.
  for (int v = 1; v <= 4; ++v) {
    EXPECT_EQ(Thinks(g, v, "KC"), -W) << v;
    EXPECT_EQ(Reason(g, v, "KC"), "It's been played.") << v;
    EXPECT_EQ(g.KnownHolder[12][1][v], W) << v;
  }
  EXPECT_EQ(Reason(g, S, "AS"), "Dummy has it.");
  EXPECT_EQ(Reason(g, S, "TS"), "Declarer has it.");
  EXPECT_EQ(Reason(g, W, "KS"), "We have it.");
  EXPECT_EQ(Reason(g, W, "AS"), "Dummy has it.");
}

TEST(WholeViewFault, NamesTheFirstFaultOfAViewCardByCard) {
  // A whole view broken one way at a time; with two faults the lower card
  // is named, and a seat's count only once every card is sound.
  struct Case {
    const char* what;
    std::function<void(Game&)> breakIt;
    const char* fault;
  };
  const auto thinks = [](Game& g, const char* card) -> int& { return ThinksOf(g, S, Card(card)); };
  const Case cases[] = {
      {"whole", [](Game&) {}, ""},
      {"a card without a holder", [&](Game& g) { thinks(g, "5D") = 0; }, "unplaced  5D"},
      {"a card without a reason", [](Game& g) { g.ThinkReason[Card("AS")][S].clear(); }, "no reason for  AS"},
      {"the lead not marked played", [&](Game& g) { thinks(g, "KC") = W; }, "played mark of  KC"},
      {"two faults", [&](Game& g) {
         thinks(g, "QH") = 0;
         g.ThinkReason[Card("3D")][S].clear();
       }, "no reason for  3D"},
      {"a card of East's given to West too", [&](Game& g) { thinks(g, "KS") = W; }, "cards of West"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table t(kFinesseDeal, 5, S);
    t.Lead("KC");
    c.breakIt(t.g);
    EXPECT_EQ(WholeViewFault(t.g, S), c.fault);
  }
  Table t(kFinesseDeal, 5, S);
  t.Lead("KC");
  EXPECT_THROW(WholeViewFault(t.g, 5), IndexError) << "a viewer that is no seat";
}

TEST(PlaceHonours, TheDeclarerPlacesUnseenHonoursAsIfHisFinessesLose) {
  // Spades: dummy's A Q J, so the king goes after the ace, to East, with a
  // small card to cover. Hearts: our K J, so the ace goes after the king, to
  // West, and the queen with it. Diamonds: our A K, and the jack is not ours.
  // Clubs: the king was led, so it stays with West.
  Table t(kFinesseDeal, 5, S);
  t.Lead("KC");
  const Game& g = t.g;
  struct Expect {
    const char* card;
    int holder;
    const char* reason;
  };
  for (const Expect& e : {Expect{"KS", E, "Put after the Ace.  "}, {"5S", E, "Cover high card."},
                          {"AH", W, "Put after the King.  "}, {"QH", W, "Put with Ace.  "},
                          {"6H", W, "Cover high card."}}) {
    EXPECT_EQ(Thinks(g, S, e.card), e.holder) << e.card;
    EXPECT_EQ(Reason(g, S, e.card), e.reason) << e.card;
  }
  EXPECT_EQ(g.PlacementNotes[4].HonourPlan, "We are going to put the King after our Ace.  ");
  EXPECT_EQ(g.PlacementNotes[4].GuardAndMinimumNote,
            "We also want to put a little one here to cover him."
            "Lets assume each hand has one in each suit. ");
  EXPECT_EQ(g.PlacementNotes[3].HonourPlan,
            "We are going to put the Ace after our King.  Put the Queen with the Ace.  ");
  EXPECT_EQ(g.PlacementNotes[2].HonourPlan, "");
  EXPECT_EQ(g.PlacementNotes[1].HonourPlan, "");
  // A defender gives the declarer every free ace, king and queen of the
  // suits partner did not bid, never the lead.
  for (const char* card : {"KH", "AD", "KD", "AC"}) {
    EXPECT_EQ(Thinks(g, W, card), S) << card;
    EXPECT_EQ(Reason(g, W, card), "High cards to Declarer.  ") << card;
  }
  for (const char* card : {"KS", "AH", "KH", "QH", "AD", "KD", "QD", "AC", "QC"})
    EXPECT_EQ(Reason(g, E, card), "High cards to Declarer.  ") << card;
  EXPECT_NE(Reason(g, E, "JH"), "High cards to Declarer.  ") << "the jack is not moved";
}

TEST(PlaceHonours, EveryCaseOfTheDeclarersView) {
  Table t(kHonoursDeal, 5, S);
  t.g.SuitProfiles[2][W].NaturalBids = 1;  // West bid diamonds
  t.LeadWithoutBuild("KC");
  Game& g = t.g;
  PlaceHonours(g, S);
  struct Expect {
    const char* card;
    int holder;
    std::string reason;
  };
  const Expect expected[] = {
      // A and K free, our Q (South) and J (North).
      {"KS", W, "King after our Queen.  "},
      {"6S", W, "Cover high card."},
      {"AS", E, Crlf("Ace after Jack", "K already after Q.  ")},
      // A, K and Q free, our J: the queen after it, with two small cards.
      {"QH", W, "Queen after our Jack.  "},
      {"8H", W, "Cover high card."},
      {"9H", W, "Cover high card."},
      {"AH", 0, ""},
      // Dummy's king: the ace after it; West bid the suit, so he holds the
      // queen and jack.
      {"AD", E, "Put after the King.  "},
      {"QD", W, "Put with Jack.  "},
      {"JD", W, "Put with Queen.  "},
      // Our ace and dummy's jack, the king led: the queen after the jack.
      {"QC", E, "Put after the Jack.  "},
      {"6C", E, "Cover high card."},
      {"7C", E, "Cover high card."},
      {"KC", W, "We have it."},
  };
  for (const Expect& e : expected) {
    EXPECT_EQ(Thinks(g, S, e.card), e.holder) << e.card;
    EXPECT_EQ(Reason(g, S, e.card), e.reason) << e.card;
  }
  const SuitPlacementNotes* n = &g.PlacementNotes[1];
  EXPECT_EQ(n[4 - 1].HonourPlan,
            "We are going to put the King after our Queen.  And the Ace after our Jack. ");
  EXPECT_EQ(n[4 - 1].GuardAndMinimumNote, "We also want to put a little one here to cover him.");
  EXPECT_EQ(n[3 - 1].HonourPlan, "We are going to put the Queen after our Jack.  ");
  EXPECT_EQ(n[3 - 1].GuardAndMinimumNote, "We also want to put 2 little ones here to cover her.");
  EXPECT_EQ(n[2 - 1].HonourPlan, "We are going to put the Ace after our King.  ");
  EXPECT_EQ(n[2 - 1].GuardAndMinimumNote, "");
  EXPECT_EQ(n[1 - 1].HonourPlan, "Put the Queen after our Jack.  ");
  EXPECT_EQ(n[1 - 1].GuardAndMinimumNote, "We also want to put 2 little ones here to cover her.");
  // The lead is fixed again and the unplaced counts are the free cards.
  EXPECT_TRUE(g.ThinkFixed[12][1][S]);
  for (int suit = 1; suit <= 4; ++suit) {
    int free = 0;
    for (int rank = 1; rank <= 13; ++rank) free += g.ThinkFixed[rank][suit][S] ? 0 : 1;
    EXPECT_EQ(g.UnplacedSuitCount[suit][S], free) << suit;
  }
}

TEST(GiveCoverCards, GivesNoMoreThanTheFreeCardsAndTheThirteenCardLimitAllow) {
  Table t(kFinesseDeal, 5, S);
  t.LeadWithoutBuild("KC");
  Game& g = t.g;
  // Spades free in the declarer's view: K 9 8 7 6 5; take all but the 9 away.
  for (const char* card : {"KS", "8S", "7S", "6S", "5S"}) PlaceCard(g, S, W, 4, RankOf(Card(card)), "x");
  GiveCoverCards(g, S, E, 4, 2);
  EXPECT_EQ(Thinks(g, S, "9S"), E);
  EXPECT_EQ(HeldText(g, S, E), "S:9 H:- D:- C:-");
  // East with 13 cards placed gets nothing more, and a card refused by the
  // limit gets no reason.
  int given = 1;
  for (int card = 1; card <= 52 && given < 13; ++card)
    if (ThinksOf(g, S, card) == 0 && SuitOf(card) != 3 && PlaceCard(g, S, E, SuitOf(card), RankOf(card), "x"))
      ++given;
  ASSERT_EQ(CardsPlacedWith(g, S, E), 13);
  GiveCoverCards(g, S, E, 3, 1);
  EXPECT_EQ(ThoughtSuitLength(g, S, E, 3), 0);
  const int unplaced = g.UnplacedSuitCount[3][S];
  EXPECT_FALSE(PlaceCard(g, S, E, 3, 5, "Needed length."));
  EXPECT_EQ(Reason(g, S, "7H"), "");
  EXPECT_EQ(g.UnplacedSuitCount[3][S], unplaced);
}

TEST(AssignCard, TheOpeningLeadStaysWithItsPlayerAndIsNeverCountedUnplaced) {
  Table t(kFinesseDeal, 5, S);
  t.LeadWithoutBuild("KC");
  Game& g = t.g;
  const int unplaced = g.UnplacedSuitCount[1][S];
  EXPECT_EQ(unplaced, 13 - 6 - 1) << "our six clubs and the lead are known";
  EXPECT_TRUE(AssignCard(g, S, S, 1, 12));
  EXPECT_EQ(Thinks(g, S, "KC"), W);
  EXPECT_TRUE(g.ThinkFixed[12][1][S]);
  EXPECT_EQ(g.UnplacedSuitCount[1][S], unplaced);
  // While the honours are placed the lead is free, and a cover card given to
  // the leader may be the lead itself: still not counted.
  for (int rank = 6; rank <= 11; ++rank) PlaceCard(g, S, E, 1, rank, "x");
  g.ThinkFixed[12][1][S] = false;
  GiveCoverCards(g, S, W, 1, 1);
  EXPECT_EQ(Reason(g, S, "KC"), "Cover high card.");
  EXPECT_EQ(g.UnplacedSuitCount[1][S], 0);
}

TEST(InitThinks, EachViewHoldsExactlyWhatItsSeatKnows) {
  Table t(kFinesseDeal, 5, S);
  t.LeadWithoutBuild("KC");
  const Game& g = t.g;
  EXPECT_EQ(g.DeclarerLeft, W);
  EXPECT_EQ(g.DeclarerRight, E);
  // Known: declarer 26 cards and the lead; a defender his own, dummy's and the lead.
  const int known[] = {0, 27, 26, 27, 27};
  for (int v = 1; v <= 4; ++v) {
    int placed = 0, unplaced = 0;
    for (int card = 1; card <= 52; ++card) {
      if (ThinksOf(g, v, card) != 0) {
        ++placed;
        EXPECT_TRUE(g.ThinkFixed[RankOf(card)][SuitOf(card)][v]);
      } else {
        EXPECT_EQ(g.ThinkReason[card][v], "");
        EXPECT_FALSE(g.ThinkFixed[RankOf(card)][SuitOf(card)][v]);
      }
    }
    for (int suit = 1; suit <= 4; ++suit) unplaced += g.UnplacedSuitCount[suit][v];
    EXPECT_EQ(placed, known[v]) << v;
    EXPECT_EQ(unplaced, 52 - known[v]) << v;
  }
}

TEST(TallyThinks, CountsTheCardsAndPointsOfEachHiddenHand) {
  Table t(kNotrumpOpenerDeal, 5, S);
  t.LeadWithoutBuild("TC");
  Game& g = t.g;
  // A K Q J 9 8 7 of clubs: 4 + 3 + 2 + 1 high-card points and 1 + 2 + 2 for
  // the fifth, sixth and seventh card.
  for (const char* card : {"AC", "KC", "QC", "JC", "9C", "8C", "7C"})
    ASSERT_TRUE(PlaceCard(g, S, E, 1, RankOf(Card(card)), "x"));
  TallyThinks(g, S);
  EXPECT_EQ(g.RightThoughtCards, 7);
  EXPECT_EQ(g.RightThoughtPoints, 10 + 5);
  EXPECT_EQ(g.LeftThoughtCards, 1) << "the lead";
  EXPECT_EQ(g.LeftThoughtPoints, 0);
  // A defender's view counts the declarer and partner, never dummy or itself.
  TallyThinks(g, W);
  EXPECT_EQ(g.DeclarerThoughtCards, 0);
  EXPECT_EQ(g.PartnerThoughtCards, 0);
}

TEST(PlaceFromBidding, APreemptGivesTheBidderTheFreeHonoursAndTheLengthOfHisSuit) {
  Table t(kPreemptDeal, 4, S);
  Game& g = t.g;
  Opened(g, W, "3H", 3, 5, 10);
  g.SeatProfiles[S].ShownMinPoints = 16;
  g.SeatProfiles[S].ShownMaxPoints = 21;
  g.SuitProfiles[4][S].NaturalBids = g.SuitProfiles[4][S].TimesBid = 1;
  g.Auction.FirstToNameStrain[4][side::NorthSouth] = S;
  t.Lead("QC");
  ASSERT_EQ(HeldText(g, S, W).substr(0, 13), "S:43 H:QJT986");
  for (const char* card : {"QH", "JH"}) EXPECT_EQ(Reason(g, S, card), "Add high cards from bid.");
  for (const char* card : {"TH", "9H", "8H"}) EXPECT_EQ(Reason(g, S, card), "Create length for bid.");
  const SuitPlacementNotes& hearts = g.PlacementNotes[3];
  EXPECT_EQ(hearts.FreeHonourNote,
            "Since it did not matter where we put the  QH and the player on our left  bid this suit "
            "we will give it to him.  Since it did not matter where we put the  JH and the player "
            "on our left  bid this suit we will give it to him.  ");
  EXPECT_EQ(hearts.BidLengthNote,
            "Because the player on our left  bid Hearts 1 times  we think he must have at least 5 in Heart.");
  // His partner gives him the honours his bid showed, the ace first.
  for (const char* card : {"AH", "QH", "JH"}) EXPECT_EQ(Reason(g, E, card), "Hight card points from bid.");
  EXPECT_EQ(Reason(g, E, "TH"), "Create length from bid.");
  EXPECT_EQ(Thinks(g, E, "TH"), W);
  // The defenders know the declarer's trump honours: he showed them.
  for (const char* card : {"AS", "KS", "QS", "JS"}) {
    EXPECT_EQ(Thinks(g, W, card), S);
    EXPECT_EQ(Reason(g, W, card), "Declarer has it.");
  }
  // The declarer's bid suit is lengthened in a defender's view.
  EXPECT_EQ(Reason(g, W, "7S"), "Create length from bid.");
  for (int v : {S, W, E}) EXPECT_EQ(ViewFault(g, v), "");
}

TEST(PlaceFromBidding, ANotrumpBidderHasTwoOfEverySuit) {
  struct Case {
    const char* what;
    bool right, left;
    const char* note;
  };
  const std::string rightNote = "The player on the declarers right bid no trump he must have 2 of everything. ";
  const std::string leftNote = "The player on the declarers left bid no trump he must have 2 of everything. ";
  const std::string oneEach = "Lets assume each hand has one in each suit. ";
  for (const Case& c : {Case{"East opened 1NT", true, false, nullptr},
                        Case{"both bid notrump", true, true, nullptr},
                        Case{"nobody did", false, false, nullptr}}) {
    Table t(kNotrumpOpenerDeal, 5, S);
    Game& g = t.g;
    g.Auction.Opener = E;
    if (c.right) g.Auction.Calls[1][E] = fixture::Code("1N");
    if (c.left) g.Auction.Calls[1][W] = fixture::Code("2N");
    t.LeadWithoutBuild("TC");
    PlaceFromBidding(g, S);
    for (int suit = 1; suit <= 4; ++suit) {
      const std::string expected = (c.right ? rightNote : "") + (c.left ? leftNote : oneEach);
      EXPECT_EQ(g.PlacementNotes[suit].GuardAndMinimumNote, expected) << c.what << " " << suit;
      EXPECT_EQ(g.SlotsForRight[suit], c.right ? 2 : 1) << c.what << " " << suit;
      EXPECT_EQ(g.SlotsForLeft[suit], (c.left ? 2 : 1) - (suit == 1 ? 1 : 0)) << c.what << " " << suit;
    }
    SetNeededLengths(g, S);
    for (int suit = 1; suit <= 4; ++suit) {
      if (c.right) {
        EXPECT_GE(g.SlotsForRight[suit], 2) << c.what;
      }
      if (c.left) {
        EXPECT_GE(g.SlotsForLeft[suit], 2) << c.what;
      }
    }
  }
  // Only one, two or three notrump, and only in an auction that was opened.
  Table t(kNotrumpOpenerDeal, 5, S);
  Game& g = t.g;
  g.Auction.Calls[1][E] = fixture::Code("1N");
  EXPECT_FALSE(BidLowNotrump(g, E)) << "no opening recorded";
  g.Auction.Opener = E;
  EXPECT_TRUE(BidLowNotrump(g, E));
  g.Auction.Calls[1][E] = fixture::Code("4N");
  EXPECT_FALSE(BidLowNotrump(g, E));
}

TEST(PlaceForMinPoints, AOneNotrumpOpenerGetsTheFreeHonoursUntilHeHasHisPoints) {
  Table t(kNotrumpOpenerDeal, 5, S);
  Game& g = t.g;
  Opened(g, E, "1N", 0, 15, 17);
  t.Lead("TC");
  // The declaring side holds no diamond or club honour: East, short of his
  // fifteen points, takes them from the ace down until he has them.
  for (const char* card : {"AC", "KC", "QC", "AD", "KD"}) {
    EXPECT_EQ(Thinks(g, S, card), E) << card;
    EXPECT_EQ(Reason(g, S, card), "For min points.") << card;
  }
  EXPECT_NE(Reason(g, S, "QD"), "For min points.");
  EXPECT_EQ(g.PlacementNotes[2].MinPointsNote,
            "We will put the  AD in player rights hand because he still need points.  "
            "We will put the  KD in player rights hand because he still need points.  ");
  // Unseen 22 points: East's minimum leaves 7, West is expected to hold 6
  // and East the other 16.
  EXPECT_EQ(g.ExpectedPoints[W][S], 6);
  EXPECT_EQ(g.ExpectedPoints[E][S], 16);
  for (int v : {S, W, E}) EXPECT_EQ(ViewFault(g, v), "");
}

TEST(PlaceForMinPoints, DefendersShortByTheSameAmountKeepTheHonoursFreeForTheLengthRules) {
  Table t(kNotrumpOpenerDeal, 5, S);
  Game& g = t.g;
  g.SeatProfiles[W].ShownMinPoints = g.SeatProfiles[E].ShownMinPoints = 6;
  g.SuitProfiles[1][W].NaturalBids = 1;
  g.SuitProfiles[2][E].NaturalBids = 1;
  t.LeadWithoutBuild("TC");
  TallyThinks(g, S);
  PlaceForMinPoints(g, S);
  for (const char* card : {"AC", "KC", "AD", "KD", "QD", "JD", "QC", "JC"})
    EXPECT_NE(Reason(g, S, card), "For min points.") << card;
  // The coin then picks who is lengthened first; each gets his own bid suit.
  EXPECT_EQ(Thinks(g, S, "AC"), W);
  EXPECT_EQ(Reason(g, S, "AC"), "Fill out minimum length.");
  EXPECT_EQ(Thinks(g, S, "AD"), E);
  EXPECT_NE(g.PlacementNotes[1].PointsFillNote.find("We will put these cards,  AC,  KC,"), std::string::npos)
      << g.PlacementNotes[1].PointsFillNote;
  EXPECT_NE(g.PlacementNotes[1].PointsFillNote.find(" in player lefts hand because he still need points and he bid this suit.  "),
            std::string::npos);
  EXPECT_NE(g.PlacementNotes[2].PointsFillNote.find(" in player rights hand because he still need points and he bid this suit.  "),
            std::string::npos);
}

TEST(RuleOfEleven, AFourthBestLeadGivesTheLeaderAnHonourAndThreeCardsAboveTheCardLed) {
  // West leads the four of hearts; the declaring side holds Q J 9 7 5 3 2.
  Table t(kFourthBestDeal, 5, S);
  Game& g = t.g;
  g.PlayPlan.DefenceLeadSuit = g.Play.LowLeadSuit = 3;
  t.LeadWithoutBuild("4H");
  RuleOfEleven(g, S);
  EXPECT_EQ(HeldText(g, S, W), "S:- H:A864 D:- C:-");
  for (const char* card : {"AH", "8H", "6H"}) EXPECT_EQ(Reason(g, S, card), "Rule of eleven.");
  EXPECT_EQ(g.PlacementNotes[3].RuleOfElevenNote,
            "We will put this cards,  AH in player who lead the first trick because we think he "
            "lead the fourth down from his longest\\strongest.  ");
  // Already four cards with the leader: nothing more, and no second note.
  RuleOfEleven(g, S);
  EXPECT_EQ(HeldText(g, S, W), "S:- H:A864 D:- C:-");
  EXPECT_EQ(g.PlacementNotes[3].RuleOfElevenNote.find("We will", 1), std::string::npos);
  // East counts from the card led up and looks only for the ace and king:
  // his own king, so the ace; then the small cards above the four.
  RuleOfEleven(g, E);
  EXPECT_EQ(HeldText(g, E, W), "S:- H:A984 D:- C:-");
  // The leader makes no rule of his own lead.
  RuleOfEleven(g, W);
  EXPECT_EQ(HeldText(g, W, S), "S:- H:- D:- C:-");
}

TEST(RuleOfEleven, NothingForASuitTheLeaderBidOrWithoutAFreeHonour) {
  {
    Table t(kFourthBestDeal, 5, S);
    Game& g = t.g;
    g.PlayPlan.DefenceLeadSuit = 3;
    g.SuitProfiles[3][W].NaturalBids = 1;
    t.LeadWithoutBuild("4H");
    RuleOfEleven(g, S);
    EXPECT_EQ(HeldText(g, S, W), "S:- H:4 D:- C:-");
  }
  Table t(kFourthBestDeal, 5, S);
  Game& g = t.g;
  g.PlayPlan.DefenceLeadSuit = g.Play.LowLeadSuit = 3;
  t.Lead("4H");
  // In the whole build the honours come first: the king after our queen and
  // the ace after our jack, both with West; the rule adds one small card and
  // writes no note, having placed no honour.
  EXPECT_EQ(Reason(g, S, "KH"), "King after our Queen.  ");
  EXPECT_EQ(Reason(g, S, "6H"), "Rule of eleven.");
  EXPECT_EQ(g.PlacementNotes[3].RuleOfElevenNote, "");
  for (const char* card : {"8H", "9H", "TH"}) EXPECT_EQ(Reason(g, E, card), "Rule of eleven.");
}

TEST(SetNeededLengths, AHighCardWantsAGuardAndTheSplitSetsEachHandsShare) {
  Table t(kFinesseDeal, 5, S);
  Game& g = t.g;
  t.LeadWithoutBuild("KC");
  // East believed to hold the queen of diamonds alone; nothing else placed
  // but the lead.
  PlaceCard(g, S, E, 2, 11, "x");
  SetNeededLengths(g, S);
  EXPECT_EQ(g.SlotsForRight[2], 1) << "a guard for the queen alone";
  EXPECT_EQ(g.SlotsForLeft[2], 1) << "one card for the other of five free";
  EXPECT_EQ(g.PlacementNotes[2].CoverCardNote,
            "The player on our right has a high card, we need to assume at this point that he "
            "can cover it, so we will give him a little one.  ");
  // Spades: nothing placed and six free: two each. Clubs: West holds the
  // king led and six are free: East gets one.
  EXPECT_EQ(g.SlotsForLeft[4], 2);
  EXPECT_EQ(g.SlotsForRight[4], 2);
  EXPECT_EQ(g.SlotsForRight[1], 1);
  EXPECT_EQ(g.LeftThoughtCards, 1);
  EXPECT_EQ(g.RightThoughtCards, 1);
  FillNeededLength(g, S);
  EXPECT_EQ(ThoughtSuitLength(g, S, E, 2), 2);
  EXPECT_EQ(ThoughtSuitLength(g, S, W, 2), 1);
  EXPECT_EQ(ThoughtSuitLength(g, S, W, 4) + ThoughtSuitLength(g, S, E, 4), 4);
  for (int card = 1; card <= 52; ++card)
    if (g.ThinkReason[card][S] == "Needed length.") {
      EXPECT_NE(ThinksOf(g, S, card), 0);
    }
  // A defender believing the declarer holds a king wants one card beside it,
  // whatever his length.
  InitThinks(g, W);
  PlaceCard(g, E, S, 4, 12, "x");
  SetNeededLengths(g, E);
  EXPECT_EQ(g.SlotsForDeclarer[4], 1);
}

TEST(FillOut, EveryFreeCardGoesToAHandWithRoom) {
  Table t(kFinesseDeal, 5, S);
  Game& g = t.g;
  t.LeadWithoutBuild("KC");
  // East already has thirteen cards: every other free card goes to West.
  int given = 0;
  for (int card = 52; card >= 1 && given < 13; --card)
    if (ThinksOf(g, S, card) == 0 && PlaceCard(g, S, E, SuitOf(card), RankOf(card), "x")) ++given;
  TallyThinks(g, S);
  FillOut(g, S);
  EXPECT_EQ(CardsPlacedWith(g, S, E), 13);
  EXPECT_EQ(CardsPlacedWith(g, S, W), 13);
  for (int card = 1; card <= 52; ++card)
    if (g.ThinkReason[card][S] == "Filling out.") {
      EXPECT_EQ(ThinksOf(g, S, card), W);
    }
}

TEST(FillNeededLength, AnUnplacedCountThatIsNotTheRealOneEndsTheHandInsteadOfDrawingForEver) {
  Table t(kFinesseDeal, 5, S);
  Game& g = t.g;
  t.LeadWithoutBuild("KC");
  g.SlotsForLeft[4] = 2;
  g.UnplacedSuitCount[4][S] = 9;  // six spades are free
  FillNeededLength(g, S);
  EXPECT_TRUE(g.HandAborted);
  EXPECT_EQ(g.LastErrorText, "FillNeededLength unplaced count  9 in Spade");
}
