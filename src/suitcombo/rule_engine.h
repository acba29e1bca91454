// The rule engine of the suit-combination planner.
//
// Every holding member (one card opposite one up to ten opposite one) is a
// table: ordered groups, each with a guard, and ordered rules within each.
// The first group whose guard holds and, inside it, the first rule whose
// condition holds decides; a group whose rules all fail passes the holding on
// to the next group. A rule names the cells it writes in the suit's round
// plan (a cell it does not name keeps its value: "not written" is kept apart
// from 0, which some rules write) and the sentence it appends to the reason.
//
// Conditions read the holding as the member sees it: the top five live cards
// of each of the two hands, highest first (L1..L5 and S1..S5, 0 where the
// hand is shorter), the seats of the long and the short hand, declarer and
// dummy. The members of equal lengths that rank the two hands by their top
// card (3-3, 4-4, 5-5) read the high hand as H1.. and the other as O1..
//
// A table reads like this:
//
//   {21, L2 == K && (L3 == J || L3 == T), {.lead = Short, .notLead = Long},
//    E(" Because the only way to make 3 is a finesse. ")},
//
// and the whole of a sentence's tail stands in the row, so that a reason
// text read in the reasons window leads to its rule with one search.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/round_plan_codes.h"

namespace suitcombo {

// The round-plan codes beside the seats, as the planner names them: the
// defenders to lead, either of our hands (not to lead: neither), and the
// card to lead high or second high.
using roundplan::Defenders;
using roundplan::EitherOfUs;
using roundplan::LeadHigh;
using roundplan::LeadSecondHigh;

// Ranks as the rules name them: A K Q J T and the nine. A missing card is 0.
namespace ranks {
inline constexpr int A = 13, K = 12, Q = 11, J = 10, T = 9, Nine = 8;
}

// The holding as a member reads it.
struct Holding {
  std::array<int, 5> first{};   // TopCards hand 1: the long hand, declarer's when equal
  std::array<int, 5> second{};  // TopCards hand 2: the short hand, dummy's when equal
  int longHand = 0;             // LongHand: 0 when both hold the same number
  int shortHand = 0;            // ShortHand
  int declarer = 0;
  int dummy = 0;
};

// A holding from the ranks of each hand, highest first; only the top five
// of each are kept, as the members read them.
Holding HoldingOf(const std::vector<int>& first, const std::vector<int>& second, int longHand,
                  int shortHand, int declarer, int dummy);

// How a member names the two hands.
enum class Hands {
  LongShort,  // L = hand 1, S = hand 2, as the holding table holds them
  HighOther,  // H = the hand with the higher top card, O = the other one
};

// The holding as the conditions see it: the hands in the member's order and
// the seat of each.
struct View {
  std::array<int, 5> L{}, S{};
  int longHand = 0, shortHand = 0, declarer = 0, dummy = 0;
  int lSeat = 0, sSeat = 0;  // seat holding the L (H) cards and the S (O) cards
};
View ViewOf(const Holding& h, Hands hands);

// ---- Conditions.
class Cond {
 public:
  using Fn = std::function<bool(const View&)>;
  Cond() = default;  // always holds
  explicit Cond(Fn fn) : fn_(std::move(fn)) {}
  bool operator()(const View& v) const { return !fn_ || fn_(v); }
  friend Cond operator&&(Cond a, Cond b);
  friend Cond operator||(Cond a, Cond b);
  friend Cond operator!(Cond a);

 private:
  Fn fn_;
};
inline const Cond Always{};

// One card position of a hand: L1..L5 or S1..S5.
struct Pos {
  bool second;  // false: L (H), true: S (O)
  int index;    // 1..5
  int Of(const View& v) const { return (second ? v.S : v.L)[static_cast<size_t>(index - 1)]; }
};
inline constexpr Pos L1{false, 1}, L2{false, 2}, L3{false, 3}, L4{false, 4}, L5{false, 5};
inline constexpr Pos S1{true, 1}, S2{true, 2}, S3{true, 3}, S4{true, 4}, S5{true, 5};
// The same positions as the members of equal lengths name them
// (Hands::HighOther): H the hand with the higher top card, O the other; High
// and Other their seats.
inline constexpr Pos H1 = L1, H2 = L2, H3 = L3, H4 = L4, H5 = L5;
inline constexpr Pos O1 = S1, O2 = S2, O3 = S3, O4 = S4, O5 = S5;

Cond operator==(Pos p, int rank);
Cond operator!=(Pos p, int rank);
Cond operator<(Pos p, int rank);
Cond operator<=(Pos p, int rank);
Cond operator>(Pos p, int rank);
Cond operator>=(Pos p, int rank);
Cond operator<(Pos a, Pos b);
Cond operator>(Pos a, Pos b);
// The rank stands at one (none) of the positions.
Cond OneOf(int rank, std::initializer_list<Pos> positions);
Cond NoneOf(int rank, std::initializer_list<Pos> positions);
// Declarer or dummy holds the card: one of the ten positions.
Cond Held(int rank);
// Seats: declarer is the short hand, the long hand, dummy is the short hand.
extern const Cond DeclarerShort, DeclarerLong, DummyShort;

// ---- Values a rule writes.
class Val {
 public:
  using Fn = std::function<std::optional<int>(const View&)>;
  Val() = default;  // not written
  Val(int code);    // a fixed code: 5 the defenders, 6 either / neither, 1 high, 10 second high
  explicit Val(Fn fn) : fn_(std::move(fn)) {}
  bool written() const { return static_cast<bool>(fn_); }
  std::optional<int> operator()(const View& v) const {
    return fn_ ? fn_(v) : std::nullopt;
  }

