// The first placement step of every view: the unseen honours.
//
// The declarer plans for his finesses to lose: an unseen honour goes to the
// opponent who plays after our next lower honour, with small cards beside it
// so that it can cover. A defender gives the declarer the unseen ace, king
// and queen of every suit his partner has not bid.
#include "planner/inference.h"

namespace {
constexpr int kAce = 13, kKing = 12, kQueen = 11, kJack = 10;

const char* const kCoverHim = "We also want to put a little one here to cover him.";
const char* const kCoverHer = "We also want to put a little one here to cover her.";
const char* const kCoverHerTwice = "We also want to put 2 little ones here to cover her.";

struct SuitHonours {
  Game& g;
  int viewer, suit, lead;

  int card(int rank) const { return CardOf(suit, rank); }
  bool fixed(int rank) const { return !FreeCard(g, viewer, card(rank)); }
  bool isLead(int rank) const { return card(rank) == lead; }
  // The seat that plays after the holder of our honour of that rank.
  int leftOfOurs(int rank) const { return NextSeat(g.Table.CardOwner[card(rank)]); }
  void place(int rank, int seat, const char* reason) {
    PlaceCard(g, viewer, seat, suit, rank, reason);
  }
  SuitPlacementNotes& notes() { return g.PlacementNotes[suit]; }
  // The honour to the seat with small cards to cover, and the notes that say so.
  void placeToCover(int rank, int seat, const char* reason, const char* plan, const char* guard,
                    int covers) {
    place(rank, seat, reason);
    notes().HonourPlan += plan;
    notes().GuardAndMinimumNote += guard;
    GiveCoverCards(g, viewer, seat, suit, covers);
  }
};

void DeclarerSuit(SuitHonours h) {
  SuitPlacementNotes& n = h.notes();
  n.HonourPlan.clear();
  n.GuardAndMinimumNote.clear();
  if (h.fixed(kAce)) {
    const char* queenSentence;
    if (h.fixed(kKing)) {
      queenSentence = "We are going to put the Queen after our Jack.  ";
    } else {
      if (!h.isLead(kKing))
        h.placeToCover(kKing, h.leftOfOurs(kAce), "Put after the Ace.  ",
                       "We are going to put the King after our Ace.  ", kCoverHim, 1);
      queenSentence = "Put the Queen after our Jack.  ";
    }
    if (!h.fixed(kQueen) && h.fixed(kJack) && !h.isLead(kQueen))
      h.placeToCover(kQueen, h.leftOfOurs(kJack), "Put after the Jack.  ", queenSentence,
                     kCoverHerTwice, 2);
  } else if (h.fixed(kKing)) {
    if (!h.isLead(kAce)) {
      h.place(kAce, h.leftOfOurs(kKing), "Put after the King.  ");
      n.HonourPlan += "We are going to put the Ace after our King.  ";
    }
    const int withAce = ThinksOf(h.g, h.viewer, h.card(kAce));
    if (withAce <= 0) return;
    if (h.fixed(kQueen)) {
      if (!h.fixed(kJack) && !h.isLead(kJack))
        h.placeToCover(kJack, withAce, "Put with Ace.  ", "Put the Jack with the Ace.  ", kCoverHim, 1);
    } else if (h.fixed(kJack)) {
      if (!h.isLead(kQueen))
        h.placeToCover(kQueen, withAce, "Put with Ace.  ", "Put the Queen with the Ace.  ", kCoverHer, 1);
    } else if (h.g.SuitProfiles[h.suit][PartnerOf(withAce)].NaturalBids > 0) {
      if (!h.isLead(kQueen)) h.place(kQueen, PartnerOf(withAce), "Put with Jack.  ");
      if (!h.isLead(kJack)) h.place(kJack, PartnerOf(withAce), "Put with Queen.  ");
    } else if (!h.isLead(kQueen)) {
      h.placeToCover(kQueen, withAce, "Put with Ace.  ", "And put the Queen with the Ace.  ", kCoverHer, 1);
    }
  } else if (h.fixed(kQueen)) {
    if (!h.isLead(kKing))
      h.placeToCover(kKing, h.leftOfOurs(kQueen), "King after our Queen.  ",
                     "We are going to put the King after our Queen.  ", kCoverHim, 1);
    if (!h.isLead(kAce) && h.fixed(kJack)) {
      h.place(kAce, h.leftOfOurs(kJack), "Ace after Jack\r\nK already after Q.  ");
      n.HonourPlan += "And the Ace after our Jack. ";
    }
  } else if (h.fixed(kJack)) {
    if (!h.isLead(kQueen))
      h.placeToCover(kQueen, h.leftOfOurs(kJack), "Queen after our Jack.  ",
                     "We are going to put the Queen after our Jack.  ", kCoverHerTwice, 2);
  }
}

void DefenderSuit(SuitHonours h) {
  if (h.g.SuitProfiles[h.suit][PartnerOf(h.viewer)].TimesBid != 0) return;
  for (int rank : {kAce, kKing, kQueen})
    if (!h.fixed(rank) && !h.isLead(rank))
      h.place(rank, h.g.Play.Declarer, "High cards to Declarer.  ");
}
}  // namespace

void PlaceHonours(Game& g, int viewer) {
  // The lead is free for the length of the step, so that an honour led counts
  // as one the view does not hold; every rule leaves the lead card itself
  // with its player.
  const int lead = OpeningLeadCard(g);
  if (lead != 0) g.ThinkFixed[RankOf(lead)][SuitOf(lead)][viewer] = false;
  for (int suit = 1; suit <= 4; ++suit) {
    const SuitHonours h{g, viewer, suit, lead};
    if (viewer == g.Play.Declarer)
      DeclarerSuit(h);
    else
      DefenderSuit(h);
  }
  if (lead == 0) return;
  if (ThinksOf(g, viewer, lead) != 0 || viewer == g.DeclarerLeft)
    g.ThinkFixed[RankOf(lead)][SuitOf(lead)][viewer] = true;
  else
    AssignCard(g, viewer, g.DeclarerLeft, SuitOf(lead), RankOf(lead));
}

void GiveCoverCards(Game& g, int viewer, int seat, int suit, int count) {
  if (CardsPlacedWith(g, viewer, seat) >= 13) return;
  const int lead = OpeningLeadCard(g);
  int given = 0;
  for (int rank = 1; rank <= 13 && given < count; ++rank) {
    const int card = CardOf(suit, rank);
    if (card == lead && seat != g.DeclarerLeft) continue;
    if (FreeCard(g, viewer, card) && PlaceCard(g, viewer, seat, suit, rank, "Cover high card."))
      ++given;
    if (CardsPlacedWith(g, viewer, seat) >= 13) break;
  }
}
