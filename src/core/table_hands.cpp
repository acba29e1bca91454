/*
 * Lays out the four hands for display. ArrangeHandSlots rebuilds each seat's slots from the owner
 * table, taking the suit sequence from SuitOrder and the direction within a suit from
 * AcesOnTheRight. SuitOrder chooses the sequence by the digits of HandArrangement, moves trumps to
 * an end when asked, then blanks the voids. During play TakeCardFromHand closes the gap a card
 * leaves, so the slots stay packed from 1 without a new layout.
 */
#include "core/table_hands.h"

#include <algorithm>

#include "core/game.h"
#include "rules/types.h"

namespace {
using suit::Clubs, suit::Diamonds, suit::Hearts, suit::Spades;

// Cards of the suit the seat was dealt and still holds.
int HeldInSuit(const Game& g, int seat, int s) {
  int n = 0;
  // CardOwner still names the holder of a card already played, so CardPlayed has to take it off
  // the count while the play runs.
  for (int rank = 1; rank <= 13; ++rank) {
    const int card = CardOf(s, rank);
    if (g.Table.CardOwner[card] == seat && !(g.Play.PlayRunning && g.CardPlayed[card])) ++n;
  }
  return n;
}

bool PlayedInThisHand(const Game& g, int card) {
  // The trick in progress is searched too, hence the + 1; the cap keeps the index inside the table
  // once all 13 tricks are complete.
  const int last = std::min(g.Play.TricksPlayed + 1, 13);
  for (int trick = 1; trick <= last; ++trick)
    for (int seat = 1; seat <= 4; ++seat)
      if (g.Play.PlayedCards[trick][seat] == card) return true;
  return false;
}

void Assign(int order[4], int a, int b, int c, int d) {
  order[0] = a;
  order[1] = b;
  order[2] = c;
  order[3] = d;
}

// The colours alternate; the short suits decide the order.
void AlternatingOrder(int g, int shortBlack, int shortRed, int order[4]) {
  // A colour with no short suit comes in as 0, which leaves both of its flags false.
  const bool cShort = shortBlack == Clubs, sShort = shortBlack == Spades;
  const bool dShort = shortRed == Diamonds, hShort = shortRed == Hearts;
  switch (g) {
    case 2:
      // Short clubs and short diamonds, for example, give Clubs, Hearts, Spades, Diamonds, with
      // both short suits on the outside.
      if (hShort || cShort)
        Assign(order, Clubs, dShort ? Hearts : Diamonds, Spades, dShort ? Diamonds : Hearts);
      else
        Assign(order, Diamonds, Clubs, Hearts, Spades);
      break;
    case 3:
      if (hShort)
        Assign(order, Hearts, sShort ? Clubs : Spades, Diamonds, sShort ? Spades : Clubs);
      else if (sShort)
        Assign(order, Spades, Hearts, Clubs, Diamonds);
      else
        Assign(order, Clubs, Hearts, Diamonds, Spades);
      break;
    case 4:
      if (dShort)
        Assign(order, Diamonds, cShort ? Spades : Clubs, Hearts, cShort ? Clubs : Spades);
      else if (cShort)
        Assign(order, Clubs, Diamonds, Spades, Hearts);
      else
        Assign(order, Spades, Diamonds, Clubs, Hearts);
      break;
    default:  // 1, and any hundreds digit the dialog cannot produce
      if (sShort || dShort)
        Assign(order, Spades, hShort ? Diamonds : Hearts, Clubs, hShort ? Hearts : Diamonds);
      else
        Assign(order, Hearts, Spades, Diamonds, Clubs);
      break;
  }
}

void FixedOrder(int g, int f, int order[4]) {
  static const int table[4][2][4] = {
      {{Spades, Hearts, Clubs, Diamonds}, {Hearts, Spades, Diamonds, Clubs}},
      {{Clubs, Diamonds, Spades, Hearts}, {Diamonds, Clubs, Hearts, Spades}},
      {{Clubs, Hearts, Spades, Diamonds}, {Diamonds, Spades, Hearts, Clubs}},
      {{Spades, Diamonds, Clubs, Hearts}, {Hearts, Clubs, Diamonds, Spades}},
  };
  // Needs g in 1..4 and f of 6 or 7, which SuitOrder ensures. For g = 2 and f = 7 the row is
  // Diamonds, Clubs, Hearts, Spades.
  const int* row = table[g - 1][f - 6];
  Assign(order, row[0], row[1], row[2], row[3]);
}

// Assign takes the four suits by value, so the array can be read and rewritten in one call.
void RotateLeft(int o[4]) { Assign(o, o[1], o[2], o[3], o[0]); }
void RotateRight(int o[4]) { Assign(o, o[3], o[0], o[1], o[2]); }

// Appends the card to the seat's hand table (skips a card already played
// while the play runs).
void AddCardToHand(Game& g, int seat, int card) {
  if (g.Play.PlayRunning && PlayedInThisHand(g, card)) return;
  if (g.Table.CardsInHand[seat] >= 13) return;
  const int slot = ++g.Table.CardsInHand[seat];
  g.Table.HandSlots[slot][seat] = card;
}
}  // namespace

