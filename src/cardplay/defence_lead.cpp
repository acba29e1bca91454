/*
 * Picks a defender's lead by running an ordered list of rules, where a rule returns 0 to pass and
 * a card to settle the matter. ChooseDefenceLead clears the reasons, makes the leader the seat to
 * act, refreshes the reading of the partnership's suits and then builds a DefenceLead, whose
 * constructor gathers the earlier leads. Choose takes one list for no trump and another for suit
 * contracts. The rules add sentences to g.DecisionReasons as they go, and the finished text is
 * returned with the card.
 */
#include "cardplay/defence_lead.h"

#include <string>

#include "cardplay/cardplay.h"
#include "cardplay/discard.h"
#include "cardplay/rule_list.h"
#include "cardplay/trick_terms.h"
#include "core/card_queries.h"
#include "core/game.h"
#include "core/partnership_reading.h"
#include "core/queries.h"
#include "rules/types.h"

namespace {
class DefenceLead : RuleReasons {
 public:
  explicit DefenceLead(Game& g)
      : RuleReasons(g), leader_(g.TrickLeader), partner_(PartnerOf(leader_)), dummy_(g.Play.Dummy),
        declarer_(g.Play.Declarer), trump_(g.Play.Trump) {
    // Leads by all four seats mark a suit as led before, while partner's are also counted one by
    // one, since ThroughDummy compares that number with his bids. A trick without a recorded
    // leader is skipped, and the IsSuit test keeps a missing card from indexing the arrays.
    for (int trick = 1; trick <= g.Play.TricksPlayed && trick <= 13; ++trick) {
      const int seat = g.Play.TrickLeaderSeat[trick];
      if (seat == 0) continue;
      const int s = SuitOf(g.Play.PlayedCards[trick][seat]);
      if (!IsSuit(s)) continue;
      ledBefore_[s] = true;
      if (seat == partner_) ++partnersLeads_[s];
    }
  }

  int Choose() {
    // The order of a list is its priority, so moving a rule changes the lead. The rules in the
    // suit list can use trump_ as a suit index without a check, because no trump has returned
    // here.
    if (NoTrumpContract(g_))
      return FirstCardOf(g_, {[this] { return LastCard(); }, [this] { return NoTrump(); }});
    return FirstCardOf(
        g_, {[this] { return LastCard(); }, [this] { return PartnerOutOfTrumps(); },
             [this] { return LastDefenceLeadAgain(); }, [this] { return PartnersDiscardSuit(); },
             [this] { return SuitLedBefore(); }, [this] { return LeadAWinner(); },
             [this] { return dummy_ == Lho() ? ThroughDummy() : ThroughDeclarer(); },
             [this] { return FewTrumpsInDummy(); }, [this] { return OnlySuit(); },
             [this] { return NobodyElseHasIt(); }, [this] { return TouchingUnderTheTopOut(); },
             [this] { return LastResort(); }});
  }

 private:
  // ---- Terms, for the leader's hand.
  int Lho() const { return SeatFrom(leader_, 1); }
  // The leader plays first, so the left-hand opponent plays second, partner third and this seat
  // last. Dummy here means the lead goes through declarer.
  int Rho() const { return SeatFrom(leader_, -1); }
  int Count(int s) const { return CountSuit(g_, leader_, s); }
  bool Holds(int s) const { return Count(s) > 0; }
  bool DummyHolds(int s) const { return CountSuit(g_, dummy_, s) > 0; }
  int Top(int s) const { return HighestRankHeld(g_, leader_, s); }
  int DummysTop(int s) const { return HighestRankHeld(g_, dummy_, s); }
  int HighOut(int s) const { return HighestCardOut(g_, s); }
  bool Winner(int s) const { return Top(s) > HighOut(s); }
  int Between(int s, int a, int b) const { return CardsOutBetween(g_, s, a, b); }
  int SecondRank(int s) const { return RankOf(NextLowerCardInSuit(g_, s, Top(s))); }
  int Known(int s) const { return KnownCardsInSuit(g_, leader_, s); }
  bool IsTrumps(int s) const { return IsTrumpSuit(g_, s); }
  bool DummyCanRuff(int s) const {
    return !DummyHolds(s) && IsSuit(trump_) && CountSuit(g_, dummy_, trump_) >= 1;
  }
  // Dummy cannot ruff the suit, or ruffs in second seat with partner able
  // to over-ruff: out of the suit but not of trumps.
  bool RuffGuard(int s) const {
    // With dummy on the right, partner has already played when dummy ruffs, so nobody is left to
    // over-ruff and the guard fails.
    if (!DummyCanRuff(s)) return true;
    return dummy_ == Lho() && ShownOut(g_, partner_, s) && !ShownOut(g_, partner_, trump_);
  }
  bool DummyHoldsRank(int s, int rank) const { return SeatHoldsRank(g_, dummy_, s, rank); }

