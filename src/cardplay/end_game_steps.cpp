// The end game's small lead steps: cashing the leader's winners, leading to
// partner's, any suit, a finesse anywhere, the only suit left, the leads
// when every trump left is ours or two cards are left, and the last resort.
// The winner marks are those the last count left (PlayPlan's
// LeaderWinnerSuits and PartnerWinnerSuits).
#include <string>

#include "cardplay/declarer_leads.h"
#include "cardplay/lead_checks.h"
#include "cardplay/lead_terms.h"

namespace {
// The functions at the end build one of these for a single call. Its methods only read the plan
// and the end-game record, so the winner marks and trump counts must be brought up to date before
// a step runs. A step that returns 0 has found no lead, and the caller may try another.
class EndGameSteps : public LeadTerms {
 public:
  explicit EndGameSteps(Game& g) : LeadTerms(g), plan_(g.PlayPlan), e_(g.EndGameState) {}

  int CashOurWinners(bool considerTrumps) {
    if (noTrump_) {
      for (int s = 1; s <= 4; ++s) {
        if (!CashableSuit(s)) continue;
        // The suit of the opening lead is passed over until all 13 of its cards are known.
        if (Known(leader_, s) != 13 && s == OpeningLeadSuit(g_)) continue;
        // When partner also has a card above everything out, the choice is left to ChooseLeadCard;
        // otherwise our own highest card is needed to win.
        const int card =
            PartnerHighestRank(g_, s) > Out(s) ? ChooseLeadCard(g_, s, true) : Highest(s);
        return Say("winning suit, play away", card);
      }
      return 0;
    }
    // With two or more trumps out, trumps are led before the side suits. With one or none out,
    // they wait until no side suit can be cashed.
    if (considerTrumps && e_.TrumpsOut > 1 && TrumpWinner())
      return Say("trump is our only winning suit ", Highest(trump_));
    for (int s = 1; s <= 4; ++s)
      if (Side(s) && CashableSuit(s)) return Say("winning suit, play away", Highest(s));
    if (considerTrumps && TrumpWinner())
      return Say("trump is our only winning suit ", Highest(trump_));
    return 0;
  }

  int LeadToPartnerWinners(bool trumpsOutRule) {
    if (noTrump_) {
      for (int s = 1; s <= 4; ++s) {
        // Unlike CashOurWinners, this skips the opening lead's suit even when all of it is known.
        if (!plan_.PartnerWinnerSuits[s] || !Holds(leader_, s) || s == OpeningLeadSuit(g_))
          continue;
        Append("He can win in " + Name(s));
        // Example: our highest is the queen, rank 11, and only the king, rank 12, is out above it.
        // Leading the queen may bring the king out, where a low card would not.
        if (TheirCardsAbove(g_, s, Top(leader_, s)) == 1 && !Void(rho_, s))
          return Say(" let`s see if we can draw out a highcard. ", Highest(s));
        return Lowest(s);
      }
      return 0;
    }
    for (int s = 1; s <= 4; ++s)
      if (Side(s) && plan_.PartnerWinnerSuits[s] && Holds(leader_, s))
        return Say("He can win in " + Name(s), Lowest(s));
    if (plan_.PartnerWinnerSuits[trump_] && Holds(leader_, trump_)) {
      Append("He can win in trump and we have some, Go low trump?");
      // The flag changes only the reasons; a low trump is led either way.
      if (trumpsOutRule && e_.TrumpsOut > 1)
        Append("trump is our partner`s winning suit and there are trump out ");
      return Lowest(trump_);
    }
    return 0;
  }

  int LeadAnySuit(bool high) {
    // Winners and trumps get no special regard: the lowest-numbered suit held is used.
    for (int s = 1; s <= 4; ++s)
      if (Holds(leader_, s)) return Say("any suit will do ", high ? Highest(s) : Lowest(s));
    return 0;
  }

  // Side suits are searched in order and the first finesse found ends the search, so trumps are
  // tried only after all of them fail.
  int FindFinesseAnySuit(bool trumpFlag, int largestGap) {
    for (int s = 1; s <= 4; ++s) {
      if (!Side(s) || !Holds(leader_, s)) continue;
      if (const int card = FindFinesse(g_, s, largestGap); card != 0) return card;
    }
    if (trumpFlag && !noTrump_) return FindFinesse(g_, trump_, largestGap);
    return 0;
  }

