// Placement from the auction: a minimum length of every suit for each hidden
// hand, and to a hand that bid a suit its free honours and the length its
// bids showed.
#include "core/view_queries.h"
#include "planner/inference.h"

namespace {
// Turns natural bids into believed cards: the view's free honours in a bid suit go to the hand
// that bid it, then low cards until it reaches a target length. PlaceFromBidding is the entry. In
// the declarer's view it takes the suits in order and stops at the first DeclarerSuit that returns
// false; in a defender's view it runs DefenderSuit on all four and then LengthenDeclarerSuits.
// PlaceCard lowers the unplaced count of the suit, but the thought-card counters and slots are
// kept here by hand, so the counters must match the beliefs when the step starts.
int NaturalBids(const Game& g, int suit, int seat) { return g.SuitProfiles[suit][seat].NaturalBids; }

// The declarer's view, one suit. False when the step ends here: the other
// defender's minimum needs every free card of the suit, or a defender is
// already believed to hold thirteen cards.
bool DeclarerSuit(Game& g, int suit, bool rightNotrump, bool leftNotrump) {
  const int viewer = g.Play.Declarer;
  const int left = g.DeclarerLeft, right = g.DeclarerRight;
  SuitPlacementNotes& notes = g.PlacementNotes[suit];
  // A slot is what a hand still lacks: a minimum of 2 when BidLowNotrump holds for it, otherwise
  // 1, less the cards the view already gives it. A hand believed to hold three starts at 1 - 3 =
  // -2, and the clamp at the end turns that into 0.
  if (rightNotrump) {
    g.SlotsForRight[suit] = 2 - ThoughtSuitLength(g, viewer, right, suit);
    notes.GuardAndMinimumNote +=
        "The player on the declarers right bid no trump he must have 2 of everything. ";
  }
  if (leftNotrump) {
    g.SlotsForLeft[suit] = 2 - ThoughtSuitLength(g, viewer, left, suit);
    notes.GuardAndMinimumNote +=
        "The player on the declarers left bid no trump he must have 2 of everything. ";
  } else {
    g.SlotsForLeft[suit] = 1 - ThoughtSuitLength(g, viewer, left, suit);
    if (!rightNotrump) g.SlotsForRight[suit] = 1 - ThoughtSuitLength(g, viewer, right, suit);
    notes.GuardAndMinimumNote += "Lets assume each hand has one in each suit. ";
  }

  // A natural bid is a count above 0: the auction's reading may take one off
  // a count (a cue bid, a raise), and a count below 1 shows no suit.
  const int leftBids = NaturalBids(g, suit, left), rightBids = NaturalBids(g, suit, right);
  int bidder = 0;
  if (leftBids > 0 && rightBids > 0) {
    // When both defenders bid the suit, one of them gets the cards: the one recorded as first to
    // name it for their side, or the left one when the record is neither.
    bidder = g.Auction.FirstToNameStrain[suit][SideOf(left)];
    if (bidder != left && bidder != right) bidder = left;
  } else if (leftBids > 0 || rightBids > 0) {
    bidder = leftBids < 1 ? right : left;
  }
  if (bidder != 0) {
    const bool rightBid = bidder == right;
    // c is a copy of the other defender's minimum and stays fixed, while cards, points and slot
    // are references, so the placements below update the shared counters directly.
    const int c = rightBid ? g.SlotsForLeft[suit] : g.SlotsForRight[suit];
    const std::string w = rightBid ? "right " : "left ";
    int& cards = rightBid ? g.RightThoughtCards : g.LeftThoughtCards;
    int& points = rightBid ? g.RightThoughtPoints : g.LeftThoughtPoints;
    int& slot = rightBid ? g.SlotsForRight[suit] : g.SlotsForLeft[suit];

    int h = 0, s = 0;
    for (int rank = 13; rank >= 10; --rank) {
      if (FreeCard(g, viewer, CardOf(suit, rank))) {
        if (cards >= 13) break;
        ++cards;
        points += HonourPoints(rank);
        --slot;
        if (PlaceCard(g, viewer, bidder, suit, rank, "Add high cards from bid."))
          notes.FreeHonourNote += "Since it did not matter where we put the " +
                                  CardLabel(suit, rank) + " and the player on our " + w +
                                  " bid this suit we will give it to him.  ";
      }
      if (ThinksOf(g, viewer, CardOf(suit, rank)) == bidder) {
        ++h;
        s += HonourPoints(rank);
      }
    }

    // The other defender's minimum has priority: with c = 2 and two cards unplaced nothing more
    // may go to the bidder. False also leaves the later suits untouched.
    if (c >= g.UnplacedSuitCount[suit][viewer] || g.LeftThoughtCards >= 13 ||
        g.RightThoughtCards >= 13)
      return false;

    const int bids = NaturalBids(g, suit, bidder);
    // The target length grows with the bids and shrinks with honour points: one bid asks for 4
    // cards when s is 4 and for 5 when s is 3, two bids ask for 5 when s is 3 and for 6 when s is
    // 2, and three or more ask for 7.
    const int t = bids == 1 ? (s > 3 ? 4 : 5) : bids == 2 ? (s > 2 ? 5 : 6) : 7;
    if (h < t) {
      for (int rank = 9; rank >= 1; --rank) {
        if (FreeCard(g, viewer, CardOf(suit, rank))) {
          // Tested again before each placement because PlaceCard lowers the unplaced count: with c
          // = 1 the last unplaced card stays free.
          if (c >= g.UnplacedSuitCount[suit][viewer] || cards >= 13) break;
          ++cards;
          --slot;
          PlaceCard(g, viewer, bidder, suit, rank, "Create length for bid.");
        }
        // Low cards the bidder was already believed to hold count towards the target too.
        if (ThinksOf(g, viewer, CardOf(suit, rank)) == bidder && ++h >= t) break;
      }
    }
    notes.BidLengthNote += "Because the player on our " + w + " bid " + SuitWord(suit) + "s" +
                           Num(bids) + " times ";
    if (h < t)
      notes.BidLengthNote += " we want to give him " + Num(t) + " in " + SuitWord(suit) +
                             " but only have " + Num(h) +
                             " to give him. We must assume he has more points than we have "
                             "given him.  ";
    else
      notes.BidLengthNote += " we think he must have at least" + Num(t) + " in " + SuitWord(suit) + ".";
  }
  if (g.SlotsForRight[suit] < 0) g.SlotsForRight[suit] = 0;
  if (g.SlotsForLeft[suit] < 0) g.SlotsForLeft[suit] = 0;
  return true;
}

// A defender's view, one suit: the declarer's bid suits, or failing them
// partner's, get their honours and length.
void DefenderSuit(Game& g, int viewer, int suit, bool declarerNotrump) {
  const int declarer = g.Play.Declarer, partner = PartnerOf(viewer);
  g.SlotsForDeclarer[suit] = declarerNotrump ? 2 : 1;
  int bidder, d;
  if (NaturalBids(g, suit, declarer) >= 1) {
    bidder = declarer;
    // d is the unplaced count below which placing stops. With 1 the bidder may take the last card;
    // with 2, for a partner facing a declarer who bid notrump, one card is left over.
    d = 1;
  } else if (NaturalBids(g, suit, partner) >= 1) {
    bidder = partner;
    d = g.SlotsForDeclarer[suit];
  } else {
    return;
  }
  // A bidder who was not the first of his side to name the suit gets nothing from it, as the bid
  // may only have supported his partner.
  if (g.Auction.FirstToNameStrain[suit][SideOf(bidder)] != bidder) return;
  int& n = bidder == declarer ? g.DeclarerThoughtCards : g.PartnerThoughtCards;
  // A reference, so that the loops see the count fall with each card PlaceCard records.
  const int& unplaced = g.UnplacedSuitCount[suit][viewer];
  const int bids = NaturalBids(g, suit, bidder);
  const auto free = [&](int rank) { return FreeCard(g, viewer, CardOf(suit, rank)); };
  const auto withBidder = [&](int rank) { return ThinksOf(g, viewer, CardOf(suit, rank)) == bidder; };

  if (bids >= 3) {
    int k = 0;
    for (int rank = 10; rank <= 13; ++rank)
      if (withBidder(rank)) ++k;
    // After three or more bids low cards bring the hand to eight, counting the honours it holds:
    // with k = 2 up to six are added. Free honours are left alone here.
    for (int rank = 9; rank >= 1 && k <= 7; --rank) {
      if (unplaced < d) break;
      if (!free(rank)) continue;
      PlaceCard(g, viewer, bidder, suit, rank, "Create length from bid.");
      ++k;
      if (++n > 12) break;
    }
    return;
  }

  int k = 0, s = 0;
  for (int rank = 13; rank >= 10; --rank) {
    if (unplaced < d) break;
    if (free(rank)) {
      if (n > 12) break;
      PlaceCard(g, viewer, bidder, suit, rank, "Hight card points from bid.");
      ++n;
    }
    if (withBidder(rank)) {
      ++k;
      s += HonourPoints(rank);
    }
  }
  if (n > 12) return;
  // One bid with s = 4 asks for 4 cards and with s = 3 for 5; two bids with s = 3 ask for 6 and
  // with s = 4 for 5.
  const int t = bids == 1 && s > 3 ? 4 : bids == 2 && s < 4 ? 6 : 5;
  for (int rank = 9; rank >= 1 && k < t; --rank) {
    if (unplaced < d || n > 12) break;
    if (!free(rank)) continue;
    PlaceCard(g, viewer, bidder, suit, rank, "Create length from bid.");
    ++k;
    ++n;
  }
}

// A defender's view: the declarer's bid suits are lengthened until their
// length points make up the points he has shown. The more often bid suit
// wants five cards, the other four.
void LengthenDeclarerSuits(Game& g, int viewer) {
  const int declarer = g.Play.Declarer;
  int e = 0, f = 0;
  for (int j = 1; j <= 4; ++j) {
    if (NaturalBids(g, j, declarer) <= 0) continue;
    // e ends as the suit wanting four cards and f as the one wanting five. If suit 1 was bid once
    // and suit 3 twice, e = 1 and f = 3; on equal counts the earlier suit becomes f.
    if (e == 0) {
      e = j;
      g.SlotsForDeclarer[e] = 4;
    } else if (NaturalBids(g, e, declarer) < NaturalBids(g, j, declarer)) {
      f = j;
      g.SlotsForDeclarer[j] = 5;
    } else {
      g.SlotsForDeclarer[e] = 5;
      g.SlotsForDeclarer[j] = 4;
      f = e;
      e = j;
    }
  }
  const int shown = g.SeatProfiles[declarer].ShownMinPoints;
  if (e == 0 || g.DeclarerThoughtPoints >= shown) return;
  int l = 0, m = 0;
  // Every pass places a card, adds points or settles a count; the cap only
  // guards against a loop that could not end.
  for (int pass = 0; pass < 64; ++pass) {
    if (g.DeclarerThoughtPoints >= shown) return;
    int chosen;
    if (f != 0) {
      // l is the length last counted in f and m the one in e. Both start at 0, so f goes first,
      // and e follows while it is the shorter.
      chosen = m < l ? e : f;
      if (g.UnplacedSuitCount[e][viewer] < 2 && g.UnplacedSuitCount[f][viewer] < 2) return;
    } else {
      chosen = e;
      if (g.UnplacedSuitCount[e][viewer] < 2) return;
    }
    const int pointsBefore = g.DeclarerThoughtPoints, lBefore = l, mBefore = m;
    bool placed = false;
    int i = 0;
    for (int rank = 13; rank >= 1; --rank) {
      bool counts = ThinksOf(g, viewer, CardOf(chosen, rank)) == declarer;
      if (!counts && FreeCard(g, viewer, CardOf(chosen, rank))) {
        if (g.DeclarerThoughtCards > 12) return;
        ++g.DeclarerThoughtCards;
        // The last unplaced card of the suit is held back.
        if (g.UnplacedSuitCount[chosen][viewer] < 2) break;
        placed = PlaceCard(g, viewer, declarer, chosen, rank, "Create length from bid.") || placed;
        counts = true;
      }
      if (counts) {
        ++i;
        // Length points: the fifth card adds 1 and each later one 2, so a six-card suit is worth
        // 3.
        if (i == 5) g.DeclarerThoughtPoints += 1;
        if (i >= 6) g.DeclarerThoughtPoints += 2;
      }
      (chosen == f ? l : m) = i;
      if (g.DeclarerThoughtPoints >= shown) break;
    }
    // A pass that changed neither cards, points nor counts would repeat itself, so the work ends.
    if (!placed && g.DeclarerThoughtPoints == pointsBefore && l == lBefore && m == mBefore) return;
  }
}
}  // namespace