  int Set(std::string_view text, int card) {
    g_.DecisionReasons.Set(text);
    return card;
  }

  // The suit both the leader and dummy hold with dummy's lowest top card
  // (a suit dummy heads with the ace never), or with its highest; the
  // lower-ranking suit on a tie; only side suits when asked. 0 none.
  int DummysLowSuit(bool sideSuitsOnly) const {
    int bar = 13, found = 0;
    for (int s = 1; s <= 4; ++s) {
      if (!Holds(s) || !DummyHolds(s) || (sideSuitsOnly && IsTrumps(s))) continue;
      if (DummysTop(s) < bar) {
        bar = DummysTop(s);
        found = s;
      }
    }
    return found;
  }
  // If dummy's best cards are 11 in suit 2 and 6 in suit 3, and the leader holds both suits, this
  // gives 2 and DummysLowSuit gives 3.
  int DummysHighSuit(bool sideSuitsOnly) const {
    int bar = 0, found = 0;
    for (int s = 1; s <= 4; ++s) {
      if (!Holds(s) || !DummyHolds(s) || (sideSuitsOnly && IsTrumps(s))) continue;
      if (DummysTop(s) > bar) {
        bar = DummysTop(s);
        found = s;
      }
    }
    return found;
  }
  // Dummy's low suit is worth leading through to when the card out above
  // the leader's is not the next one.
  bool BehindDummysLowSuit(int s) const {
    // Suit 0 means none was found and must be ruled out before the rank queries. With our top at
    // 10 and the highest out at 12, the rule holds if the 11 is out as well; with our top at 11 it
    // fails.
    return s != 0 && HighOut(s) > Top(s) && Between(s, HighOut(s), Top(s)) >= 1;
  }

  // ---- The last trick.
  int LastCard() {
    // After twelve tricks one card is left, so the first suit held gives it.
    if (g_.Play.TricksPlayed != 12) return 0;
    for (int s = 1; s <= 4; ++s)
      if (Holds(s)) return Set("Lead our last card. ", HighestCardInSuit(g_, s));
    return 0;
  }

  // ---- Suit contracts: partner out of trumps.
  int PartnerOutOfTrumps() {
    // Partner has no trumps to lose, so a trump lead can draw from both opponents at no cost to
    // him. Once either opponent has shown out the rule passes.
    if (!Holds(trump_) || !ShownOut(g_, partner_, trump_) || ShownOut(g_, dummy_, trump_) ||
        ShownOut(g_, declarer_, trump_))
      return 0;
    Set("Trump is not no trump and our partner is out of trump but neither the dummy or the "
        "declarer is out of trump ",
        0);
    if (Winner(trump_))
      return Say("our highest is higher than the highest out, so go high ",
                 HighestCardInSuit(g_, trump_));
    return Say("our highest is not higher than the highest out, so second high ",
               SecondHighestCardInSuit(g_, trump_));
  }

