// The later calls of the opener (and of a take-out doubler) and of the
// responder (and of the advancer): a doubled contract goes to the rescue,
// an ace ask to the slam conventions, a fit to BidTheFit; without a fit each
// climbs by the points the partnership knows of, falls back on
// RebidWithoutFit, and guards the first such call.
//
// The two count their later calls differently: OpenerRebid adds one to the
// seat's Rebids before it decides (its first rebid sees 1), ResponderRebid
// adds one when it has decided (its first rebid sees 0) and not at all when
// the rescue or the ace conventions took the call.
#include "core/auction_queries.h"
#include "rules/bid_codes.h"
#include "bidding/decide.h"
#include "bidding/partnership.h"
#include "bidding/rebid_rules.h"
#include "bidding/rules.h"
#include "bidding/suit_choice.h"
#include "core/game.h"
#include "core/queries.h"
#include "rules/types.h"

using namespace rebid;

namespace {
// The table is indexed by suit first and seat second, the reverse of the argument order here.
SuitProfileRecord& Suit(Game& g, int seat, int suit) { return g.SuitProfiles[suit][seat]; }

// Undecided or a pass.
bool NoCallYet(const Game& g, int seat) { return CallNow(g, seat) < 1; }

// The rescue from a doubled contract at the three level or higher, else the
// ace conventions when either partner has asked: true when one of them took
// the call.
bool HandedOver(Game& g, int seat) {
  // The rescue comes before the ace conventions, so a doubled or redoubled contract at this level
  // ends an ace ask. It counts as having taken the call whatever RunFromDouble chose.
  if (LevelOfCall(g.Auction.Contract) >= 3 && g.Auction.DoubledState != doubling::Undoubled) {
    RunFromDouble(g);
    return true;
  }
  // Reads g.PartnerSeat, which both rebid entries set before coming here. If the conventions leave
  // the cell undecided, the ordinary rules carry on.
  if (g.Auction.AceAsker == g.PartnerSeat || g.Auction.AceAsker == seat) {
    AskOrAnswerAces(g, seat);
    return !Undecided(g, seat);
  }
  return false;
}

// A bid in the suit that goes no higher than game: up to the five level in
// a minor, up to the four otherwise.
bool BelowGameIn(const Game& g, int suit) {
  const int level = LowestLevelFor(g, suit);
  return (IsMinor(suit) && level < 6) || level < 5;
}

// ---- The opener's rebids.

// The no-trump step of the two highest bands, with the band's own phrases.
void NoTrumpStep(Game& g, int seat, const char* first, const char* second, const char* third) {
  const SeatProfileRecord& me = g.SeatProfiles[seat];
  if (me.NoTrumpOk <= 0 || LowestLevelFor(g, suit::NoTrump) >= 5) return;
  Say(g, first);
  const int contractStrain = StrainOfCall(g.Auction.Contract);
  // Below the four level no trump is bid freely; at the four level only when the contract is in a
  // minor.
  if (LowestLevelFor(g, suit::NoTrump) < 4 || IsMinor(contractStrain))
    DecideSaying(g, seat, LowestBidIn(g, suit::NoTrump), second);
  // After a jump partner would read four no trump as Blackwood.
  if ((me.HasJumped || g.SeatProfiles[g.PartnerSeat].HasJumped) &&
      CallNow(g, seat) == kFourNoTrump) {
    Say(g, third);
    Withdraw(g, seat);
    RebidWithoutFit(g, seat);
  }
}

bool IsGameLevelCall(int code) {
  // Four of a major or of no trump, or five of anything. Three no trump does not count here.
  return (StrainOfCall(code) > 2 && LevelOfCall(code) >= 4) || LevelOfCall(code) >= 5;
}

void BandsWithoutFit(Game& g, int seat, int n, int u) {
  const SeatProfileRecord& me = g.SeatProfiles[seat];
  // The bands read partner's shown minimum plus our own total. Here n is the number of this rebid,
  // 1 for the first, and u is partner's last call. Below 23 points no band applies, and a band may
  // also leave the call undecided for AfterBands.
  const int points = g.PartnershipPoints;
  const bool partnerAtThreeNoTrump = u == kThreeNoTrump && me.NoTrumpOk > 0;
  if (points >= 35) {
    Say(g, "We know of at least 35 points. ");
    // The search goes from a biddable suit to the seven-card second fit, and to no trump only when
    // neither exists.
    int s = PickBiddableSuit(g, seat, pick::Highest);
    if (s != 0) {
      Say(g, "Look for a major over a minor. ");
    } else {
      s = me.SecondFitSuit;
      if (s != 0) Say(g, "We think there are at least 7 of these in the partnership. ");
    }
    if (s != 0) {
      if (LowestLevelFor(g, s) < 6)
        DecideSaying(g, seat, LowestBidIn(g, s), "Don`t bid higher than the five level. ");
    } else {
      NoTrumpStep(g, seat, "The lowest possible bid in No Trump is less than 5. ",
                  "The current suit is a minor or we can bid No Trump at less than the 4 level. ",
                  "Because one of us has jump bid a 4 No Trump bid would cause our partner to "
                  "think we had found a fit and that we are looking for aces (Blackwood). ");
    }
  } else if (points >= 31) {
    Say(g, "We know of between 31 and 34 points. ");
    // Returning does not settle on a pass: AfterBands still finds no call and may turn to
    // RebidWithoutFit.
    if (partnerAtThreeNoTrump) return;
    Say(g, "Our partner did not bid 3 No Trump or we don`t like No Trump. ");
    const int s = PickBiddableSuit(g, seat, pick::Highest);
    if (s == 0) {
      NoTrumpStep(g, seat, "We have no suits left to bid. ", "The current bid suit is a minor. ",
                  "Because one of us has jump bid, a 4 No Trump bid would cause our partner to "
                  "think we had found a fit and that we are looking for aces (Blackwood). ");
      return;
    }
    Say(g, "We still have a bid left in " + Named(s));
    // A minor of seven or more cards goes straight to the five level, even if a lower bid is
    // available. Other suits take the lowest bid, at most at the four level.
    if (IsMinor(s) && LowestLevelFor(g, s) < 6 && Suit(g, seat, s).Length > 6)
      DecideSaying(g, seat, BidAt(5, s), " Because we have at least 7, we are going to game. ");
    else if (LowestLevelFor(g, s) < 5)
      DecideSaying(g, seat, LowestBidIn(g, s), "We can bid less than the 5 level. ");
  } else if (points >= 26) {
    Say(g, "We know of between 25 and 31 points. ");
    if (partnerAtThreeNoTrump) return;
    int s = PickBiddableSuit(g, seat, pick::Highest);
    if (s != 0) {
      Say(g, "We still have a bid left in " + Named(s));
      // If the highest suit has been bid before and the lowest biddable one is a different major,
      // the new major is shown instead. With spades already bid and hearts also biddable, hearts
      // are tried.
      const int t = PickBiddableSuit(g, seat, pick::Lowest);
      if (g.Auction.OwnNaturalBids[s] > 0 && IsMajor(t) && t != s) {
        s = t;
        Say(g, "We have bid it before, however, so let`s try " + Named(t));
      }
    }
    if (s == 0)
      Say(g, "Unfortunately, we have no biddable suits. ");
    else if (IsGameLevelCall(u))
      DecideSaying(g, seat, call::Pass,
                   "Our partner took us to game already. Let`s not keep looking for something "
                   "that isn`t there. ");
    else if (BelowGameIn(g, s))
      DecideSaying(g, seat, LowestBidIn(g, s), "Go no higher than game. ");
  } else if (points >= 23) {
    Say(g, "We know of between 22 and 25 points. ");
    // In this band only the first rebid acts; later ones are left to AfterBands.
    if (n != 1) return;
    int s = PickBiddableSuit(g, seat, pick::Highest);
    // A suit that can only be bid beyond game is treated as no suit at all.
    if (s != 0 && !BelowGameIn(g, s)) s = 0;
    if (s == 0 || IsFreeBidder(g, seat)) return;
    Say(g,
        "With less than 25 known points, go no higher than game on the first unplanned bid "
        "without having found a fit.");
    if (seat == g.Auction.Opener) {
      const int first = FirstBidOf(g, seat), last = LastBidOf(g, seat);
      const int fs = StrainOfCall(first), ls = StrainOfCall(last);
      // The swap needs two different suits of five or more cards as the first and last bids, with
      // the first being the suit about to be repeated and the second the lowest still biddable. An
      // opener who bid spades and then hearts on five of each rebids hearts.
      if (IsBid(first) && IsBid(last) && IsSuit(fs) && IsSuit(ls) && fs != ls &&
          Suit(g, seat, fs).Length >= 5 && Suit(g, seat, ls).Length >= 5 && s == fs &&
          ls == PickBiddableSuit(g, seat, pick::Lowest)) {
        s = ls;
        Say(g,
            "When we have two rebiddable suits, rebidding the second one first tells our "
            "partner they are both rebiddable.");
      }
    }
    // A single lowest bid is enough here: BelowGameIn has already bounded its level.
    Decide(g, seat, LowestBidIn(g, s));
  }
}

// After the bands: the fall-back on RebidWithoutFit, or a correction of
// partner's contract.
void AfterBands(Game& g, int seat, int u) {
  const SeatProfileRecord& me = g.SeatProfiles[seat];
  const AuctionRecord& a = g.Auction;
  // A pass counts as no call, so a pass chosen in the bands also goes on to RebidWithoutFit when
  // 21 or more points are known and we are not a free bidder.
  if (NoCallYet(g, seat) && g.PartnershipPoints > 20 && !IsFreeBidder(g, seat)) {
    RebidWithoutFit(g, seat);
    return;
  }
  // What follows corrects only a contract that partner's own last bid holds. It can replace a bid
  // the bands have already written.
  if (!IsBid(u) || u != a.Contract) return;
  const int c = StrainOfCall(a.Contract);
  const int f = me.FirstBidSuit;
  if (c == suit::NoTrump) {
    if (me.NoTrumpOk >= 1) return;
    const int s = PickBiddableSuit(g, seat, pick::Highest);
    if (s != 0 && BelowGameIn(g, s))
      DecideSaying(g, seat, LowestBidIn(g, s),
                   "Our partner`s last bid was No Trump and that is not ok with us!");
  } else if (Suit(g, seat, c).Length < 2 && Suit(g, seat, c).HighCardPoints < 4) {
    if (f != 0 && Suit(g, seat, f).Length > 5 && TopFiveCount(g, seat, f) > 3)
      DecideSaying(g, seat, LowestBidIn(g, f),
                   "The last bid is our partner`s, we have less than 2, or less "
                   "than 3 points in " +
                       Named(c) + "We have at least 4 of the top 5 and at least 6 cards in " +
                       Named(f));
  } else if (f != 0 && Suit(g, seat, c).CombinedLength < Suit(g, seat, f).Length && c < f &&
             Suit(g, seat, f).TimesBid < Suit(g, seat, f).Biddability) {
    Decide(g, seat, LowestBidIn(g, f));
  }
}

void ClosingGuards(Game& g, int seat, int n, int u) {
  const SeatProfileRecord& me = g.SeatProfiles[seat];
  const AuctionRecord& a = g.Auction;
  const int partner = g.PartnerSeat;
  const bool noFit = me.FitSuit == 0;

  // Over our heads: the pass stands, the other guards leave it alone.
  if (IsGameBid(CallNow(g, seat)) && n < 2 && noFit &&
      g.SeatProfiles[SeatFrom(partner, 1)].ShownMinPoints +
              g.SeatProfiles[SeatFrom(partner, -1)].ShownMinPoints >
          25 &&
      DecideSaying(g, seat, call::Pass, "We are in over our heads here! We better pass."))
    return;

  // The first unplanned bid, capped by the known points. A seat with no
  // planned suit has nothing to rebid here and leaves the call alone.
  const int f = me.FirstBidSuit;
  if (n < 2 && NoCallYet(g, seat) && noFit && !IsFreeBidder(g, seat) && u > 10 && f != 0) {
    // From here v and m are the level and strain of partner's last call, and the caps below
    // measure how high he has already gone.
    g.PartnershipPoints = g.SeatProfiles[partner].ShownMinPoints + me.TotalPoints;
    const int points = g.PartnershipPoints;
    const int v = LevelOfCall(u), m = StrainOfCall(u);
    // The sentence is left open on purpose: each phrase below starts with the number that
    // completes it.
    if (points > 21)
      Say(g,
          "This is our first unplanned bid, we`ve found no fit, and we are not a freebidder. "
          "We have" +
              Num(points) + " points, which is more than ");
    // With 22 to 25 points we act only while partner is at the one level, and with 26 to 28 up to
    // the two level.
    if (points >= 22 && points <= 25) {
      if (v < 2)
        DecideSaying(g, seat, LowestBidIn(g, f), "21. We can only go as high as the 1 level. ");
    } else if (points >= 26 && points <= 28) {
      if (v < 3)
        DecideSaying(g, seat, LowestBidIn(g, f), "25. We could go as high as the 2 level. ");
    } else if (points >= 29) {
      // With 29 or more the test is on our own bid, which may reach the three level, and a partner
      // in no trump is left there.
      if (m != suit::NoTrump && LowestLevelFor(g, f) < 4)
        DecideSaying(g, seat, LowestBidIn(g, f), "28. We could go as high as the 3 level. ");
    }
  }

  // Back to partner's other suit: the highest suit he bid naturally besides
  // the one he now holds the contract in.
  if (!NoCallYet(g, seat) || !noFit || !IsBid(u) || u != a.Contract) return;
  const int ps = StrainOfCall(u);
  int k = 0, o = 0;
  // Counts the suits partner has bid naturally. The loop runs upwards, so o ends as the highest
  // one other than the contract's strain.
  for (int t = 1; t <= 4; ++t)
    if (a.PartnerNaturalBids[t] > 0) {
      ++k;
      if (t != ps) o = t;
    }
  if (k <= 1 || o == 0 || ps == suit::NoTrump) return;
  std::string r, q;
  // The move needs more cards in the other suit, or equal length and a higher top card. With three
  // hearts and two diamonds, partner's diamond contract is taken back to hearts.
  if (Suit(g, seat, o).Length > Suit(g, seat, ps).Length) {
    r = "Our partner bid more than one suit and he is winning the contract. ";
    q = "We have more of his other suit. We hope it`s a major. ";
  } else if (Suit(g, seat, o).Length == Suit(g, seat, ps).Length &&
             HighestRankHeld(g, seat, o) > HighestRankHeld(g, seat, ps)) {
    r = "Our partner bid more than one suit and is winning the contract. ";
    q = "We have as many of our partner`s other suit and our high card is higher. We hope that "
        "suit is a major. ";
  } else {
    return;
  }
  DecideSaying(
      g, seat, LowestBidIn(g, o),
      r + q + "Put our partner back in another of his bid suits. It`s better than " + Named(ps));
}

// ---- The responder's rebids.

// The weak rebid: true when it applied (the call is then final).
bool WeakRebid(Game& g, int seat) {
  SeatProfileRecord& me = g.SeatProfiles[seat];
  const AuctionRecord& a = g.Auction;
  const int partner = g.PartnerSeat;
  // Written before any test, so the shared point count is up to date even when this returns false.
  g.PartnershipPoints = me.TotalPoints + g.SeatProfiles[partner].ShownMinPoints;
  const int last = LastBidOf(g, seat);
  // The hand has said its piece when fewer than 3 points remain beyond what it has shown: with 6
  // shown, 8 points qualify and 9 do not. A hand with fewer than 6 high card points qualifies
  // whatever it has shown.
  const bool saidItsPiece =
      (last > 2 && me.TotalPoints - me.ShownMinPoints < 3) || me.HighCardPoints < 6;
  // With 25 points between the partners, or after our own pass, the normal ladder takes over.
  if (g.PartnershipPoints >= 25 || last == call::Pass || !saidItsPiece) return false;

  const int m = me.FirstBidSuit;
  if (m != 0) {
    const SuitProfileRecord& plan = Suit(g, seat, m);
    // The suit has been bid once and must be good for at least three bids in all. It is repeated
    // only when that does not raise the level of the contract.
    if (plan.TimesBid == 1 && plan.Biddability > plan.TimesBid + 1 &&
        LowestLevelFor(g, m) == LevelOfCall(a.Contract))
      DecideSaying(g, seat, LowestBidIn(g, m),
                   "We have a rerebidable suit that we have only bid once, lets give it another "
                   "try. ");
  }
  // Partner opened and has just made his second-round call: choose between his two suits by our
  // length and go back to the first if we hold more of it.
  if (NoCallYet(g, seat) && partner == a.Opener && LastRoundOf(g, partner) == 2) {
    const int f = StrainOfCall(FirstBidOf(g, partner));
    const int l = StrainOfCall(LastBidOf(g, partner));
    // Clubs are left out as a first suit because the opening rules can bid them on a hand without
    // a biddable suit.
    if (f >= suit::Diamonds && f <= suit::Spades && IsSuit(l) &&
        Suit(g, seat, l).Length < Suit(g, seat, f).Length)
      DecideSaying(g, seat, LowestBidIn(g, f),
                   "We have more in our partner`s first bid suit than his "
                   "second, and his first suit was not Clubs. His last bid was "
                   " ");
  }
  // True even when neither step found a call, so the caller skips the ladder for a hand with
  // nothing more to say.
  return true;
}

// Later rebids with 26 or more points and no fit.
void NoFitLaterRebid(Game& g, int seat) {
  const int points = g.PartnershipPoints;
  // A first rebid starts from the highest suit; later ones take the lowest, which keeps the level
  // down.
  const int v = PickBiddableSuit(g, seat, pick::Lowest);
  if (v == 0) {
    RebidWithoutFit(g, seat);
    return;
  }
  const int w = LowestLevelFor(g, v);
  // Six cards with three of the top five, the price of going past the three level.
  const bool longAndStrong = Suit(g, seat, v).Length >= 6 && TopFiveCount(g, seat, v) >= 3;
  if (w <= 3) {
    DecideSaying(g, seat, BidAt(w, v),
                 "We still have a legitimate bid, but let`s not go over the 3 level. ");
  } else if (w == 4) {
    if (longAndStrong)
      DecideSaying(g, seat, BidAt(4, v),
                   "We still have a legitimate bid, "
                   "but we need to have 3 of the top 5 cards and at least 6 cards in our suit "
                   "to go to the 4 level. ");
  } else if (w == 5 && points > 33) {
    if (longAndStrong)
      DecideSaying(g, seat, BidAt(5, v),
                   "we still have a legitimate bid, "
                   "but we need to have 3 of the top 5 cards and 6 cards in our suit "
                   "and at least 33 points in the partnership to go to the 4 level. ");
  } else {
    Say(g, "We are out of suits to bid at this level.");
  }
}

// The first later rebid with 26 or more points and no fit.
void NoFitFirstRebid(Game& g, int seat) {
  const SeatProfileRecord& me = g.SeatProfiles[seat];
  const int partner = g.PartnerSeat;
  const int points = g.PartnershipPoints;
  Say(g, "We think we have at least" + Num(points) + " points between us, but no fit. ");
  int u = PickBiddableSuit(g, seat, pick::Highest);
  // When the highest suit is the one we bid last time, the lowest biddable one is tried instead.
  // With a single biddable suit both picks agree and it is repeated.
  if (u != 0 && u == StrainOfCall(LastBidOf(g, seat))) {
    const int highest = u;
    u = PickBiddableSuit(g, seat, pick::Lowest);
    if (highest != u) Say(g, "Lets try a different suit than we did last time. ");
  }
  if (u != 0) {
    const int w = LowestLevelFor(g, u);
    const bool free = IsFreeBidder(g, seat);
    bool noTrumpGame = false;
    // A minor that would need the four level gives way to no trump while that can still be bid at
    // three or lower. The flag is set only if the bid was accepted; otherwise the suit rules go
    // on.
    if (w > 3 && IsMinor(u) && me.NoTrumpOk == 1 && LowestLevelFor(g, suit::NoTrump) < 4)
      noTrumpGame =
          DecideSaying(g, seat, LowestBidIn(g, suit::NoTrump),
                       "Instead of bidding our suit, let`s try going to game in No Trump. ");
    const int partnersLast = LastBidOf(g, partner);
    if (me.NoTrumpOk >= 0 && partnersLast == kThreeNoTrump) {
      DecideSaying(g, seat, call::Pass,
                   "Our partner took us to game in NT, and thats ok with us. ");
    } else if (noTrumpGame) {
      // The no-trump game stands.
    } else if (!free && me.TotalPoints < 11 && w < 4) {
      DecideSaying(g, seat, LowestBidIn(g, u),
                   "Since we have less than 11 points and we are not a free bidder, and the "
                   "level is less than 4, bid at the lowest level. ");
    } else if (!free && me.TotalPoints - me.ShownMinPoints > 2) {
      Say(g,
          "Since we have at least 3 points more than we have declared, and we are not a free "
          "bidder, ");
      // A jump lands one level above the lowest bid, so w may be at most 2: from 2 it reaches 3.
      // With w at 3, or after an earlier jump, the lowest bid is used, and above 3 no bid is made
      // here.
      if (!me.HasJumped && w + 1 < 4)
        DecideSaying(g, seat, JumpIn(g, u),
                     "and we have not jumped yet and we can jump to the 3 level, do it. ");
      else if (w > 3)
        Say(g, "we would like to but not bid over the 3 level. ");
      else
        DecideSaying(g, seat, LowestBidIn(g, u),
                     "we would like to jump to the 3 level if we have not jumped already. ");
    } else if (w < 6 && points > 29 && !free) {
      const SuitProfileRecord& s = Suit(g, seat, u);
      // A suit ranking above partner's last strain can be repeated without raising the level,
      // provided it has at least two bids left.
      if (u > StrainOfCall(partnersLast) && s.Biddability - s.TimesBid > 1)
        DecideSaying(g, seat, LowestBidIn(g, u),
                     "Since we have a rerebiddable suit and we have only bid it once and we do "
                     "not have to raise the level, lets bid it one more time. ");
      else
        DecideSaying(g, seat, call::Pass,
                     "Our partner has already taken us to game with his second bid, he "
                     "probably know best. ");
    } else if (w < 5 && points > 24 && !free) {
      DecideSaying(g, seat, LowestBidIn(g, u),
                   "We have at least 24 points and "
                   "we are not a free bidder. We don`t want to go over the 4 level. ");
    } else if (w < 4 && me.TotalPoints > 15) {
      DecideSaying(g, seat, LowestBidIn(g, u),
                   "We have at least 16 points in our hand. Bid up to the three level. ");
    } else {
      Say(g, "Since we are a free bidder, let`s pass. ");
    }
  }
  // A pass also counts as no call, so RebidWithoutFit looks again after the passes chosen above.
  if (NoCallYet(g, seat)) RebidWithoutFit(g, seat);
}

// The ladder by the partnership's points, without a fit.
void NoFitLadder(Game& g, int seat) {
  const SeatProfileRecord& me = g.SeatProfiles[seat];
  const int points = g.PartnershipPoints;
  const bool free = IsFreeBidder(g, seat);
  if (points >= 26) {
    // Rebids has not yet been raised for this call, so 0 means this is the first rebid.
    if (me.Rebids != 0)
      NoFitLaterRebid(g, seat);
    else
      NoFitFirstRebid(g, seat);
  } else if (points >= 23) {
    Say(g, "We have at least 23 but less than 26 points between us. ");
    if (me.Rebids != 0) {
      // A free bidder is left undecided here; the two rules that follow the ladder still get their
      // turn.
      if (!free) RebidWithoutFit(g, seat);
      return;
    }
    const int t = PickBiddableSuit(g, seat, pick::Highest);
    // Below 26 points length is not enough: the suit needs three of the top five and a bid no
    // higher than the three level.
    if (t != 0 && LowestLevelFor(g, t) < 4 && TopFiveCount(g, seat, t) >= 3)
      DecideSaying(g, seat, LowestBidIn(g, t),
                   "We still have a legitimate bid "
                   "and at least 3 of the top five. Go as high as the 3 level. ");
    if (NoCallYet(g, seat) && !free) RebidWithoutFit(g, seat);
  } else if (points >= 20) {
    if (!free) RebidWithoutFit(g, seat);
  }
}

// Not dropping partner below game at the first two later calls.
void DoNotDropPartner(Game& g, int seat) {
  const SeatProfileRecord& me = g.SeatProfiles[seat];
  const int partner = g.PartnerSeat;
  const int pl = LastBidOf(g, partner);
  // The same four-level mark serves both majors and minors here; no trump reaches game at three.
  const bool belowGame =
      StrainOfCall(pl) == suit::NoTrump ? LevelOfCall(pl) < 3 : LevelOfCall(pl) < 4;
  if (me.Rebids >= 2 || !NoCallYet(g, seat) || IsFreeBidder(g, seat) || !belowGame) return;
  const int f = me.FirstBidSuit;
  // Needs a planned suit that the opponents have not bid, and a real bid from partner to keep
  // alive.
  if (f == 0 || pl <= 10 || g.Auction.OpponentsNaturalBids[f] != 0) return;
  const int points = g.SeatProfiles[partner].ShownMinPoints + me.TotalPoints;
  if (points < 22) {
    // This pass does not close the matter: CorrectPartnersContract treats it as no call and may
    // still replace it.
    Decide(g, seat, call::Pass);
    return;
  }
  // The cap is compared with the level of partner's last bid and must be higher. With 27 points it
  // is 3, so a partner at the two level is answered in our planned suit and one at the three level
  // is not.
  const int cap = points >= 29 ? 4 : points >= 26 ? 3 : 2;
  const char* sentence =
      points >= 29   ? "We have more than 28 points between us and can bid to the 3 level. "
      : points >= 26 ? "We have more than 25 points between us and can bid to the 2 level. "
                     : "We have more than 21 points between us and can bid to the 1 level. ";
  if (LevelOfCall(pl) < cap)
    DecideSaying(g, seat, LowestBidIn(g, f),
                 std::string(sentence) + "We don`t want to drop out on our partner yet. ");
}

// Correcting partner's contract in a strain that does not suit us.
void CorrectPartnersContract(Game& g, int seat) {
  const SeatProfileRecord& me = g.SeatProfiles[seat];
  const AuctionRecord& a = g.Auction;
  const int partner = g.PartnerSeat;
  // Only a contract that partner's own last bid holds is corrected, and only while we have no bid
  // of our own.
  if (!NoCallYet(g, seat) || !IsBid(a.Contract) || LastBidOf(g, partner) != a.Contract) return;
  const int c = StrainOfCall(a.Contract);
  if (c == suit::NoTrump) {
    // If our last call was in no trump ourselves, partner's no trump is left standing.
    if (me.NoTrumpOk >= 1 || StrainOfCall(LastBidOf(g, seat)) == suit::NoTrump) return;
    const int u = PickBiddableSuit(g, seat, pick::Highest);
    if (u != 0 && BelowGameIn(g, u))
      DecideSaying(g, seat, LowestBidIn(g, u),
                   "Our partner bid No Trump and that is not ok with us! Bid any biddable "
                   "suit. ");
    return;
  }
  // Two cards, or a singleton ace, are enough support to leave him there.
  if (Suit(g, seat, c).Length >= 2 || Suit(g, seat, c).HighCardPoints >= 4) return;
  const int u = me.FirstBidSuit;
  // Our own suit must be clearly better: six cards with three of the top five.
  if (u == 0 || Suit(g, seat, u).Length < 6 || TopFiveCount(g, seat, u) < 3) return;
  Say(g,
      "We have less than 2 cards in our partner`s suit and less than 4 high card points in his "
      "suit. "
      "We have 3 of the top 5 in a 6 card suit. We can go to the 3 level. ");
  const int level = LowestLevelFor(g, u);
  if (level < 4)
    Decide(g, seat, LowestBidIn(g, u));
  else if (level == 4 && partner == a.Opener && u == suit::Clubs &&
           Suit(g, partner, suit::Clubs).TimesBid > 0)
    DecideSaying(g, seat, BidAt(4, suit::Clubs),
                 "We are only going to go to the 4 level because he may not have been lieing "
                 "the first time around in clubs.");
}
}  // namespace

