// The holding members on holdings from their edge cases, tested on the
// member itself: most of these never reach a member through the driver,
// whose create-a-void and no-chance tests take them first.
#include <gtest/gtest.h>

#include "holding_fixture.h"
#include "suitcombo/members.h"

using fixture::kDeclarerLong;
using fixture::kDummyLong;
using fixture::PlanOf;
using namespace suitcombo;

namespace {

// One row of a table: a holding as text and the plan expected for it. The member is held as a
// function pointer and called only when the row is checked. A row pins the rule number as well as
// the cells, because neighbouring rules often write the same cells and a change in their order
// would otherwise go unnoticed.
struct Case {
  const Member& (*member)();
  const char* first;   // the long hand, or declarer's with equal lengths
  const char* second;  // the short hand, or dummy's
  // Has no effect when both hands are equally long. Those rows pass kDeclarerLong merely to fill
  // the field, and swapping the two strings is what moves a card between declarer and dummy.
  fixture::WhoIsLong who;
  int rule;
  // Compared as one string, so the order of the cells counts too. An empty string is a real
  // expectation: the rule must write no cell at all.
  const char* writes;
  // A null pointer skips the check, while an empty string demands that the rule says nothing. Rows
  // that end in "" therefore test more than rows that stop after the writes.
  const char* sentence = nullptr;  // checked when given
};

// Plans one row and compares it with what is expected. The expectations are non-fatal, so a wrong
// rule number still shows the wrong cells beside it and the later rows still run. A badly written
// holding throws out of PlanOf instead, which fails the test and skips the rest of its table.
void Check(const Case& c) {
  const fixture::MemberPlan plan = PlanOf(c.member(), c.first, c.second, c.who);
  // The text marks the dummy-long rows because the same two hands can appear twice in a table with
  // only the seats exchanged.
  const std::string where = std::string(c.member().name) + " " + c.first + " opposite " +
                            c.second + (c.who == kDummyLong ? " (dummy long)" : "");
  EXPECT_EQ(plan.rule, c.rule) << where;
  EXPECT_EQ(plan.writes, c.writes) << where;
  if (c.sentence) {
    EXPECT_EQ(plan.sentence, c.sentence) << where;
  }
}

// Who holds the singleton matters as much as its rank. With dummy long the single card is in
// declarer's hand, hidden from the defenders, and the plans protect it: K J x opposite Q gives
// rule 12 and notLead=short, but with declarer long the same cards give rule 13 and no cell. In
// the same way x x opposite K moves from rule 9 to rule 10. For one card each, K opposite 4 leads
// from dummy, while 4 opposite K has no plan.
TEST(SingletonOpposite, OneToThreeCards) {
  const Case cases[] = {
      {SuitComboOneOne, "T", "K", kDeclarerLong, 1, "",
       "It really does not matter who leads Spades we do not stand a chance. "},
      {SuitComboOneOne, "K", "4", kDeclarerLong, 2, "lead=dummy",
       "We want to lead toward our face card in Spades. "},
      {SuitComboOneOne, "4", "K", kDeclarerLong, 1, ""},
      {SuitComboOneOne, "Q", "J", kDeclarerLong, 3, ""},
      {SuitComboTwoOne, "AQ", "x", kDummyLong, 1, "lead=5 notLead=long card=1",
       "Our best bet in Spades  is to let them lead them. If we must lead, lead high toward to "
       "Ace Queen, we make one if the King follows our Ace, two if it is before it. "},
      {SuitComboTwoOne, "AJ", "Q", kDummyLong, 2, "lead=5 notLead=long card=1"},
      {SuitComboTwoOne, "Ax", "Q", kDummyLong, 3, "lead=5 notLead=short"},
      {SuitComboTwoOne, "AJ", "Q", kDeclarerLong, 4, "lead=5 notLead=long"},
      {SuitComboTwoOne, "KQ", "x", kDeclarerLong, 8, "",
       "It really does not matter who leads Spades we can only hope to win one. "},
      {SuitComboTwoOne, "Kx", "x", kDeclarerLong, 7, "lead=5 notLead=long",
       "Our best hope of winning a trick in Spades is to let them lead, if we have to lead lead "
       "toward the King, our only hope is that the Ace is not behind it. "},
      {SuitComboTwoOne, "xx", "K", kDummyLong, 9, "lead=5 notLead=short"},
      {SuitComboTwoOne, "xx", "K", kDeclarerLong, 10, ""},
      {SuitComboThreeOne, "AQx", "x", kDeclarerLong, 7, "notLead=long",
       "Do not lead away from the Ace + face card Spades. "},
      {SuitComboThreeOne, "Axx", "x", kDeclarerLong, 6, "", ""},
      {SuitComboThreeOne, "xxx", "A", kDummyLong, 1, "notLead=short take=short",
       "Since our Ace of Spades  is hidden lets not lead it but we do not care if the defenders "
       "or our partner lead. "},
      {SuitComboThreeOne, "KQx", "J", kDeclarerLong, 14, "lead=short",
       "Lets lead our stiff face card of Spades and see if we can trap a face card. "},
      {SuitComboThreeOne, "KJx", "Q", kDeclarerLong, 13, ""},
      {SuitComboThreeOne, "QJx", "T", kDeclarerLong, 11, "notLead=long",
       "Do not lead away from the high card in Spades . "},
      {SuitComboThreeOne, "Jxx", "T", kDeclarerLong, 10, ""},
      {SuitComboThreeOne, "KJx", "Q", kDummyLong, 12, "notLead=short",
       "Since our stiff face card of Spades is hidden lets not lead it. "},
  };
  for (const Case& c : cases) Check(c);
}

// Rules 1, 2, 5, 6, 7, 9, 17 and 19 are reached here on the member, although kNeverFire in the
// exhaustive test lists them as never firing through the driver. The ten and nine count across
// both hands: A K T 4 opposite 9 and A K 9 4 opposite T are both rule 7. A single low card can
// also decide, as Q T x x opposite K is rule 34 with lead=5, but without the ten it is rule 35
// with no cell.
TEST(SingletonOpposite, FourCards) {
  // One rule can speak in two ways. K Q J x and K Q J T opposite a low card both give rule 22 and
  // no cells, but the first says we should have three tricks and the second that we have them. The
  // rule number alone would not catch a mix-up of the two.
  const Case cases[] = {
      {SuitComboFourOne, "AKQT", "x", kDeclarerLong, 1, "lead=short notLead=long",
       "We want to lead toward the Ace King Spades.  Because the only way to make 4 is a finesse "
       "of the Ten or traping the King. "},
      {SuitComboFourOne, "AKQ2", "3", kDeclarerLong, 2, ""},
      {SuitComboFourOne, "AK54", "J", kDeclarerLong, 6, "lead=5 notLead=long",
       "Letting them lead Spades is the best way to make our Jack good. "},
      {SuitComboFourOne, "AKT4", "J", kDeclarerLong, 5, "lead=5 notLead=long"},
      {SuitComboFourOne, "AKT4", "9", kDeclarerLong, 7, "lead=5 notLead=long"},
      {SuitComboFourOne, "AK94", "T", kDeclarerLong, 7, "lead=5 notLead=long"},
      {SuitComboFourOne, "AQxx", "K", kDeclarerLong, 9, "lead=5"},
      {SuitComboFourOne, "AJTx", "K", kDeclarerLong, 11, "lead=5",
       "It really does not matter who leads in Spades.  Because we have no lead to finesse the "
       "Jack. If we let them lead we have a good shot at 4 of these. "},
      {SuitComboFourOne, "Axxx", "x", kDeclarerLong, 15, ""},
      {SuitComboFourOne, "KQxx", "A", kDeclarerLong, 17, ""},
      {SuitComboFourOne, "Kxxx", "A", kDeclarerLong, 19, "", ""},
      {SuitComboFourOne, "KQJx", "x", kDeclarerLong, 22, "",
       "It really does not matter who leads in Spades.  We should have the last 3 out of 4. "},
      {SuitComboFourOne, "KQJT", "x", kDeclarerLong, 22, "",
       "It really does not matter who leads in Spades.  We have the last 3 out of 4. "},
      {SuitComboFourOne, "KJTx", "Q", kDeclarerLong, 24, "",
       "It really does not matter who leads in Spades.  We have the last 3 out of 4. "},
      {SuitComboFourOne, "xxxx", "K", kDeclarerLong, 37, ""},
      {SuitComboFourOne, "xxxx", "K", kDummyLong, 38, "lead=5 notLead=short"},
      {SuitComboFourOne, "Qxxx", "K", kDeclarerLong, 35, "", ""},
      {SuitComboFourOne, "QTxx", "K", kDeclarerLong, 34, "lead=5"},
      {SuitComboFourOne, "xxxx", "Q", kDummyLong, 30, "lead=5 notLead=short",
       "Our best bet in Spades is to let them lead. If we must lead do not lead away from the "
       "Queen. "},
      {SuitComboFourOne, "xxxx", "Q", kDeclarerLong, 31, "lead=5"},
      {SuitComboFourOne, "Txxx", "9", kDeclarerLong, 32, "", ""},
  };
  for (const Case& c : cases) Check(c);
}

// The longer the suit, the fewer cards are out. T 8 7 6 5 4 opposite J lacks the ace, king and
// queen, a holding that cannot exist with ten opposite one, where just two cards are out. The ace
// and king in different hands are both covered with the king or ace as the singleton, and
// take=short makes that single card win the first round, since it cannot be kept for later.
TEST(SingletonOpposite, FiveToTenCards) {
  const Case cases[] = {
      {SuitComboFiveOne, "KQxxx", "A", kDeclarerLong, 1, "take=short",
       "It really does not matter who leads in Spades.  The Ace wins the first round. "},
      {SuitComboNineOne, "Axxxxxxxx", "K", kDummyLong, 2, "take=short"},
      {SuitComboSixOne, "Qxxxxx", "K", kDummyLong, 3, "lead=5 notLead=short"},
      {SuitComboFiveOne, "T8765", "J", kDeclarerLong, 10, "",
       "It really does not matter who leads in Spades.  We can only hope to make the last one. "},
      {SuitComboSixOne, "T87654", "J", kDeclarerLong, 11, "", ""},
      {SuitComboTenOne, "AJT9876543", "2", kDeclarerLong, 7, "lead=5 notLead=long"},
      {SuitComboSevenOne, "Kxxxxxx", "x", kDeclarerLong, 9, "lead=5 notLead=long"},
  };
  for (const Case& c : cases) Check(c);
}

// The members read the top five cards only, so one holding of top cards
// stands for every length from six to ten.
TEST(SingletonOpposite, TheLongSuitMembersPlanAlikeWhateverTheLength) {
  // Five opposite one stays out of this family because it numbers its rules differently on the
  // same top cards: in the test above, T 8 7 6 5 opposite J is rule 10 there, while six opposite
  // one, with the same top five, gives rule 11.
  const Member* family[] = {&SuitComboSevenOne(), &SuitComboEightOne(), &SuitComboNineOne(),
                            &SuitComboTenOne()};
  // Built by hand and not through the fixture, because it holds five cards opposite one whatever
  // length the member is for. The seats are set once with declarer long, and only the ranks change
  // in the loops.
  Holding h;
  h.declarer = h.longHand = 1;
  h.dummy = h.shortHand = 3;
  int holdings = 0;
  // Each mask of six cards is split six ways by choosing which card is the singleton, and the
  // other five become the long hand's top cards. This covers more than real deals: five cards that
  // end in the 2 could not be the top of a longer suit, yet the members must still agree on them.
  for (int cards = 0; cards < (1 << 13); ++cards) {
    if (__builtin_popcount(static_cast<unsigned>(cards)) != 6) continue;
    for (int single = 13; single >= 1; --single) {
      if (!(cards & (1 << (single - 1)))) continue;
      int j = 0;
      // Going down from the ace keeps the long hand sorted highest first. There are always exactly
      // five cards left, so every slot is overwritten and nothing remains from the previous
      // holding.
      for (int rank = 13; rank >= 1; --rank)
        if (rank != single && (cards & (1 << (rank - 1)))) h.first[static_cast<size_t>(j++)] = rank;
      h.second = {single, 0, 0, 0, 0};
      const Decision six = Decide(SuitComboSixOne(), h);
      for (const Member* m : family) {
        const Decision other = Decide(*m, h);
        // Fatal on purpose of the count: there are four comparisons for each holding, over forty
        // thousand in all, and one changed rule could fail many of them. The rule and the sentence
        // must be equal, while for the cells only their number is compared.
        ASSERT_EQ(other.number(), six.number()) << m->name;
        ASSERT_EQ(SentenceOf(other, 4), SentenceOf(six, 4)) << m->name;
        ASSERT_EQ(WritesOf(other).size(), WritesOf(six).size()) << m->name;
      }
      ++holdings;
    }
  }
  // There are 1716 ways to choose 6 cards of 13, times 6 singletons, which makes 10296. Without
  // this check a mistake in the filters could skip holdings, or all of them, and the test would
  // still pass.
  EXPECT_EQ(holdings, 1716 * 6);
}

// With two cards each, exchanging the hands may change the rule and not just the seat. A Q
// opposite x x is rule 2 and leads from dummy, the reverse is rule 8 and leads from declarer. Q x
// opposite J x is rule 18 with cells, while J x opposite Q x is rule 20 with none. Both of those
// numbers are among the ones kNeverFire lists as not firing through the driver.
TEST(DoubletonOpposite, TwoTwoAndThreeTwo) {
  // Cells can depend on the seats inside one rule: A J T opposite Q x is rule 30 both ways, but
  // ride=short is written only when declarer is long, that is when the queen is led from dummy.
  // The jack decides the last pair with the king and queen in the short hand: J x x gives rule 50
  // and two sure tricks, x x x gives rule 51 and lead=5.
  const Case cases[] = {
      {SuitComboTwoTwo, "AQ", "Jx", kDeclarerLong, 1, "lead=5 notLead=declarer card=1",
       "Our best bet in Spades  is to let them lead. If we must we want to lead the Jack at the "
       "Ace Queen and hope the King falls. "},
      {SuitComboTwoTwo, "AQ", "xx", kDeclarerLong, 2, "lead=dummy card=1",
       "We want to lead high toward our Ace Queen in Spades. "},
      {SuitComboTwoTwo, "xx", "AQ", kDeclarerLong, 8, "lead=declarer card=1"},
      {SuitComboTwoTwo, "Qx", "Jx", kDeclarerLong, 18, "lead=5 notLead=declarer card=1"},
      {SuitComboTwoTwo, "Jx", "Qx", kDeclarerLong, 20, "",
       "It really does not matter who leads Spades we do not stand a chance. "},
      {SuitComboTwoTwo, "Kx", "Qx", kDeclarerLong, 14, "",
       "It really does not matter who leads Spades we make one, we lose one. "},
      {SuitComboTwoTwo, "xx", "KQ", kDeclarerLong, 16, ""},
      {SuitComboTwoTwo, "QJ", "Ax", kDeclarerLong, 10,
       "lead=5 notLead=dummy card=1 ride=declarer"},
      {SuitComboTwoTwo, "Qx", "Ax", kDeclarerLong, 11, "lead=5 notLead=declarer"},
      {SuitComboTwoTwo, "Kx", "xx", kDeclarerLong, 15, "lead=5 notLead=declarer card=1"},
      {SuitComboThreeTwo, "AJT", "Qx", kDeclarerLong, 30, "lead=short card=1 ride=short",
       "In Spades we want to lead the Queen at our Ace, hoping to trap the King and make the "
       "Jack Ten good. "},
      {SuitComboThreeTwo, "AJT", "Qx", kDummyLong, 30, "lead=short card=1"},
      {SuitComboThreeTwo, "Kxx", "AJ", kDeclarerLong, 36, "lead=long notLead=short",
       "We want to lead Spades at the Ace Jack. "},
      {SuitComboThreeTwo, "Kxx", "Ax", kDeclarerLong, 38, "", ""},
      {SuitComboThreeTwo, "KQx", "Ax", kDeclarerLong, 38, "", ""},
      {SuitComboThreeTwo, "xxx", "AK", kDeclarerLong, 34, "",
       "It really does not matter who leads in Spades.  Because we make the Ace and king. "},
      {SuitComboThreeTwo, "AKT", "xx", kDeclarerLong, 21, "lead=short notLead=long",
       "We want to lead toward the Ace King Spades.  Because the only way to make 3 is a "
       "finesse. "},
      {SuitComboThreeTwo, "Jxx", "KQ", kDeclarerLong, 50, "",
       "It really does not matter who leads in Spades.  We make 2 out of 3. "},
      {SuitComboThreeTwo, "xxx", "KQ", kDeclarerLong, 51, "lead=5"},
      {SuitComboThreeTwo, "Jxx", "Qx", kDummyLong, 58, "lead=5 notLead=short"},
      {SuitComboThreeTwo, "Jxx", "Qx", kDeclarerLong, 59, "lead=5"},
      {SuitComboThreeTwo, "Txx", "9x", kDeclarerLong, 60, "", ""},
  };
  for (const Case& c : cases) Check(c);
}

// The ten without the jack is the main edge. A K Q T opposite x x and A K Q x opposite T x are
// both rule 1 with notLead=long, so there the seat does not follow the ten. In rule 19 it does: K
// Q x x opposite A T writes notLead=short, and K Q T x opposite A x writes notLead=long. Do not
// carry the behaviour of one rule over to the other.
TEST(DoubletonOpposite, FourTwo) {
  // The table reaches all five rules that kNeverFire lists for this member through the driver: 1,
  // 2, 19, 20 and 56. K x x x opposite J x also shows a notLead value above the seats, which the
  // fixture prints as the number 6 and not as a role.
  const Case cases[] = {
      {SuitComboFourTwo, "AKQJ", "xx", kDeclarerLong, 2, "",
       "It really does not matter who leads in Spades.  We can not help but win the first 3 "
       "rounds. "},
      {SuitComboFourTwo, "AKQT", "xx", kDeclarerLong, 1, "lead=5 notLead=long"},
      {SuitComboFourTwo, "AKQx", "Tx", kDeclarerLong, 1, "lead=5 notLead=long"},
      {SuitComboFourTwo, "Axxx", "Kx", kDeclarerLong, 6, ""},
      {SuitComboFourTwo, "AKxx", "Tx", kDeclarerLong, 6, ""},
      {SuitComboFourTwo, "AKxx", "xx", kDeclarerLong, 7, ""},
      {SuitComboFourTwo, "AKxx", "Jx", kDummyLong, 5, "lead=5 notLead=short"},
      {SuitComboFourTwo, "AKxx", "Jx", kDeclarerLong, 6, ""},
      {SuitComboFourTwo, "Qxxx", "AK", kDeclarerLong, 20, ""},
      {SuitComboFourTwo, "KQxx", "AT", kDeclarerLong, 19, "lead=5 notLead=short"},
      {SuitComboFourTwo, "KQTx", "Ax", kDeclarerLong, 19, "lead=5 notLead=long"},
      {SuitComboFourTwo, "KQJT", "Ax", kDeclarerLong, 20, ""},
      {SuitComboFourTwo, "Jxxx", "AK", kDeclarerLong, 23, "lead=5 notLead=long"},
      {SuitComboFourTwo, "Jxxx", "AK", kDummyLong, 24, "lead=5",
       "Our best bet in Spades is to let them lead. It really does not matter who leads We can "
       "not help but win the first 2 rounds and probably the last one, but only if we do not "
       "lead. "},
      {SuitComboFourTwo, "AQJT", "9x", kDeclarerLong, 8, "lead=5 notLead=long card=1 ride=short"},
      {SuitComboFourTwo, "QJT9", "Ax", kDeclarerLong, 27, "lead=5 notLead=short"},
      {SuitComboFourTwo, "ATxx", "xx", kDeclarerLong, 15, "lead=5 notLead=long"},
      {SuitComboFourTwo, "xxxx", "AT", kDeclarerLong, 32, "lead=5 notLead=short"},
      {SuitComboFourTwo, "Txxx", "Ax", kDeclarerLong, 33, "lead=5 notLead=long"},
      {SuitComboFourTwo, "KQxx", "xx", kDeclarerLong, 37, "lead=5 notLead=long"},
      {SuitComboFourTwo, "Qxxx", "Kx", kDeclarerLong, 44, "lead=5 notLead=short"},
      {SuitComboFourTwo, "Kxxx", "Jx", kDeclarerLong, 39, "lead=5 notLead=6",
       "Our best bet in Spades is to let them lead. We lose a trick each time we lead. "},
      {SuitComboFourTwo, "Txxx", "Jx", kDeclarerLong, 54, "lead=5",
       "Our best bet in Spades is to let them lead. It really does not matter who leads if we "
       "have to lead. "},
      {SuitComboFourTwo, "Txxx", "9x", kDeclarerLong, 56, "", ""},
  };
  for (const Case& c : cases) Check(c);
}

// The nine decides when the higher cards are nearly solid. A K Q J 9 lacks the ten and gets rule 2
// with a plan, but with the 8 in its place rule 3 writes nothing. One step lower it turns round: K
// Q J T 9 is rule 32 with no cell, and K Q J T 8 is rule 33 with a plan. Low cards in such rows
// are therefore written out and must not be replaced by an x.
TEST(DoubletonOpposite, FiveTwo) {
  // In rule 4 the first trick is taken in the hand without the ten: A K T x x opposite Q x takes
  // short, A K x x x opposite Q T takes long. Words and cells are independent: x x x x x opposite
  // K Q gives a sentence and no cell, while T 8 7 6 5 opposite 9 4 gives lead=5 and no sentence.
  const Case cases[] = {
      {SuitComboFiveTwo, "xxxxx", "AK", kDeclarerLong, 1, "take=short",
       "In Spades it does not matter who lead only that we take from the short side. "},
      {SuitComboFiveTwo, "AKQJ9", "xx", kDeclarerLong, 2, "lead=5 notLead=long"},
      {SuitComboFiveTwo, "AKQJ8", "xx", kDeclarerLong, 3, ""},
      {SuitComboFiveTwo, "KQJT9", "xx", kDeclarerLong, 32, ""},
      {SuitComboFiveTwo, "KQJT8", "xx", kDeclarerLong, 33, "lead=5 notLead=long"},
      {SuitComboFiveTwo, "AKTxx", "Qx", kDeclarerLong, 4, "lead=5 take=short"},
      {SuitComboFiveTwo, "AKxxx", "QT", kDeclarerLong, 4, "lead=5 take=long"},
      {SuitComboFiveTwo, "AKQTx", "xx", kDeclarerLong, 5, ""},
      {SuitComboFiveTwo, "AKQxx", "Tx", kDeclarerLong, 5, ""},
      {SuitComboFiveTwo, "AKxxx", "xx", kDeclarerLong, 12, "lead=5",
       "Our best bet in Spades is to let them lead. It really does not matter who leads, we can "
       "not help but win the first 2 rounds. "},
      {SuitComboFiveTwo, "Axxxx", "Tx", kDeclarerLong, 26, "lead=5 notLead=short"},
      {SuitComboFiveTwo, "Txxxx", "Ax", kDeclarerLong, 26, "lead=5 notLead=long"},
      {SuitComboFiveTwo, "xxxxx", "KQ", kDeclarerLong, 28, "",
       "Our best bet in Spades is to let them lead. We lose one we make one, that is the story "
       "of the first two. "},
      {SuitComboFiveTwo, "KJxxx", "Qx", kDummyLong, 30, "lead=5 notLead=short"},
      {SuitComboFiveTwo, "KJxxx", "Qx", kDeclarerLong, 37, "lead=5 notLead=long"},
      {SuitComboFiveTwo, "Kxxxx", "Jx", kDeclarerLong, 31, "lead=5 notLead=long"},
      {SuitComboFiveTwo, "T8765", "94", kDeclarerLong, 46, "lead=5", ""},
      {SuitComboFiveTwo, "QJTxx", "Ax", kDeclarerLong, 18,
       "lead=5 notLead=short card=1 ride=long"},
  };
  for (const Case& c : cases) Check(c);
}

// The two members share many rule numbers but not all of what the rules write, so a change in one
// must not simply be copied to the other. Under rule 24, Q and low cards opposite K x write
// card=10 with six cards and card=1 with seven. Under rule 36 the six-card suit has ride=short and
// the seven-card suit has no ride. T and low cards opposite Q x, declarer long, are rule 41 with
// cells for six and rule 42 without any for seven.
TEST(DoubletonOpposite, SixTwoAndSevenTwo) {
  // Some plans reach past the first round: lead, lead2 and lead3 are the same table for rounds one
  // to three. With K Q alone in the short hand, take and take2 are both short, because either
  // honour can win only a trick to which it is played from that hand.
  const Case cases[] = {
      {SuitComboSixTwo, "AKQJ9x", "xx", kDeclarerLong, 12, "lead=5 notLead=long"},
      {SuitComboSixTwo, "AKQJ8x", "xx", kDeclarerLong, 11, ""},
      {SuitComboSixTwo, "KQJT9x", "xx", kDeclarerLong, 27, "",
       "It really does not matter who leads in Spades.  We lose one. "},
      {SuitComboSixTwo, "KQJT8x", "xx", kDeclarerLong, 28, "lead=5 notLead=long"},
      {SuitComboSixTwo, "Axxxxx", "Tx", kDeclarerLong, 21, ""},
      {SuitComboSixTwo, "xxxxxx", "KQ", kDeclarerLong, 23, "take=short take2=short"},
      {SuitComboSixTwo, "Qxxxxx", "Kx", kDeclarerLong, 24, "lead=5 notLead=short card=10"},
      {SuitComboSixTwo, "Jxxxxx", "Kx", kDeclarerLong, 24, "lead=5 notLead=short card=1"},
      {SuitComboSevenTwo, "Qxxxxxx", "Kx", kDeclarerLong, 24, "lead=5 notLead=short card=1"},
      {SuitComboSixTwo, "QJTxxx", "xx", kDeclarerLong, 36, "lead=5 notLead=long card=1 ride=short"},
      {SuitComboSevenTwo, "QJTxxxx", "xx", kDeclarerLong, 36, "lead=5 notLead=long card=1"},
      {SuitComboSixTwo, "T87654", "92", kDeclarerLong, 42, "", ""},
      {SuitComboSixTwo, "Jxxxxx", "xx", kDeclarerLong, 40, "lead=5 lead2=5 lead3=5 notLead=long"},
      {SuitComboSixTwo, "Txxxxx", "Qx", kDeclarerLong, 41, "lead=5 notLead=short"},
      {SuitComboSevenTwo, "Txxxxxx", "Qx", kDeclarerLong, 42, "", ""},
      {SuitComboSixTwo, "Txxxxx", "Qx", kDummyLong, 25, "lead=5 notLead=short"},
      {SuitComboSixTwo, "AKJxxx", "xx", kDeclarerLong, 8, "lead=5 notLead=long"},
      {SuitComboSixTwo, "AKxxxx", "xx", kDeclarerLong, 9, "lead=5",
       "Our best bet in Spades is to let them lead. It really does not matter who leads, we can "
       "not help but win the first 2 rounds, and probably lose the third. "},
  };
  for (const Case& c : cases) Check(c);
}

// Eight opposite two leaves three cards out, nine opposite two just two. The nine-card member thus
// always sees at least three of the five top cards in our hands, which narrows the holdings its
// rules can meet; kNeverFire lists six of its rules as never firing, against one for eight
// opposite two.
TEST(DoubletonOpposite, EightTwoAndNineTwo) {
  // Count the x's before editing a row. In Q J T 8 x x x x opposite 7 x the five x's become the 2
  // to the 6, so the nine is out and rule 31 applies. With one more x in the long hand they need
  // the nine as well, so we hold it. The eight-card rows with a named 9 in either hand give rule
  // 30 too.
  const Case cases[] = {
      {SuitComboEightTwo, "AKQxxxxx", "Jx", kDeclarerLong, 7, "take=short"},
      {SuitComboEightTwo, "AKQxxxxx", "xx", kDeclarerLong, 8, "",
       "It really does not matter who leads in Spades.  We can not help but win the first 3 "
       "rounds. "},
      {SuitComboNineTwo, "AKQxxxxxx", "Jx", kDeclarerLong, 9, "lead=5 notLead=6"},
      {SuitComboNineTwo, "AKQxxxxxx", "xx", kDeclarerLong, 11, "lead=5"},
      {SuitComboEightTwo, "AQJxxxxx", "xx", kDeclarerLong, 12, "lead=5 notLead=long"},
      {SuitComboNineTwo, "AQJxxxxxx", "xx", kDeclarerLong, 14, "lead=5 notLead=long"},
      {SuitComboEightTwo, "QJxxxxxx", "Kx", kDeclarerLong, 21,
       "lead=5 notLead=short card=1 ride=long"},
      {SuitComboNineTwo, "QJxxxxxxx", "Kx", kDeclarerLong, 21, "lead=5 notLead=short card=1"},
      {SuitComboEightTwo, "xxxxxxxx", "KQ", kDeclarerLong, 20, "take=short take2=short"},
      {SuitComboEightTwo, "QJT8xxxx", "7x", kDeclarerLong, 31, "lead=5 notLead=long card=1"},
      {SuitComboEightTwo, "QJT9xxxx", "7x", kDeclarerLong, 30, ""},
      {SuitComboEightTwo, "QJT8xxxx", "9x", kDeclarerLong, 30, ""},
      {SuitComboNineTwo, "QJT8xxxxx", "7x", kDeclarerLong, 30, ""},
      {SuitComboEightTwo, "Axxxxxxx", "Tx", kDeclarerLong, 18, "",
       "It really does not matter who leads in Spades.  We make the Ace, and depending on the "
       "split lose 2 to 4. "},
      {SuitComboNineTwo, "Txxxxxxxx", "QJ", kDeclarerLong, 36, "", ""},
      {SuitComboEightTwo, "JT876543", "92", kDeclarerLong, 35, "lead=5 lead2=5 lead3=5 notLead=long"},
      {SuitComboNineTwo, "JT9876543", "Q2", kDeclarerLong, 35, "lead=5 notLead=long"},
      {SuitComboNineTwo, "AQxxxxxxx", "Jx", kDeclarerLong, 13, "lead=5 notLead=long card=1",
       "Our best bet in Spades is to let them lead. If we need to lead, lead high from the short "
       "side. "},
  };
  for (const Case& c : cases) Check(c);
}

}  // namespace