bool BidLowNotrump(const Game& g, int seat) {
  // Without an opener the calls are not read at all; otherwise calls in the first seven rounds
  // count.
  if (g.Auction.Opener == 0) return false;
  for (int round = 1; round <= 7; ++round) {
    const int c = g.Auction.Calls[round][seat];
    if (c == 51 || c == 52 || c == 53) return true;
  }
  return false;
}

void PlaceFromBidding(Game& g, int viewer) {
  if (viewer == g.Play.Declarer) {
    const bool right = BidLowNotrump(g, g.DeclarerRight), left = BidLowNotrump(g, g.DeclarerLeft);
    for (int suit = 1; suit <= 4; ++suit)
      if (!DeclarerSuit(g, suit, right, left)) return;
    return;
  }
  // DefenderSuit raises card counts but not points, so the total that LengthenDeclarerSuits
  // compares with the shown minimum starts from 0 and grows by length points.
  g.DeclarerThoughtPoints = 0;
  const bool declarerNotrump = BidLowNotrump(g, g.Play.Declarer);
  for (int suit = 1; suit <= 4; ++suit) DefenderSuit(g, viewer, suit, declarerNotrump);
  // Must follow the suit loop, which sets the declarer's slots to 1 or 2; this raises those of his
  // bid suits to 4 or 5.
  LengthenDeclarerSuits(g, viewer);
}
