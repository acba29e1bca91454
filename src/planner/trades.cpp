// Card trades: after the first build every revision of a view is an exchange
// of one card each way between the two hands the viewer cannot see, so each
// hand keeps its believed number of cards.
#include "core/errors.h"
#include "core/view_queries.h"
#include "planner/inference.h"
#include "planner/planner.h"

// Keeps a viewer's picture of the two hidden hands consistent while single cards move between
// them. TradeCards swaps two named cards and aborts the hand, changing nothing, if either is not
// where the caller believes it to be. TradeLowFromHand finds the card to give by itself, and
// GiveBackCard picks a card for a caller, falling back on other suits when the wanted one has none
// to spare. Cards known to be with a seat are passed over in these searches, except as a last
// resort when the caller allows it.
void TradeCards(Game& g, int viewer, int seatA, int seatB, int cardA, int cardB) {
  if (ThinksOf(g, viewer, cardA) != seatA || ThinksOf(g, viewer, cardB) != seatB) {
    AbortHand(g, std::string("Trade failed") + kCrLf + Num(viewer) + " " + Num(seatA) + " " +
                     Num(seatB) + " " + Num(cardA) + " " + Num(cardB));
    return;
  }
  ThinksOf(g, viewer, cardA) = seatB;
  ThinksOf(g, viewer, cardB) = seatA;
  SetTradeReason(g, viewer, cardA, cardB);
  SetTradeReason(g, viewer, cardB, cardA);
}

// A traded card above rank 7 is named in full. Below that, two low cards of one suit are treated
// as interchangeable: a 5 traded for a 3 takes over the reason of the 3. Otherwise only the suit
// is named, after an x.
void SetTradeReason(Game& g, int viewer, int card, int otherCard) {
  if (RankOf(otherCard) > 7)
    SetThinkReason(g, card, viewer, "Traded for " + CardLabel(SuitOf(otherCard), RankOf(otherCard)) + ".");
  else if (SuitOf(otherCard) == SuitOf(card) && RankOf(card) < 8)
    SetThinkReason(g, card, viewer, g.ThinkReason[otherCard][viewer]);
  else
    SetThinkReason(g, card, viewer, "Traded for x" + SuitLetter(SuitOf(otherCard)) + ".");
}

// Scans upward, so the lowest card that may move goes to the receiver. The caller must make sure
// that the receiver is thought to hold `card`: this is not checked, and the card counts would
// drift otherwise. On false nothing has changed.
bool TradeLowFromHand(Game& g, int viewer, int giver, int receiver, int suit, int card) {
  const int seatToAct = g.Table.SeatToAct;
  const int justPlayed = seatToAct >= 1 && seatToAct <= 4 ? g.Play.CurrentTrick[seatToAct] : 0;
  for (int rank = 1; rank <= 13; ++rank) {
    const int found = CardOf(suit, rank);
    if (found == card || found == justPlayed || ThinksOf(g, viewer, found) != giver ||
        KnownWith(g, viewer, giver, found))
      continue;
    ThinksOf(g, viewer, found) = receiver;
    ThinksOf(g, viewer, card) = giver;
    SetTradeReason(g, viewer, found, card);
    return true;
  }
  return false;
}

// Picks a side suit by greatest length, then by lowest top card, then by partner's holding. With
// three cards each and tops of 9 and 6, the suit topped by the 6 is given up. A full tie keeps the
// lower suit number.
int GetFromWhoSuitToGetRidOf(Game& g, int viewer, int seat) {
  const int partner = PartnerOf(seat);
  const auto partnerVoid = [&](int suit) { return g.SuitProfiles[suit][partner].KnownVoid; };
  const auto holds = [&](int suit) { return ThoughtSuitLength(g, viewer, seat, suit) > 0; };
  int best = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    if (suit == g.Play.Trump || suit == g.SuitLed || partnerVoid(suit) || !holds(suit)) continue;
    if (best == 0) {
      best = suit;
      continue;
    }
    const int length = ThoughtSuitLength(g, viewer, seat, suit);
    const int bestLength = ThoughtSuitLength(g, viewer, seat, best);
    const int top = HighestThoughtOf(g, viewer, seat, suit);
    const int bestTop = HighestThoughtOf(g, viewer, seat, best);
    bool better;
    if (length != bestLength) {
      better = length > bestLength;
    } else if (top != bestTop) {
      better = bestTop > top;
    } else {
      // Equal lengths and tops: give from the suit partner is believed
      // shorter in, which keeps the two hands' shapes even.
      const int partnerLength = ThoughtSuitLength(g, viewer, partner, suit);
      const int partnerBest = ThoughtSuitLength(g, viewer, partner, best);
      if (partnerLength != partnerBest)
        better = partnerLength < partnerBest;
      else
        better = HighestThoughtOf(g, viewer, partner, best) > HighestThoughtOf(g, viewer, partner, suit);
    }
    if (better) best = suit;
  }
  if (best != 0) return best;
  // The fallbacks drop one condition at a time: first trumps are admitted, then the suit led, then
  // suits partner is known to be void in. They take the first suit that fits, without comparing
  // lengths.
  for (int suit = 1; suit <= 4; ++suit)
    if (suit != g.SuitLed && !partnerVoid(suit) && holds(suit)) return suit;
  for (int suit = 1; suit <= 4; ++suit)
    if (!partnerVoid(suit) && holds(suit)) return suit;
  for (int suit = 1; suit <= 4; ++suit)
    if (holds(suit)) return suit;
  AbortHand(g, "getfromwhosuittogetridof longestsuit");
  return 0;
}

int LowestTradable(const Game& g, int viewer, int seat, int suit) {
  if (!IsSuit(suit)) return 0;
  for (int rank = 1; rank <= 13; ++rank) {
    const int card = CardOf(suit, rank);
    if (ThinksOf(g, viewer, card) == seat && !KnownWith(g, viewer, seat, card)) return card;
  }
  return 0;
}

int GiveBackCard(Game& g, int viewer, int seat, int suit, bool orKnown) {
  if (const int card = LowestTradable(g, viewer, seat, suit)) return card;
  const int spare = GetFromWhoSuitToGetRidOf(g, viewer, seat);
  if (g.HandAborted || spare == 0) return 0;
  if (const int card = LowestTradable(g, viewer, seat, spare)) return card;
  for (int other = 1; other <= 4; ++other)
    if (const int card = LowestTradable(g, viewer, seat, other)) return card;
  // Here no believed card of the seat is free to move. The spare suit is known to be held, so it
  // does have a lowest card to offer. Callers must treat 0 as no card.
  return orKnown ? CardOf(spare, LowestThought(g, viewer, seat, spare)) : 0;
}
