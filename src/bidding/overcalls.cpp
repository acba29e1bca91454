// The defenders' calls: over a two-club opening, the first call of a side that
// has not yet bid or doubled (take-out doubles, simple and jump overcalls, the
// cue bid of the opener's suit, the jump to four of a long major), the pass of
// a defender that passed in round 1, and the hand-over to the take-out
// doubler's later rounds.
#include <string>

#include "core/auction_queries.h"
#include "rules/bid_codes.h"
#include "bidding/competition.h"
#include "bidding/defender_values.h"
#include "core/partnership_reading.h"
#include "bidding/suit_choice.h"
#include "rules/texts.h"
#include "core/game.h"
#include "rules/types.h"

using competition::Length;

namespace {
int Points(const Game& g, int seat) { return g.SeatProfiles[seat].TotalPoints; }
bool TheyBid(const Game& g, int suit) { return g.Auction.OpponentsNaturalBids[suit] != 0; }
// The strain of the opener's first bid, which can differ from v.strain, the strain of the contract
// now standing.
int OpeningStrain(const Game& g) { return StrainOfCall(FirstBidOf(g, g.Auction.Opener)); }

// The jump in a strain: one level above its lowest bid.
int Jump(const Game& g, int strain) { return BidCode(LowestLevelFor(g, strain) + 1, strain); }

// Records the first defender to bid or double, which closes the first-call rules for the side. A
// human seat is not recorded, so its calls leave Overcaller at 0.
void MakeOvercaller(Game& g, int seat) {
  if (seat != g.Table.HumanSeat) g.Auction.Overcaller = seat;
}

// ---- Over a two-club opening.
void OverTwoClubs(Game& g, const DefenderValues& v) {
  const int seat = v.seat;
  Say(g, "The first bid of the opener was 2 Clubs. ");
  // The jump goes one level above the lowest bid, so the lowest level must be 6 or less for the
  // result to stay within seven. Over 2 Clubs a seven-card heart suit can start at 2, so it jumps
  // to 3 Hearts.
  if (Length(g, seat, v.suit) > 6 && LowestLevelFor(g, v.suit) < 7) {
    DecideSaying(g, seat, Jump(g, v.suit), "We have a suit longer than 6. Jump bid it. ");
  } else if (Points(g, seat) < 26) {
    // Only the reason is written here. The cell stays undecided and CallChosen closes the frame.
    Say(g, "We had better just pass. ");
  } else {
    DecideSaying(g, seat, call::Double,
                 "We don`t have a suit longer than 6, but we have more than 25 points. ");
  }
}

// ---- First call, quick-trick hands.
void QuickTricksLevelOne(Game& g, DefenderValues& v) {
  const int seat = v.seat;
  const SeatProfileRecord& p = g.SeatProfiles[seat];
  const int points = p.TotalPoints;
  Say(g, "The current bid level is 1. ");
  // Over a no-trump opening only high cards count: 16 or more double, fewer stay silent, and shape
  // is not looked at.
  if (OpeningStrain(g) == suit::NoTrump) {
    if (p.HighCardPoints < 16) {
      Say(g, "The opener`s first bid was No Trump, but our high");
      Say(g, "card points are less than 16, so we should just pass. ");
    } else {
      DecideSaying(g, seat, call::Double,
                   std::string("The opener`s first bid was No Trump and our ") +
                       "highcard points are more than 15. We want to double. ");
    }
    return;
  }
  if (points < 13) {
    Say(g, "With less than 13 points we had better keep our mouth shut. Pass.");
    return;
  }
  // A reference, so the four-card major chosen further down is written into v.suit as well.
  int& s = v.suit;
  const int spades = Length(g, seat, suit::Spades), hearts = Length(g, seat, suit::Hearts);
  bool shape = false;
  // The stronger the hand, the less shape it needs. With 16 or more points a biddable suit the
  // opponents have not bid is enough; with 13 to 15 the majors decide.
  if (points > 15) {
    if (s != 0 && TheyBid(g, s))
      Say(g, "We should pass because they have already bid our suit. ");
    else
      shape = s != 0;
  } else if (TheyBid(g, suit::Hearts) || TheyBid(g, suit::Spades)) {
    const bool heartsBid = TheyBid(g, suit::Hearts);
    // When both majors have been bid there is no unbid major left to ask for, so the shape test
    // passes outright. Otherwise four cards are needed in the major they have not bid.
    shape = (heartsBid && TheyBid(g, suit::Spades)) || (heartsBid && spades >= 4) ||
            (!heartsBid && hearts >= 4);
    if (!shape) Say(g, "We should pass because we don`t have at least 4 in an unbid major. ");
  } else {
    // With neither major bid, four cards in one and three in the other are needed: 4 spades and 3
    // hearts pass the test, 5 spades and 2 hearts do not.
    shape = hearts >= 3 && spades >= 3 && (hearts >= 4 || spades >= 4);
    if (!shape) {
      Say(g, "We should pass because we don`t have at least 4 in one unbid major ");
      Say(g, "and at least 3 in the other unbid major. ");
    }
  }
  // Without a biddable suit, and when four-card majors are not opened, an unbid four-card major
  // stands in for one, spades before hearts. This helps only the 13 to 15 point hands, as a
  // stronger hand without a suit has already failed the shape test.
  if (s == 0 && !v.fourCardMajors) {
    if (spades >= 4 && !TheyBid(g, suit::Spades))
      s = suit::Spades;
    else if (hearts >= 4 && !TheyBid(g, suit::Hearts))
      s = suit::Hearts;
  }
  if (!shape) return;
  if (s == 0) {
    // No double is made when our suit is the strain of the current contract.
    Say(g, "Since we have no biddable suits, we should pass. ");
  } else if (s != v.strain) {
    std::string why = "The opener`s first bid was not No Trump. ";
    why += points > 15 ? "Our points are more than 16. "
                       : "Our points are more than 12 but less then 16. ";
    why += v.fourCardMajors ? "Our longest suit has not been bid by the opposition. We want to "
                              "double. "
                            : "We have a major with at least 4 cards in it that has not been bid "
                              "by the opposition. We want to double. ";
    DecideSaying(g, seat, call::Double, why);
  }
}

void QuickTricksLevelTwo(Game& g, const DefenderValues& v) {
  const int seat = v.seat, s = v.suit;
  const int points = Points(g, seat);
  Say(g, "The current bid level is 2. ");
  if (s != 0) {
    Say(g, "We have a biddable suit. ");
    // Splits the hands below 16 points. Over a minor, 14 or 15 points fall through to the double;
    // over a major or no trump, or with 13 or fewer, only a long suit can act. So 14 points double
    // 2 Diamonds but need a suit to act over 2 Hearts.
    if (points < 16 && (v.strain > 2 || points <= 13)) {
      // Seven cards are bid whatever their quality. Six need three of the top five and a suit
      // ranking above the contract's, so that the bid can stay at the two level.
      if (Length(g, seat, s) >= 7)
        DecideSaying(g, seat, LowestBidIn(g, s),
                     "Since we have more than 6 cards in our longest suit, we should bid it. ");
      else if (TopFiveCount(g, seat, s) > 2 && s > v.strain && Length(g, seat, s) > 5)
        DecideSaying(g, seat, LowestBidIn(g, s),
                     "Since we have more than 5 cards in our longest suit and 3 of the top five, "
                     "we should bid it. ");
    } else if (points < 16) {
      DecideSaying(g, seat, call::Double,
                   "Because the last bid was in a minor suit, we only need 14 points to double. ");
    } else {
      DecideSaying(g, seat, call::Double, "We have more than 15 points, so double. ");
    }
    return;
  }
  // QuickTricks is kept in half tricks: 4 is two quick tricks, and 5 is the first value above two.
  if (g.SeatProfiles[seat].QuickTricks < 5) {
    Say(g, "We do not have a biddable suit or more than 2 quick tricks, so we should not double.");
    return;
  }
  Say(g, "We don`t have a biddable suit, but do we have more than 2 quick tricks. ");
  // Strains 1 and 2 are the minors. Without a suit of our own, a double at this level is made only
  // over a minor and with at least 14 points.
  if (v.strain < 3 && points > 13)
    DecideSaying(g, seat, call::Double,
                 std::string("The last bid suit is a minor ") +
                     "and we have more than 13 points. Let`s double. ");
  else if (v.strain < 3)
    Say(g, "We have less than 14 points, so we should not double.");
  else
    Say(g, "The suit is a major, so we should not double. ");
}

void QuickTricksHigher(Game& g, const DefenderValues& v) {
  const int seat = v.seat, s = v.suit;
  Say(g, "The current bid level is more than 2. ");
  if (s == 0) {
    Say(g, "We do not have a biddable suit. We are going to have to pass. ");
    return;
  }
  Say(g, "We have a biddable suit. ");
  const int length = Length(g, seat, s), top = TopFiveCount(g, seat, s);
  bool longSuit = false;
  // A seven-card major needs three of the top five; a minor of the same length needs four.
  if (IsMajor(s) && length > 6 && top > 2) {
    Say(g, "We have more than 6 cards and 3 of the top five cards in ");
    Say(g, StrainName(s, true));
    Say(g, "This is a major, which is our longest suit. With 13 or more points, bid it. ");
    longSuit = true;
  } else if (length > 6 && top > 3) {
    Say(g, "We have more than 6 cards and 4 of the top five cards in ");
    Say(g, StrainName(s, true));
    Say(g, "This is our longest suit. With 13 or more points, bid it. ");
    longSuit = true;
  }
  // The reasons above are written on length and quality alone. The bid itself also needs 13 points
  // and a level that exists, seven being the highest.
  if (longSuit && LowestLevelFor(g, s) < 8 && Points(g, seat) > 12)
    Decide(g, seat, LowestBidIn(g, s));
}

// A take-out double promises a suit to bid next: withdrawn when every suit of
// four or more cards is one the opponents have bid.
void CheckTheDouble(Game& g, int seat) {
  // Runs after the quick-trick rules at every level, so it covers each double they can produce and
  // leaves other calls untouched.
  if (CallNow(g, seat) != call::Double) return;
  int count = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    if (TheyBid(g, suit)) continue;
    const int length = Length(g, seat, suit);
    count += length >= 6 ? 2 : length >= 4 ? 1 : 0;
  }
  // The pass overwrites the double already in the cell. Holding five spades and no other suit of
  // four, we give up the double once the opponents have bid spades.
  if (count == 0)
    DecideSaying(g, seat, call::Pass,
                 "We don`t have a suit to bid next time, so we better not double. ");
}

