// The card of the lead suit: the leading hand's highest, lowest or second
// highest, from the entries back to it, the round plan's wishes, the
// trumps and the ranks the model gives each hand.
#include "core/game.h"
#include "planner/lead_choice.h"
#include "planner/local_model.h"
#include "planner/round_plans.h"
#include "rules/texts.h"
#include "rules/types.h"

namespace {
using namespace roundplan;

// A pick names a place in the holding, not a rank; ChooseLeadCard turns it into one afterwards.
// SecondHigh needs two cards, and ChooseCard returns it after the single-card case has left.
enum class Pick { High, Low, SecondHigh };

struct Choice {
  Pick pick;
  std::string text;
};

// The first test that fits decides, so the order is the priority: a last card, a hand we cannot
// get back to, no trumps against us, the trump suit itself, and at the end a side suit while
// trumps are still out.
Choice ChooseCard(const Game& g, int s, int outsideEntries) {
  const int L = g.LeadHand, P = PartnerOf(L), trump = g.Play.Trump;
  const bool suitContract = IsSuit(trump);
  // Row 0 means the plan has no round for the suit. The three wishes then stay 0, and as seats run
  // from 1, neither T nor N can name the leading hand.
  const int row = CurrentRound(g, s);
  const int C = row != 0 ? g.CardToLead[row][s] : 0;
  const int T = row != 0 ? g.WhoShouldTake[row][s] : 0;
  const int N = row != 0 ? g.WhoShouldNotLead[row][s] : 0;
  const int length = SuitLength(g, L, s), partnerLength = SuitLength(g, P, s);
  const int high = HighestHeld(g, L, s), second = NthHighestHeld(g, L, s, 1);
  const int partnerHigh = HighestHeld(g, P, s), partnerLow = LowestHeld(g, P, s);
  const int theirTop = RankOf(HighOut(g, s));
  const int theirSecond = RankOf(NthHighOut(g, s, 1));
  const int theirThird = RankOf(NthHighOut(g, s, 2));
  const bool topIsTheirs = TopIsTheirs(g, s);
  const int longer = DefenderLength(g, s, -1), shorter = DefenderLength(g, s, 0);
  // Partner may win the trick when he is no longer in the suit than we are. With 4 cards opposite
  // 2 we lead low to his winner; with 2 opposite 4 this is false, so the short hand's high cards
  // can go first.
  const bool partnerTakes = partnerHigh > theirTop && partnerLength <= length;

  if (length == 1) return {Pick::High, "Lead our last card in " + StrainName(s, true)};
  if (suitContract && s != trump && outsideEntries == 0 && high > theirTop) {
    const char* const kNoWayBack = "Lead high, because we can not get back to this hand. ";
    // Without an entry in the suit itself on both sides, the winner is cashed now. Otherwise
    // length decides: 4 cards opposite 2 lead low, 4 opposite 1 lead high.
    if (g.DeclarerEntries.Suit[s].Entries < 1 || g.DummyEntries.Suit[s].Entries < 1)
      return {Pick::High, kNoWayBack};
    if (length > partnerLength && partnerLength != 1) return {Pick::Low, "Lead low. "};
    return {Pick::High, kNoWayBack};
  }
  // The trump length is asked in a suit contract alone, as the or stops early at no trump. Every
  // path of this block returns, so the code below it can count on a defender still holding a
  // trump.
  if (!suitContract || DefenderLength(g, trump, -1) == 0) {
    const std::string first = suitContract ? "The trump is gone. " : "There is no trump. ";
    if (C == LeadHigh || T == L) return {Pick::High, first + "Lead high. "};
    if (C == LeadSecondHigh && length > 1) return {Pick::SecondHigh, first + "Lead second high. "};
    if (partnerTakes) return {Pick::Low, first + "Our partner can take this trick, lead low. "};
    if (second > theirTop)
      return {Pick::High, first + "Our second highest can beat there highest, lead high. "};
    if (high > theirTop)
      return {Pick::High, first + "We can beat their highest and we are the short side, lead high. "};
    const std::string notHighest = first + "We do not have the highest. ";
    // Their top card beats ours here. If they hold the ace and ten (13 and 9) and we the king and
    // queen (12 and 11), 11 beats 9: the king drives out the ace and the queen is then high.
    if (second > theirSecond)
      return {Pick::High, notHighest + "But we do have the second and third highest, lead high. "};
    if (OffenseCardsAbove(g, s, theirSecond) <= 1) return {Pick::Low, notHighest + "Lead low. "};
    return {Pick::SecondHigh,
            notHighest + "But between us we do have the second and third highest, lead second high. "};
  }
  if (s == trump) {
    if (C == LeadSecondHigh && N != L && length > 1) return {Pick::SecondHigh, "Lead second high. "};
    // Two trumps are out and neither defender is known to be void, so they may lie one in each
    // hand and fall together on one high lead.
    if (high > partnerLow && high > theirTop && DefenceLength(g, s) == 2 &&
        !g.SuitProfiles[s][g.OurLeft].KnownVoid && !g.SuitProfiles[s][g.OurRight].KnownVoid)
      return {Pick::High, "Lead high because We might just trap both of their cards. "};
    if (C == LeadHigh || T == L) return {Pick::High, "Lead high. "};
    // With no defender's card ranking between our highest and partner's lowest, the two holdings
    // are worth the same, and a low lead keeps the high card.
    if (T != L && DefenceCardsBetween(g, s, high, partnerLow) == 0)
      return {Pick::Low, "Lead low our partner can take this. "};
    if (partnerTakes) return {Pick::Low, "Our partner can take this trick, lead low. "};
    // We need at least as many cards above their second highest as the longer defender has trumps:
    // against three trumps, three such cards. The hand that must keep its trump as an entry does
    // not spend high ones this way.
    if (g.PlayPlan.KeepTrumpEntryHand != L && OffenseCardsAbove(g, s, theirSecond) >= longer) {
      if (length < partnerLength && length > 1 && partnerHigh > theirTop)
        return {Pick::Low, "Lead low our partner can take this. "};
      return {Pick::High, std::string("Lead high because ") +
                              (topIsTheirs ? "Although they have the highest we can beat the rest "
                                             "of their highcards. "
                                           : "we can beat the rest of their highcards. ")};
    }
    // Example: they hold king, queen, 8 and 7, we hold ace, jack and ten. One of our cards beats
    // the queen and three beat the 8, so a high card of theirs has to be trapped or driven out
    // first.
    if (DefenceLength(g, s) >= 4 && OffenseCardsAbove(g, s, theirThird) > 2 &&
        OffenseCardsAbove(g, s, theirSecond) == 1) {
      if (partnerHigh > theirThird)
        return {Pick::Low, "Lead low, because we need to trap a high one with our highest. "};
      return {Pick::SecondHigh, "Lead second high, because we need to flush out a high one. "};
    }
    // Index 0 is the highest card, so k - 1 asks whether all k winners lie in the leading hand.
    // The test for k > 0 also keeps the index from going below 0.
    const int k = OffenseCardsAbove(g, s, theirTop);
    if (k > 0 && NthHighestHeld(g, L, s, k - 1) > theirTop)
      return {Pick::High, "Lead high because We think we can run them out. "};
    return {Pick::Low, "Lead low. "};
  }
  if (C == LeadHigh || T == L) return {Pick::High, "Lead high. "};
  if (C == LeadSecondHigh && length > 1) return {Pick::SecondHigh, "Lead second high. "};
  if (partnerTakes) return {Pick::Low, "Our partner can take this trick, lead low. "};
  if (second > theirTop) return {Pick::High, "Lead high. "};
  // A shorter holding above 0 places a card of the suit with both defenders, so the model expects
  // neither of them to ruff our winner.
  if (high > theirTop && shorter > 0)
    return {Pick::High, "Lead high because we think they both have some."};
  // A defender's card must lie between our second highest and partner's highest; without one the
  // two cards are equals and leading high gains nothing.
  if (partnerLength <= shorter && second > theirSecond && second > partnerHigh &&
      DefenceCardsBetween(g, s, second, partnerHigh) > 0)
    return {Pick::High,
            "Lead high because we think they both have some, we have the second and third "
            "highest, our partner has less than they do in thier short side and it is lower than "
            "ours ."};
  return {Pick::Low, "Lead low. "};
}
}  // namespace

// The old sentence is cleared before any check, so a refused call leaves no reason behind. A
// result of 0 means no card.
int ChooseLeadCard(Game& g, int suit, int outsideEntries) {
  const int L = g.LeadHand;
  g.LeadCardReasons.clear();
  if (!IsSuit(suit) || L < 1 || L > 4) return 0;
  // The hand must hold a card of the suit in its hand list.
  bool held = false;
  for (int slot = 13; slot >= 1 && !held; --slot) {
    const int card = g.HandList[slot][L];
    held = card != 0 && SuitOf(card) == suit;
  }
  if (!held) return 0;
  const Choice choice = ChooseCard(g, suit, outsideEntries);
  g.LeadCardReasons = choice.text;
  int rank = 0;
  switch (choice.pick) {
    case Pick::High: rank = HighestHeld(g, L, suit); break;
    case Pick::Low: rank = LowestHeld(g, L, suit); break;
    case Pick::SecondHigh: rank = NthHighestHeld(g, L, suit, 1); break;
  }
  return rank != 0 ? CardOf(suit, rank) : 0;
}
