// The words the classic declarer's lead steps share: the leader (the trick
// leader, also the seat to act) and its partner, their holdings and top
// ranks, the cards out, and the reasons they write.
#pragma once

#include <string>

#include "cardplay/rule_list.h"
#include "cardplay/trick_terms.h"
#include "cardplay/trump_lead.h"
#include "core/card_queries.h"
#include "core/game.h"
#include "core/queries.h"
#include "rules/types.h"

class LeadTerms : public RuleReasons {
 protected:
  explicit LeadTerms(Game& g)
      : RuleReasons(g),
        leader_(g.TrickLeader),
        partner_(PartnerOf(g.TrickLeader)),
        lho_(SeatFrom(g.TrickLeader, 1)),
        rho_(SeatFrom(g.TrickLeader, -1)),
        trump_(g.Play.Trump),
        noTrump_(!IsSuit(g.Play.Trump)) {}

  bool Side(int s) const { return s != trump_; }
  int Len(int seat, int s) const { return CountSuit(g_, seat, s); }
  bool Holds(int seat, int s) const { return Len(seat, s) > 0; }
  int Top(int seat, int s) const { return HighestRankHeld(g_, seat, s); }
  int Out(int s) const { return HighestCardOut(g_, s); }
  int Out2(int s) const { return SecondHighestCardOut(g_, s); }
  int Gap(int s, int a, int b) const { return CardsOutBetween(g_, s, a, b); }
  bool Void(int seat, int s) const { return ShownOut(g_, seat, s); }
  int Known(int seat, int s) const { return KnownCardsInSuit(g_, seat, s); }
  // The leader's cards: 0 when it holds none of the suit.
  int Highest(int s) const { return HighestCardInSuit(g_, s); }
  int SecondHighest(int s) const { return SecondHighestCardInSuit(g_, s); }
  int Lowest(int s) const { return LowestCardInSuit(g_, s); }
  int SecondLowest(int s) const { return SecondLowestCardInSuit(g_, s); }
  // The leader's trumps; 0 in no trump.
  int Trumps(int seat) const { return noTrump_ ? 0 : Len(seat, trump_); }
  int TrumpsOut() const { return noTrump_ ? 0 : CardsOut(g_, trump_); }
  static std::string Name(int s) { return StrainName(s, false); }
  // The trump rules' card, never their -1 (the switch to the cross-ruff).
  int TrumpCard() { return noTrump_ ? 0 : PositiveOnly(TrumpLead(g_)); }
  static int PositiveOnly(int card) { return card > 0 ? card : 0; }
  // Runs a step: its card, or 0 once the hand has been abandoned. A step
  // that finds no card keeps the sentences it wrote, ahead of the next
  // step's.
  template <class Step>
  int Try(Step step) {
    const int card = step();
    return g_.HandAborted ? 0 : card;
  }

  const int leader_, partner_, lho_, rho_, trump_;
  const bool noTrump_;
};
