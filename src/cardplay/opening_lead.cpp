// The opening lead: nine rules in order, the first that yields a card wins,
// each explaining itself in the decision's reasons; and the marks the later
// play reads, once the hand has committed the card (the last defence lead
// suit, and after a low side-suit lead the low lead suit).
#include <algorithm>
#include <string>

#include "cardplay/cardplay.h"
#include "cardplay/rule_list.h"
#include "core/card_queries.h"
#include "core/game.h"
#include "core/partnership_reading.h"
#include "core/queries.h"
#include "rules/types.h"

namespace {
using suit::Clubs;

// Each rule gives back a card, or 0 to pass the choice on. Suits run from 1, clubs, to 4, spades,
// and ranks go up to 13, the ace: king 12, queen 11, jack 10, ten 9. The limits in the rules below
// are on that scale.
class OpeningLead {
 public:
  // Needs TrickLeader and SeatToAct to name the same seat: Top and Length ask about the leader,
  // while queries such as HighestCardInSuit take no seat and answer for the seat to act.
  explicit OpeningLead(Game& g) : g_(g), leader_(g.TrickLeader) {}

  // The order matters: AceAndKing takes ace-king suits before BestSuit sees them, NoTrump acts
  // only without a trump suit and Trumps only with one. A rule that has settled on a suit still
  // passes if the card it gives back is 0.
  int Choose() {
    return FirstCardOf(g_, {[this] { return PartnersSuit(); },
                            [this] { return UnbidSuitBelowTheQueen(); },
                            [this] { return NoTrump(); },
                            [this] { return ShortSuit(); },
                            [this] { return AceAndKing(); },
                            [this] { return DummysSuit(); },
                            [this] { return BestSuit(); },
                            [this] { return SecondBestSuit(); },
                            [this] { return Trumps(); },
                            [this] { return LastResort(); }});
  }

 private:
  // ---- Terms of the rules, for the leader's hand.
  int Top(int s) const { return HighestRankHeld(g_, leader_, s); }
  int Length(int s) const { return g_.SuitProfiles[s][leader_].Length; }
  bool Holds(int s, int rank) const { return HoldsCard(g_, s, rank); }
  // K-7-5-2 and A-Q-6-3 count, but A-K-8-4 does not: ace and king without the queen is false here.
  bool KingOnTopOrAceQueen(int s) const { return Top(s) == 12 || (Holds(s, 13) && Holds(s, 11)); }
  int Trump() const { return g_.Play.Trump; }
  bool IsTrumps(int s) const { return s == Trump(); }
  int Partner() const { return PartnerOf(leader_); }

  // One bid is enough in diamonds, hearts or spades, but clubs count only from the second bid on.
  bool DeclarerHasBid(int s) const {
    const int times = g_.SuitProfiles[s][g_.Play.Declarer].TimesBid;
    return (times >= 1 && s != Clubs) || times >= 2;
  }
  bool DeclaringSideBidNaturally(int s) const { return g_.Auction.OpponentsNaturalBids[s] > 0; }

  // The suit whose top card is lowest, spades to clubs, ties to the higher
  // suit; a suit headed by the ace never qualifies. 0 when none.
  int TopOfNothingSuit(bool sideSuitsOnly) const {
    int bar = 13, found = 0;
    for (int s = 4; s >= 1; --s) {
      if (Length(s) == 0 || (sideSuitsOnly && IsTrumps(s))) continue;
      if (Top(s) < bar) {
        bar = Top(s);
        found = s;
      }
    }
    return found;
  }

  // Longest, then most high-card points, spades to clubs; never a void.
  int LongestStrongestSuit() const {
    int best = 0;
    for (int s = 4; s >= 1; --s) {
      if (Length(s) == 0) continue;
      if (best == 0 || Length(s) > Length(best) ||
          (Length(s) == Length(best) &&
           g_.SuitProfiles[s][leader_].HighCardPoints >
               g_.SuitProfiles[best][leader_].HighCardPoints))
        best = s;
    }
    return best;
  }

