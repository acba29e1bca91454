// OpenerBid: the call of a seat while nobody has opened, and every later call
// of the seat that opened. One frame of stages in a fixed order: the closing
// rule and the later rounds, the second call or the preempt, the opening
// table, and the call chosen returned with its reasons. This file holds the
// frame, the preempt and the first round of the opening table.
#include "core/auction_queries.h"
#include "bidding/bidding.h"
#include "bidding/decide.h"
#include "bidding/openings.h"
#include "bidding/suit_choice.h"
#include "rules/texts.h"
#include "core/game.h"
#include "rules/types.h"

namespace openings {

// Seat and partner are fixed when the Turn is made, from the seat to act at that moment. Code that
// works for another seat must set both afterwards, as AnswerStaymanOrRaise does.
Turn::Turn(Game& game) : g(game), seat(game.Table.SeatToAct), partner(PartnerOf(seat)) {}

// The Turn keeps no call of its own: it is written to and read from the Game. Two Turns for the
// same seat therefore see the same choice. The result tells whether the call was accepted, which
// lets a caller try an alternative.
bool Turn::decide(int code) { return Decide(g, seat, code); }
int Turn::call() const { return CallNow(g, seat); }
int Turn::lowest(int strain) const { return LowestLevelFor(g, strain); }
int Turn::lowestBid(int strain) const { return LowestBidIn(g, strain); }
int Turn::jump(int strain) const { return JumpIn(g, strain); }
bool Turn::freeBidder() const { return IsFreeBidder(g, seat); }
int Turn::length(int suit) const {
  // Strains outside the four suits give length 0, so callers may pass no trump or an empty strain
  // without indexing the profiles.
  return suit >= 1 && suit <= 4 ? g.SuitProfiles[suit][seat].Length : 0;
}
int Turn::lastOf(int who) const { return LastBidOf(g, who); }
// Seat 0 means nobody, for example an opener not yet recorded, and gives call 0 without a lookup.
int Turn::firstOf(int who) const { return who == 0 ? 0 : FirstBidOf(g, who); }

Turn& Turn::operator<<(const std::string& phrase) {
  // Phrases go to the reasons stored in the Game, so text from helpers with their own Turn joins
  // the same explanation in the order the rules run.
  g.DecisionReasons.Append(phrase);
  return *this;
}
Turn& Turn::operator<<(const char* phrase) {
  g.DecisionReasons.Append(phrase);
  return *this;
}
Turn& Turn::operator<<(int number) {
  g.DecisionReasons.Append(Num(number));
  return *this;
}

// The points that select a row of the table. The ace correction comes first, so 22 points without
// an ace become 21 and then meet the second test. That test takes 3 from hands of 19 to 21 with
// more than 3 points beyond high cards: 20 with 15 high card points becomes 17. The result is 16
// to 18, so such a hand moves down exactly one row.
int AdjustedPoints(const Game& g, int seat) {
  const SeatProfileRecord& p = g.SeatProfiles[seat];
  int points = p.TotalPoints;
  if (p.Aces == 0) --points;
  if (p.Aces == 4) ++points;
  if (points >= 19 && points <= 21 && p.HighCardPoints + 3 < points) points -= 3;
  return points;
}

namespace {

// A seven-card suit with fewer than 10 high-card points but more than 12 in
// all opens at the three level, and the opener says no more afterwards.
bool Preempt(Turn& t, OpenerNotes& notes) {
  const SeatProfileRecord& p = t.g.SeatProfiles[t.seat];
  const int suit = p.FirstBidSuit;
  // The suit range is checked before the length and level are asked. The last test makes sure the
  // 3 level is still available; without it the preempt could be chosen after the bidding had
  // passed it.
  if (suit < 1 || suit > 4 || t.length(suit) <= 6 || p.HighCardPoints >= 10 ||
      p.TotalPoints <= 12 || t.lowest(suit) >= 4)
    return false;
  t << "Our longest suit has more than 6 cards and "
    << "less than 10 high card points, but more than 12 total points "
    << "we want to preempt at 3 level.";
  notes.preempted = true;
  t.decide(BidAt(3, suit));
  // The opener is recorded here because a preempt leaves no open call, and ChooseOpenerCall skips
  // the block where it would otherwise be recorded.
  if (t.seat != t.g.Table.HumanSeat) t.g.Auction.Opener = t.seat;
  return true;
}

// Five-card majors in first or second position: a major only with five
// cards, else the better minor, however short.
void FiveCardMajorOpening(Turn& t) {
  const int s = PickBiddableSuit(t.g, t.seat, pick::Longest);
  if (s == 0) {
    t.decide(call::Pass);
    t << "We just do not have any suits worth talking about. ";
    return;
  }
  if (s >= suit::Hearts && t.length(s) >= 5) {
    t << "We are playing five card Majors and we have one.";
    t.decide(BidAt(1, s));
    return;
  }
  t << "We are playing five card Majors and we don`t have one, ";
  const SuitProfileRecord& clubs = t.g.SuitProfiles[suit::Clubs][t.seat];
  const SuitProfileRecord& diamonds = t.g.SuitProfiles[suit::Diamonds][t.seat];
  // Clubs are the default and Diamonds must earn the change: by length, by an equal four cards, or
  // at any other equal length by at least 5 more high card points. With three cards each, 7 points
  // in Diamonds against 2 in Clubs opens Diamonds, but 7 against 3 opens Clubs.
  int minor = suit::Clubs;
  if (clubs.Length > diamonds.Length) {
    t << "our Clubs are longer than our Diamonds bid them. ";
  } else if (diamonds.Length > clubs.Length) {
    minor = suit::Diamonds;
    t << "our Diamonds are longer than our Clubs bid them. ";
  } else if (diamonds.Length == 4) {
    minor = suit::Diamonds;
    t << "we have both 4 Clubs and Diamonds, bid the Diamonds. ";
  } else if (diamonds.HighCardPoints > clubs.HighCardPoints + 4) {
    minor = suit::Diamonds;
    t << "our high card points in Diamonds is at least 5 points more than our our high card "
         "points in Club. ";
  } else {
    t << "our Clubs and Diamonds are the same length, but are not 4 cards long, the high card "
         "points in Diamond are not at least 4 more then the high card points in Clubs, bid the "
         "Club. ";
  }
  t.decide(BidAt(1, minor));
}

// The one-level opening of a suit the row names. A hand of 16 points or
// more with no biddable suit that is not square finds no suit there; it
// lies in clubs, as the system's strong hands do.
void OpenOneOf(Turn& t, int suit) { t.decide(BidAt(1, suit == 0 ? suit::Clubs : suit)); }

}  // namespace

void LieInClubsWithoutASuit(Turn& t) {
  // The raw total is tested here, not the adjusted one that chose the row. A hand of 14 without an
  // ace is adjusted to 13 and still opens; a raw 13 gets no call from this rule.
  if (t.g.SeatProfiles[t.seat].TotalPoints <= 13) return;
  t << "But we have no biddable suits, and the hand is not square. "
    << "Let us lie about in Clubs and see what develops, though have no second bid. ";
  t.decide(BidAt(1, suit::Clubs));
}

void PassWithoutValues(Turn& t) {
  const SeatProfileRecord& p = t.g.SeatProfiles[t.seat];
  // Either measure is enough to keep the bid. Quick tricks are held in halves, so 3 is the one and
  // a half named in the text.
  if (p.HighCardPoints >= 8 || p.QuickTricks >= 3) return;
  t << "We really have less than 8 highcard points and less than 1 and one half quick tricks. "
       "We had better pass. ";
  t.decide(call::Pass);
}

// The first round of the table: adjusted points pick the row and the hand type picks the branch.
// Whatever suit is chosen here fixes what OpeningTableRoundTwo has left to show, so a change to
// one needs a matching change to the other. The lowest row chooses no call.
void OpeningTableRoundOne(Turn& t, int adjusted) {
  Game& g = t.g;
  const SeatProfileRecord& p = g.SeatProfiles[t.seat];
  const int type = p.BiddableSuits;
  const bool oneSuit = type == 1, square = type == 5;
  if (adjusted <= 12) {
    t << "We have less than 13 points. ";
  } else if (adjusted <= 15) {
    t << "We have between 13 points and 16 points. ";
    if (oneSuit) {
      t << "We have only one biddable suit. "
        << "This is the first round. ";
      t.decide(BidAt(1, p.FirstBidSuit));
    } else if (square) {
      t << "We have a square hand. "
        << "This is the first round. Lie in Clubs. ";
      t.decide(BidAt(1, suit::Clubs));
    } else if (type == 0) {
      LieInClubsWithoutASuit(t);
    } else {
      t << "We have more than one biddable suit. "
        << "This is the first round. We want to bid our higher suit first. ";
      t.decide(BidAt(1, SuitNextToShortest(g, t.seat, 1)));
    }
    // Asked after the row has made its choice, so a hand that counts 13 to 15 mainly through
    // distribution is still passed.
    PassWithoutValues(t);
  } else if (adjusted <= 18) {
    t << "We have between 16 points and 19 points. ";
    if (oneSuit) {
      t << "We have only one biddable suit. "
        << "This is the first round bid at the 1 level. ";
      t.decide(BidAt(1, p.FirstBidSuit));
    } else if (square) {
      t << "We have a square hand. "
        << "This is the first round. "
        << "If we have at least 16 high card points, bid 1 no trump. Otherwise, lie about "
           "Clubs. ";
      // The row counts all points but no trump is promised on high cards: 17 points with 15 in
      // high cards opens 1 Club, with 16 it opens 1 no trump.
      t.decide(BidAt(1, p.HighCardPoints < 16 ? suit::Clubs : suit::NoTrump));
    } else {
      t << "We have more than one biddable suit. "
        << "This is the first round. We want to bid the lower suit first. ";
      OpenOneOf(t, SuitNextToShortest(g, t.seat, 0));
    }
  } else if (adjusted <= 21) {
    t << "We have between 19 points and 22 points. ";
    if (oneSuit) {
      t << "We have only one biddable suit. ";
      if (p.TotalPoints - p.HighCardPoints > 4) {
        t << "Because so many points are from distrubition (more than 4), we will just have to "
             "bid\\rebid this suit, never showing our full potential. ";
        t.decide(BidAt(1, p.FirstBidSuit));
      } else {
        t << "This is the first round. Lie in Clubs, so we can shift to convey more points. ";
        t.decide(BidAt(1, suit::Clubs));
      }
    } else if (square) {
      t << "We have a square hand. ";
      t.decide(BidAt(1, suit::Clubs));
      t << "This is the first round, lie in Clubs to shift suit the second round, to convey "
           "more points. ";
    } else {
      t << "We have more than one biddable suit. "
        << "This is the first round. Bid high first, then low next time. ";
      // High first is the reverse of the 16 to 18 row, so the order in which the suits appear
      // separates the two strengths.
      OpenOneOf(t, SuitNextToShortest(g, t.seat, 1));
    }
  } else if (adjusted <= 24) {
    t << "We have between 22 points and 25 points. ";
    if (oneSuit) {
      t << "We have only one biddable suit. "
        << "This is the first round. Lie in Clubs to shift next round, to convey points. ";
      t.decide(BidAt(1, suit::Clubs));
    } else if (square) {
      t << "We have a square hand. "
        << "This is the first round. ";
      t.decide(BidAt(2, suit::NoTrump));
    } else {
      t << "We have more than one biddable suit. ";
      // Clubs as the higher pick are opened first, and round two recognises this by comparing its
      // pick with our last bid. Otherwise the lower suit comes first and the higher one follows.
      if (SuitNextToShortest(g, t.seat, 1) == suit::Clubs) {
        t << "This is the first round Clubs, instead of "
          << StrainName(SuitNextToShortest(g, t.seat, 0), false) << ". ";
        t.decide(BidAt(1, suit::Clubs));
      } else {
        t << "This is the first round. Bid low first, high next time. ";
        OpenOneOf(t, SuitNextToShortest(g, t.seat, 0));
      }
    }
  } else {
    t << "We have more than 25 points. ";
    if (oneSuit) {
      t << "This is the first round. Bid 2 Clubs to tell our partner this is a barnburner! ";
      // The level carries the message: 1 Club is used by weaker rows, so this strength opens Clubs
      // at 2.
      t.decide(BidAt(2, suit::Clubs));
    } else if (square) {
      t << "We have a square hand. "
        << "This is the first round. We can easily go to game. ";
      t.decide(BidAt(3, suit::NoTrump));
    } else {
      t << "We have more than one biddable suit. "
        << "Since this is the first round, lie in Clubs at the 2 level so our partner can pick "
           "his suit. ";
      t.decide(BidAt(2, suit::Clubs));
    }
  }
}

// Runs the stages in order, each working only if the call is still open, apart from the preempt,
// which is the alternative to the second call. The chosen call and its reasons stay in the Game;
// the notes returned carry just the two flags OpenerBid adds.
OpenerNotes ChooseOpenerCall(Game& g) {
  g.DecisionReasons.Clear();
  Turn t(g);
  OpenerNotes notes;
  AuctionRecord& a = g.Auction;
  // The marks must be cleared before the closing rule reads them, or a preempt remembered from an
  // earlier auction would make this seat pass at once.
  if (a.Opener == 0 || a.Round == 1) g.OpenerMarks.fill(false);

  // From round 3 on OpenerLaterRound ends by passing if nothing else was chosen, so the second
  // call and the tables are meant for the first two rounds.
  if (!ClosingRuleFires(t) && a.Round > 2) OpenerLaterRound(t);

  if (a.Opener != 0 && t.undecided()) {
    OpenerSecondCall(t, notes);
  } else {
    g.OpenerMarks[0] = false;
    Preempt(t, notes);
  }

  if (t.undecided()) {
    const int adjusted = AdjustedPoints(g, t.seat);
    // Hands of 12 or less go to the tables even when five card majors are played, and the lowest
    // row there makes no bid.
    if (adjusted > 12 && PlaysFiveCardMajors(g, t.seat)) {
      if (a.Round == 1)
        FiveCardMajorOpening(t);
      else
        FiveCardMajorSecondCall(t, adjusted);
    } else if (a.Round == 1) {
      OpeningTableRoundOne(t, adjusted);
    } else if (a.Round == 2) {
      OpeningTableRoundTwo(t, adjusted);
    }
    SilentPartnerCap(t);
    // Recorded after the cap, which must still see the opener as it was: set earlier, an opening
    // bid would be capped like a later one. The human seat is recorded here only during a walk
    // through.
    if (t.call() > 0 && (t.seat != g.Table.HumanSeat || g.WalkThroughRunning)) a.Opener = t.seat;
  }
  return notes;
}

}  // namespace openings

CallDecision OpenerBid(Game& g) {
  const int seat = g.Table.SeatToAct;
  // This must come before CallChosen, which reads back the call the stages left for the seat. The
  // seat is taken beforehand so that both use the same one.
  const openings::OpenerNotes notes = openings::ChooseOpenerCall(g);
  CallDecision d = CallChosen(g, seat);
  d.passedForGame = notes.passedForGame;
  d.preempted = notes.preempted;
  return d;
}
