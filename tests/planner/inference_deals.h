// Deals for the tests of the inference, South first, then West, North, East.
#pragma once

#include <array>
#include <string>

namespace inference {

// South declares 3NT and West leads the king of clubs. Dummy holds the ace,
// queen and jack of spades; South the king and jack of hearts, the ace and
// king of diamonds and the ace of clubs.
inline const std::array<std::string, 4> kFinesseDeal = {
    "S:T43 H:KJ3 D:AK32 C:A32",
    "S:K765 H:AQ6 D:QJT C:KQJ",
    "S:AQJ2 H:542 D:654 C:654",
    "S:98 H:T987 D:987 C:T987",
};

// South declares 3NT and West leads the king of clubs: every other case of
// the honours. Spades: our queen (South) and jack (North), ace and king
// unseen. Hearts: our jack alone. Diamonds: dummy's king. Clubs: our ace and
// dummy's jack.
inline const std::array<std::string, 4> kHonoursDeal = {
    "S:Q32 H:J732 D:654 C:A32",
    "S:AK6 H:AKQ D:QJT9 C:KQ6",
    "S:J754 H:654 D:K32 C:J54",
    "S:T98 H:T98 D:A87 C:T987",
};

// South declares four spades after West's three-heart opening.
inline const std::array<std::string, 4> kPreemptDeal = {
    "S:AKQJ2 H:A3 D:K32 C:K32",
    "S:3 H:QJT9876 D:QJ C:QJ7",
    "S:T98 H:K2 D:A654 C:A654",
    "S:7654 H:54 D:T987 C:T98",
};

// South declares 3NT after East's one-notrump opening; the declaring side
// holds no diamond or club honour.
inline const std::array<std::string, 4> kNotrumpOpenerDeal = {
    "S:AKQ2 H:AKQ2 D:432 C:32",
    "S:T98 H:T98 D:JT9 C:AT98",
    "S:543 H:543 D:8765 C:654",
    "S:J76 H:J76 D:AKQ C:KQJ7",
};

// South declares 3NT and West leads the four of hearts from A T 8 4.
inline const std::array<std::string, 4> kFourthBestDeal = {
    "S:AKQ H:QJ9 D:AKQ2 C:AK2",
    "S:JT9 H:AT84 D:JT9 C:QJT",
    "S:432 H:7532 D:543 C:543",
    "S:8765 H:K6 D:876 C:9876",
};

// South declares four hearts; West holds no spade, East no heart.
inline const std::array<std::string, 4> kShowOutDeal = {
    "S:AK2 H:AKQJ2 D:32 C:432",
    "S:- H:T9876 D:AKQJT C:AKQ",
    "S:QJT3 H:543 D:654 C:765",
    "S:987654 H:- D:987 C:JT98",
};

}  // namespace inference

namespace inference {
// South declares 3NT. East holds J T 9 4 of spades behind dummy's 8 7 6.
inline const std::array<std::string, 4> kFourthHandDeal = {
    "S:A32 H:AK2 D:AK2 C:5432",
    "S:KQ5 H:543 D:543 C:AKQJ",
    "S:876 H:QJT D:QJT C:T876",
    "S:JT94 H:9876 D:9876 C:9",
};
}  // namespace inference
