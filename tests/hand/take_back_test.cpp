// The take-back ("OOPS") and the review of the last trick, in whole hands
// that the user declares: a hand with take-backs ends as the same hand
// played straight through, and at each point the play comes back to, the
// records are as they were the first time.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "core/hand_fixture.h"
#include "support/position.h"
#include "hand/hand_cycle.h"
#include "rules/types.h"
#include "support/support.h"

using fixture::Card;

namespace {
const std::vector<const char*> kSlamAuction = {"1S", "P", "3S", "P", "4S", "X", "P", "P", "P"};

// Clicks the lowest card (by card number) that the seat to act may play:
// the choice does not hang on the order the hand is laid out in.
void ClickLowestLegalCard(Program& g) {
  const int s = g.Table.SeatToAct;
  int chosen = 0;
  for (int slot = 1; slot <= 13; ++slot) {
    const int card = g.Table.HandSlots[slot][s];
    if (card == 0 || (chosen != 0 && card > g.Table.HandSlots[chosen][s])) continue;
    if (g.TrickLeader != s && SuitOf(card) != g.SuitLed && CountSuit(g, s, g.SuitLed) > 0)
      continue;
    chosen = slot;
  }
  if (chosen != 0) g.FormTheHands.Cards_Click(g, 13 * (s - 1) + chosen);
}

// Each seat's cards in hand, in card order.
Arr<std::vector<int>, 1, 4> Holdings(const Program& g) {
  Arr<std::vector<int>, 1, 4> held;
  for (int seat = 1; seat <= 4; ++seat) {
    for (int slot = 1; slot <= 13; ++slot)
      if (const int card = g.Table.HandSlots[slot][seat]; card != 0) held[seat].push_back(card);
    std::sort(held[seat].begin(), held[seat].end());
  }
  return held;
}

int CardsInTrick(const Program& g) {
  int n = 0;
  for (int s = 1; s <= 4; ++s) n += g.Play.CurrentTrick[s] != 0;
  return n;
}

// What a take-back must put back, as it stands at one of the user's turns.
struct Records {
  PlayRecord play;
  PlayPlanRecord plan;
  Arr<bool, 1, 52> played;
  Arr<std::vector<int>, 1, 4> held;
  Arr<int, 1, 2> tricksWon;
  int leader, toAct, suitLed;
  Arr2<int, 1, 4, 1, 4> lengths{};
  Arr2<bool, 1, 4, 1, 4> voids{};
  Arr<int, 1, 4> firstDiscard{}, firstDiscardTrick{};
  CardViewTable<int> knownCards, knownHolder, thinks;
  std::mt19937 random;
  std::vector<std::string> cells;
  int piles = 0;

  explicit Records(const Program& g)
      : play(g.Play), plan(g.PlayPlan), played(g.CardPlayed), held(Holdings(g)), tricksWon(g.TricksWon),
        leader(g.TrickLeader), toAct(g.Table.SeatToAct), suitLed(g.SuitLed),
        knownCards(g.KnownCards), knownHolder(g.KnownHolder), thinks(g.Thinks), random(g.Random) {
    for (int suit = 1; suit <= 4; ++suit)
      for (int seat = 1; seat <= 4; ++seat) {
        lengths[suit][seat] = g.SuitProfiles[suit][seat].Length;
        voids[suit][seat] = g.SuitProfiles[suit][seat].KnownVoid;
      }
    for (int seat = 1; seat <= 4; ++seat) {
      firstDiscard[seat] = g.SeatProfiles[seat].FirstDiscardSuit;
      firstDiscardTrick[seat] = g.SeatProfiles[seat].FirstDiscardTrick;
    }
    for (int trick = 0; trick <= 12; ++trick)
      for (int seat = 1; seat <= 4; ++seat) cells.push_back(g.FormCardsPlayed.Cells[trick][seat].Caption);
    for (const Control& pile : g.FormTheHands.PicTricksTaken) piles += pile.Visible;
  }