 private:
  Fn fn_;
};
// Seats by role: LongHand, ShortHand, declarer, dummy; the seat of the H and
// of the O hand (HighOther members).
extern const Val Long, Short, Declarer, Dummy, High, Other;
// The hand whose top card is the rank (LongHand when L1 is it, else
// ShortHand) and the other hand.
Val HandOf(int rank);
Val OtherOf(int rank);
// The first value where the condition holds, else the second (either may be
// Val{}, not written).
Val When(Cond c, Val then, Val otherwise);

// What one rule writes: round 1 of the five round-plan tables, and the few
// later-round cells that some rules write.
struct Plan {
  Val lead{};     // WhoShouldLead
  Val notLead{};  // WhoShouldNotLead
  Val card{};     // CardToLead
  Val take{};     // WhoShouldTake
  Val ride{};     // WhoLetsItRide
  Val lead2{}, lead3{}, notLead2{}, take2{};
};

// ---- Sentences: an opening, the suit word, one or two tails.
struct Tail {
  Tail(const char* text) : text(text) {}
  Tail(Cond c, const char* then, const char* otherwise)
      : text(then), when(std::move(c)), otherwise(otherwise) {}
  const char* text;
  Cond when;
  const char* otherwise = nullptr;
};
struct Say {
  const char* opening = nullptr;  // nullptr: the rule appends nothing
  bool fullStop = false;          // the suit word as "Spades. " rather than "Spades "
  std::vector<Tail> tails;
};
// An opening and the form of the suit word after it: B("tail") makes the
// sentence opening + suit word + tail.
struct Opening {
  const char* text;
  bool fullStop;
  Say operator()(Tail tail) const { return {text, fullStop, {std::move(tail)}}; }
  Say operator()(Tail a, Tail b) const { return {text, fullStop, {std::move(a), std::move(b)}}; }
};
inline const Say Silent{};

// ---- Tables.
struct Rule {
  int number;
  Cond when;
  Plan plan;
  Say say;
};
struct Group {
  const char* name;
  Cond when;
  std::vector<Rule> rules;
};
// The groups of one table followed by those of another: the opening groups
// that two members share.
std::vector<Group> Joined(const std::vector<Group>& first, std::vector<Group> then);

struct Member {
  const char* name;
  Hands hands;
  std::vector<Group> groups;
  // The family variants: a copy of this table under another name, with some
  // rules replaced, dropped or added.
  struct Change {
    enum Kind { Replace, Drop, AddBefore } kind;
    int number;  // the rule replaced, dropped, or the one added before
    Rule rule;
  };
  Member Variant(const char* name, std::vector<Change> changes) const;
};
Member::Change Replace(Rule rule);
Member::Change Drop(int number);
Member::Change AddBefore(int number, Rule rule);

// The round-plan tables a rule writes.
enum PlanTable { kLead, kNotLead, kCard, kTake, kRide, kPlanTables };
struct CellWrite {
  PlanTable table;
  int round;  // 1..3
  int value;
};

// What a member decides for a holding.
struct Decision {
  const Rule* rule = nullptr;  // nullptr: no rule matched
  View view;
  int number() const { return rule ? rule->number : 0; }
};
Decision Decide(const Member& m, const Holding& h);
// The cells the decided rule writes, in table and round order.
std::vector<CellWrite> WritesOf(const Decision& d);
// The sentence the decided rule appends ("" for none), for the suit 1..4.
std::string SentenceOf(const Decision& d, int suit);

}  // namespace suitcombo
