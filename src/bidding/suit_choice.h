// Small decisions shared by the role procedures: a seat's points for a
// strain, the dummy's trump-support adjustment, the next suit to bid, the
// suit next to a short suit, and a weak suit to bid in desperation.
//
// A suit is still to be shown by a seat while its TimesBid is below its
// Biddability.
#pragma once

struct Game;

// The seat's points for the strain: high-card points for no trump; dummy
// points with the trump adjustment when partner bid the suit first and
// naturally; declarer points otherwise. Reads the natural bids as the last
// ReadPartnershipSuits left them.
int PointsForStrain(Game& g, int seat, int strain);
// Points to add to DummyPoints when partner's suit is trumps, and the
// seat's TrumpSupportLines that explain them; 0 (and no lines) for a strain
// that is not a suit.
int DummyTrumpAdjustment(Game& g, int seat, int strain);

// How PickBiddableSuit chooses among the suits still to be shown.
namespace pick {
inline constexpr int Lowest = 0, Highest = 1, Longest = 2;
}
// The suit to bid next, 0 when none. Longest: of the suits the opponents
// have not bid naturally (or bid once, when we hold seven), the longest,
// the higher on equal length. Highest / Lowest: the highest / lowest suit
// the opponents have not bid naturally.
int PickBiddableSuit(Game& g, int seat, int mode);
int PickBiddableSuit(Game& g, int seat, int mode, int actor);
// The suit next to the shortest suit, looking downwards (direction 1) or
// upwards (any other direction) and round the ranks; 0 when none.
int SuitNextToShortest(Game& g, int seat, int direction);
int SuitNextToShortest(Game& g, int seat, int direction, int actor);
// A four-card or longer suit with more than 2 points and the ten (or the
// queen, jack and nine) that nobody else has bid naturally, to keep the
// bidding open for partner; appends the reasons. 0 when none.
int FindDesperationSuit(Game& g, int seat);
int FindDesperationSuit(Game& g, int seat, int actor);