// ---- First call, the overcalling hands of 13 to 25 points.
struct FixedOvercall {
  // Both ends of each range are included. The tops count how many of the five highest cards of the
  // suit are held, and level is the level of the bid itself, not the size of a jump.
  int minLength, maxLength, minTop, maxTop, level;
  const char* reason;
};
// No two rows can match the same hand, so their order does not matter. Seven cards with three tops
// go to the three level, with two tops to the two level, and with one top match nothing; five or
// six cards need three tops.
constexpr FixedOvercall kOvercalls[] = {
    {9, 13, 0, 5, 4, "Since we have more than 8, we can bid to the 4 level. "},
    {7, 8, 3, 5, 3, "Since we have more than 6, and 3 of the top 5, we can bid to the 3 level. "},
    {8, 8, 0, 2, 3, "Since we have more than 7, we can bid to the 3 level. "},
    {7, 7, 2, 2, 2, "Since we have more than 6, and 2 of the top 5, we can bid to the 2 level. "},
    {5, 6, 3, 5, 2, "Since we have more than 4, and 3 of the top 5, we can bid at the 2 level. "},
};

void Overcall(Game& g, const DefenderValues& v) {
  const int seat = v.seat, s = v.suit;
  Say(g, "We have more than 12 points. ");
  // A suit the opener bid first is not ours to overcall in, so it counts as having no suit.
  const bool ownSuit = s != 0 && s != OpeningStrain(g);
  if (v.level == 1) {
    Say(g, "The level of the current bid is 1. ");
    if (!ownSuit) return;
    Say(g, "We have a biddable suit and it was not the first bid of the opener. ");
    const int length = Length(g, seat, s), top = TopFiveCount(g, seat, s);
    for (const FixedOvercall& row : kOvercalls) {
      if (length < row.minLength || length > row.maxLength || top < row.minTop || top > row.maxTop)
        continue;
      // The level comes from the row even when a lower bid is available: over 1 Club, five hearts
      // with three of the top five are bid as 2 Hearts, not 1 Heart.
      DecideSaying(g, seat, BidCode(row.level, s), row.reason);
      break;
    }
    if (Undecided(g, seat)) Say(g, "However, it is just not long or strong enough. ");
  } else if (v.level > 1) {
    Say(g, "The level of the current bid is greater than 1. ");
    if (!ownSuit) return;
    Say(g, "We have a biddable suit ");
    Say(g,
        "with more than 6, and 3 of the top 5, or more than 7. We can bid up to the 3 level. "
        "Otherwise we must pass. ");
    const int length = Length(g, seat, s);
    // Above the one level there is no jump: the lowest bid is used, and only while it is at the
    // three level or below.
    if ((length > 7 || (length > 6 && TopFiveCount(g, seat, s) > 2)) && LowestLevelFor(g, s) < 4)
      Decide(g, seat, LowestBidIn(g, s));
  }
}

