// The plan of one round of one suit as the suit lead plans build it: the
// facts of the holding, read once from the local model, and the writes into
// the current round's cells of the working round-plan tables, with the
// sentences that explain them.
//
// The current round is TimesSuitLed + 1. A cell that no rule sets keeps what
// it held: the committed plan restored before the lead, or what an earlier
// pass wrote for the same round.
#pragma once

#include <string>

#include "core/game.h"
#include "rules/texts.h"
#include "rules/types.h"

// The sentence for a suit both defenders are out of while they hold trumps.
inline constexpr const char* kNotUntilGone = "We dont want to lead this until the trump is gone. ";

struct SuitLeadPlan {
  SuitLeadPlan(Game& game, int suitToPlan);

  Game& g;
  const int suit;
  const int trump;
  const int declarer;
  const int dummy;
  const int row;  // the current round; 0 when the suit has no round left

  // ---- The facts of the holding (ranks 1..13, 0 none).
  int DeclarerLength = 0;
  int DummyLength = 0;
  int DeclarerTop = 0;
  int DummyTop = 0;
  int DeclarerTopTrump = 0;
  int LongerDefender = 0;
  int ShorterDefender = 0;  // half their total when it is 0 and neither has shown out
  int TheirTop = 0;
  int LongerHand = 0;       // the hand with more cards of the suit; 0 on equal lengths

  // The defenders' second-highest card; 0 when they hold fewer than two.
  int TheirSecond() const;
  // The highest live card of the suit is a defender's.
  bool TopIsTheirs() const;
  // A defender holds neither a card of the suit nor a trump.
  bool OutAndTrumpless() const;
  // One defender may be out, there is no trick to spare and the defender
  // after dummy may hold a trump above dummy's lowest.
  bool OverruffDanger() const;

  // ---- Writing the plan.
  void Lead(int code) const { Set(g.WhoShouldLead, code); }
  void NotLead(int code) const { Set(g.WhoShouldNotLead, code); }
  void Card(int code) const { Set(g.CardToLead, code); }
  void Take(int code) const { Set(g.WhoShouldTake, code); }
  int LeadWish() const { return Get(g.WhoShouldLead); }
  int NotLeadWish() const { return Get(g.WhoShouldNotLead); }
  int TakeWish() const { return Get(g.WhoShouldTake); }
  void HoldBack() const { g.HoldUntilTrumpsGone[suit] = true; }
  void Say(std::string_view sentence) const { g.SuitPlanReasons[suit] += sentence; }
  // The suit's name: "Clubs. " closing a sentence, "Clubs " inside one.
  std::string Closing() const { return StrainName(suit, true); }
  std::string Plain() const { return StrainName(suit); }

  // Both defenders are out of the suit: `leader` (either of our hands unless
  // named) leads it once the trumps are gone; until then hold it back,
  // saying `notGone`.
  void BothOut(const std::string& notGone, int leader = roundplan::EitherOfUs) const;
  // OverruffDanger holds: let the defenders lead it, and hold it back until
  // the trumps are gone.
  void AvoidTheOverruff() const;
  // A singleton opposite a longer holding: the ruff worry once one defender
  // is out.
  void TrumpSentence() const;

 private:
  void Set(SuitRoundTable& table, int code) const {
    if (row != 0) table[row][suit] = code;
  }
  int Get(const SuitRoundTable& table) const { return row != 0 ? table[row][suit] : 0; }
};

// The rule lists by holding, sections of PlanSuitLeads.
void PlanTwoEach(const SuitLeadPlan& p);        // two cards in each hand
void PlanBothHoldMore(const SuitLeadPlan& p);   // two or more each, not two each
void PlanDummyVoid(const SuitLeadPlan& p);      // declarer holds the suit, dummy none
void PlanDeclarerVoid(const SuitLeadPlan& p);   // dummy holds the suit, declarer none

// The trump suit of a suit contract, and any suit of a no-trump contract.
void PlanTrumpSuit(Game& g);
void AnalyseSuitControl(Game& g, int suit);
