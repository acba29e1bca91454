// Stands in for the card-play engine until it lands: legal, simple cards
// (lead a winner or from the long suit, draw trumps as declarer, follow suit
// winning as cheaply as possible, ruff low, else play low) committed through
// the card recorder as the real engine will.
#include "services/cardplay.h"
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

// The lowest card outside the trump suit (a trump when nothing else is left).
int LowestDiscard(const Game& g) {
  int best = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    if (suit == g.Play.Trump) continue;
    const int card = LowestCardInSuit(g, suit);
    if (card != 0 && (best == 0 || RankOf(card) < RankOf(best))) best = card;
  }
  return best != 0 ? best : LowestCardInSuit(g, g.Play.Trump);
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

int ChooseFollow(const Game& g) {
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
  if (!partnerWinning && trump >= 1 && trump <= 4 && CountSuit(g, seat, trump) > 0) {
    if (SuitOf(p.WinningCard) != trump) return LowestCardInSuit(g, trump);
    const int overruff = CheapestAbove(g, trump, RankOf(p.WinningCard));
    if (overruff != 0) return overruff;
  }
  return LowestDiscard(g);
}
}  // namespace

void MakeOpeningLead(Game& g) {
  g.Table.SeatToAct = g.TrickLeader;
  g.ReasonsText.clear();
  g.SuitLed = 0;
  int card = ChooseLead(g, true);
  PlayCard(g, g.TrickLeader, card);
  if (g.Play.PlayControl == 0) g.Play.LastDefenceLeadSuit = g.SuitLed;
}

void LeadToTrick(Game& g) {
  g.SuitLed = 0;
  g.ReasonsText.clear();
  const bool defender = !g.SeatProfiles[g.TrickLeader].DeclaringSide;
  int card = ChooseLead(g, false);
  PlayCard(g, g.TrickLeader, card);
  if (defender && !g.HandAborted) g.Play.LastDefenceLeadSuit = g.SuitLed;
}

void PlayNextCard(Game& g) {
  g.ReasonsText.clear();
  int seat = g.Table.SeatToAct;
  int card = ChooseFollow(g);
  PlayCard(g, seat, card);
}

void MakePlan(Game& g) { g.PlayPlan.Plan = 3; }