  // The differences, named.
  std::string Diff(const Records& o) const {
    std::string d;
    const auto check = [&d](bool same, const char* what) {
      if (!same) d += std::string(what) + " ";
    };
    check(play.TricksPlayed == o.play.TricksPlayed, "TricksPlayed");
    check(play.CurrentTrick == o.play.CurrentTrick, "CurrentTrick");
    check(play.PlayedCards == o.play.PlayedCards, "PlayedCards");
    check(play.TrickLeaderSeat == o.play.TrickLeaderSeat, "TrickLeaderSeat");
    check(play.TrickWinnerSeat == o.play.TrickWinnerSeat, "TrickWinnerSeat");
    check(play.WinningCard == o.play.WinningCard, "WinningCard");
    check(play.TrickRuffed == o.play.TrickRuffed, "TrickRuffed");
    check(play.LastDefenceLeadSuit == o.play.LastDefenceLeadSuit, "LastDefenceLeadSuit");
    check(plan == o.plan, "PlayPlan");
    check(played == o.played, "CardPlayed");
    check(held == o.held, "cards in hand");
    check(tricksWon == o.tricksWon, "TricksWon");
    check(leader == o.leader && toAct == o.toAct && suitLed == o.suitLed, "turn");
    check(lengths == o.lengths, "Length");
    check(voids == o.voids, "KnownVoid");
    check(firstDiscard == o.firstDiscard && firstDiscardTrick == o.firstDiscardTrick,
          "FirstDiscard");
    check(knownCards == o.knownCards, "KnownCards");
    // The known holder of a card once played means nothing (the first
    // build leaves the opening lead's, a lead made again does not).
    bool sameHolders = true;
    for (int card = 1; card <= 52; ++card)
      for (int v = 1; v <= 4; ++v)
        if (!played[card] && knownHolder[RankOf(card)][SuitOf(card)][v] !=
                                 o.knownHolder[RankOf(card)][SuitOf(card)][v])
          sameHolders = false;
    check(sameHolders, "KnownHolder");
    check(thinks == o.thinks, "Thinks");
    check(random == o.random, "Random");
    check(cells == o.cells, "cards-played cells");
    check(piles == o.piles, "piles");
    return d;
  }
};

// South declares four spades doubled on the slam deal. The user sits South
// and plays both hands, or sits West and defends, with the lowest card that
// may be played or with the suggested card; `atTurn` runs first at each of
// the user's turns and may press a button.
struct DeclaredHand {
  TestGame t;
  Program& g = t.g;
  std::function<void(Program&)> atTurn;
  // The records at the first visit of each turn: (tricks, cards in the trick).
  std::map<std::pair<int, int>, Records> firstVisit;
  std::vector<std::string> revisits;  // differences found where the play came back

  bool suggested = false;

  explicit DeclaredHand(bool newOffense, int human = seat::South, bool playSuggested = false,
                        int handNumber = 0)
      : suggested(playSuggested) {
    NoPauses(g);
    g.Table.HumanSeat = human;
    g.MDIDRAQ.MenuTurnOffErrors.Checked = true;
    g.Options.NewOffense = newOffense;
    g.MDIDRAQ.MenuCardsPlayedUp.Checked = true;
    if (handNumber != 0)
      g.NextHandNumber = [handNumber](Game&) { return handNumber; };
    else
      fixture::ScriptReplay(g, seat::South, fixture::kSlamDeal, kSlamAuction, {});
    t.platform.onDispatch = [this](Game&) { Act(t.g); };
    g.HandOver = [](Game& game) { game.Quitting = true; };
  }

