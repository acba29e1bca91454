// The opener's side around its second call: the closing rule that ends the
// opener's bidding once it has preempted or has passed short of points, the
// calls of rounds 3 to 7 (the follow-up of a Stayman sequence, otherwise the
// rebids), and the no-trump opener's answer to Stayman or its raise of
// partner's jump.
#include "core/auction_queries.h"
#include "bidding/decide.h"
#include "bidding/openings.h"
#include "bidding/rules.h"
#include "core/game.h"
#include "rules/types.h"

namespace openings {

bool ClosingRuleFires(Turn& t) {
  const Game& g = t.g;
  const bool preempted = g.OpenerMarks[1];
  const bool shortOfPoints =
      !g.OpenerMarks[0] &&
      g.SeatProfiles[t.seat].TotalPoints + g.SeatProfiles[t.partner].ShownMinPoints < 30 &&
      t.lastOf(t.seat) == call::Pass && g.Auction.Opener != 0;
  if (!preempted && !shortOfPoints) return false;
  t << (preempted ? "We said all we had to say when we preempted. "
                  : "We passed the last time and between us we know of less then 30 points, "
                    "nothing left to say. ");
  t.decide(call::Pass);
  return true;
}

void OpenerLaterRound(Turn& t) {
  Game& g = t.g;
  const AuctionRecord& a = g.Auction;
  const int responder = a.Responder;
  int r = 0;
  if (responder != 0) {
    r = StrainOfCall(a.Calls[1][responder]);
    if (r == 0) r = StrainOfCall(a.Calls[2][responder]);
  }
  if (r == suit::Clubs && StrainOfCall(t.firstOf(a.Opener)) == suit::NoTrump) {
    t << "Our first bid was no trump, and our partner`s first bid was Clubs. ";
    const int j = StrainOfCall(t.lastOf(responder));
    if (j == suit::NoTrump) {
      t << "Our partner`s last bid was no trump. ";
      OpenerRebid(g, t.seat);
    } else if (j <= suit::Diamonds) {
      t << "Our partner`s last bid was a minor, let`s just pass. ";
    } else {
      t << "Our partner`s last bid was a major. ";
      if (t.length(j) < 3) {
        t << "We have less than 3 of his suit bid no trump to game. ";
        if (t.lowest(suit::NoTrump) < 4) t.decide(BidAt(3, suit::NoTrump));
      } else {
        t << "We have more than 2 in his suit, bid it to game. ";
        if (t.lowest(j) < 5) t.decide(BidAt(4, j));
      }
    }
  } else {
    OpenerRebid(g, t.seat);
  }
  if (t.undecided()) t.decide(call::Pass);
}

}  // namespace openings

void AnswerStaymanOrRaise(Game& g, int seat) {
  openings::Turn t(g);
  t.seat = seat;
  t.partner = PartnerOf(seat);
  const int theirs = t.lastOf(t.partner);
  const int ours = t.lastOf(seat);
  if (LevelOfCall(theirs) - LevelOfCall(ours) < 2) {
    t << "Our partner raised our suit 1 level. ";
    if (StrainOfCall(theirs) != suit::Clubs) return;
    t << "The suit is Clubs. This is the appropriate response to a Stayman convention bid. ";
    const bool spades = t.length(suit::Spades) >= 4, hearts = t.length(suit::Hearts) >= 4;
    int answer = suit::Diamonds;
    if (spades && hearts) {
      t << "We have more than 3 of both majors. ";
      answer = suit::NoTrump;
    } else if (spades) {
      t << "We have more than 3 Spades. ";
      answer = suit::Spades;
    } else if (hearts) {
      t << "We have more than 3 Hearts. ";
      answer = suit::Hearts;
    } else {
      t << "We don`t have more than 3 of either major. ";
    }
    t.decide(t.lowestBid(answer));
    return;
  }
  const int strain = StrainOfCall(theirs);
  if (strain >= suit::Hearts || g.SeatProfiles[seat].FitSuit != 0) {
    if (strain != suit::Hearts && strain != suit::Spades) {
      OpenerRebid(g, seat);
      return;
    }
    if (t.length(strain) < 4 || t.freeBidder()) return;
    // Partner's jump raised one level: only a bid still short of game, and
    // never past the seventh level.
    if (!IsGameBid(theirs)) t.decide(BidAt(LevelOfCall(theirs) + 1, strain));
    return;
  }
  t.decide(call::Pass);
}
