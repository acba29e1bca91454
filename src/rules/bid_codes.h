// The codes of the bids the bidding rules name (10 * strain + level).
#pragma once

#include "rules/types.h"

// The strain is the tens digit, so codes do not sort by rank: five clubs is 15 and four no trump
// 54, though five clubs is the higher bid. Compare bids with BidRanksAbove, not with a plain
// less-than.
inline constexpr int kTwoClubs = BidCode(2, suit::Clubs);
inline constexpr int kThreeClubs = BidCode(3, suit::Clubs);
inline constexpr int kFourClubs = BidCode(4, suit::Clubs);
inline constexpr int kFiveClubs = BidCode(5, suit::Clubs);
inline constexpr int kTwoDiamonds = BidCode(2, suit::Diamonds);
inline constexpr int kFiveDiamonds = BidCode(5, suit::Diamonds);
inline constexpr int kOneHeart = BidCode(1, suit::Hearts);
inline constexpr int kFourHearts = BidCode(4, suit::Hearts);
inline constexpr int kOneSpade = BidCode(1, suit::Spades);
inline constexpr int kFourSpades = BidCode(4, suit::Spades);
inline constexpr int kOneNoTrump = BidCode(1, suit::NoTrump);
inline constexpr int kTwoNoTrump = BidCode(2, suit::NoTrump);
inline constexpr int kThreeNoTrump = BidCode(3, suit::NoTrump);
inline constexpr int kFourNoTrump = BidCode(4, suit::NoTrump);
inline constexpr int kFiveNoTrump = BidCode(5, suit::NoTrump);
inline constexpr int kSixNoTrump = BidCode(6, suit::NoTrump);

// Stops the build if BidCode or the strain numbers change: 10 * 1 + 2 = 12, 10 * 5 + 4 = 54.
static_assert(kTwoClubs == 12 && kFourNoTrump == 54 && kSixNoTrump == 56);