  // ---- No trump, the suit of the opening lead again or a switch.
  int NoTrump() {
    Set("Trump is no trump, ", 0);
    const int f = OpeningLeadSuit(g_);
    if (Holds(f)) return OpeningSuitAgain(f);
    Append("we are out of the suit lead on the first trick ");
    // Winners are cashed at once when one trick defeats the contract or when at least eight have
    // been played, leaving five or fewer. The lowest-numbered suit with a winner goes first.
    if (NextTrickSetsContract(g_) || g_.Play.TricksPlayed > 7)
      for (int s = 1; s <= 4; ++s)
        if (Holds(s) && Winner(s)) {
          Append("tricks played > 7 or any winning trick sets them ");
          return Say("lead our winner ", HighestCardInSuit(g_, s));
        }
    // The side dummy sits on decides which of its suits is tried. If dummy is on the right and its
    // low suit fails the test, the high suit is not tried and the choice drops to the longest
    // suit.
    if (dummy_ == Rho()) {
      const int low = DummysLowSuit(false);
      if (BehindDummysLowSuit(low))
        return Say("we leading through the declarer, to the dummys low suit, go high ",
                   HighestCardInSuit(g_, low));
    } else if (const int high = DummysHighSuit(false); high != 0) {
      return Say("we leading through the dummy, to the dummys high suit, go second high ",
                 SecondHighestCardInSuit(g_, high));
    }
    // The strict comparison keeps the lower-numbered suit when lengths are equal. The leader still
    // holds a card, so a suit is found.
    int longest = 0;
    for (int s = 1; s <= 4; ++s)
      if (Holds(s) && (longest == 0 || g_.SuitProfiles[s][leader_].Length >
                                           g_.SuitProfiles[longest][leader_].Length))
        longest = s;
    return Say(
        "cant lead through the dummys high suit or to his low suit, so we lead our longest "
        "suit, the fourth down ",
        FourthHighestCardInSuit(g_, longest));
  }

  int OpeningSuitAgain(int f) {
    // Ranks run up to 13 for the ace, so above 9 means a jack or better. Dummy's singleton honour
    // must fall on this lead, and the cheapest card above it is enough to beat it.
    if (CountSuit(g_, dummy_, f) == 1 && DummysTop(f) > 9)
      return Say(
          "the dummy has only 1 of the suit lead on the first trick, so lead the lowest over "
          "the dummy card if possible, else go low ",
          NextHigherCardInSuit(g_, f, DummysTop(f)));
    if (Winner(f)) {
      // The top card is cashed when the second would win too, or when at least eleven cards of the
      // suit are known, which leaves at most two unseen. A winner in neither position falls
      // through to the rules on dummy's place.
      if (SecondRank(f) > HighOut(f))
        return Say(
            "we have some of the first lead suit, and our second highest is higher than the "
            "highest out, play our highest ",
            HighestCardInSuit(g_, f));
      if (Known(f) > 10)
        return Say(
            "we have some of the first lead suit, and our second highest is not higher than "
            "the highest out, but we have seen at least 10, play our highest ",
            HighestCardInSuit(g_, f));
    }
    if (dummy_ == Rho())
      return Say(
          "player on our right is the dummy, so lead the lowest over the dummy highest card "
          "if possible, else go low in the first lead suit ",
          NextHigherCardInSuit(g_, f, DummysTop(f)));
    Append("player on our left is the dummy, ");
    // From a doubleton or singleton the high card goes first, while three or more allow a low one
    // and keep the high cards.
    if (Count(f) > 2)
      return Say("we have more than 2 of the first lead suit, go low ", LowestCardInSuit(g_, f));
    return Say("we have less than 3 of the first lead suit, go high", HighestCardInSuit(g_, f));
  }

  // ---- The suit of the last defensive lead again.
  int LastDefenceLeadAgain() {
    const int l = g_.Play.LastDefenceLeadSuit;
    // The suit is checked before the other two tests because they use it as an index. RuffGuard
    // then stops a lead that dummy could simply ruff.
    if (!IsSuit(l) || !Holds(l) || !RuffGuard(l)) return 0;
    Append("The last defensive lead was ");
    Append(StrainName(l, true));
    if (DummyHolds(l))
      Append("The dummy still has some of these. ");
    else if (!DummyHolds(trump_))
      Append("The dummy is out of trump and this suit. ");
    else
      Append(
          "Our partner has not shown out of trump yet, but he is out of this and plays after "
          "the dummy who can trump. ");
    if (Winner(l))
      return Say("We should go high with this because we have the highest in this suit. ",
                 HighestCardInSuit(g_, l));
    if (Count(l) > 1)
      Append(
          "We should go second highest with this because we do not have the highest in this "
          "suit. ");
    return NextLowerCardInSuit(g_, l, Top(l));
  }

  // ---- Partner's first discard.
  int PartnersDiscardSuit() {
    // A discard is read as a signal, so his first one names the suit to lead. The lowest card
    // leaves the winning to him, and without a recorded discard the rule passes.
    const int s = g_.SeatProfiles[partner_].FirstDiscardSuit;
    if (!IsSuit(s) || !Holds(s)) return 0;
    return Say("we have some of our partner`s first sluffed suit ", LowestCardInSuit(g_, s));
  }

