// The opening lead: the card of each rule and its exact reasons.
#include <gtest/gtest.h>

#include "cardplay/cardplay.h"
#include "core/game.h"
#include "rules/types.h"
#include "support/bridge_text.h"
#include "support/position.h"
#include "support/support.h"

namespace {
using namespace seat;
using suit::Clubs, suit::Diamonds, suit::Hearts, suit::Spades;

// The leader's hand and the contract; the other hands are dealt from the
// cards left. The bidding-plan suits are set as given, so that each case
// reads the rule it is about whatever the valuation would choose.
struct LeadCase {
  const char* name;
  // Hands stand in the order South, West, North, East, and a case fills in the leader's alone. The
  // contract comes either from `contract` with `declarer` or from `auction`. A rule that asks who
  // bid a suit needs the auction form, since a bare contract names no bidder.
  Position position;
  // Zero stands for no such suit. The test writes both into the leader's seat profile. With
  // Diamonds and Spades set on D:Q72 and S:J9742, the three diamonds give no lead and the second
  // suit supplies the four of spades.
  int firstSuit, secondSuit;
  // Rank first, then suit, with T for the ten, in the form ParseCard reads.
  const char* card;
  // Compared whole with the decision's text, so a trailing space, a doubled space or a backquote
  // counts. Rewording a rule's reason means changing it here too.
  const char* reasons;
};

// South declares, so West is on lead. No auction is given, so these cases suit rules that look at
// the leader's own cards and the contract, not at what partner or dummy bid.
Position WestLeads(const char* west, const char* contract) {
  return {.hands = {"", west, "", ""}, .contract = contract, .declarer = South};
}

// North declares 3C after West's 1NT and 2H: East leads as the advancer.
Position EastAdvances(const char* east) {
  // The calls run clockwise from North: 1C by North, 1N by West in the fourth seat, 2C by North,
  // 2H by West, 3C by North, then three passes. North declares and East leads. West's first bid
  // was no trump, so his first suit is hearts, which is what the advancer cases turn on.
  return {.hands = {"", "", "", east}, .dealer = North,
          .auction = "1C P P 1N 2C P P 2H 3C P P P"};
}

// Neighbouring rows often differ by one feature, so that a pair pins where a rule starts or stops.
// From K-J-7-4-2 the fourth card down is the four, but a sixth spade turns the lead into the king.
// Dummy's clubs are led low from T-9-5 and high from T-9. Trumps of 9-6-3 give the three of
// trumps, while T-6-3 give the eight of clubs. When altering a hand, check that no other rule
// catches it first: a singleton, an ace-king or a void can each decide the lead.
const LeadCase kLeads[] = {
    {"partner's first suit bid, passing over his 1NT", EastAdvances("S:J52 H:Q73 D:8642 C:953"), 0, 0,
     "QH", "Partner our partner`s first bid suit. "},
    {"void in partner's suit: a suit they never bid below the queen",
     EastAdvances("S:J52 H:- D:86432 C:95432"), 0, 0, "JS",
     "The offense never bid this suit and our highest is less than the Queen."},
    {"void in partner's suit and in spades: the rule ends, ace-king decides",
     EastAdvances("S:- H:- D:AKQ9876 C:765432"), 0, 0, "KD",
     "We have has both the Ace and King of Diamonds "},
    {"they stole the contract from our side's hearts",
     {.hands = {"", "S:73 H:K84 D:Q9642 C:J85", "", ""}, .dealer = East,
      .auction = "1H 1S 2H 2S P P P"},
     0, 0, "KH", "They stole the contract, since our partner bid this suit let`s lead it. "},
    // No trump. (Hearts and diamonds of equal length and points: the higher
    // suit; the spade void is never chosen.)
    {"no trump, no bidding-plan suit", WestLeads("S:- H:KJ853 D:KJ853 C:762", "3N"), 0, 0, "5H",
     "No Trump is trump, we had no biddable suits, so 4th down for our longest &strongest"},
    {"no trump, K-Q-7-4-2", WestLeads("S:KQ742 H:853 D:962 C:J7", "3N"), Spades, 0, "QS",
     "No Trump is trump, we have at least 3 Spades and the King and Queen "},
    {"no trump, A-K-Q-5", WestLeads("S:AKQ5 H:8532 D:962 C:J7", "3N"), Spades, 0, "KS",
     "No Trump is trump, we have at least 3 Spades  above the ten  our top two are adjacent  the "
     "King and the Ace, play the King. "},
    {"no trump, K-Q-J-5", WestLeads("S:KQJ5 H:8532 D:962 C:J7", "3N"), Spades, 0, "KS",
     "No Trump is trump, we have at least 3 Spades  above the ten  our top two are adjacent  but "
     "not the King and the Ace, play high. "},
    {"no trump, A-Q-J-5-3", WestLeads("S:AQJ53 H:853 D:962 C:J7", "3N"), Spades, 0, "5S",
     "No Trump is trump, we have at least 3 Spades  above the ten  our top two are not adjacent go "
     "fourth down. "},
    {"no trump, A-J-7-4-2", WestLeads("S:AJ742 H:853 D:962 C:J7", "3N"), Spades, 0, "4S",
     "No Trump is trump, we have at least 3 Spades so 4th down from longest strongest"},
    {"no trump, K-J-7-4-2", WestLeads("S:KJ742 H:853 D:962 C:J7", "3N"), Spades, 0, "4S",
     "No Trump is trump, we have at least 3 Spades and the Ace and the King or Queen and this suit "
     "is shorter than 6"},
    {"no trump, K-J-7-4-3-2", WestLeads("S:KJ7432 H:853 D:96 C:J7", "3N"), Spades, 0, "KS",
     "No Trump is trump, we have at least 3 Spades and the Ace and the King or Queen and this suit "
     "is longer than 5"},
    {"no trump, declarer bid our first suit: the second",
     {.hands = {"", "S:J842 H:KQ742 D:9 C:J73", "", ""}, .auction = "1S P 2C P 3N P P P"}, Spades,
     Hearts, "QH",
     "No Trump is trump, Declarer bid Spades we have at least 3 Hearts and the King and Queen "},
    {"no trump, they bid our suit: top of nothing",
     {.hands = {"", "S:J8742 H:963 D:Q52 C:T4", "", ""}, .auction = "1S P 2C P 3N P P P"}, Spades, 0,
     "9H", "No Trump is trump, we have at least 3 Spades Top of nothing. "},
    // A three-card first suit gives no no-trump lead; dummy bid hearts and
    // then spades once each: spades, which he bid last.
    {"no trump, three cards: dummy's suit",
     {.hands = {"", "S:J84 H:9632 D:Q752 C:T4", "", ""}, .dealer = North,
      .auction = "1H P 1N P 2S P 3N P P P"},
     Spades, 0, "4S", "The Dummy bid Spades , so go low. "},
    // Suit contracts.
    {"singletons in clubs and hearts: the club", WestLeads("S:863 H:5 D:KQJ98432 C:7", "4S"), 0, 0,
     "7C", "Clubs has only one card it is not higher than the Jack. "},
    {"ace and king in spades and diamonds: the diamond king",
     WestLeads("S:AK2 H:63 D:AK72 C:8643", "4H"), 0, 0, "KD",
     "We have has both the Ace and King of Diamonds "},
    {"dummy bid hearts twice and clubs once: clubs",
     {.hands = {"", "S:863 H:Q74 D:QJ52 C:T95", "", ""}, .dealer = North,
      .auction = "1H P 1S P 2C P 2S P 3H P 4S P P P"},
     0, 0, "5C", "The Dummy bid Clubs the least number of times. "},
    {"dummy's suit with two of it",
     {.hands = {"", "S:8632 H:Q74 D:QJ52 C:T9", "", ""}, .dealer = North,
      .auction = "1H P 1S P 2C P 2S P 3H P 4S P P P"},
     0, 0, "TC", "The Dummy bid Clubs and you have 2"},
    {"best suit headed by king-queen", WestLeads("S:KQ742 H:63 D:Q72 C:864", "4H"), Spades, 0, "QS",
     "Your best suit is Spades and your highest is the King and you also have the Queen"},
    {"best suit headed by the jack", WestLeads("S:J9742 H:63 D:Q72 C:864", "4H"), Spades, 0, "4S",
     "Your best suit is Spades and you do not have 2 of the top 3, so 4th down from the longest "
     "strongest"},
    {"second-best suit", WestLeads("S:J9742 H:63 D:Q72 C:864", "4H"), Diamonds, Spades, "4S",
     "Your second best suit is Spades and you do not have the Ace and the King or Queen, so 4th "
     "down from the second longest strongest"},
    {"trumps to the nine, no void: the lowest trump", WestLeads("S:K742 H:963 D:Q72 C:864", "4H"), 0,
     0, "3H", "Smallest trump, force out dummys trump"},
    {"trumps to the ten: top of nothing", WestLeads("S:K742 H:T63 D:Q72 C:864", "4H"), 0, 0, "8C",
     "Top of nothing, because we have trump higher than an 8. So don`t lead trump. "},
    {"a void: top of nothing", WestLeads("S:K7432 H:963 D:Q7542 C:-", "4H"), 0, 0, "QD",
     "Top of nothing, because we have a void. So don`t lead trump. "},
    {"no trump held: top of nothing", WestLeads("S:K7432 H:- D:Q7542 C:J86", "4H"), 0, 0, "JC",
     "Top of nothing, because we have no trump. So don`t lead trump. "},
    {"every suit headed by the ace: the last resort", WestLeads("S:A432 H:AT2 D:A32 C:A32", "4H"), 0,
     0, "2S", "Your best suit is Spades so 4th down from the second longest strongest"},
};

// The chooser is called directly rather than through the play of a trick, so the card and its
// reasons are seen before anything reaches the table. The checks are EXPECTs, so one failing row
// does not stop the rows after it.
TEST(OpeningLead, EachRuleItsCardAndItsReasons) {
  for (const LeadCase& c : kLeads) {
    // A new game for each row keeps one row's profiles and reasons out of the next.
    TestGame t;
    Program& g = t.g;
    BuildPosition(g, c.position);
    // Who leads follows from the position: West in most rows, East when North declares. It is
    // known only once the position is built.
    const int leader = g.TrickLeader;
    // Set after the build, so that these values stand in place of whatever the valuation put
    // there, and before the choice, which reads them.
    g.SeatProfiles[leader].FirstBidSuit = c.firstSuit;
    g.SeatProfiles[leader].SecondBidSuit = c.secondSuit;
    const CardDecision d = ChooseOpeningLead(g);
    // An aborted hand would make the card and reasons below meaningless, so the error text is
    // printed with the row's name.
    EXPECT_FALSE(g.HandAborted) << c.name << ": " << g.LastErrorText;
    EXPECT_EQ(d.seat, leader) << c.name;
    // Both sides go through the same label, so a failure prints two cards by name instead of two
    // bare card numbers.
    EXPECT_EQ(CardNumberLabel(d.card), CardNumberLabel(ParseCard(c.card))) << c.name;
    EXPECT_EQ(d.reasons, c.reasons) << c.name;
    EXPECT_EQ(g.Play.CurrentTrick[leader], 0) << c.name;  // nothing committed
  }
}

}  // namespace