  void Act(Program& game) {
    if (game.FormContinue.Visible) {
      fixture::PressContinue(game);
      return;
    }
    if (game.Auction.AuctionRunning && game.Play.WaitingForCard && game.BidTableLoaded) {
      game.FormBidTable.bidtable_Click(game, bidbutton::Pass);
      return;
    }
    if (!game.Play.PlayRunning || !game.Play.WaitingForCard) return;
    const auto key = std::make_pair(game.Play.TricksPlayed, CardsInTrick(game));
    const Records now(game);
    const auto [seen, first] = firstVisit.emplace(key, now);
    // Dummy stays face up when the opening lead is made again: the user's
    // opening lead is seen again with dummy known.
    if (!first && seen->second.play.DummyExposed) {
      const std::string diff = seen->second.Diff(now);
      if (!diff.empty())
        revisits.push_back("trick " + std::to_string(key.first + 1) + " card " +
                           std::to_string(key.second + 1) + ": " + diff);
    }
    if (atTurn) atTurn(game);
    if (!game.Play.WaitingForCard) return;
    if (suggested)
      game.FormTheHands.CommandProblem_Click(game);
    else
      ClickLowestLegalCard(game);
  }

  void Play() {
    NewGame(g);
    ASSERT_FALSE(g.HandAborted) << g.LastErrorText;
  }
};
}  // namespace

TEST(TakeBack, ACardTheOpeningLeadAndAWholeTrickAndTheHandEndsAsPlayedStraight) {
  struct Variant {
    bool newOffense;
    int human;
    bool suggested;
  };
  for (const Variant v : {Variant{true, seat::South, false}, Variant{false, seat::South, false},
                          Variant{true, seat::South, true}, Variant{true, seat::West, true},
                          Variant{false, seat::West, false}}) {
    SCOPED_TRACE(::testing::Message() << "New Offense " << v.newOffense << ", user at "
                                      << SeatName(v.human) << (v.suggested ? ", suggested cards" : ""));
    DeclaredHand straight(v.newOffense, v.human, v.suggested);
    straight.Play();
    ASSERT_EQ(straight.g.Play.TricksPlayed, 13);

    DeclaredHand oops(v.newOffense, v.human, v.suggested);
    int pressed = 0;
    std::vector<PlaySignal> signals;
    oops.atTurn = [&](Program& g) {
      const int t = g.Play.TricksPlayed, inTrick = CardsInTrick(g);
      // 1: trick 1 complete, back to the opening lead; 2: a trick complete
      // and a card or more of the next one; 3: a whole trick, on lead (the
      // defender, who is not on lead again, at any card).
      const bool due = (pressed == 0 && t == 1) || (pressed == 1 && t >= 3 && inTrick >= 1) ||
                       (pressed == 2 && t >= 6 && (inTrick == 0 || v.human == seat::West));
      if (!due) return;
      ++pressed;
      g.FormTheHands.ComRewind_Click(g);
      signals.push_back(g.Play.PlayControl);
      EXPECT_EQ(g.Play.TricksPlayed, t - 1);
      EXPECT_FALSE(g.Play.WaitingForCard);
      EXPECT_EQ(g.SuggestedCard, 0);
      EXPECT_TRUE(g.FormTheHands.ComRewind.Enabled == false && !g.TakeBackRunning);
      for (int seat = 1; seat <= 4; ++seat) {
        EXPECT_EQ(g.Play.CurrentTrick[seat], 0);
        EXPECT_EQ(g.Play.PlayedCards[t][seat], 0);
        EXPECT_EQ(g.FormCardsPlayed.Cells[t - 1][seat].Caption, "") << "row of trick " << t;
        EXPECT_FALSE(g.FormTheHands.cards[52 + seat].Visible);
      }
      EXPECT_EQ(g.TricksWon[1] + g.TricksWon[2], t - 1);
    };
    oops.Play();
    EXPECT_EQ(pressed, 3);
    EXPECT_EQ(signals, (std::vector<PlaySignal>{PlaySignal::BackToOpeningLead, PlaySignal::LeadAgain,
                                               PlaySignal::LeadAgain}));
    EXPECT_TRUE(oops.revisits.empty()) << ::testing::PrintToString(oops.revisits);
    EXPECT_EQ(oops.g.Play.TricksPlayed, 13);
    EXPECT_TRUE(oops.g.Play.PlayedCards == straight.g.Play.PlayedCards);
    EXPECT_TRUE(oops.g.Play.TrickWinnerSeat == straight.g.Play.TrickWinnerSeat);
    EXPECT_TRUE(oops.g.TricksWon == straight.g.TricksWon);
    EXPECT_TRUE(oops.g.ScorePad.BelowLine == straight.g.ScorePad.BelowLine);
    EXPECT_TRUE(oops.g.ScorePad.AboveLine == straight.g.ScorePad.AboveLine);
  }
}

