// Placement for the points shown: a hidden hand whose calls showed more
// points than the view has given it gets the free honours that remain, and,
// in the declarer's view, length in its bid suits for the rest.
#include <vector>

#include "planner/inference.h"

namespace {
// Closes the gap between the points a hidden hand showed in the auction and those the view has
// given it. PlaceForMinPoints picks the view: a defender's hands out honours from a random suit
// onwards, while the declarer's serves the hand with the larger gap and then calls FillMinLength
// for what is still lacking. A Hand carries pointers to the counters in Game, so each gift changes
// the shortfall that the next decision reads. Those counters must therefore be current on entry.
constexpr int kAce = 13, kJack = 10;

// The pointers reach into Game, so even a const Hand sees and changes the live counters; it must
// not outlive that Game.
struct Hand {
  int seat;
  int* cards;
  int* points;
  int shownMin;
  int shortfall() const { return shownMin - *points; }
  bool needs() const { return shortfall() > 0; }
  bool hasRoom() const { return *cards < 13; }
};

Hand HandOf(Game& g, int viewer, int seat) {
  const bool declarerView = viewer == g.Play.Declarer;
  int* cards;
  int* points;
  if (declarerView) {
    // A seat other than the left one is taken as the right one, so the caller must pass one of the
    // view's two hidden hands.
    const bool left = seat == g.DeclarerLeft;
    cards = left ? &g.LeftThoughtCards : &g.RightThoughtCards;
    points = left ? &g.LeftThoughtPoints : &g.RightThoughtPoints;
  } else {
    const bool declarer = seat == g.Play.Declarer;
    cards = declarer ? &g.DeclarerThoughtCards : &g.PartnerThoughtCards;
    points = declarer ? &g.DeclarerThoughtPoints : &g.PartnerThoughtPoints;
  }
  return Hand{seat, cards, points, g.SeatProfiles[seat].ShownMinPoints};
}

// The result tells whether PlaceCard recorded the card; DeclarerView writes its note only then.
bool Give(Game& g, int viewer, const Hand& hand, int suit, int rank) {
  ++*hand.cards;
  *hand.points += HonourPoints(rank);
  return PlaceCard(g, viewer, hand.seat, suit, rank, "For min points.");
}

void DefenderView(Game& g, int viewer) {
  const Hand declarer = HandOf(g, viewer, g.Play.Declarer);
  const Hand partner = HandOf(g, viewer, PartnerOf(viewer));
  if (!declarer.needs() && !partner.needs()) return;
  for (int rank = kAce; rank >= kJack; --rank) {
    // One draw per rank picks the starting suit, so that no suit is favoured: 0.6 gives 2.4, cut
    // to 2, plus 1 is suit 3. Suits and seats both run from 1 to 4, which lets NextSeat step
    // through the suits.
    int suit = static_cast<int>(4 * DrawUnit(g)) + 1;
    for (int i = 0; i < 4; ++i, suit = NextSeat(suit)) {
      const bool free = FreeCard(g, viewer, CardOf(suit, rank));
      // The declarer comes first; partner gets honours once the declarer has his points or
      // thirteen cards.
      if (declarer.needs() && declarer.hasRoom()) {
        if (free) Give(g, viewer, declarer, suit, rank);
      } else if (partner.needs() && partner.hasRoom()) {
        if (free) Give(g, viewer, partner, suit, rank);
      }
    }
  }
}

void DeclarerView(Game& g) {
  const int viewer = g.Play.Declarer;
  const Hand left = HandOf(g, viewer, g.DeclarerLeft);
  const Hand right = HandOf(g, viewer, g.DeclarerRight);
  if (!left.needs() && !right.needs()) return;
  for (int rank = kAce; rank >= kJack; --rank)
    for (int suit = 1; suit <= 4; ++suit) {
      if (!FreeCard(g, viewer, CardOf(suit, rank))) continue;
      const bool rightWants = right.needs() && right.hasRoom();
      const bool leftWants = left.needs() && left.hasRoom();
      const Hand* receiver = nullptr;
      // With gaps of 3 on the right and 5 on the left, the left hand gets the honour. Equal gaps
      // give it to neither, and since nothing changes then, the later honours stay free as well.
      if (rightWants && leftWants) {
        if (right.shortfall() < left.shortfall())
          receiver = &left;
        else if (right.shortfall() > left.shortfall())
          receiver = &right;
      } else if (rightWants) {
        receiver = &right;
      } else if (leftWants) {
        receiver = &left;
      }
      if (receiver == nullptr) continue;
      if (Give(g, viewer, *receiver, suit, rank))
        g.PlacementNotes[suit].MinPointsNote +=
            "We will put the " + CardLabel(suit, rank) +
            (receiver == &left ? " in player lefts hand because he still need points.  "
                               : " in player rights hand because he still need points.  ");
    }

  // The order matters because the first hand served may take free cards the second could also use.
  // The larger gap goes first, and a coin is drawn only on a tie.
  if (left.needs() && right.needs()) {
    bool leftFirst;
    if (right.shortfall() < left.shortfall())
      leftFirst = true;
    else if (left.shortfall() < right.shortfall())
      leftFirst = false;
    else
      leftFirst = CoinHeads(g);
    FillMinLength(g, viewer, leftFirst ? left.seat : right.seat);
    FillMinLength(g, viewer, leftFirst ? right.seat : left.seat);
  } else if (left.needs()) {
    FillMinLength(g, viewer, left.seat);
  } else if (right.needs()) {
    FillMinLength(g, viewer, right.seat);
  }
}
}  // namespace

