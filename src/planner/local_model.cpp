// Building the declarer engine's model of the hands and playing cards in it.
#include "planner/local_model.h"

#include "core/errors.h"
#include "core/game.h"
#include "planner/planner.h"
#include "rules/types.h"

namespace {

// LocalHolder := seat for the card, its rank moved between the seats' rank sets.
void SetHolder(Game& g, int rank, int suit, int seat) {
  int& holder = g.LocalHolder[rank][suit];
  if (IsSeat(holder)) g.LocalRanks[holder][suit] &= ~RankBit(rank);
  holder = seat;
  if (IsSeat(seat)) g.LocalRanks[seat][suit] |= RankBit(rank);
}

// The slot of the seat's hand list that holds the card; 0 when none does.
int SlotOf(const Game& g, int seat, int card) {
  for (int slot = 1; slot <= 13; ++slot)
    if (g.HandList[slot][seat] == card) return slot;
  return 0;
}

// The first suit the seat holds in the model, suits other than the led suit
// in which partner has not shown out first.
int HeldSuitToGive(const Game& g, int seat) {
  const int partner = PartnerOf(seat);
  for (int suit = 1; suit <= 4; ++suit)
    if (suit != g.SuitLed && !g.SuitProfiles[suit][partner].KnownVoid &&
        SuitLength(g, seat, suit) > 0)
      return suit;
  for (int suit = 1; suit <= 4; ++suit)
    if (SuitLength(g, seat, suit) > 0) return suit;
  return 0;
}

}  // namespace

void ResetDeclarerEngine(Game& g) { static_cast<DeclarerState&>(g) = DeclarerState{}; }

void SetOurHand(Game& g, int seat) {
  g.OurHand = seat;
  g.OurPartner = PartnerOf(seat);
  g.OurLeft = SeatFrom(seat, +1);
  g.OurRight = SeatFrom(seat, -1);
}

void ResetLocalModel(Game& g) {
  SetOurHand(g, g.Play.Declarer);
  g.TrumpGone = false;
  FillAll(g.HandList, 0);
  FillAll(g.SimTrick, 0);
  for (int i = 1; i <= 4; ++i) {
    g.LocalCardCount[i] = 0;
    g.SuitCardsGone[i] = 0;
    g.SimPlayed[i] = 0;
    g.KeepControls[i] = false;
    g.TimesSuitLed[i] = 0;
  }
  g.CardLive.fill(false);
  g.LiveRanks.fill(0);
}

void CreateLocalThinks(Game& g) {
  // LocalHolder := the declarer's beliefs, card by card; the declarer's
  // column of Thinks is read straight, the declarer checked by the first read.
  const int declarer = g.Play.Declarer;
  static_cast<void>(g.Thinks[1][1][declarer]);
  const std::size_t d = static_cast<std::size_t>(declarer - 1);
  FillAll(g.LocalRanks, 0u);
  g.LocalCardCount.fill(0);
  g.SuitCardsGone.fill(0);
  g.LiveRanks.fill(0);
  // Suit, rank and card come from the loop and a seat is checked before it
  // indexes anything: the tables are written straight.
  for (std::size_t s = 0, c = 0; s < 4; ++s)
    for (std::size_t r = 0; r < 13; ++r, ++c) {
      const int seat = g.Thinks.v[r].v[s].v[d];
      int& holder = g.LocalHolder.v[r].v[s];
      const std::size_t at = static_cast<std::size_t>(seat - 1);
      // A seat beyond 1..4, or a fourteenth card, cannot enter a hand list:
      // the card stays out of the model (a placed one with no holder) and
      // the size check below names it.
      if (seat < 1 || seat > 4 || g.LocalCardCount.v[at] >= 13) {
        holder = seat > 0 ? 0 : seat;
        g.CardLive.v[c] = false;
        ++g.SuitCardsGone.v[s];
        continue;
      }
      holder = seat;
      g.LocalRanks.v[at].v[s] |= 1u << r;
      const int count = ++g.LocalCardCount.v[at];
      g.HandList.v[static_cast<std::size_t>(count - 1)].v[at] = static_cast<int>(c) + 1;
      g.CardLive.v[c] = true;
      g.LiveRanks.v[s] |= 1u << r;
    }
  const int tricks = g.Play.TricksPlayed;
  if (tricks < 2) return;
  for (int seat = 1; seat <= 4; ++seat) {
    const int expected = g.Play.CurrentTrick[seat] != 0 ? 12 - tricks : 13 - tricks;
    if (g.LocalCardCount[seat] != expected) {
      AbortHand(g, "createlocalthinks " + Num(g.LocalCardCount[seat]) + Num(12 - tricks));
      return;
    }
  }
}

void ClearHandLists(Game& g) { FillAll(g.HandList, 0); }

void SwapCards(Game& g, int seatA, int seatB, int cardA, int cardB) {
  SetHolder(g, RankOf(cardA), SuitOf(cardA), seatB);
  SetHolder(g, RankOf(cardB), SuitOf(cardB), seatA);
  if (const int slot = SlotOf(g, seatB, cardB)) g.HandList[slot][seatB] = cardA;
  if (const int slot = SlotOf(g, seatA, cardA)) g.HandList[slot][seatA] = cardB;
}

