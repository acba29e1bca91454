// A decision of the card play as an ordered list of rules: each rule runs
// only while no card has been chosen, and the first that yields a card wins.
// A rule that yields none (0) has not chosen: the reasons text is put back as
// the rule found it, so no sentence of it explains another rule's card.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "core/game.h"

using CardRule = std::function<int()>;

// The card of the first rule that yields one; 0 when none does or the hand
// has been abandoned meanwhile.
// The base of a decision's rules: the reasons they write. Append adds a
// piece to ReasonsText; Say adds it and gives back the card it explains.
class RuleReasons {
 protected:
  explicit RuleReasons(Game& g) : g_(g) {}
  void Append(std::string_view text) { g_.ReasonsText += text; }
  int Say(std::string_view text, int card) {
    Append(text);
    return card;
  }
  Game& g_;
};

inline int FirstCardOf(Game& g, std::initializer_list<CardRule> rules) {
  for (const CardRule& rule : rules) {
    const std::string before = g.ReasonsText;
    const int card = rule();
    if (g.HandAborted) return 0;
    if (card != 0) return card;
    g.ReasonsText = before;
  }
  return 0;
}
