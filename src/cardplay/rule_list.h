// A decision of the card play as an ordered list of rules: each rule runs
// only while no card has been chosen, and the first that yields a card wins.
// A rule that yields none (0) keeps what it wrote: its pieces stay in the
// decision's reasons (Game::DecisionReasons) ahead of the next rule's, and a
// rule that sets the text replaces them.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/game.h"

using CardRule = std::function<int()>;

// The base of a decision's rules: the reasons they write. Append adds a
// piece to the decision's reasons; Say adds it and gives back the card it
// explains.
class RuleReasons {
 protected:
  explicit RuleReasons(Game& g) : g_(g) {}
  void Append(std::string_view text) { g_.DecisionReasons.Append(text); }
  int Say(std::string_view text, int card) {
    Append(text);
    return card;
  }
  Game& g_;
};

// The card of the first rule that yields one; 0 when none does or the hand
// has been abandoned meanwhile.
inline int FirstCardOf(Game& g, std::initializer_list<CardRule> rules) {
  for (const CardRule& rule : rules) {
    const int card = rule();
    if (g.HandAborted) return 0;
    if (card != 0) return card;
  }
  return 0;
}
