// Stands in for the card play not yet built (the leads after the first
// trick, following suit and ruffing): legal, simple cards (lead a winner or
// from the long suit, draw trumps as declarer, follow suit winning as
// cheaply as possible, ruff low) committed through the card recorder as the
// real engine will. A seat that neither follows nor ruffs discards by the
// discard choice.
#include "services/cardplay.h"
#include "services/planner.h"
#include "cardplay/discard.h"
#include "core/errors.h"
#include "core/game.h"
#include "rules/types.h"
#include "core/play.h"
#include "core/queries.h"

namespace {
int Seat(const Game& g) { return g.Table.SeatToAct; }
bool Holds(const Game& g, int card) { return SeatHoldsCard(g, Seat(g), card); }

// The seat's highest card of the suit above `rank`, cheapest first; 0 none.
int CheapestAbove(const Game& g, int suit, int rank) {
  for (int r = rank + 1; r <= 13; ++r)
    if (Holds(g, CardOf(suit, r))) return CardOf(suit, r);
  return 0;
}

// A card no card still out can beat in its suit.
bool IsMaster(const Game& g, int card) {
  for (int r = RankOf(card) + 1; r <= 13; ++r) {
    const int higher = CardOf(SuitOf(card), r);
    if (!g.CardPlayed[higher] && !Holds(g, higher)) return false;
  }
  return true;
}

int LongestSuitHeld(const Game& g, bool avoidTrumps) {
  int best = 0;
  for (int suit = 4; suit >= 1; --suit) {
    if (avoidTrumps && suit == g.Play.Trump) continue;
    if (CountSuit(g, Seat(g), suit) > (best == 0 ? 0 : CountSuit(g, Seat(g), best))) best = suit;
  }
  return best;
}

int ChooseLead(const Game& g, bool opening) {
  const int seat = Seat(g);
  const int trump = g.Play.Trump;
  const bool declaring = g.SeatProfiles[seat].DeclaringSide;
  if (!opening && declaring && trump >= 1 && trump <= 4 && CountSuit(g, seat, trump) > 0) {
    int outside = 0;
    for (int rank = 1; rank <= 13; ++rank) {
      const int card = CardOf(trump, rank);
      if (!g.CardPlayed[card] && !Holds(g, card) &&
          g.Table.CardOwner[card] != PartnerOf(seat))
        ++outside;
    }
    if (outside > 0) return HighestCardInSuit(g, trump);
  }
  if (!opening)
    for (int suit = 1; suit <= 4; ++suit) {
      const int top = HighestCardInSuit(g, suit);
      if (top != 0 && suit != trump && IsMaster(g, top)) return top;
    }
  int suit = LongestSuitHeld(g, true);
  if (suit == 0) suit = LongestSuitHeld(g, false);
  const int top = HighestCardInSuit(g, suit);
  if (RankOf(top) == 13 && Holds(g, top - 1)) return top;  // ace from ace-king
  return LowestCardInSuit(g, suit);
}

int ChooseFollow(Game& g) {
  const int seat = Seat(g);
  const PlayRecord& p = g.Play;
  const int led = g.SuitLed;
  const int trump = p.Trump;
  const bool partnerWinning =
      p.CurrentTrick[PartnerOf(seat)] != 0 && p.CurrentTrick[PartnerOf(seat)] == p.WinningCard;
  if (CountSuit(g, seat, led) > 0) {
    if (partnerWinning || SuitOf(p.WinningCard) != led) return LowestCardInSuit(g, led);
    const int winner = CheapestAbove(g, led, RankOf(p.WinningCard));
    return winner != 0 ? winner : LowestCardInSuit(g, led);
  }
  // Why the seat discards, as the ruff-or-discard rule says it, before the
  // discard choice gives its own reasons.
  const bool hasTrumps = IsSuit(trump) && CountSuit(g, seat, trump) > 0;
  if (!IsSuit(trump)) {
    g.ReasonsText += "This is no trump and though we would like to trump we must sluff. ";
  } else if (!hasTrumps) {
    g.ReasonsText += "We have no trump and though we would like to trump we must sluff. ";
  } else if (partnerWinning) {
    g.ReasonsText += "Our partner is winning this trick, so we sluff. ";
  } else if (SuitOf(p.WinningCard) != trump) {
    return LowestCardInSuit(g, trump);
  } else if (const int overruff = CheapestAbove(g, trump, RankOf(p.WinningCard)); overruff != 0) {
    return overruff;
  } else {
    g.ReasonsText += "This trick has alredy been trumped, and we can not go over it, so sluff. ";
  }
  return ChooseDiscard(g, seat);
}

// A card the seat may play now: the chosen one when it follows suit (or the
// seat cannot), else its lowest card of the suit led; any card it holds
// when the choice gave none.
int LegalCard(const Game& g, int card) {
  const int seat = Seat(g), led = g.SuitLed;
  const bool mustFollow = led != 0 && CountSuit(g, seat, led) > 0;
  if (card != 0 && Holds(g, card) && (!mustFollow || SuitOf(card) == led)) return card;
  if (mustFollow) return LowestCardInSuit(g, led);
  for (int suit = 1; suit <= 4; ++suit)
    if (const int lowest = LowestCardInSuit(g, suit); lowest != 0) return lowest;
  return 0;
}
}  // namespace

int ClassicLeadCard(const Game& g) { return ChooseLead(g, false); }

int ClassicFollowCard(Game& g) {
  const int card = ChooseFollow(g);
  return g.HandAborted ? 0 : LegalCard(g, card);
}

// The declaring side's cards come from the declarer planning engine while
// New Offense is on; the planning pass runs before every lead of the
// declaring side then, and before every defender's lead.
void LeadToTrick(Game& g) {
  g.SuitLed = 0;
  g.ReasonsText.clear();
  const bool defender = !g.SeatProfiles[g.TrickLeader].DeclaringSide;
  int leader = g.TrickLeader;
  if (!defender && g.Options.NewOffense) {
    PlanThePlay(g);
    ComputerOffensePlay(g);
    if (g.HandAborted) return;
    PlayCard(g, leader, g.Offensivelead);
    return;
  }
  if (defender) {
    PlanThePlay(g);
    if (g.HandAborted) return;
  }
  int card = ChooseLead(g, false);
  PlayCard(g, leader, card);
  if (defender && !g.HandAborted) g.Play.LastDefenceLeadSuit = g.SuitLed;
}

void PlayNextCard(Game& g) {
  g.ReasonsText.clear();
  int seat = g.Table.SeatToAct;
  if (g.SeatProfiles[seat].DeclaringSide && g.Options.NewOffense) {
    ComputerOffensePlay(g);
    if (g.HandAborted) return;
    if (g.OffensivePlay == 0) {
      AbortHand(g, "PlayNextCard no card from the declarer engine");
      return;
    }
    PlayCard(g, seat, g.OffensivePlay);
    return;
  }
  int card = ChooseFollow(g);
  if (g.HandAborted) return;
  card = LegalCard(g, card);
  PlayCard(g, seat, card);
}

void MakePlan(Game& g) { g.PlayPlan.Plan = 3; }