  int LeadOnlySuit(int s) {
    Append(Name(s) + "is the only suit in which we have any left.");
    if (const int card = FindFinesse(g_, s, 1); card != 0) return Say("We found finesse. ", card);
    // Partner's shorter holding wins first: with a lone ace opposite our three cards, a low lead
    // lets the ace win and keeps our higher cards.
    if (Len(partner_, s) < Len(leader_, s) && Top(partner_, s) > Out(s))
      return Say("Our partner has less than we do and his highest is higher than our highest. ",
                 Lowest(s));
    if (Top(leader_, s) > Out(s)) return Say("Our highest is higher than the highest out. ", Highest(s));
    // With king, ten and four and the ace still out, this leads the ten and keeps the king.
    return Say("We don`t have the highest card in the suit, so lead our second highest. ",
               SecondHighest(s));
  }

  // Relies on the caller having found no trumps out; only our own two hands are checked here.
  // After 9 tricks each hand has 4 cards, so a hand with 4 trumps holds nothing else.
  int LeadWhenAllTrumpsOurs() {
    const int left = 13 - g_.Play.TricksPlayed;
    if (e_.LeaderTrumpCount != left && e_.PartnerTrumpCount != left) return 0;
    for (int s = 1; s <= 4; ++s)
      if (Holds(leader_, s))
        return Say("They have no trump one of us has all trump, play anything", Highest(s));
    return 0;
  }

  // The caller must make sure that 11 tricks are played and the leader has a trump, as neither is
  // tested here.
  int LeadWithTwoCardsLeft() {
    int card = 0;
    if (e_.PartnerTrumpCount <= 0) {
      Append("We have 2 cards and some trump ");
      if (e_.LeaderTopTrump > Out(trump_) && e_.TrumpsOut > 0)
        return Say("our partner has no trump, and our highest trump is higher than the highest "
                   "out trump",
                   Highest(trump_));
      Append("our partner has no trump, and our highest trump is lower than the highest out "
             "trump, so lead low trump anyway?");
      card = CashOurWinners(true);
      if (card == 0) card = LeadAnySuit(false);
    } else {
      Append("We have 2 cards and some trump our partner has trump ");
      card = CashOurWinners(true);
    }
    // The low lead above already finds a card when partner has no trump, so this high lead serves
    // the case where he has one.
    return card != 0 ? card : LeadAnySuit(true);
  }

  // Returns a suit number and not a card; the caller must turn it into that suit's lowest card.
  int PickLastResortSuit() {
    if (!noTrump_ && Holds(leader_, trump_)) return Say("outta ideas, try trump", trump_);
    for (int s = 4; s >= 1; --s)
      if (Holds(leader_, s))
        return Say("outta ideas, no trump, we have some of these spades to Club ", s);
    return 0;
  }

 private:
  // The leader holds a winner of the suit that partner need not keep: partner
  // holds more than one card of it or has no winner of his own there.
  bool CashableSuit(int s) const {
    // With the ace here and a lone king opposite, both hands can be marked as having a winner, yet
    // leading the ace would drop the king. Such a suit is refused.
    return plan_.LeaderWinnerSuits[s] && Holds(leader_, s) &&
           (Len(partner_, s) > 1 || !plan_.PartnerWinnerSuits[s]);
  }
  // Called only after the no-trump case has returned, because trump_ has to be a real suit to
  // index the marks.
  bool TrumpWinner() const { return Holds(leader_, trump_) && plan_.LeaderWinnerSuits[trump_]; }

  const PlayPlanRecord& plan_;
  const EndGameRecord& e_;
};

// Tested by each function below before a step object is built, so without a leader they return 0.
bool LeaderOnLead(const Game& g) { return g.TrickLeader >= 1 && g.TrickLeader <= 4; }
}  // namespace

int CashOurWinners(Game& g, bool considerTrumps) {
  return LeaderOnLead(g) ? EndGameSteps(g).CashOurWinners(considerTrumps) : 0;
}
int LeadToPartnerWinners(Game& g, bool trumpsOutRule) {
  return LeaderOnLead(g) ? EndGameSteps(g).LeadToPartnerWinners(trumpsOutRule) : 0;
}
int FindFinesseAnySuit(Game& g, bool trumpFlag, int largestGap) {
  return LeaderOnLead(g) ? EndGameSteps(g).FindFinesseAnySuit(trumpFlag, largestGap) : 0;
}
int LeadOnlySuit(Game& g, int suit) {
  // The suit needs its own check, since OnlySuit is 0 when the leader holds no cards.
  return LeaderOnLead(g) && IsSuit(suit) ? EndGameSteps(g).LeadOnlySuit(suit) : 0;
}
int LeadWhenAllTrumpsOurs(Game& g) {
  return LeaderOnLead(g) ? EndGameSteps(g).LeadWhenAllTrumpsOurs() : 0;
}
int LeadWithTwoCardsLeft(Game& g) {
  return LeaderOnLead(g) ? EndGameSteps(g).LeadWithTwoCardsLeft() : 0;
}
int PickLastResortSuit(Game& g) {
  return LeaderOnLead(g) ? EndGameSteps(g).PickLastResortSuit() : 0;
}