void FirstCallUnder26(Game& g, DefenderValues& v) {
  const int seat = v.seat;
  const SeatProfileRecord& p = g.SeatProfiles[seat];
  // Four half tricks, that is two quick tricks, with 11 or more high card points open the doubling
  // rules, in round 1 only. This is tested before the total points, so those rules check the
  // points themselves; later rounds use the plain point test and Overcall.
  if (p.QuickTricks > 3 && p.HighCardPoints > 10 && g.Auction.Round == 1) {
    Say(g, "We have 2 or more quick tricks and at least 10 highcard points. ");
    if (v.level == 1)
      QuickTricksLevelOne(g, v);
    else if (v.level == 2)
      QuickTricksLevelTwo(g, v);
    else if (v.level > 2)
      QuickTricksHigher(g, v);
    CheckTheDouble(g, seat);
  } else if (p.TotalPoints < 13) {
    Say(g, "We have less than 13 points. We will have to pass. ");
  } else {
    Overcall(g, v);
  }
}

void FirstCall26Up(Game& g, const DefenderValues& v) {
  const int seat = v.seat, s = v.suit;
  // The seat one step back is the right-hand opponent. When the opener sits there the cue bid
  // takes precedence, and the jump in a long major is not considered even if the cue bid would be
  // too high.
  if (SeatFrom(seat, -1) == g.Auction.Opener) {
    Say(g, "We have more than 25 points and the opener is on our right. Bid his suit!!! ");
    const int t = OpeningStrain(g);
    if (LowestLevelFor(g, t) < 4) Decide(g, seat, LowestBidIn(g, t));
  } else if (IsMajor(s) && Length(g, seat, s) > 6 && LowestLevelFor(g, s) < 5) {
    // The bid is always four of the major, so the suit must still be biddable at that level or
    // lower.
    DecideSaying(g, seat, BidCode(4, s),
                 "We have a major suit with more than 6 cards. Bid it at the 4 level. ");
  }
}
}  // namespace