  // Say replaces the whole text, including what rules that passed have written; Add keeps it and
  // goes on from there. Add with card 0 only writes.
  int Say(std::string_view text, int card) {
    g_.DecisionReasons.Set(text);
    return card;
  }
  int Add(std::string_view text, int card) {
    g_.DecisionReasons.Append(text);
    return card;
  }

  bool CameIn() const {
    return leader_ == g_.Auction.Overcaller || leader_ == g_.Auction.Advancer;
  }

  // ---- Partner's suit.
  int PartnersSuit() {
    if (!CameIn()) {
      for (int s = 4; s >= 1; --s)
        if (g_.SuitProfiles[s][Partner()].TimesBid > 0)
          return Say("They stole the contract, since our partner bid this suit let`s lead it. ",
                     HighestCardInSuit(g_, s));
      return 0;
    }
    // Here the order of bidding decides, not the rank of the suits: partner's earliest suit bid in
    // rounds 1 to 3 is taken and his no trump bids are skipped.
    for (int round = 1; round <= 3; ++round) {
      const int code = g_.Auction.Calls[round][Partner()];
      if (IsBid(code) && IsSuit(StrainOfCall(code)))
        return Say("Partner our partner`s first bid suit. ",
                   HighestCardInSuit(g_, StrainOfCall(code)));
    }
    return 0;
  }

  int UnbidSuitBelowTheQueen() {
    if (!CameIn()) return 0;
    for (int s = 4; s >= 1; --s)
      if (!DeclaringSideBidNaturally(s) && Top(s) < 11)
        return Say("The offense never bid this suit and our highest is less than the Queen.",
                   HighestCardInSuit(g_, s));
    return 0;
  }

  // ---- No trump.
  int NoTrump() {
    if (IsSuit(Trump())) return 0;
    // Starts the text afresh; the pieces added below stay even where the rule passes with 0, until
    // a later rule's Say replaces them.
    g_.DecisionReasons.Set("No Trump is trump, ");
    const SeatProfileRecord& me = g_.SeatProfiles[leader_];
    if (me.FirstBidSuit == 0)
      return Add("we had no biddable suits, so 4th down for our longest &strongest",
                 FourthHighestCardInSuit(g_, LongestStrongestSuit()));
    int s = me.FirstBidSuit;
    // The second suit takes over only when declarer bid the first and not the second; otherwise
    // the first is kept, even if declarer bid it.
    if (DeclarerHasBid(s) && me.SecondBidSuit != 0 && !DeclarerHasBid(me.SecondBidSuit)) {
      Add("Declarer bid " + StrainName(s), 0);
      s = me.SecondBidSuit;
    }
    if (Length(s) <= 3) return 0;
    Add("we have at least 3 " + StrainName(s), 0);
    // A third card above rank 9 means three cards of jack or better. K-Q-J-5 has no gap at the top
    // and leads the king, A-K-J-5 leads the king as its second highest, and A-Q-J-5 with the king
    // out leads the 5.
    if (RankOf(ThirdHighestCardInSuit(g_, s)) > 9) {
      Add(" above the ten ", 0);
      const int second = RankOf(SecondHighestCardInSuit(g_, s));
      if (CardsOutBetween(g_, s, Top(s), second) == 0) {
        Add(" our top two are adjacent ", 0);
        if (second == 12)
          return Add(" the King and the Ace, play the King. ", SecondHighestCardInSuit(g_, s));
        return Add(" but not the King and the Ace, play high. ", HighestCardInSuit(g_, s));
      }
      return Add(" our top two are not adjacent go fourth down. ", FourthHighestCardInSuit(g_, s));
    }
    // Must come before the king-on-top test, which would also accept K-Q and pick the fourth or
    // the highest card; here the queen goes.
    if (Top(s) == 12 && Holds(s, 11))
      return Add("and the King and Queen ", SecondHighestCardInSuit(g_, s));
    if (KingOnTopOrAceQueen(s)) {
      Add("and the Ace and the King or Queen ", 0);
      if (Length(s) < 6)
        return Add("and this suit is shorter than 6", FourthHighestCardInSuit(g_, s));
      return Add("and this suit is longer than 5", HighestCardInSuit(g_, s));
    }
    if (DeclaringSideBidNaturally(s)) {
      // The declaring side bid s, so a weak suit is looked for that the leader did not bid
      // himself. There are no trumps to leave out, hence false.
      const int t = TopOfNothingSuit(false);
      if (t != 0 && g_.SuitProfiles[t][leader_].TimesBid == 0)
        return Add("Top of nothing. ", HighestCardInSuit(g_, t));
      return 0;
    }
    return Add("so 4th down from longest strongest", FourthHighestCardInSuit(g_, s));
  }