namespace {

// Here exchanged hands can keep their rule and only swap the seat, as A K J opposite 5 4 3 and its
// mirror do under rule 1. In rule 19 the second cards are compared: K 8 2 opposite Q 5 3 has 8
// over 5 and writes notLead=declarer, K 4 2 has 4 under 5 and writes notLead=dummy. In rule 17 the
// nine beside the ten adds card=1, which T 8 2 does not get.
TEST(ThreeOpposite, ThreeThree) {
  const Case cases[] = {
      {SuitComboThreeThree, "AKJ", "543", kDeclarerLong, 1, "lead=5 notLead=declarer card=1",
       "Our best bet in Spades  is to let them lead. If we must we want to lead high at the Ace "
       "King Jack and hope the Queen falls along the way. "},
      {SuitComboThreeThree, "543", "AKJ", kDeclarerLong, 1, "lead=5 notLead=dummy card=1"},
      {SuitComboThreeThree, "AT3", "QJ9", kDeclarerLong, 14,
       "lead=5 notLead=declarer card=1 ride=dummy"},
      {SuitComboThreeThree, "A53", "QJT", kDeclarerLong, 15, "lead=5 notLead=dummy"},
      {SuitComboThreeThree, "K82", "Q53", kDeclarerLong, 19, "lead=5 notLead=declarer card=10"},
      {SuitComboThreeThree, "K42", "Q53", kDeclarerLong, 19, "lead=5 notLead=dummy card=10"},
      {SuitComboThreeThree, "KQ4", "T92", kDeclarerLong, 17, "lead=5 notLead=declarer card=1"},
      {SuitComboThreeThree, "KQ4", "T82", kDeclarerLong, 17, "lead=5 notLead=declarer"},
      {SuitComboThreeThree, "AK4", "Q32", kDeclarerLong, 4, "",
       "It really does not matter who leads Spades we Make the Ace King and thats about it. "},
      {SuitComboThreeThree, "AQ4", "K32", kDeclarerLong, 6, "lead=5 notLead=declarer"},
      {SuitComboThreeThree, "J54", "T32", kDeclarerLong, 25, "lead=5", ""},
  };
  for (const Case& c : cases) Check(c);
}

// A K 7 4 is tried against three short hands to walk along one edge: 8 5 3 is rule 7, T 5 3 is
// rule 6, and J 5 3 is rule 6 or, when it is declarer's hidden hand, rule 5 with notLead=short.
// Where the ace and ten lie counts as well: together in A T 7 4 they give rule 16 and a plan,
// split as T 8 5 4 opposite A 7 3 they give rule 32 and none.
TEST(ThreeOpposite, FourThree) {
  const Case cases[] = {
      {SuitComboFourThree, "AKQT", "853", kDeclarerLong, 1, "lead=5 notLead=long",
       "Our best bet in Spades to make four is to let them lead. At least the third round. If we "
       "need to lead, lead toward the high cards. "},
      {SuitComboFourThree, "AK74", "853", kDeclarerLong, 7, "",
       "It really does not matter who leads in Spades.  We can not help but win the first 2 "
       "rounds and the last one only on an even split. "},
      {SuitComboFourThree, "AK74", "T53", kDeclarerLong, 6, ""},
      {SuitComboFourThree, "AK74", "J53", kDummyLong, 5, "lead=5 notLead=short"},
      {SuitComboFourThree, "AK74", "J53", kDeclarerLong, 6, ""},
      {SuitComboFourThree, "AT74", "853", kDeclarerLong, 16, "lead=5 notLead=long"},
      {SuitComboFourThree, "AQ94", "JT3", kDeclarerLong, 8, "lead=5 notLead=long ride=short"},
      {SuitComboFourThree, "J964", "AQT", kDeclarerLong, 26,
       "lead=5 notLead=short card=1 ride=long"},
      // Rules 27 and 28 as they stand: the jack without the ten, no ride;
      // no jack at all, the long hand's led card rides.
      {SuitComboFourThree, "J754", "AQ3", kDeclarerLong, 27, "lead=5 notLead=short"},
      {SuitComboFourThree, "9754", "AQ3", kDeclarerLong, 28, "lead=5 notLead=short ride=long"},
      {SuitComboFourThree, "QJ94", "AT3", kDeclarerLong, 33, "lead=5 notLead=short ride=long"},
      {SuitComboFourThree, "T854", "A73", kDeclarerLong, 32, "",
       "It really does not matter who leads in Spades.  We make the Ace. "},
      {SuitComboFourThree, "KQJT", "853", kDeclarerLong, 36, ""},
      {SuitComboFourThree, "J754", "963", kDeclarerLong, 55, "lead=5 notLead=long"},
      {SuitComboFourThree, "T854", "963", kDeclarerLong, 56, "", ""},
  };
  for (const Case& c : cases) Check(c);
}

// The nine counts in either hand when the ten is out: A K Q J 4 opposite 9 5 3 and A K Q J 9
// opposite 6 5 3 are both rule 1, while A K Q J 8 opposite 6 5 3 falls to rule 2. Rule 6 writes
// the same cells for A J 8 5 4 opposite K 6 3 and for K J 8 5 4 opposite A 6 3, but its sentence
// names the honour of the short hand, so both texts are checked.
TEST(ThreeOpposite, FiveThree) {
  const Case cases[] = {
      {SuitComboFiveThree, "AKQJ4", "953", kDeclarerLong, 1, "lead=5 notLead=long",
       "Our best bet in Spades to make five is to let them lead. If we need to lead, lead toward "
       "the Ace. "},
      {SuitComboFiveThree, "AKQJ8", "653", kDeclarerLong, 2, "",
       "It really does not matter who leads in Spades.  We can not help but win the first 4 "
       "rounds. "},
      {SuitComboFiveThree, "AKQJ9", "653", kDeclarerLong, 1, "lead=5 notLead=long"},
      {SuitComboFiveThree, "AKT54", "Q63", kDeclarerLong, 3, "lead=5 take=short"},
      {SuitComboFiveThree, "AK654", "QT3", kDeclarerLong, 3, "lead=5 take=long"},
      {SuitComboFiveThree, "AJ854", "K63", kDeclarerLong, 6, "lead=5 notLead=short take=short",
       "Our best bet in Spades is to let them lead. If we need to lead, lead toward the King. "},
      {SuitComboFiveThree, "KJ854", "A63", kDeclarerLong, 6, "lead=5 notLead=short take=short",
       "Our best bet in Spades is to let them lead. If we need to lead, lead toward the Ace. "},
      {SuitComboFiveThree, "AK854", "763", kDeclarerLong, 9, "lead=5",
       "Our best bet in Spades is to let them lead. It really does not matter who leads, we can "
       "not help but win the first 2 rounds. "},
      {SuitComboFiveThree, "JT654", "AQ3", kDeclarerLong, 11,
       "lead=5 notLead=short card=1 ride=long"},
      {SuitComboFiveThree, "A8654", "T73", kDeclarerLong, 19, "lead=5 notLead=short"},
      {SuitComboFiveThree, "87654", "T93", kDeclarerLong, 38, "", ""},
      {SuitComboFiveThree, "KQJT9", "863", kDeclarerLong, 21, "",
       "It really does not matter who leads in Spades.  We lose one. "},
      {SuitComboFiveThree, "KQJT7", "863", kDeclarerLong, 22, "lead=5 notLead=long"},
  };
  for (const Case& c : cases) Check(c);
}

// Rule 2 again takes the first trick in the hand without the ten: A T 5 4 3 2 opposite K Q 6 takes
// short, A Q 5 4 3 2 opposite K T 6 takes long. The cells of a plan over two rounds come grouped
// by table and not by round, as K 8 7 6 5 4 opposite T 3 2 shows, and the expected string has to
// follow that order.
TEST(ThreeOpposite, SixThree) {
  const Case cases[] = {
      {SuitComboSixThree, "T87654", "932", kDeclarerLong, 36, "", ""},
      {SuitComboSixThree, "T87654", "AKQ", kDeclarerLong, 1, "",
       "It really does not matter who leads in Spades.  We can not help but win the first 3 "
       "rounds, that is evan a bad split. "},
      {SuitComboSixThree, "AKQJT2", "543", kDeclarerLong, 1, ""},
      {SuitComboSixThree, "AT5432", "KQ6", kDeclarerLong, 2, "lead=5 take=short"},
      {SuitComboSixThree, "AQ5432", "KT6", kDeclarerLong, 2, "lead=5 take=long"},
      {SuitComboSixThree, "J87654", "AK3", kDeclarerLong, 3, "",
       "It really does not matter who leads in Spades.  We can not help but win the first 4 "
       "rounds. "},
      {SuitComboSixThree, "K87654", "T32", kDeclarerLong, 28,
       "lead=5 lead2=5 notLead=6 notLead2=6"},
      {SuitComboSixThree, "Q87654", "T32", kDeclarerLong, 34, "lead=5 notLead=long"},
      {SuitComboSixThree, "J87654", "932", kDeclarerLong, 35, "lead=5 notLead=long card=1"},
  };
  for (const Case& c : cases) Check(c);
}

// Rule 26 of five-three and six-three (king and queen in different hands,
// the ten second, no jack) says to lead away from the ten: the hand without
// the ten is the one not to lead, as in the rules beside it that name the
// ten's hand as the leader.
TEST(ThreeOpposite, RuleTwentySixLeadsAwayFromTheTen) {
  // Exchanging the king and queen must change nothing, and neither must the seats: Q T 6 5 4 in
  // dummy opposite K 7 3 still reads notLead=short, although the short hand is now declarer's.
  // Moving the ten to the short hand is the one change that turns the answer to long.
  const Case cases[] = {
      {SuitComboFiveThree, "KT654", "Q73", kDeclarerLong, 26, "lead=5 notLead=short",
       "Our best bet in Spades is to let them lead. If we can flush the Ace with out using a high "
       "card we only lose two with the worst split. If we must lead, do it away from the Ten. "},
      {SuitComboFiveThree, "K7654", "QT3", kDeclarerLong, 26, "lead=5 notLead=long"},
      {SuitComboFiveThree, "QT654", "K73", kDummyLong, 26, "lead=5 notLead=short"},
      {SuitComboSixThree, "KT8765", "Q43", kDeclarerLong, 26, "lead=5 notLead=short"},
      {SuitComboSixThree, "K87654", "QT3", kDeclarerLong, 26, "lead=5 notLead=long"},
  };
  for (const Case& c : cases) Check(c);
}

// All cards are written out because so few are missing that each one counts: three with seven
// opposite three, two with eight. Q J T 8 7 6 5 opposite 4 3 2 lacks A K 9 and still gets a
// sentence, J T 9 8 7 6 5 lacks A K Q and gets neither words nor cells. A K 9 8 7 6 5 4 opposite T
// 3 2 speaks of taking from the short side but writes no take cell, so that advice is found in the
// sentence alone.
TEST(ThreeOpposite, SevenThreeAndEightThree) {
  const Case cases[] = {
      {SuitComboSevenThree, "AJ87654", "K32", kDeclarerLong, 2, "lead=5 notLead=short take=short",
       "Our best bet in Spades is to let them lead. If we need to lead, lead toward the King. "},
      {SuitComboSevenThree, "AK87654", "932", kDeclarerLong, 4, "lead=5"},
      {SuitComboSevenThree, "A876543", "T92", kDeclarerLong, 11,
       "lead=5 notLead=long card=1 ride=short"},
      {SuitComboSevenThree, "QJT8765", "432", kDeclarerLong, 12, "",
       "It really does not matter who leads in Spades.  We probably lose the first 2, the rest "
       "are ours. "},
      {SuitComboSevenThree, "Q987654", "T32", kDeclarerLong, 15, "lead=5 notLead=long card=1"},
      {SuitComboSevenThree, "JT98765", "432", kDeclarerLong, 16, "", ""},
      {SuitComboEightThree, "AK987654", "T32", kDeclarerLong, 1, "",
       "In Spades it does not matter who lead only that we take from the short side. "},
      {SuitComboEightThree, "A9876543", "KT2", kDeclarerLong, 6, "", ""},
      {SuitComboEightThree, "K9876543", "JT2", kDeclarerLong, 7, "lead=5 notLead=long card=1"},
  };
  for (const Case& c : cases) Check(c);
}

// In four opposite four the cards under the ten matter: A K Q 2 opposite T 9 8 3 is rule 1 with a
// high lead, opposite T 5 4 3 it is rule 2 with no cell. With five opposite four, ace and king
// split and no queen, the hand not to lead is the one without the jack: A J or K J in the long
// hand gives notLead=short, and K J in the short hand gives notLead=long. Each of these three has
// a rule number of its own.
TEST(FourOpposite, FourFourAndFiveFour) {
  const Case cases[] = {
      {SuitComboFourFour, "AKQ2", "T983", kDeclarerLong, 1, "lead=5 notLead=declarer card=1",
       "Our best bet in Spades  is to let them lead. If we must we want to lead high at the Ace "
       "King Queen to try to drop the Jack. "},
      {SuitComboFourFour, "AKQ2", "T543", kDeclarerLong, 2, ""},
      {SuitComboFourFour, "T983", "AKQ2", kDeclarerLong, 1, "lead=5 notLead=dummy card=1"},
      {SuitComboFourFour, "Kxxx", "AQxx", kDeclarerLong, 11, "lead=5 notLead=declarer"},
      {SuitComboFourFour, "Axxx", "KJxx", kDeclarerLong, 14, "lead=5 notLead=declarer"},
      {SuitComboFourFour, "QJT9", "xxxx", kDeclarerLong, 32, "lead=5"},
      {SuitComboFourFour, "JT98", "7654", kDeclarerLong, 34, "lead=5 notLead=6"},
      {SuitComboFiveFour, "AKQxx", "xxxx", kDeclarerLong, 1, "",
       "It really does not matter who leads in Spades.  We can not help but win the first 3 "
       "rounds. "},
      {SuitComboFiveFour, "Kxxxx", "AQJT", kDeclarerLong, 2, "lead=5 notLead=short"},
      {SuitComboFiveFour, "AJxxx", "Kxxx", kDeclarerLong, 4, "lead=5 notLead=short"},
      {SuitComboFiveFour, "KJxxx", "Axxx", kDeclarerLong, 5, "lead=5 notLead=short"},
      {SuitComboFiveFour, "Axxxx", "KJxx", kDeclarerLong, 7, "lead=5 notLead=long"},
      {SuitComboFiveFour, "Kxxxx", "Txxx", kDeclarerLong, 25, "lead=5 notLead=6"},
      {SuitComboFiveFour, "Txxxx", "Kxxx", kDeclarerLong, 26, "lead=5 notLead=6"},
      {SuitComboFiveFour, "T8765", "9432", kDeclarerLong, 34, "", ""},
  };
  for (const Case& c : cases) Check(c);
}

// With the ace and king split, the first trick is taken in the hand without the jack, which keeps
// the jack and its honour together: A J x x x x opposite K x x x takes short, and A x x x x x
// opposite K J x x takes long. Seven opposite four leaves just two cards out, so rule 6 covers K Q
// J and K J T alike, lacking A T and A Q, while Q J T 9 8 7 6 lacks A K and falls to rule 7 with
// no plan.
TEST(FourOpposite, SixFourAndSevenFour) {
  const Case cases[] = {
      {SuitComboSixFour, "AJxxxx", "Kxxx", kDeclarerLong, 2, "lead=5 notLead=short take=short"},
      {SuitComboSixFour, "Axxxxx", "KJxx", kDeclarerLong, 5, "lead=5 notLead=long take=long"},
      {SuitComboSixFour, "AKQJxx", "xxxx", kDeclarerLong, 6, "lead=5"},
      {SuitComboSixFour, "AKQxxx", "Jxxx", kDeclarerLong, 1, "lead=5 notLead=long"},
      {SuitComboSixFour, "KQJxxx", "xxxx", kDeclarerLong, 14, "",
       "It really does not matter who leads in Spades.  We lose one. "},
      {SuitComboSixFour, "Qxxxxx", "Txxx", kDeclarerLong, 21, "lead=5 notLead=long card=1"},
      {SuitComboSixFour, "JT9876", "5432", kDeclarerLong, 22, "", ""},
      {SuitComboSevenFour, "AKQJxxx", "xxxx", kDeclarerLong, 5, "lead=5",
       "Our best bet in Spades is to let them lead. If we need to lead play for the drop by "
       "leading at the Ace. "},
      {SuitComboSevenFour, "KQJxxxx", "xxxx", kDeclarerLong, 6, "lead=5 notLead=long card=1"},
      {SuitComboSevenFour, "KJT9876", "5432", kDeclarerLong, 6, "lead=5 notLead=long card=1"},
      {SuitComboSevenFour, "QJT9876", "5432", kDeclarerLong, 7, "", ""},
  };
  for (const Case& c : cases) Check(c);
}

// Rule 3 serves both mirrors, taking in the hand opposite the jack: dummy for A J x x x opposite K
// x x x x, declarer when dummy has K J. Rule 13 compares the second cards as three opposite three
// does, so K 9 opposite Q 8 gives notLead=declarer and K 7 opposite Q 9 gives dummy. In the
// six-five rows two cards are out, and which two decides: J T is rule 26, K Q is 25, A T or A Q is
// 27, and A K is 28.
TEST(FiveOpposite, FiveFiveAndSixFive) {
  const Case cases[] = {
      {SuitComboFiveFive, "AKxxx", "xxxxx", kDeclarerLong, 1, "notLead=declarer",
       "We would like to lead the first one in Spades twords the highcards we make the Ace King "
       "and all the rest with all but a 3-0 split. "},
      {SuitComboFiveFive, "KQJTx", "Axxxx", kDeclarerLong, 2, ""},
      {SuitComboFiveFive, "AJxxx", "Kxxxx", kDeclarerLong, 3, "take=dummy"},
      {SuitComboFiveFive, "Axxxx", "KJxxx", kDeclarerLong, 3, "take=declarer"},
      {SuitComboFiveFive, "Axxxx", "Kxxxx", kDeclarerLong, 2, "",
       "It really does not matter who leads Spades we make the Ace King and all the rest with all "
       "but a 3-0 split. "},
      {SuitComboFiveFive, "AQJxx", "xxxxx", kDeclarerLong, 4, "lead=dummy take=declarer",
       "In Spades  we want to lead high at the Ace Queen and use the Ace to play for the drop. "},
      {SuitComboFiveFive, "K9432", "Q8765", kDeclarerLong, 13, "lead=5 notLead=declarer card=10"},
      {SuitComboFiveFive, "K7432", "Q9865", kDeclarerLong, 13, "lead=5 notLead=dummy card=10"},
      {SuitComboFiveFive, "JT987", "65432", kDeclarerLong, 21, "", ""},
      {SuitComboSixFive, "AKQxxx", "xxxxx", kDeclarerLong, 26, "", ""},
      {SuitComboSixFive, "A98765", "JT432", kDeclarerLong, 25,
       "lead=5 notLead=long card=1 take=short"},
      {SuitComboSixFive, "KQJxxx", "xxxxx", kDeclarerLong, 27, "lead=5 notLead=long card=1"},
      {SuitComboSixFive, "KJT987", "65432", kDeclarerLong, 27, "lead=5 notLead=long card=1"},
      {SuitComboSixFive, "QJxxxx", "Txxxx", kDeclarerLong, 28, "", ""},
  };
  for (const Case& c : cases) Check(c);
}

}  // namespace