void OpenerRebid(Game& g, int seat) {
  SeatProfileRecord& me = g.SeatProfiles[seat];
  // Set before anything else because HandedOver and the helpers read the partner from the game,
  // not from a parameter.
  g.PartnerSeat = PartnerOf(seat);
  const int partner = g.PartnerSeat;
  ++me.Rebids;
  // The fit is worked out before the hand-over, and the branches below depend on its FitSuit and
  // NoTrumpOk.
  FindFit(g, seat);
  if (HandedOver(g, seat)) return;
  const int n = me.Rebids;
  g.PartnershipPoints = g.SeatProfiles[partner].ShownMinPoints + me.TotalPoints;
  const int u = LastBidOf(g, partner);
  // Tested before the fit, so a raise to three no trump on 28 or more points wins over BidTheFit.
  // If the bid is refused, the normal path continues.
  if (u == kTwoNoTrump && me.NoTrumpOk > 0 && g.PartnershipPoints > 27 &&
      DecideSaying(g, seat, kThreeNoTrump,
                   "Our partner bid 2 No Trump and our point count is more than 27. No Trump "
                   "is ok with us. "))
    return;
  if (me.FitSuit != 0) {
    BidTheFit(g);
    return;
  }
  Say(g, "We have not found a fit yet. ");
  // The order matters: the bands make a first choice, AfterBands fills an empty cell or corrects
  // it, and the guards judge what is then in it.
  BandsWithoutFit(g, seat, n, u);
  AfterBands(g, seat, u);
  ClosingGuards(g, seat, n, u);
}

