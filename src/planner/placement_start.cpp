// The start of the beliefs of a hand and the operations every placement step
// stands on: placing one card, and recounting what a view has given each of
// its two hidden hands.
#include "core/view_queries.h"
#include "planner/inference.h"
#include "planner/planner.h"

// Sets up what each seat believes about the 52 cards and changes it one card at a time. InitThinks
// must run first, as it fixes the declarer's neighbours, copies the known holders and counts the
// unplaced cards. Placements then pass through AssignCard, which guards the thirteen-card limit by
// counting the beliefs themselves; PlaceCard adds the reason. Neither touches the thought-card and
// point counters, which TallyThinks rebuilds from the beliefs.
int CardsPlacedWith(const Game& g, int viewer, int seat) {
  int n = 0;
  for (int suit = 1; suit <= 4; ++suit) n += ThoughtSuitLength(g, viewer, seat, suit);
  return n;
}

// Dividing by 2 to the power 32 keeps a 32-bit draw below 1, which callers scaling it to a suit
// number depend on.
double DrawUnit(Game& g) {
  ++g.RandomDraws;
  return static_cast<double>(g.Random()) / 4294967296.0;
}

bool CoinHeads(Game& g) { return 2 * DrawUnit(g) >= 1; }

void InitThinks(Game& g, int leader) {
  const int lead = g.Play.CurrentTrick[leader];
  // Done before the views are built, so that a card already led has a holder in all four and is
  // not counted as unplaced.
  if (lead != 0)
    for (int v = 1; v <= 4; ++v) g.KnownHolder[RankOf(lead)][SuitOf(lead)][v] = leader;
  const int declarer = g.Play.Declarer, dummy = g.Play.Dummy;
  g.DeclarerRight = SeatFrom(declarer, -1);
  g.DeclarerLeft = PartnerOf(g.DeclarerRight);

  for (int v = 1; v <= 4; ++v)
    for (int suit = 1; suit <= 4; ++suit) {
      g.UnplacedSuitCount[suit][v] = 0;
      for (int rank = 1; rank <= 13; ++rank) {
        g.ThinkFixed[rank][suit][v] = false;
        int& known = g.KnownHolder[rank][suit][v];
        // Dummy's own entry decides: a card dummy knows as its own becomes known to every view.
        if (g.KnownHolder[rank][suit][dummy] == dummy) known = dummy;
        g.Thinks[rank][suit][v] = known;
        if (known != 0) {
          SetThinkReason(g, CardOf(suit, rank), v,
                         known == dummy      ? "Dummy has it."
                         : known == declarer ? "Declarer has it."
                                             : "We have it.");
          g.ThinkFixed[rank][suit][v] = true;
        } else {
          SetThinkReason(g, CardOf(suit, rank), v, "");
          ++g.UnplacedSuitCount[suit][v];
        }
      }
    }
}

bool AssignCard(Game& g, int viewer, int seat, int suit, int rank) {
  // The opening lead can belong only to the player on the declarer's left, so the requested seat
  // is overridden before the room check.
  if (CardOf(suit, rank) == OpeningLeadCard(g)) seat = g.DeclarerLeft;
  // A refusal leaves holder, fixed mark and unplaced count unchanged.
  if (CardsPlacedWith(g, viewer, seat) > 12) return false;
  int& holder = g.Thinks[rank][suit][viewer];
  // Only a card without a holder leaves the unplaced count: the opening
  // lead, known from the start, never does.
  if (holder == 0) --g.UnplacedSuitCount[suit][viewer];
  holder = seat;
  g.ThinkFixed[rank][suit][viewer] = true;
  return true;
}

bool PlaceCard(Game& g, int viewer, int seat, int suit, int rank, std::string_view reason) {
  if (!AssignCard(g, viewer, seat, suit, rank)) return false;
  // Written after the card is accepted, so a refused placement keeps its old reason.
  SetThinkReason(g, CardOf(suit, rank), viewer, reason);
  return true;
}

void TallyThinks(Game& g, int viewer) {
  const bool declarerView = viewer == g.Play.Declarer;
  const int first = declarerView ? g.DeclarerLeft : g.Play.Declarer;
  const int second = declarerView ? g.DeclarerRight : PartnerOf(viewer);
  int& firstCards = declarerView ? g.LeftThoughtCards : g.DeclarerThoughtCards;
  int& firstPoints = declarerView ? g.LeftThoughtPoints : g.DeclarerThoughtPoints;
  int& secondCards = declarerView ? g.RightThoughtCards : g.PartnerThoughtCards;
  int& secondPoints = declarerView ? g.RightThoughtPoints : g.PartnerThoughtPoints;
  firstCards = firstPoints = secondCards = secondPoints = 0;
  // Five cards give 1 point, six give 3 and seven 5, the same scale the placement steps use card
  // by card.
  const auto lengthPoints = [](int n) { return n > 4 ? 1 + 2 * (n - 5) : 0; };
  for (int suit = 1; suit <= 4; ++suit) {
    int a = 0, b = 0;
    for (int rank = 1; rank <= 13; ++rank) {
      // Cards with the viewer, dummy or no holder fall to neither hand.
      const int holder = g.Thinks[rank][suit][viewer];
      if (holder == first) {
        ++a;
        firstPoints += HonourPoints(rank);
      } else if (holder == second) {
        ++b;
        secondPoints += HonourPoints(rank);
      }
    }
    firstCards += a;
    secondCards += b;
    firstPoints += lengthPoints(a);
    secondPoints += lengthPoints(b);
  }
}