int ChooseSwapSuit(Game& g, int seat) {
  const int partner = PartnerOf(seat);
  const int trump = g.Play.Trump;
  int chosen = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    if (suit == trump || suit == g.SuitLed || g.SuitProfiles[suit][partner].KnownVoid ||
        NextPossibleHeld(g, seat, suit, 0) <= 0)
      continue;
    if (chosen == 0) {
      chosen = suit;
      continue;
    }
    const int length = SuitLength(g, seat, suit), chosenLength = SuitLength(g, seat, chosen);
    if (length > chosenLength) {
      chosen = suit;
    } else if (length == chosenLength) {
      // Give away the suit with the lower top cards; on equal tops, the one
      // in which partner's top card is lower.
      const int top = HighestHeld(g, seat, suit), chosenTop = HighestHeld(g, seat, chosen);
      if (top == chosenTop) {
        if (HighestHeld(g, partner, chosen) > HighestHeld(g, partner, suit)) chosen = suit;
      } else if (chosenTop > top) {
        chosen = suit;
      }
    }
  }
  if (chosen != 0) return chosen;
  if (const int held = HeldSuitToGive(g, seat)) return held;
  for (int suit = 1; suit <= 4; ++suit)
    if (NextPossibleHeld(g, seat, suit, 0) > 0) return suit;
  for (int suit = 1; suit <= 4; ++suit)
    if (HighOut(g, suit) != 0) return suit;
  AbortHand(g, "getfromwhosuittogetridof longestsuit");
  return 0;
}

void PlayThisCard(Game& g, int player, int card) {
  if (card == 0) {
    AbortHand(g, "playthiscard card = 0");
    return;
  }
  if (card < 1 || card > 52 || !IsSeat(player)) {
    AbortHand(g, "playthiscard no such card or player");
    return;
  }
  if (!g.CardLive[card]) {
    AbortHand(g, "playthiscard card played");
    return;
  }
  const int suit = SuitOf(card), rank = RankOf(card);
  int other = WhoHoldsCard(g, card);
  if (other == 0) other = g.LocalHolder[rank][suit];
  if (other != player) {
    // The model had the card in another hand: the player gives that hand a
    // card back, always one it holds, so that both hands keep their counts.
    if (!IsSeat(other)) {
      AbortHand(g, "playthiscard card held by no hand");
      return;
    }
    int give = SuitLength(g, player, suit) > 0 ? suit : ChooseSwapSuit(g, player);
    if (g.HandAborted) return;
    if (give == 0 || SuitLength(g, player, give) == 0) give = HeldSuitToGive(g, player);
    if (give == 0) {
      AbortHand(g, "playthiscard nothing to exchange");
      return;
    }
    SwapCards(g, player, other, CardOf(give, LowestHeld(g, player, give)), card);
  }
  if (const int slot = SlotOf(g, player, card)) g.HandList[slot][player] = 0;
  g.CardLive[card] = false;
  g.LiveRanks[suit] &= ~RankBit(rank);
  ++g.SuitCardsGone[suit];
  ++g.SimPlayed[player];
  SetHolder(g, rank, suit, -g.LocalHolder[rank][suit]);
#ifndef NDEBUG
  if (const std::string fault = LocalModelFault(g); !fault.empty())
    AbortHand(g, "playthiscard " + fault);
#endif
}

std::string LocalModelFault(const Game& g) {
  Arr<int, 1, 52> seen{};
  Arr<int, 1, 4> held{};
  for (int seat = 1; seat <= 4; ++seat)
    for (int slot = 1; slot <= 13; ++slot) {
      const int card = g.HandList[slot][seat];
      if (card == 0) continue;
      if (card < 1 || card > 52) return "card out of range in a hand";
      if (seen[card] != 0) return CardNumberLabel(card) + " in two hands";
      seen[card] = seat;
      ++held[seat];
    }
  for (int suit = 1; suit <= 4; ++suit) {
    int live = 0;
    for (int rank = 1; rank <= 13; ++rank) {
      const int card = CardOf(suit, rank);
      const int holder = g.LocalHolder[rank][suit];
      if (g.CardLive[card]) {
        ++live;
        if (holder != seen[card]) return CardNumberLabel(card) + " not in its holder's hand";
      } else if (seen[card] != 0) {
        return CardNumberLabel(card) + " played but still in a hand";
      }
    }
    if (g.SuitCardsGone[suit] != 13 - live) return SuitWord(suit) + " count of gone cards";
  }
  for (int seat = 1; seat <= 4; ++seat)
    if (held[seat] != g.LocalCardCount[seat] - g.SimPlayed[seat])
      return SeatName(seat) + " holds the wrong number of cards";
  for (int seat = 1; seat <= 4; ++seat)
    for (int suit = 1; suit <= 4; ++suit) {
      unsigned ranks = 0;
      for (int rank = 1; rank <= 13; ++rank)
        if (g.LocalHolder[rank][suit] == seat) ranks |= RankBit(rank);
      if (ranks != g.LocalRanks[seat][suit]) return SeatName(seat) + "'s " + SuitWord(suit) + " ranks";
    }
  for (int suit = 1; suit <= 4; ++suit) {
    unsigned live = 0;
    for (int rank = 1; rank <= 13; ++rank)
      if (g.CardLive[CardOf(suit, rank)]) live |= RankBit(rank);
    if (live != g.LiveRanks[suit]) return SuitWord(suit) + " live ranks";
  }
  return "";
}