  // ---- A suit led before that dummy still holds.
  int SuitLedBefore() {
    for (int s = 1; s <= 4; ++s) {
      // Dummy must still follow and declarer has not shown out, so a ruff by either is not
      // expected.
      if (!ledBefore_[s] || !Holds(s) || !DummyHolds(s) || ShownOut(g_, declarer_, s)) continue;
      Append(
          "This suit has already been lead, we know the dummy is not out and we don`t think the "
          "declarer is out ");
      // If the second card does not beat the highest out, the top card is led, winner or not. With
      // 13 and 12 against an 11 both win, so the 12 is led and the ace is kept.
      if (HighOut(s) >= SecondRank(s)) {
        Append("our second highest card is not higher than the highest out ");
        return Say("so lead our highest ", HighestCardInSuit(g_, s));
      }
      Append("our second highest card is higher than the highest out ");
      Append("there is still at least 1  ");
      Append(StrainName(s));
      return Say("so lead our second highest ", SecondHighestCardInSuit(g_, s));
    }
    return 0;
  }

  // ---- A suit headed by a winner.
  int LeadAWinner() {
    for (int s = 1; s <= 4; ++s) {
      if (!Holds(s) || !Winner(s)) continue;
      // A lone winner is led at once, before RuffGuard and the trump test, which bear on suits
      // with two winners. A suit that fails one of those is passed over and the search goes on.
      if (HighOut(s) >= SecondRank(s))
        return Say(
            "This suit has not already been lead and our second highest card is not higher "
            "than the highest out. ",
            HighestCardInSuit(g_, s));
      if (!RuffGuard(s)) continue;
      // Trumps only while both declarer and dummy may still hold some.
      if (IsTrumps(s) && (ShownOut(g_, dummy_, s) || ShownOut(g_, declarer_, s))) continue;
      Append(
          "This suit has not already been lead and our second highest card is higher than the "
          "highest out ");
      if (!IsTrumps(s)) {
        Append("if the dummy is on our right and has some or is out of trump of ");
        Append(
            "if the dummy is on our left and we believe our partner might be able to over trump "
            "the dummy ");
        Append("this suit is not trump, ");
      } else {
        Append("this suit is trump and we beleive both offense players have some, ");
      }
      return Say("we have not seen all of these so play our second highest ",
                 SecondHighestCardInSuit(g_, s));
    }
    return 0;
  }

  bool PartnerBid(int s) const { return g_.Auction.PartnerNaturalBids[s] > 0; }

  // ---- Leading through dummy, on the leader's left.
  int ThroughDummy() {
    Append("We are leading through the dummy. ");
    int card = 0;
    // The loop does not stop at a match, so the highest-numbered suit that qualifies supplies the
    // card. A suit is dropped when dummy holds the rank just above or just below our top card.
    for (int s = 1; s <= 4; ++s) {
      if (!Holds(s) || !PartnerBid(s) || DummyHoldsRank(s, Top(s) + 1) ||
          DummyHoldsRank(s, Top(s) - 1))
        continue;
      if (DummyCanRuff(s) && partnersLeads_[s] == 0) continue;
      // When dummy can ruff, partner's suit is still led while he has led it at least once but
      // less often than he bid it. With two bids and one lead it goes ahead; after the second lead
      // this suit no longer sets the card.
      if (DummyCanRuff(s) && partnersLeads_[s] < g_.Auction.PartnerNaturalBids[s]) {
        card = HighestCardInSuit(g_, s);
        Append("We will still go high but he bid ");
        Append(StrainName(s));
        Append("more times ");
        continue;
      }
      if (!DummyCanRuff(s)) card = HighestCardInSuit(g_, s);
      Append("For Club to Spade our partner bid ");
      Append(StrainName(s));
      Append("the dummy does not have one higher or lower than our highest card");
      Append("then go high ");
    }
    if (card != 0) return card;
    const int high = DummysHighSuit(true);
    // DummysHighSuit was asked for side suits, so a zero means no side suit is held by both hands,
    // and the later rules take over.
    if (high == 0) return 0;
    Append(StrainName(high));
    return Say(
        "is not trump it is the suit in which the dummy has the highest card, so play second "
        "highest ",
        SecondHighestCardInSuit(g_, high));
  }

