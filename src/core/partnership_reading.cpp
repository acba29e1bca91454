#include "core/partnership_reading.h"

#include "core/auction_queries.h"
#include "rules/bid_codes.h"
#include "core/game.h"
#include "core/queries.h"
#include "rules/types.h"

namespace {
constexpr int kAce = 13, kKing = 12, kQueen = 11, kJack = 10;

bool IsSuitBid(int code) { return code >= 11 && code <= 49; }
bool IsClubBid(int code) { return code >= 11 && code <= 17; }

// Ace-king or ace-queen-jack: partner's bid of the suit is then read as a
// longer one, since we hold its top cards.
bool HoldsTopOfSuit(const Game& g, int actor, int suit) {
  auto holds = [&](int rank) { return SeatHoldsCard(g, actor, CardOf(suit, rank)); };
  return holds(kAce) && (holds(kKing) || (holds(kQueen) && holds(kJack)));
}

// Artificial bids of the opening side: a club opening bid once, Stayman
// before the opener has answered it, the waiting 2D over 2C.
void DiscountOpeningSideConventions(Game& g, int actor) {
  AuctionRecord& a = g.Auction;
  const int opener = a.Opener, responder = a.Responder;
  const int opening = FirstBidOf(g, opener);
  auto natural = [&](int suit, int seat) -> int& { return g.SuitProfiles[suit][seat].NaturalBids; };
  auto timesBid = [&](int suit, int seat) { return g.SuitProfiles[suit][seat].TimesBid; };
  const int firstResponse = a.Calls[1][responder], secondResponse = a.Calls[2][responder];
  if (StrainOfCall(opening) == suit::Clubs && timesBid(suit::Clubs, opener) == 1) {
    natural(suit::Clubs, opener) = 0;
  } else if (StrainOfCall(opening) == 5 && LastBidOf(g, opener, actor) == opening) {
    const bool stayman =
        (IsClubBid(firstResponse) && !IsJumpBid(g, responder, 1)) ||
        (firstResponse < 11 && IsClubBid(secondResponse) && !IsJumpBid(g, responder, 2));
    if (stayman) natural(suit::Clubs, responder) = 0;
  }
  const bool waitingResponse = firstResponse == kTwoDiamonds ||
                               (firstResponse == call::Pass && secondResponse == kTwoDiamonds);
  if (opening == kTwoClubs && waitingResponse && timesBid(suit::Diamonds, responder) == 1)
    natural(suit::Diamonds, responder) = 0;
}

// The length partner has shown in one suit by its natural bids of it.
int ShownLengthOf(const Game& g, int seat, int partner, int suit, int bidRound, int actor) {
  const AuctionRecord& a = g.Auction;
  const int n = g.SuitProfiles[suit][partner].NaturalBids;
  if (n == 0) return a.PartnerNaturalBids[5] == 1 ? 2 : 0;
  if (n == 2) return HoldsTopOfSuit(g, actor, suit) ? 6 : 5;
  if (n != 1) return 7;
  const int partnerFirst = FirstBidOf(g, partner);
  int shown;
  if (HoldsTopOfSuit(g, actor, suit)) {
    shown = 5;
  } else if (bidRound < 3 ||
             (bidRound == 3 && partner == a.Responder && partnerFirst == call::Redouble) ||
             (bidRound == 3 && partner == a.Opener && StrainOfCall(partnerFirst) == 5)) {
    // Bid early: a four-card suit, or three when it raised our twice-bid suit.
    shown = g.SuitProfiles[suit][seat].NaturalBids >= 2 ? 3 : 4;
  } else {
    shown = 2;
  }
  if ((partner == a.Opener || partner == a.Overcaller) && partnerFirst >= 11 &&
      LastBidOf(g, partner, actor) == partnerFirst && LevelOfCall(partnerFirst) >= 3)
    shown = 7;  // a preempt
  if (partner == a.Overcaller && partnerFirst >= 11 && StrainOfCall(partnerFirst) == suit)
    shown = LevelOfCall(partnerFirst) + 4;
  if (partner == a.Advancer && a.Overcaller != 0) {
    const int overcall = FirstBidOf(g, a.Overcaller);
    if (overcall >= 11 && StrainOfCall(overcall) == suit) shown = 4 - LevelOfCall(overcall);
  }
  return shown;
}
}  // namespace

