// The last steps of a view's first build: the length each hidden hand needs
// in each suit, random cards to give it that length, and every card still
// free scattered by coin toss until both hidden hands hold their cards.
#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/view_queries.h"
#include "planner/inference.h"

namespace {
// The two hidden hands of a view, with their counters and slot tables: the
// defenders for the declarer's view (right-hand opponent first), the
// declarer and the viewer's partner for a defender's.
struct HiddenHand {
  int seat;
  int* cards;
  Arr<int, 1, 4>* slots;
};

struct HiddenHands {
  HiddenHand first, second;
};

HiddenHands HandsOf(Game& g, int viewer) {
  if (viewer == g.Play.Declarer)
    return {{g.DeclarerRight, &g.RightThoughtCards, &g.SlotsForRight},
            {g.DeclarerLeft, &g.LeftThoughtCards, &g.SlotsForLeft}};
  return {{g.Play.Declarer, &g.DeclarerThoughtCards, &g.SlotsForDeclarer},
          {PartnerOf(viewer), &g.PartnerThoughtCards, &g.SlotsForPartner}};
}

void DeclarerLengthRules(Game& g, int suit, int left, int right, int unplaced) {
  int& slotLeft = g.SlotsForLeft[suit];
  int& slotRight = g.SlotsForRight[suit];
  const int u = unplaced;
  if (left > 0 && right > 0) {
    if (left >= right)
      slotRight = left - right;
    else
      slotLeft = right - left;
    const int rise = u > 7 ? 2 : u > 5 ? 1 : 0;
    slotLeft += rise;
    slotRight += rise;
  } else if (left > 0) {
    if (left >= 5 && u >= 3)
      slotRight = 3;
    else if (left > 2 && u > 1)
      slotRight = 2;
    else if (u > 2)
      slotRight = 1;
  } else if (right > 0) {
    if (right >= 5 && u >= 3)
      slotLeft = 3;
    else if ((right > 2 && u > 1) || (right == 2 && u > 3))
      slotLeft = 2;
    else if (u > 2)
      slotLeft = 1;
  } else {
    const int both = u >= 8 ? 3 : u >= 6 ? 2 : u >= 4 ? 1 : -1;
    if (both >= 0) slotLeft = slotRight = both;
  }
}

void DefenderLengthRules(Game& g, int suit, int partner, int declarer, int unplaced) {
  int& slotPartner = g.SlotsForPartner[suit];
  int& slotDeclarer = g.SlotsForDeclarer[suit];
  const int u = unplaced;
  if (partner > 0 && declarer > 0) {
    const int rise = u >= 8 ? 2 : u >= 6 ? 1 : 0;
    slotPartner += rise;
    slotDeclarer += rise;
  } else if (partner > 0) {
    if (partner > 4 && u > 2)
      slotDeclarer = 2;
    else if (u >= 3)
      slotDeclarer = 1;
  } else if (declarer > 0) {
    if (declarer > 4 && u > 2)
      slotPartner = 2;
    else if (u >= 3)
      slotPartner = 1;
  } else {
    const int both = u >= 8 ? 3 : u >= 6 ? 2 : u >= 4 ? 1 : -1;
    if (both >= 0) slotPartner = slotDeclarer = both;
  }
}

// The hand that takes the next card: heads the first hand when it has room
// and wants one, else the second, else the first; 0 when neither can.
int Receiver(const HiddenHands& h, bool heads, int suit) {
  const auto wants = [suit](const HiddenHand& hand) {
    return *hand.cards < 13 && (suit == 0 || (*hand.slots)[suit] > 0);
  };
  if (heads && wants(h.first)) return 1;
  if (wants(h.second)) return 2;
  if (wants(h.first)) return 1;
  return 0;
}

int FreeCardsOf(const Game& g, int viewer, int suit) {
  int n = 0;
  for (int rank = 1; rank <= 13; ++rank)
    if (FreeCard(g, viewer, CardOf(suit, rank))) ++n;
  return n;
}
}  // namespace