TEST(TakeBack, BeforeAnyTrickIsCompleteTheSameCardsAreDealtAndBidAgain) {
  DeclaredHand hand(false);
  Program& g = hand.g;
  Arr<int, 1, 52> owners{};
  const int dealer = g.Table.Dealer;
  bool pressed = false, dealtAgain = false;
  hand.atTurn = [&](Program& game) {
    if (pressed) return;
    pressed = true;
    owners = game.Table.CardOwner;
    game.FormTheHands.ComRewind_Click(game);
    EXPECT_EQ(game.Play.PlayControl, PlaySignal::Restart);
  };
  const auto act = hand.t.platform.onDispatch;
  hand.t.platform.onDispatch = [&](Game& game) {
    if (pressed && game.Auction.AuctionRunning) {
      dealtAgain = true;
      EXPECT_TRUE(game.Table.CardOwner == owners);
      EXPECT_EQ(game.Table.Dealer, dealer);
      EXPECT_EQ(game.Play.TricksPlayed, 0);
      game.Quitting = true;
      return;
    }
    act(game);
  };
  NewGame(g);
  EXPECT_TRUE(dealtAgain);
  EXPECT_FALSE(g.SameDealerActive) << "the dealer goes round again after the repeat";
}

TEST(TakeBack, ActsOnlyWhileTheHandWaitsForTheUsersCard) {
  DeclaredHand hand(false);
  int checked = 0;
  hand.atTurn = [&](Program& game) {
    if (game.Play.TricksPlayed != 2 || checked) return;
    ++checked;
    const Records before(game);
    game.FormContinue.Visible = true;  // the continue window up: only the focus moves
    game.FormTheHands.ComRewind_Click(game);
    game.FormContinue.Visible = false;
    game.Play.WaitingForCard = false;  // the computer's turn
    game.FormTheHands.ComRewind_Click(game);
    game.Play.WaitingForCard = true;
    game.TakeBackRunning = true;  // one under way already
    game.FormTheHands.ComRewind_Click(game);
    game.TakeBackRunning = false;
    EXPECT_EQ(before.Diff(Records(game)), "");
    EXPECT_EQ(game.Play.PlayControl, PlaySignal::GoOn);
  };
  hand.Play();
  EXPECT_EQ(checked, 1);
}

TEST(ReviewLastTrick, ShowsTheFourCardsOfTheLastTrickThenTheTrickInProgress) {
  DeclaredHand hand(false);
  Program& g = hand.g;
  int reviewed = 0;
  hand.atTurn = [&](Program& game) {
    FormTheHandsModel& w = game.FormTheHands;
    const int t = game.Play.TricksPlayed;
    if (t < 1 || reviewed == 2 || (reviewed == 0) != (CardsInTrick(game) == 0)) return;
    ++reviewed;
    w.ComReviewLastTrick_Click(game);
    EXPECT_EQ(w.ComReviewLastTrick.Caption, " Restore This Trick");
    for (int seat = 1; seat <= 4; ++seat) {
      EXPECT_TRUE(w.cards[52 + seat].Visible);
      EXPECT_EQ(w.cards[52 + seat].Pic,
                (Picture{Picture::Kind::Face, FaceIndexOf(game.Play.PlayedCards[t][seat])}));
    }
    // No card is played while the last trick shows.
    ClickLowestLegalCard(game);
    EXPECT_TRUE(game.Play.WaitingForCard);
    w.ComReviewLastTrick_Click(game);
    EXPECT_EQ(w.ComReviewLastTrick.Caption, " Review Last Trick");
    for (int seat = 1; seat <= 4; ++seat) {
      const int card = game.Play.CurrentTrick[seat];
      const Picture shown = card == 0 ? Picture{} : Picture{Picture::Kind::Face, FaceIndexOf(card)};
      EXPECT_EQ(w.cards[52 + seat].Pic, shown);
    }
  };
  hand.Play();
  EXPECT_EQ(reviewed, 2) << "once on lead, once with the trick under way";
  EXPECT_EQ(g.Play.TricksPlayed, 13);
}