void ReadPartnershipSuits(Game& g, int seat, int actor) {
  AuctionRecord& a = g.Auction;
  const int partner = PartnerOf(seat);
  for (int s = 1; s <= 4; ++s)
    for (int suit = 1; suit <= 4; ++suit)
      g.SuitProfiles[suit][s].NaturalBids = g.SuitProfiles[suit][s].TimesBid;

  // A cue bid of the opening suit (1H - 2H) is not a natural bid.
  if (a.Overcaller != 0 && a.Opener != 0) {
    const int opening = FirstBidOf(g, a.Opener);
    const int overcall = FirstBidOf(g, a.Overcaller);
    if (overcall == opening + 1 && StrainOfCall(overcall) >= 1 && StrainOfCall(overcall) <= 4)
      g.SuitProfiles[StrainOfCall(overcall)][a.Overcaller].NaturalBids -= 1;
  }
  if (a.Responder != 0 && a.Opener != 0 && (seat == a.Opener || seat == a.Responder))
    DiscountOpeningSideConventions(g, actor);

  // A plain raise to game of our suit shows support, not a suit.
  if (a.Opener != 0) {
    for (int round = 1; round <= 7; ++round) {
      const int c = a.Calls[round][partner];
      if (!IsGameBid(c) || StrainOfCall(c) > 4) continue;
      if (!g.SeatProfiles[partner].HasJumped &&
          g.SuitProfiles[StrainOfCall(c)][seat].NaturalBids != 0)
        g.SuitProfiles[StrainOfCall(c)][partner].NaturalBids -= 1;
    }
  }

  for (int suit = 1; suit <= 4; ++suit) {
    a.OpponentsNaturalBids[suit] = g.SuitProfiles[suit][SeatFrom(seat, -1)].NaturalBids +
                                   g.SuitProfiles[suit][SeatFrom(seat, 1)].NaturalBids;
    a.OwnNaturalBids[suit] = g.SuitProfiles[suit][seat].NaturalBids;
    a.PartnerNaturalBids[suit] = g.SuitProfiles[suit][partner].NaturalBids;
  }
  a.PartnerNaturalBids[5] = 0;

  // Partner's natural 1NT or 2NT; an answer to a 2C opening never counts.
  if (a.Opener != 0) {
    for (int round = 1; round <= 7; ++round) {
      const int c = a.Calls[round][partner];
      if (c != kOneNoTrump && c != kTwoNoTrump) continue;
      if (a.Calls[round][a.Opener] == kTwoClubs) continue;
      if (round == 2 && seat == a.Opener && a.Calls[1][seat] == kTwoClubs) continue;
      a.PartnerNaturalBids[5] = 1;
      break;
    }
  }

  // The round in which partner last bid each suit, counted from partner's
  // first chance when partner passed in round 1.
  Arr<int, 1, 4> bidRound{};
  for (int round = 1; round <= 7; ++round) {
    const int c = a.Calls[round][partner];
    if (IsSuitBid(c))
      bidRound[StrainOfCall(c)] = a.Calls[1][partner] == call::Pass ? round - 1 : round;
  }
  for (int suit = 1; suit <= 4; ++suit)
    g.SuitProfiles[suit][partner].ShownLength =
        ShownLengthOf(g, seat, partner, suit, bidRound[suit], actor);

  // Partner's first suit is a five-card suit when a later suit was longer, or
  // when it is a five-card major opening.
  const int firstSuit = StrainOfCall(FirstBidOf(g, partner));
  if (firstSuit >= 1 && firstSuit <= 4) {
    int& shown = g.SuitProfiles[firstSuit][partner].ShownLength;
    bool longerElsewhere = false;
    for (int suit = 1; suit <= 4; ++suit)
      if (suit != firstSuit && g.SuitProfiles[suit][partner].ShownLength > 4)
        longerElsewhere = true;
    if (longerElsewhere && shown >= 1 && shown <= 4) shown = 5;
    if (partner == a.Opener && firstSuit >= suit::Hearts && PlaysFiveCardMajors(g, a.Opener) &&
        shown < 5)
      shown = 5;
  }
}

void ReadPartnershipSuits(Game& g, int seat) { ReadPartnershipSuits(g, seat, g.Table.SeatToAct); }
