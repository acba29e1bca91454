/*
 * Decides how a suit holding is played by running it through a member's table of conditions and
 * values. Decide turns the holding into a View, tests group guards and then rule conditions
 * against it in table order, and keeps a pointer to the first rule that holds. WritesOf and
 * SentenceOf then evaluate that rule's plan and tails against the same stored View, so cells and
 * text agree on which hand is which. Conditions and values are small closures built once with the
 * table and run per holding.
 */
#include "suitcombo/rule_engine.h"

#include <algorithm>
#include <stdexcept>

#include "rules/texts.h"

namespace suitcombo {

// The ranks are copied as given, not sorted, so the caller must pass each hand highest first; a
// void hand becomes five zeros.
Holding HoldingOf(const std::vector<int>& first, const std::vector<int>& second, int longHand,
                  int shortHand, int declarer, int dummy) {
  Holding h;
  for (size_t i = 0; i < 5; ++i) {
    h.first[i] = i < first.size() ? first[i] : 0;
    h.second[i] = i < second.size() ? second[i] : 0;
  }
  h.longHand = longHand;
  h.shortHand = shortHand;
  h.declarer = declarer;
  h.dummy = dummy;
  return h;
}

View ViewOf(const Holding& h, Hands hands) {
  View v;
  v.longHand = h.longHand;
  v.shortHand = h.shortHand;
  v.declarer = h.declarer;
  v.dummy = h.dummy;
  // With equal lengths longHand and shortHand are 0, so the seats fall back to declarer and dummy,
  // matching how first and second are filled.
  const int firstSeat = h.longHand != 0 ? h.longHand : h.declarer;
  const int secondSeat = h.shortHand != 0 ? h.shortHand : h.dummy;
  // With tops 9 and 12 the hands swap and L becomes the second hand. Equal tops, such as 0 and 0,
  // swap as well. The seats must swap with the cards, while longHand and shortHand stay as they
  // were.
  const bool swap = hands == Hands::HighOther && !(h.second[0] < h.first[0]);
  v.L = swap ? h.second : h.first;
  v.S = swap ? h.first : h.second;
  v.lSeat = swap ? secondSeat : firstSeat;
  v.sSeat = swap ? firstSeat : secondSeat;
  return v;
}

// ---- Conditions.
Cond operator&&(Cond a, Cond b) {
  // Both operands are built with the table, but b is evaluated only when a holds for the view.
  return Cond([a = std::move(a), b = std::move(b)](const View& v) { return a(v) && b(v); });
}
Cond operator||(Cond a, Cond b) {
  return Cond([a = std::move(a), b = std::move(b)](const View& v) { return a(v) || b(v); });
}
Cond operator!(Cond a) {
  return Cond([a = std::move(a)](const View& v) { return !a(v); });
}

Cond operator==(Pos p, int rank) {
  return Cond([p, rank](const View& v) { return p.Of(v) == rank; });
}
Cond operator!=(Pos p, int rank) {
  return Cond([p, rank](const View& v) { return p.Of(v) != rank; });
}
// A missing card reads as 0, so L2 < J also holds when the hand has no second card.
Cond operator<(Pos p, int rank) {
  return Cond([p, rank](const View& v) { return p.Of(v) < rank; });
}
Cond operator<=(Pos p, int rank) {
  return Cond([p, rank](const View& v) { return p.Of(v) <= rank; });
}
Cond operator>(Pos p, int rank) {
  return Cond([p, rank](const View& v) { return p.Of(v) > rank; });
}
Cond operator>=(Pos p, int rank) {
  return Cond([p, rank](const View& v) { return p.Of(v) >= rank; });
}
Cond operator<(Pos a, Pos b) {
  return Cond([a, b](const View& v) { return a.Of(v) < b.Of(v); });
}
Cond operator>(Pos a, Pos b) {
  return Cond([a, b](const View& v) { return a.Of(v) > b.Of(v); });
}

Cond OneOf(int rank, std::initializer_list<Pos> positions) {
  // The positions are copied because an initializer_list does not keep its elements alive until
  // the condition runs.
  std::vector<Pos> at(positions);
  return Cond([rank, at = std::move(at)](const View& v) {
    return std::any_of(at.begin(), at.end(), [&](Pos p) { return p.Of(v) == rank; });
  });
}
Cond NoneOf(int rank, std::initializer_list<Pos> positions) { return !OneOf(rank, positions); }
Cond Held(int rank) { return OneOf(rank, {L1, L2, L3, L4, L5, S1, S2, S3, S4, S5}); }

const Cond DeclarerShort([](const View& v) { return v.shortHand == v.declarer; });
const Cond DeclarerLong([](const View& v) { return v.longHand == v.declarer; });
const Cond DummyShort([](const View& v) { return v.shortHand == v.dummy; });

// ---- Values.
Val::Val(int code) : fn_([code](const View&) { return std::optional<int>(code); }) {}

const Val Long([](const View& v) { return std::optional<int>(v.longHand); });
const Val Short([](const View& v) { return std::optional<int>(v.shortHand); });
const Val Declarer([](const View& v) { return std::optional<int>(v.declarer); });
const Val Dummy([](const View& v) { return std::optional<int>(v.dummy); });
const Val High([](const View& v) { return std::optional<int>(v.lSeat); });
const Val Other([](const View& v) { return std::optional<int>(v.sSeat); });

// Only L1 is tested: if neither top card is the rank, this still yields Short. With equal lengths
// both answers are 0.
Val HandOf(int rank) { return When(L1 == rank, Long, Short); }
Val OtherOf(int rank) { return When(L1 == rank, Short, Long); }
Val When(Cond c, Val then, Val otherwise) {
  return Val([c = std::move(c), then = std::move(then),
              otherwise = std::move(otherwise)](const View& v) {
    return c(v) ? then(v) : otherwise(v);
  });
}

std::vector<Group> Joined(const std::vector<Group>& first, std::vector<Group> then) {
  std::vector<Group> groups = first;
  groups.insert(groups.end(), std::make_move_iterator(then.begin()),
                std::make_move_iterator(then.end()));
  return groups;
}

// ---- Family variants.
Member::Change Replace(Rule rule) {
  // The replacing rule's own number selects the row it replaces.
  const int number = rule.number;
  return {Member::Change::Replace, number, std::move(rule)};
}
Member::Change Drop(int number) { return {Member::Change::Drop, number, Rule{number, {}, {}, {}}}; }
Member::Change AddBefore(int number, Rule rule) {
  return {Member::Change::AddBefore, number, std::move(rule)};
}

Member Member::Variant(const char* variantName, std::vector<Change> changes) const {
  Member m = *this;
  m.name = variantName;
  // Changes apply in order, so a later one sees the rows left by an earlier one.
  for (Change& change : changes) {
    bool found = false;
    for (Group& group : m.groups) {
      auto& rules = group.rules;
      auto at = std::find_if(rules.begin(), rules.end(),
                             [&](const Rule& r) { return r.number == change.number; });
      if (at == rules.end()) continue;
      found = true;
      switch (change.kind) {
        case Change::Replace: *at = std::move(change.rule); break;
        case Change::Drop: rules.erase(at); break;
        case Change::AddBefore: rules.insert(at, std::move(change.rule)); break;
      }
      // Erasing or inserting invalidates the iterator, and one change touches one row, so the
      // search ends here.
      break;
    }
    if (!found)
      throw std::logic_error(std::string(variantName) + ": no rule " +
                             std::to_string(change.number) + " to change");
  }
  return m;
}

// ---- Deciding.
Decision Decide(const Member& m, const Holding& h) {
  Decision d;
  d.view = ViewOf(h, m.hands);
  for (const Group& group : m.groups) {
    if (!group.when(d.view)) continue;
    for (const Rule& rule : group.rules) {
      if (rule.when(d.view)) {
        // The pointer leads into m, so the member must outlive the decision.
        d.rule = &rule;
        return d;
      }
    }
  }
  return d;
}

std::vector<CellWrite> WritesOf(const Decision& d) {
  std::vector<CellWrite> writes;
  if (!d.rule) return writes;
  const Plan& p = d.rule->plan;
  const struct {
    const Val& value;
    PlanTable table;
    int round;
  } cells[] = {
      {p.lead, kLead, 1},       {p.lead2, kLead, 2},  {p.lead3, kLead, 3},
      {p.notLead, kNotLead, 1}, {p.notLead2, kNotLead, 2}, {p.card, kCard, 1},
      {p.take, kTake, 1},       {p.take2, kTake, 2},  {p.ride, kRide, 1},
  };
  for (const auto& cell : cells) {
    // The test is for presence, not for a nonzero value: a Long of 0 is still written as 0.
    if (const std::optional<int> value = cell.value(d.view))
      writes.push_back({cell.table, cell.round, *value});
  }
  return writes;
}

std::string SentenceOf(const Decision& d, int suit) {
  if (!d.rule || !d.rule->say.opening) return "";
  const Say& say = d.rule->say;
  std::string text = say.opening + StrainName(suit, say.fullStop);
  // A plain tail has a null otherwise, which is not reached because its default condition holds.
  for (const Tail& tail : say.tails) text += tail.when(d.view) ? tail.text : tail.otherwise;
  return text;
}

}  // namespace suitcombo