void PlaceForMinPoints(Game& g, int viewer) {
  if (viewer == g.Play.Declarer)
    DeclarerView(g);
  else
    DefenderView(g, viewer);
}

void FillMinLength(Game& g, int viewer, int seat) {
  const Hand hand = HandOf(g, viewer, seat);
  const char* const ending = seat == g.DeclarerLeft
                                 ? " in player lefts hand because he still need points and he bid this suit.  "
                                 : " in player rights hand because he still need points and he bid this suit.  ";
  for (int suit = 1; suit <= 4; ++suit) {
    // Length is added just in suits the hand bid naturally, since elsewhere the auction gives no
    // ground for it.
    if (g.SuitProfiles[suit][seat].NaturalBids <= 0) continue;
    std::vector<std::string> labels;
    int i = 0;
    for (int rank = kAce; rank >= 1; --rank) {
      const int card = CardOf(suit, rank);
      bool counts = ThinksOf(g, viewer, card) == seat;
      // Cards already believed to be in the hand are counted without being placed again; a free
      // one is added while the hand has fewer than thirteen.
      if (!counts && FreeCard(g, viewer, card) && *hand.cards != 13) {
        ++*hand.cards;
        if (PlaceCard(g, viewer, seat, suit, rank, "Fill out minimum length.")) {
          labels.push_back(CardLabel(suit, rank));
          counts = true;
        }
      }
      if (counts) {
        ++i;
        // A hand 3 points short is satisfied at the sixth card: the fifth adds 1, the sixth 2, and
        // the check below then ends the suit.
        if (i == 5) *hand.points += 1;
        if (i >= 6) *hand.points += 2;
      }
      if (!hand.needs()) break;
    }
    if (!labels.empty()) {
      std::string note = labels.size() == 1 ? "We will put this cards, " : "We will put these cards, ";
      // Labels before the last are followed by a comma, and the last is added after the loop;
      // back() needs the non-empty test above.
      for (std::size_t k = 0; k + 1 < labels.size(); ++k) note += labels[k] + ", ";
      if (labels.size() > 1) note += " and ";
      note += labels.back();
      g.PlacementNotes[suit].PointsFillNote += note + ending;
    }
    if (!hand.needs()) return;
  }
}
