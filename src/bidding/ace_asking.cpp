// The slam conventions: the ace ask with four no trump (Blackwood) or, on
// the clubs route of the slam try, with four clubs (Gerber); the answers in
// steps (clubs none, diamonds one, hearts two, spades three, no trump four);
// and the asker's choice after the answer between a king ask, a grand slam,
// a small slam and a return to the fit.
#include "core/auction_queries.h"
#include "rules/bid_codes.h"
#include "bidding/decide.h"
#include "bidding/partnership.h"
#include "bidding/rebid_rules.h"
#include "bidding/rules.h"
#include "bidding/suit_choice.h"
#include "core/game.h"
#include "rules/types.h"

using namespace rebid;

namespace {
// The known points the phrases speak of.
constexpr int kSlamPoints = 36;

bool AsksForAces(int code) { return code == kFourClubs || code == kFourNoTrump; }
bool AsksForKings(int code) { return code == kFiveClubs || code == kFiveNoTrump; }

struct Slam {
  int seat = 0, partner = 0;
  int fit = 0;     // the strain to play
  int lowest = 0;  // its lowest level now
  int known = 0;   // the points the partnership is known to hold for it
};

Slam Read(Game& g, int seat, int fit) {
  Slam s;
  s.seat = seat;
  s.partner = PartnerOf(seat);
  s.fit = fit;
  if (fit >= 1 && fit <= 5) {
    s.lowest = LowestLevelFor(g, fit);
    s.known = PointsForStrain(g, seat, fit) + g.SeatProfiles[s.partner].ShownMinPoints;
  }
  return s;
}

bool ContractIn(const Game& g, int strain) { return StrainOfCall(g.Auction.Contract) == strain; }

// Back to the fit: nothing when the contract is already there.
void BackToTheFit(Game& g, const Slam& s, const std::string& reasons) {
  if (ContractIn(g, s.fit)) return;
  DecideSaying(g, s.seat, LowestBidIn(g, s.fit), reasons);
}

// After partner's answer to our ace ask.
void AfterAceAnswer(Game& g, const Slam& s, int n) {
  const SeatProfileRecord& me = g.SeatProfiles[s.seat];
  const int aces = n + me.Aces;
  if (s.known > kSlamPoints) {
    Say(g, "Our partner has" + Num(n) + " aces and we have" + Num(me.Aces) + ". ");
    const bool gerber = g.Auction.GerberAsker != 0;
    const bool kingAskFree = LowestLevelFor(g, gerber ? suit::Clubs : suit::NoTrump) < 6;
    if (me.Kings + s.fit > 4 && aces == 4 && kingAskFree &&
        DecideSaying(g, s.seat, gerber ? kFiveClubs : kFiveNoTrump,
                     std::string("That is all the aces. Let`s look for kings, since the number of "
                                 "kings our partner could have allows us to stay at the 6 level, "
                                 "leaving the choice of 7 up to us. ") +
                         (gerber ? "Bid 5 Clubs. " : "Bid 5 No Trump. ")))
      return;
    if (aces == 4 && me.Kings > 2 &&
        DecideSaying(g, s.seat, BidAt(7, s.fit),
                     "That is all the aces, and we have at least 3 kings. Go grand slam! "))
      return;
    if (aces < 3) {
      if (ContractIn(g, s.fit)) return;
      if (DecideSaying(g, s.seat, LowestBidIn(g, s.fit),
                       "They have more than 1 ace. Go back to our suit. "))
        return;
    }
    if (s.lowest < 7) {
      DecideSaying(g, s.seat, BidAt(6, s.fit),
                   "They have an ace, or we don`t have enough kings to go looking for them in "
                   "our partner`s hand. We`ll have to settle for a small slam. ");
      return;
    }
    BackToTheFit(g, s, "Just go back to our suit. Somehow we have blown it. ");
    return;
  }
  Say(g, "We know of less than" + Num(kSlamPoints) + " points. ");
  if ((aces <= 2 && s.fit != suit::NoTrump) || s.lowest > 6) {
    BackToTheFit(g, s, "Go back to our suit. ");
    return;
  }
  DecideSaying(g, s.seat, BidAt(6, s.fit), "It looks like we have a small slam. ");
}

// After partner's answer to our king ask.
void AfterKingAnswer(Game& g, const Slam& s, int n) {
  const SeatProfileRecord& me = g.SeatProfiles[s.seat];
  if (n + me.Kings > 2) {
    Say(g, "We`ve got three or more kings between us and all the ace! Let`s have some fun... ");
    if (s.lowest <= 7) Decide(g, s.seat, BidAt(7, s.fit));
    return;
  }
  Say(g, "We haven`t got three or more kings between us. ");
  if (s.lowest > 6)
    BackToTheFit(g, s, "Go back to our suit. ");
  else
    DecideSaying(g, s.seat, BidAt(6, s.fit), "Settle for a small slam. ");
}

void AskersRules(Game& g, int seat) {
  const SeatProfileRecord& me = g.SeatProfiles[seat];
  int fit = me.FitSuit;
  if (fit == 0) fit = me.SecondFitSuit;
  // An asker without a fit has no strain to settle in: the caller's own
  // rules decide.
  if (fit == 0) return;
  const Slam s = Read(g, seat, fit);
  const int mine = LastBidOf(g, seat);
  if (!AsksForAces(mine) && !AsksForKings(mine)) return;
  // Partner's answer in steps, read from his last call whatever it is: a
  // pass or a double after an opponent's bid over the ask reads as -1.
  const int n = StrainOfCall(LastBidOf(g, s.partner)) - 1;
  if (AsksForAces(mine))
    AfterAceAnswer(g, s, n);
  else
    AfterKingAnswer(g, s, n);
}

void AnswerRules(Game& g, int seat) {
  const SeatProfileRecord& me = g.SeatProfiles[seat];
  const int asked = LastBidOf(g, PartnerOf(seat));
  const bool free = IsFreeBidder(g, seat);
  if (AsksForAces(asked) && !free) {
    DecideSaying(g, seat, LowestBidIn(g, me.Aces + 1),
                 "Our partner wants to know how many aces we have. Clubs = 0, Spades = 3. ");
  } else if (AsksForKings(asked) && !free) {
    DecideSaying(g, seat, LowestBidIn(g, me.Kings + 1),
                 "Our partner wants to know how many kings we have. Clubs = 0, Spades = 3. ");
  } else {
    Decide(g, seat, call::Pass);
  }
}

void AskingRules(Game& g, int seat, bool clubsRoute) {
  const SeatProfileRecord& me = g.SeatProfiles[seat];
  const Slam s = Read(g, seat, me.FitSuit);
  if (s.fit < 1 || s.fit > 5) return;
  const bool tooHighForFive = s.lowest > 5;
  const int clubs = LowestLevelFor(g, suit::Clubs), noTrump = LowestLevelFor(g, suit::NoTrump);
  const std::string atLeast = "We know of at least" + Num(kSlamPoints) + " points and can bid ";
  if (s.known > 35) {
    if (clubsRoute && clubs < 5)
      DecideSaying(g, seat, kFourClubs, atLeast + "4 Clubs. This is asking for aces, (Gerber). ");
    else if (!clubsRoute && noTrump < 5)
      DecideSaying(g, seat, kFourNoTrump,
                   atLeast + "4 No Trump. This is asking for aces, (Blackwood). ");
    else if (!tooHighForFive)
      DecideSaying(g, seat, BidAt(5, s.fit),
                   "Although we know of at least" + Num(kSlamPoints) +
                       " points, we can not bid 4 No Trump, so we will have to forget "
                       "looking for a slam. ");
    return;
  }
  Say(g, "We know of less than" + Num(kSlamPoints) + " points. ");
  if (me.Aces == 0 && IsMinor(s.fit) && !tooHighForFive)
    DecideSaying(g, seat, BidAt(5, s.fit),
                 "We have no aces and our fit is in a minor, so bail out. ");
  else if (me.Aces == 1 && s.fit == suit::Clubs && !tooHighForFive)
    DecideSaying(g, seat, BidAt(5, s.fit),
                 "We have only one ace and our fit is in Clubs, so bail out. ");
  if (CallNow(g, seat) > 0) return;

  const int own = PointsForStrain(g, seat, s.fit);
  const int partnersMost = g.SeatProfiles[s.partner].ShownMaxPoints;
  if (own - me.HighCardPoints > 2 && s.lowest < 7 && own + partnersMost < 38) {
    DecideSaying(g, seat, BidAt(6, s.fit),
                 "We have a small slam for sure, and almost no posibility of a grand slam. ");
  } else if (clubsRoute && clubs < 4) {
    DecideSaying(g, seat, kFourClubs, "Jumping to 4 Clubs now is asking for aces, (Gerber). ");
  } else if (!clubsRoute && noTrump < 5) {
    DecideSaying(g, seat, kFourNoTrump,
                 "We can bid 4 No Ttrump. This is asking for aces, (Blackwood). ");
  } else if (!tooHighForFive) {
    const int level = IsMinor(s.fit) || s.lowest > 4 ? 5 : 4;
    DecideSaying(g, seat, BidAt(level, s.fit),
                 "We can not bid 4 No Trump so we will have to forget looking for a slam. ");
  }
}
}  // namespace

namespace rebid {
void AskOrAnswerAces(Game& g, int seat, bool clubsRoute) {
  const AuctionRecord& a = g.Auction;
  if (a.DoubledState != doubling::Undoubled) {
    DecideSaying(g, seat, call::Pass,
                 "They doubled our partner`s last bid. We have no interest in a slam here. ");
    return;
  }
  FindFit(g, seat);
  const int partner = PartnerOf(seat);
  if (a.AceAsker != 0 || a.GerberAsker != 0) {
    if (seat == a.AceAsker || seat == a.GerberAsker)
      AskersRules(g, seat);
    else if (partner == a.AceAsker || partner == a.GerberAsker)
      AnswerRules(g, seat);
    return;
  }
  AskingRules(g, seat, clubsRoute);
}
}  // namespace rebid

void AskOrAnswerAces(Game& g, int seat) { rebid::AskOrAnswerAces(g, seat, g.Auction.SlamTry); }