CallDecision DefenderBid(Game& g) {
  g.DecisionReasons.Clear();
  AuctionRecord& a = g.Auction;
  DefenderValues v;
  v.seat = g.Table.SeatToAct;
  const int seat = v.seat;
  v.level = LevelOfCall(a.Contract);
  v.strain = StrainOfCall(a.Contract);
  v.advancerCall = a.Advancer != 0 ? LastBidOf(g, a.Advancer) : 0;
  // The partnership reading runs before the suit is picked and before the rules look at the
  // opponents' natural bids.
  ReadPartnershipSuits(g, seat);
  v.suit = PickBiddableSuit(g, seat, pick::Longest);
  v.fourCardMajors = OpensFourCardMajors(g, seat);

  // Needs a biddable suit: without one, a two-club opening goes through the ordinary first-call
  // rules below.
  if (v.suit != 0 && a.Overcaller == 0 && FirstBidOf(g, a.Opener) == kTwoClubs) {
    OverTwoClubs(g, v);
    // A pass is 0 and an undecided cell is -1, so only a bid or a double makes the seat the
    // overcaller.
    if (!Undecided(g, seat) && CallNow(g, seat) > 0) MakeOvercaller(g, seat);
    return CallChosen(g, seat);
  }

  // A defender whose last call was a pass no longer counts as making a first call. The answer is
  // kept in a variable because MakeOvercaller may change Overcaller before it is copied into the
  // decision.
  const bool firstCall = a.Overcaller == 0 && (g.NotYetCalled[seat] || LastBidOf(g, seat) != 0);
  if (firstCall) {
    if (Points(g, seat) < 26)
      FirstCallUnder26(g, v);
    else
      FirstCall26Up(g, v);
    if (CallNow(g, seat) > 0) MakeOvercaller(g, seat);
  } else if (a.TakeoutDoubleFirst) {
    // True means the later-round rules have settled the call, so the overcaller bookkeeping below
    // is skipped.
    if (TakeoutDoublerLaterRound(g, v)) return CallChosen(g, seat);
  }

  if (CallNow(g, seat) > 0 && a.Overcaller == 0)
    MakeOvercaller(g, seat);
  else if (a.Overcaller == 0 && a.Round != 1)
    Say(g, "We passed the first round and will only pass or double for penalties. ");

  CallDecision d = CallChosen(g, seat);
  d.firstDefenceCall = firstCall;
  return d;
}