void SuitOrder(const Game& g, int seat, int order[4]) {
  int len[5] = {0, 0, 0, 0, 0};
  bool lacksSuit = false;
  for (int s = 1; s <= 4; ++s) {
    len[s] = HeldInSuit(g, seat, s);
    if (len[s] == 0) lacksSuit = true;
  }
  // The comparison within a colour is strict, so equal lengths give no short suit. Two clubs
  // against four spades make clubs short; three against four do not. A void counts as short.
  int shortBlack = 0, shortRed = 0;
  if (len[Clubs] < len[Spades] && len[Clubs] <= 2) shortBlack = Clubs;
  if (len[Spades] < len[Clubs] && len[Spades] <= 2) shortBlack = Spades;
  if (len[Diamonds] < len[Hearts] && len[Diamonds] <= 2) shortRed = Diamonds;
  if (len[Hearts] < len[Diamonds] && len[Hearts] <= 2) shortRed = Hearts;

  // An arrangement of 2369, for example, splits into thousands 2, hundreds 3 and tens 6; the units
  // digit 9 is read by AcesOnTheRight.
  const int code = g.HandArrangement;
  const int thousands = code / 1000 % 10, hundreds = code / 100 % 10, tens = code / 10 % 10;
  // A group of the arrangement dialog left without a tick gives a digit the
  // rules do not cover: the hundreds digit then counts as 1 and the tens as 5,
  // so every hand still shows all its cards.
  const int gDigit = hundreds >= 1 && hundreds <= 4 ? hundreds : 1;
  // A fixed order is used only while the seat holds all four suits. Once one runs out, the
  // alternating order takes over.
  if (!lacksSuit && (tens == 6 || tens == 7))
    FixedOrder(gDigit, tens, order);
  else
    AlternatingOrder(gDigit, shortBlack, shortRed, order);

  const int trump = g.Play.Trump;
  if (trump >= 1 && trump <= 4 && len[trump] > 0) {
    // Thousands digit 1 brings trumps to the front and 2 to the back. Each move, a turn by one
    // place or a swap two places apart, keeps the colours alternating: with diamonds as trumps,
    // Clubs, Diamonds, Spades, Hearts becomes Diamonds, Spades, Hearts, Clubs.
    const int pos = static_cast<int>(std::find(order, order + 4, trump) - order) + 1;
    if (thousands == 1) {
      if (pos == 2) RotateLeft(order);
      else if (pos == 3) std::swap(order[0], order[2]);
      else if (pos == 4) RotateRight(order);
    } else if (thousands == 2) {
      if (pos == 1) RotateLeft(order);
      else if (pos == 2) std::swap(order[1], order[3]);
      else if (pos == 3) RotateRight(order);
    }
  }
  // Voids are blanked last, because the trump step needs all four suits in their places.
  for (int i = 0; i < 4; ++i)
    if (len[order[i]] == 0) order[i] = 0;
}

void ArrangeHandSlots(Game& g) {
  const bool acesRight = AcesOnTheRight(g);
  for (int seat = 1; seat <= 4; ++seat) {
    // The count must start from 0, since AddCardToHand appends at the slot after it.
    g.Table.CardsInHand[seat] = 0;
    for (int slot = 1; slot <= 13; ++slot) g.Table.HandSlots[slot][seat] = 0;
    int order[4];
    SuitOrder(g, seat, order);
    // The slots are filled from the last suit of the order to the first, so slot 1 belongs to the
    // last suit held.
    for (int pos = 3; pos >= 0; --pos) {
      const int s = order[pos];
      if (s == 0) continue;
      for (int i = 1; i <= 13; ++i) {
        // With aces on the right i = 1 gives rank 13, the ace, so each suit runs high to low by
        // slot; otherwise it starts from rank 1.
        const int card = CardOf(s, acesRight ? 14 - i : i);
        if (g.Table.CardOwner[card] == seat) AddCardToHand(g, seat, card);
      }
    }
  }
}

bool HandShownFaceUp(const Game& g, int seat) {
  const PlayRecord& p = g.Play;
  const int human = g.Table.HumanSeat;
  if (g.HandFaceUp[seat]) return true;
  if (seat == p.Dummy && p.DummyExposed) return true;
  if (seat == human) return true;
  // A user who is dummy also sees declarer's hand once dummy is down.
  return p.DummyExposed && human != 0 && human == p.Dummy && seat == PartnerOf(p.Dummy);
}

int HandSlotOf(const Game& g, int seat, int card) {
  // TricksPlayed must not yet count the trick in progress. During trick 4 it is 3 and slots 1 to
  // 10 are searched; raised too early, it would hide a card in slot 10.
  const int last = 13 - g.Play.TricksPlayed;
  for (int i = 1; i <= last; ++i)
    if (g.Table.HandSlots[i][seat] == card) return i;
  return 0;
}

void TakeCardFromHand(Game& g, int seat, int card) {
  TableRecord& t = g.Table;
  const int last = 13 - g.Play.TricksPlayed;
  const int slot = HandSlotOf(g, seat, card);
  if (slot == 0) return;
  // Moving the later cards down one slot keeps their order and leaves the last slot free to be
  // cleared.
  for (int i = slot; i <= last - 1; ++i) t.HandSlots[i][seat] = t.HandSlots[i + 1][seat];
  t.HandSlots[last][seat] = 0;
}

bool AcesOnTheRight(const Game& g) { return g.HandArrangement % 10 == 9; }