  // ---- A short side suit; the lowest-ranking singleton wins.
  int ShortSuit() {
    int card = 0;
    std::string text;
    for (int s = 4; s >= 1; --s) {
      // A singleton queen or better is not led. The loop runs on after a find and the text waits
      // in a local, so the reasons change only when there is a card to explain.
      if (IsTrumps(s) || Length(s) != 1 || Top(s) >= 11) continue;
      card = HighestCardInSuit(g_, s);
      text = StrainName(s) + "has only one card it is not higher than the Jack. ";
    }
    return card != 0 ? Say(text, card) : 0;
  }

  bool VoidInASideSuit() const {
    for (int s = 1; s <= 4; ++s)
      if (!IsTrumps(s) && Length(s) == 0) return true;
    return false;
  }

  // ---- Ace and king; the lowest-ranking such suit wins.
  int AceAndKing() {
    int card = 0, suit = 0;
    for (int s = 4; s >= 1; --s)
      if (Holds(s, 13) && Holds(s, 12)) {
        card = SecondHighestCardInSuit(g_, s);
        suit = s;
      }
    return card != 0 ? Say("We have has both the Ace and King of " + StrainName(suit), card) : 0;
  }

  // ---- Dummy's suit, the one he bid least often.
  int DummysSuit() {
    const int dummy = g_.Play.Dummy;
    int times[5]{};
    for (int round = 7; round >= 1; --round) {
      const int code = g_.Auction.Calls[round][dummy];
      if (IsBid(code) && IsSuit(StrainOfCall(code))) ++times[StrainOfCall(code)];
    }
    int most = 0;
    for (int s = 1; s <= 4; ++s) most = std::max(most, times[s]);
    if (most == 0) return 0;
    // The suit that first reached the most bids, reading back from round 7.
    int main = 0, seen[5]{};
    // Settles ties by the later bid: with spades in round 1 and hearts in round 2, once each, most
    // is 1 and hearts reaches it first.
    for (int round = 7; round >= 1 && main == 0; --round) {
      const int code = g_.Auction.Calls[round][dummy];
      if (IsBid(code) && IsSuit(StrainOfCall(code)) && ++seen[StrainOfCall(code)] == most)
        main = StrainOfCall(code);
    }
    int q = 0, mark = most;
    // Takes the lowest-ranking suit that dummy bid, but fewer times than most: spades twice and
    // hearts once give hearts. If all his suits are level, q falls back to main. The mark only
    // picks the wording below.
    for (int s = 1; s <= 4 && q == 0; ++s)
      if (times[s] >= 1 && times[s] < most) {
        q = s;
        mark = 0;
      }
    if (q == 0) q = main;
    if (IsTrumps(q) || KingOnTopOrAceQueen(q)) return 0;
    const std::string start = "The Dummy bid " + StrainName(q);
    if (CountSuit(g_, leader_, q) == 2) return Say(start + "and you have 2", HighestCardInSuit(g_, q));
    return Say(start + (mark != 0 ? ", so go low. " : "the least number of times. "),
               LowestCardInSuit(g_, q));
  }

  // ---- The leader's best suit.
  int BestSuit() {
    const int b = g_.SeatProfiles[leader_].FirstBidSuit;
    if (b == 0 || IsTrumps(b) || Length(b) <= 3 || Top(b) <= 9) return 0;
    const std::string start = "Your best suit is " + StrainName(b);
    if (Top(b) == 12 && Holds(b, 11))
      return Say(start + "and your highest is the King and you also have the Queen",
                 SecondHighestCardInSuit(g_, b));
    if (KingOnTopOrAceQueen(b)) return 0;
    return Say(start + "and you do not have 2 of the top 3, so 4th down from the longest strongest",
               FourthHighestCardInSuit(g_, b));
  }

