/*
 * Turns hands written as text into holdings, runs a member on them and renders the decision as
 * text that a test can compare. The path is letters to ranks, ranks to a holding with seats, then
 * the member's rule, its cell writes and its sentence. Malformed text throws std::invalid_argument
 * on the way, so a mistyped case never reaches a member.
 */
#include "holding_fixture.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace fixture {
namespace {

int RankOfLetter(char c) {
  static const std::string letters = "23456789TJQKA";
  const auto at = letters.find(c);
  if (at == std::string::npos) throw std::invalid_argument(std::string("no rank ") + c);
  // Ranks run from 1 for the 2 to 13 for the ace, so T is 9 and J is 10.
  return static_cast<int>(at) + 1;
}

std::string SeatRole(int seat, const suitcombo::Holding& h) {
  if (h.longHand != 0) {
    if (seat == h.longHand) return "long";
    if (seat == h.shortHand) return "short";
  } else {
    if (seat == h.declarer) return "declarer";
    if (seat == h.dummy) return "dummy";
  }
  return std::to_string(seat);
}
}  // namespace

suitcombo::Holding HoldingOfRanks(const std::vector<int>& first, const std::vector<int>& second,
                                  WhoIsLong who) {
  const int declarer = 1, dummy = 3;
  // Equal lengths have no long hand: both seats go in as 0, SeatRole falls back to declarer and
  // dummy, and who is ignored.
  if (first.size() == second.size())
    return suitcombo::HoldingOf(first, second, 0, 0, declarer, dummy);
  const bool declarerLong = who == kDeclarerLong;
  return suitcombo::HoldingOf(first, second, declarerLong ? declarer : dummy,
                              declarerLong ? dummy : declarer, declarer, dummy);
}

suitcombo::Holding HoldingOf(const std::string& first, const std::string& second, WhoIsLong who) {
  // The named ranks of both hands first, so that every x stays below them.
  std::vector<bool> used(14, false);
  for (char c : first + second) {
    if (c == 'x') continue;
    if (used[RankOfLetter(c)]) throw std::invalid_argument("a rank twice: " + first + " " + second);
    used[RankOfLetter(c)] = true;
  }
  auto fill = [&](const std::string& hand) {
    std::vector<int> ranks;
    int lows = 0;
    for (char c : hand) {
      if (c == 'x')
        ++lows;
      else
        ranks.push_back(RankOfLetter(c));
    }
    for (; lows > 0; --lows) {
      int rank = 1;
      while (used[rank]) ++rank;
      // Rank 9 is the ten, which an x must never become, so x covers the 2 to the 9.
      if (rank >= 9) throw std::invalid_argument("no low card left for an x: " + first + " " + second);
      used[rank] = true;
      ranks.push_back(rank);
    }
    // An x can outrank a named card: in "2x" it becomes the 3.
    std::sort(ranks.rbegin(), ranks.rend());
    return ranks;
  };
  if (first.size() < second.size()) throw std::invalid_argument("the long hand comes first");
  return HoldingOfRanks(fill(first), fill(second), who);
}

MemberPlan PlanOf(const suitcombo::Member& member, const std::string& first,
                  const std::string& second, WhoIsLong who) {
  // Indexed by w.table, so the order must follow the engine's table values.
  static const char* const names[] = {"lead", "notLead", "card", "take", "ride"};
  const suitcombo::Holding h = HoldingOf(first, second, who);
  const suitcombo::Decision d = suitcombo::Decide(member, h);
  MemberPlan plan;
  plan.rule = d.number();
  for (const suitcombo::CellWrite& w : suitcombo::WritesOf(d)) {
    if (!plan.writes.empty()) plan.writes += ' ';
    plan.writes += names[w.table];
    if (w.round > 1) plan.writes += std::to_string(w.round);
    plan.writes += '=';
    // Card values must stay numbers: card=1 is not seat 1, the declarer.
    const bool seatTable = w.table == suitcombo::kNotLead || w.table == suitcombo::kTake ||
                           w.table == suitcombo::kRide ||
                           (w.table == suitcombo::kLead && w.value <= 4);
    plan.writes += seatTable && w.value >= 1 && w.value <= 4 ? SeatRole(w.value, h)
                                                              : std::to_string(w.value);
  }
  plan.sentence = suitcombo::SentenceOf(d, 4);
  return plan;
}

}  // namespace fixture