namespace {
// South declares 3NT. Trick 1: West's king of spades, dummy (no spades)
// discards a club. Trick 2: South's ace of hearts, East (no hearts)
// discards a diamond.
Position TwoTricks(int human) {
  return {.hands = {"S:A4 H:AK54 D:KQ3 C:AK54", "S:KQJT H:Q762 D:J7 C:QJ3",
                    "H:JT983 D:AT98 C:T962", "S:9876532 D:6542 C:87"},
          .contract = "3N",
          .declarer = seat::South,
          .tricks = {"KS 2C 3S AS", "AH 2H 3H 2D"},
          .humanSeat = human};
}

bool Void(const Program& g, int suit, int seat) { return g.SuitProfiles[suit][seat].KnownVoid; }
int Known(const Program& g, const char* card, int viewer) {
  return g.KnownCards[RankOf(Card(card))][SuitOf(Card(card))][viewer];
}
}  // namespace

TEST(TakeBack, PutsBackExactlyWhatTheCardsOfTheTricksChanged) {
  TestGame t;
  Program& g = t.g;
  BuildPosition(g, TwoTricks(seat::South));
  // The discard choice marks a seat's first discard; here as it would have.
  g.SeatProfiles[seat::North].FirstDiscardSuit = 1;
  g.SeatProfiles[seat::North].FirstDiscardTrick = 0;
  g.SeatProfiles[seat::East].FirstDiscardSuit = 2;
  g.SeatProfiles[seat::East].FirstDiscardTrick = 1;
  ASSERT_TRUE(Void(g, 3, seat::East) && Void(g, 4, seat::North));
  ASSERT_EQ(Known(g, "2D", seat::West), 1);
  g.Play.WaitingForCard = true;  // South to lead trick 3
  g.FormTheHands.ComRewind_Click(g);

  EXPECT_EQ(g.Play.TricksPlayed, 1);
  EXPECT_EQ(g.Play.PlayControl, PlaySignal::LeadAgain);
  EXPECT_EQ(g.TrickLeader, seat::South) << "the winner of trick 1 leads trick 2 again";
  EXPECT_FALSE(Void(g, 3, seat::East)) << "East's show-out was in the trick taken back";
  EXPECT_TRUE(Void(g, 4, seat::North)) << "dummy's stays: trick 1 still stands";
  EXPECT_EQ(g.SeatProfiles[seat::East].FirstDiscardSuit, 0);
  EXPECT_EQ(g.SeatProfiles[seat::North].FirstDiscardSuit, 1);
  // Who can account for the cards again: East alone for his diamond, the
  // declaring side for South's ace, everyone for dummy's heart.
  EXPECT_EQ(Known(g, "2D", seat::West) + Known(g, "2D", seat::North) + Known(g, "2D", seat::South), 0);
  EXPECT_EQ(Known(g, "2D", seat::East), 1);
  EXPECT_EQ(Known(g, "AH", seat::North) + Known(g, "AH", seat::South), 2);
  EXPECT_EQ(Known(g, "AH", seat::West) + Known(g, "AH", seat::East), 0);
  EXPECT_EQ(Known(g, "3H", seat::West) + Known(g, "3H", seat::East), 2);
  EXPECT_EQ(Known(g, "AS", seat::West), 1) << "trick 1 is still played";
  EXPECT_EQ(g.SuitProfiles[3][seat::South].Length, 4);
  EXPECT_EQ(g.ThinkReason[Card("AH")][seat::West], "It's been unplayed.");
  EXPECT_EQ(g.Play.LastDefenceLeadSuit, 4);
  EXPECT_EQ(g.TricksWon[1], 1);
  EXPECT_EQ(g.Table.CardsInHand[seat::South], 12);
}