void SetNeededLengths(Game& g, int viewer) {
  const bool declarerView = viewer == g.Play.Declarer;
  const HiddenHands h = HandsOf(g, viewer);
  g.LeftThoughtCards = g.RightThoughtCards = g.DeclarerThoughtCards = g.PartnerThoughtCards = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    for (const HiddenHand* hand : {&h.first, &h.second}) {
      const int length = ThoughtSuitLength(g, viewer, hand->seat, suit);
      *hand->cards += length;
      const int top = HighestThoughtOf(g, viewer, hand->seat, suit);
      if (top <= 10) continue;
      int& slot = (*hand->slots)[suit];
      if (!declarerView) {
        slot = 13 - top;
        continue;
      }
      slot = std::max(0, 13 - top - length);
      if (slot != 0)
        g.PlacementNotes[suit].CoverCardNote +=
            hand->seat == g.DeclarerRight
                ? "The player on our right has a high card, we need to assume at this point that "
                  "he can cover it, so we will give him a little one.  "
                : "The player on our left has a high card, we need to assume at this point that "
                  "he can cover it, so we will give him a little one.  ";
    }
  }
  for (int suit = 1; suit <= 4; ++suit) {
    const int a = ThoughtSuitLength(g, viewer, h.first.seat, suit);
    const int b = ThoughtSuitLength(g, viewer, h.second.seat, suit);
    const int unplaced = g.UnplacedSuitCount[suit][viewer];
    if (declarerView)
      DeclarerLengthRules(g, suit, b, a, unplaced);
    else
      DefenderLengthRules(g, suit, b, a, unplaced);
  }
  for (int seat = 1; seat <= 4; ++seat) {
    if (!BidLowNotrump(g, seat)) continue;
    for (const HiddenHand* hand : {&h.first, &h.second})
      if (hand->seat == seat)
        for (int suit = 1; suit <= 4; ++suit)
          if ((*hand->slots)[suit] < 2) (*hand->slots)[suit] = 2;
  }
}

void FillNeededLength(Game& g, int viewer) {
  const HiddenHands h = HandsOf(g, viewer);
  for (int suit = 1; suit <= 4; ++suit) {
    // Every turn takes one from a slot, so the loop ends.
    for (;;) {
      const int unplaced = g.UnplacedSuitCount[suit][viewer];
      if (((*h.first.slots)[suit] <= 0 && (*h.second.slots)[suit] <= 0) || unplaced <= 0) break;
      // The draw below ends only when a free card exists: the count must be
      // the real one.
      if (FreeCardsOf(g, viewer, suit) != unplaced) {
        AbortHand(g, "FillNeededLength unplaced count " + Num(unplaced) + " in " + SuitWord(suit));
        return;
      }
      int rank;
      do rank = static_cast<int>(std::nearbyint(13 * DrawUnit(g) + 1)) % 13 + 1;
      while (!FreeCard(g, viewer, CardOf(suit, rank)));
      const int which = Receiver(h, CoinHeads(g), suit);
      if (which == 0) break;
      const HiddenHand& to = which == 1 ? h.first : h.second;
      --(*to.slots)[suit];
      ++*to.cards;
      PlaceCard(g, viewer, to.seat, suit, rank, "Needed length.");
    }
  }
}

void FillOut(Game& g, int viewer) {
  const HiddenHands h = HandsOf(g, viewer);
  for (int rank = 13; rank >= 1; --rank)
    for (int suit = 1; suit <= 4; ++suit) {
      if (!FreeCard(g, viewer, CardOf(suit, rank))) continue;
      const int which = Receiver(h, CoinHeads(g), 0);
      if (which == 0) continue;  // left unplaced: the build's check stops the hand
      const HiddenHand& to = which == 1 ? h.first : h.second;
      ++*to.cards;
      PlaceCard(g, viewer, to.seat, suit, rank, "Filling out.");
    }
}