void ResponderRebid(Game& g, int seat) {
  SeatProfileRecord& me = g.SeatProfiles[seat];
  g.PartnerSeat = PartnerOf(seat);
  const int partner = g.PartnerSeat;
  FindFit(g, seat);
  if (HandedOver(g, seat)) return;
  // A fit in partner's suit that we have not bid ourselves goes to BidTheFit
  // however weak we are, and so does a hand that has just jumped.
  const bool fitInPartnersSuit = IsSuit(me.FitSuit) && Suit(g, seat, me.FitSuit).TimesBid == 0;
  // WeakRebid is the last operand, so it runs, and may write a call, only for hands the first two
  // tests let through.
  if (!fitInPartnersSuit && !me.JumpedNow && WeakRebid(g, seat)) {
    ++me.Rebids;
    return;
  }
  g.PartnershipPoints = g.SeatProfiles[partner].ShownMinPoints + me.TotalPoints;
  if (me.FitSuit != 0) {
    BidTheFit(g);
  } else {
    // Each step looks at what the one before left in the cell: the ladder bids first, partner is
    // then kept from being dropped, and his contract is corrected last.
    NoFitLadder(g, seat);
    DoNotDropPartner(g, seat);
    CorrectPartnersContract(g, seat);
  }
  // Raised only now because the ladder and DoNotDropPartner read it as the number of rebids made
  // before this one.
  ++me.Rebids;
}