  // ---- Leading through declarer, dummy on the leader's right.
  int ThroughDeclarer() {
    Append("We are leading through the declarer ");
    int card = 0;
    for (int s = 1; s <= 4; ++s) {
      // Just the rank below our top card rules a suit out here, while ThroughDummy tests the rank
      // above as well. A later suit replaces an earlier one.
      if (!Holds(s) || !PartnerBid(s) || DummyHoldsRank(s, Top(s) - 1)) continue;
      card = HighestCardInSuit(g_, s);
      Append("for Club to spade our partner bid");
      Append(StrainName(s));
      Append("the dummy does not have one lower than our highest card");
      Append("then go high ");
    }
    const int low = DummysLowSuit(true);
    // This comes after partner's suits, so a suitable low suit of dummy's overrides the card
    // chosen from his bids.
    if (BehindDummysLowSuit(low)) {
      card = HighestCardInSuit(g_, low);
      Append(StrainName(low));
      Append("is not trump it is the suit in which the dummy has the lowest card, ");
      Append("and the highest out > our highest by 1, so play highest ");
    }
    return card;
  }

  // ---- When leading to and through finds nothing.
  int FewTrumpsInDummy() {
    // A short trump holding in dummy, including none at all, calls for a low trump.
    if (!Holds(trump_) || CountSuit(g_, dummy_, trump_) >= 3) return 0;
    Append("leading to and through rules failed, trump is not no trump ");
    return Say("dummy has less than 3 trump, go low ", LowestCardInSuit(g_, trump_));
  }

  int OnlySuit() {
    Append("leading to and through rules failed, ");
    // The suit kept is the last one found, which is the right one just when the count is exactly
    // 1.
    int held = 0, suit = 0;
    for (int s = 1; s <= 4; ++s)
      if (Holds(s)) {
        ++held;
        suit = s;
      }
    if (held != 1) return 0;
    return Say("this is the only suit left, go low ", LowestCardInSuit(g_, suit));
  }

  int NobodyElseHasIt() {
    for (int s = 1; s <= 4; ++s)
      if (Holds(s) && Known(s) == 13)
        return Say("nobody else has any of these ", LowestCardInSuit(g_, s));
    return 0;
  }

  int TouchingUnderTheTopOut() {
    for (int s = 1; s <= 4; ++s) {
      if (!Holds(s) || Top(s) >= HighOut(s)) continue;
      // One of the two gaps must be closed. With 13 out, a top card of 12 qualifies by the first;
      // a top of 10 with the 9 below it qualifies by the second, even if the 11 or 12 is out.
      if (Between(s, HighOut(s), Top(s)) != 0 && Between(s, Top(s), SecondRank(s)) != 0) continue;
      Append("suit Club to spade, the high out > our highest ");
      return Say("I think if our two highest cards are the same then play the little one ",
                 SecondHighestCardInSuit(g_, s));
    }
    return 0;
  }

  // The discard choice picks the card, and records it as the seat's first
  // discard when it has made none yet: partner reads the lead as a signal.
  int LastResort() {
    Append("TOTAL DESPERATION GONE TO SLUFF !!!! ");
    return ChooseDiscard(g_);
  }

  // Members are initialised in the order declared here, and partner_ is worked out from leader_,
  // so leader_ must stay first.
  const int leader_, partner_, dummy_, declarer_, trump_;
  bool ledBefore_[5]{};
  int partnersLeads_[5]{};
};
}  // namespace

// Declarer needs six tricks plus the level, so at level 4 he needs 10 and the defence needs 4. The
// test is then true at 7 - 4 = 3 tricks won. The range check keeps an unset leader away from
// SideOf.
bool NextTrickSetsContract(const Game& g) {
  const int leader = g.TrickLeader;
  if (leader < 1 || leader > 4) return false;
  return g.TricksWon[SideOf(leader)] == 7 - LevelOfCall(g.Auction.Contract);
}

CardDecision ChooseDefenceLead(Game& g) {
  g.DecisionReasons.Clear();
  const int leader = g.TrickLeader;
  // Card lookups such as HighestCardInSuit are given no seat, so the leader must be the seat to
  // act before the rules run.
  g.Table.SeatToAct = leader;
  ReadPartnershipSuits(g, leader);
  const int card = DefenceLead(g).Choose();
  return CardChosen(leader, card, g.DecisionReasons);
}