TEST(TakeBack, AnOpponentsWonTrickGoesBackFromTheirPileWhereverTheUserSits) {
  TestGame t;
  Program& g = t.g;
  Position position = TwoTricks(seat::West);
  position.tricks.push_back("KH");  // South leads trick 3; West, the user, to play
  BuildPosition(g, position);
  g.Play.WaitingForCard = true;
  ASSERT_TRUE(g.FormTheHands.PicTricksTaken[2].Visible);
  g.FormTheHands.ComRewind_Click(g);
  EXPECT_EQ(g.Play.TricksPlayed, 1);
  EXPECT_EQ(g.TricksWon[1], 1) << "North-South won trick 2";
  EXPECT_FALSE(g.FormTheHands.PicTricksTaken[2].Visible);
  EXPECT_TRUE(g.FormTheHands.PicTricksTaken[1].Visible);
  EXPECT_EQ(g.Play.CurrentTrick[seat::South], 0);
  EXPECT_FALSE(g.CardPlayed[Card("KH")]);
  EXPECT_EQ(g.Play.TrickLeaderSeat[3], 0);
  EXPECT_EQ(g.Table.SeatToAct, seat::South);
}

TEST(TakeBack, DealtHandsComeBackToTheSameRecordsAndEnd) {
  int played = 0, pressedInAll = 0;
  for (int number = 1; number <= 24; ++number) {
    SCOPED_TRACE(::testing::Message() << "hand " << number);
    DeclaredHand straight(true, seat::South, true, number);
    straight.Play();
    if (straight.g.Play.TricksPlayed != 13) continue;  // passed out or thrown in
    DeclaredHand oops(true, seat::South, true, number);
    int pressed = 0;
    oops.atTurn = [&](Program& g) {
      const int t = g.Play.TricksPlayed;
      if ((pressed == 0 && t >= 1) || (pressed == 1 && t >= 4) || (pressed == 2 && t >= 8)) {
        ++pressed;
        g.FormTheHands.ComRewind_Click(g);
      }
    };
    oops.Play();
    ++played;
    pressedInAll += pressed;
    EXPECT_TRUE(oops.revisits.empty()) << ::testing::PrintToString(oops.revisits);
    EXPECT_TRUE(oops.g.Play.PlayedCards == straight.g.Play.PlayedCards);
    EXPECT_TRUE(oops.g.TricksWon == straight.g.TricksWon);
  }
  EXPECT_GE(played, 10);
  EXPECT_GE(pressedInAll, 2 * played);
}

TEST(TakeBack, TheHandTablesSuitSetsStayTrueToItsSlotsThroughTakeBacksAndTheCardsPlayedAgain) {
  for (const bool newOffense : {true, false}) {
    SCOPED_TRACE(::testing::Message() << "New Offense " << newOffense);
    DeclaredHand oops(newOffense, seat::South, true, 7);
    std::vector<std::string> faults;
    const auto check = [&faults](const Game& g, const char* when) {
      const std::string fault = HandSetsFault(g.Table.HandSlots);
      if (!fault.empty())
        faults.push_back(std::string(when) + " in trick " + std::to_string(g.Play.TricksPlayed + 1) +
                         ": " + fault);
    };
    oops.g.CardCommitted = [&check](Game& g, int, int) { check(g, "a card played"); };
    int pressed = 0;
    oops.atTurn = [&](Program& g) {
      check(g, "the user's turn");
      const int t = g.Play.TricksPlayed;
      if ((pressed == 0 && t >= 2) || (pressed == 1 && t >= 5 && CardsInTrick(g) > 0) ||
          (pressed == 2 && t >= 9)) {
        ++pressed;
        g.FormTheHands.ComRewind_Click(g);
        check(g, "a take-back");
      }
    };
    oops.Play();
    EXPECT_EQ(pressed, 3);
    EXPECT_EQ(oops.g.Play.TricksPlayed, 13);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
  }
}