  // ---- The leader's second-best suit.
  int SecondBestSuit() {
    const int c = g_.SeatProfiles[leader_].SecondBidSuit;
    if (c == 0 || Length(c) <= 3 || Top(c) <= 9 || KingOnTopOrAceQueen(c)) return 0;
    return Say("Your second best suit is " + StrainName(c) +
                   "and you do not have the Ace and the King or Queen, so 4th down from the "
                   "second longest strongest",
               FourthHighestCardInSuit(g_, c));
  }

  // ---- Trumps.
  int Trumps() {
    if (!IsSuit(Trump())) return 0;
    const int t = Trump();
    const bool holdsTrumps = Length(t) > 0;
    // A small trump is led only when the leader has trumps, none above rank 8, the nine, and no
    // void in a side suit. Any other hand looks for a weak side suit instead.
    if (VoidInASideSuit() || !holdsTrumps || Top(t) > 8) {
      const int s = TopOfNothingSuit(true);
      if (s == 0 || g_.SuitProfiles[s][leader_].TimesBid != 0) return 0;
      const std::string why = !holdsTrumps   ? "we have no trump. "
                              : Top(t) > 8 ? "we have trump higher than an 8. "
                                           : "we have a void. ";
      return Say("Top of nothing, because " + why + "So don`t lead trump. ",
                 HighestCardInSuit(g_, s));
    }
    return Say("Smallest trump, force out dummys trump", LowestCardInSuit(g_, t));
  }

  // ---- The last resort, which always finds a card.
  int LastResort() {
    // Thirteen cards in four suits put at least four in the longest, so a fourth highest card
    // exists. Trumps may be that suit.
    const int s = LongestStrongestSuit();
    return Say("Your best suit is " + StrainName(s) + "so 4th down from the second longest strongest",
               FourthHighestCardInSuit(g_, s));
  }

  Game& g_;
  const int leader_;
};

bool BidByEither(const Game& g, int suit, int seatA, int seatB) {
  for (int round = 1; round <= 7; ++round)
    for (int seat : {seatA, seatB}) {
      const int code = g.Auction.Calls[round][seat];
      if (IsBid(code) && StrainOfCall(code) == suit) return true;
    }
  return false;
}
}  // namespace

void MarkOpeningLead(Game& g, int leader, int card) {
  PlayRecord& p = g.Play;
  p.LastDefenceLeadSuit = g.SuitLed;
  const int s = SuitOf(card), rank = RankOf(card);
  // A ten or higher, or a trump, stops here and leaves the low-lead marks as they were; a nine,
  // rank 8, goes on.
  if (rank >= 9 || s == p.Trump) return;
  g.PlayPlan.DefenceLeadSuit = s;
  p.LowLeadSuit = s;
  // A bid by dummy or by the leader's partner clears both marks. The count test below clears only
  // the plan's, so LowLeadSuit can stay set alone.
  if (BidByEither(g, s, p.Dummy, PartnerOf(leader))) {
    g.PlayPlan.DefenceLeadSuit = 0;
    p.LowLeadSuit = 0;
  }
  // Asked in dummy's view: the seat to act after the lead.
  if (TheirCardsAbove(g, s, rank) < 3) g.PlayPlan.DefenceLeadSuit = 0;
  p.LowLeadSuitRepeats = 1;
}

// Names the leader as the seat to act before any rule asks about his hand. If the hand is
// abandoned while the rules run, the card is 0 and goes to CardChosen as such.
CardDecision ChooseOpeningLead(Game& g) {
  g.DecisionReasons.Clear();
  const int leader = g.TrickLeader;
  g.Table.SeatToAct = leader;
  ReadPartnershipSuits(g, leader);
  const int card = OpeningLead(g).Choose();
  return CardChosen(leader, card, g.DecisionReasons);
}
