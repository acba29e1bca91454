// Declarer or dummy third to play: partner has led, the right-hand opponent
// has played and the left-hand opponent plays last. A void seat ruffs or
// discards; otherwise the seat works out whether it must take the trick,
// then ducks, traps a missing king and queen of trumps, forces, finesses,
// covers or plays third hand high.
#include <string>

#include "cardplay/declaring_side_counts.h"
#include "cardplay/declarer_follow.h"
#include "cardplay/declarer_follow_terms.h"
#include "cardplay/end_game_counts.h"
#include "cardplay/lead_checks.h"

namespace {
class ThirdHand : FollowTerms {
 public:
  explicit ThirdHand(Game& g)
      : FollowTerms(g),
        S2(RankOf(SecondHighestCardInSuit(g, led))),
        PC(RankOf(g.Play.CurrentTrick[partner])) {}

  int Card() {
    Append("in the third position. ");
    if (ProfileLength(seat, led) == 0) return OutOfTheSuit();
    Append("We have to follow suit, ");
    if (ProfileLength(seat, led) < 2) return Say("follow suit, last card ", CoverOrDuck(g, led));
    Append("and we have a choice. ");
    const int card = MustWeTake();
    if (card != 0 || g.HandAborted) return card;
    return Follow();
  }

 private:
  // The seat's second-highest rank and the rank of the card partner led.
  const int S2, PC;
  bool take_ = false;

  // ---- The seat holds none of the suit led.
  int OutOfTheSuit() {
    Append("We are out of ");
    Append(suitName);
    if (!HoldsTrump(seat) || PartnerWinning()) {
      if (noTrump) return Discard("and there is no trump. ");
      if (!HoldsTrump(seat)) return Discard("and trump. ");
      return PartnerWinsAndWeCanRuff();
    }
    Append("and our partner is not taking this trick. ");
    if (Void(lho, led)) {
      Append("The player on our left is out of this suit ");
      Append("and we have not seen more than 11, and our partner is not taking this trick, so "
             "trump it. ");
    } else {
      Append("the player about to play is not out of this suit, by seen in suit ");
    }
    return Ruff();
  }

  // Partner is winning and the seat could ruff his trick.
  int PartnerWinsAndWeCanRuff() {
    Append("and our partner is taking this trick. ");
    if (WR <= Out) return Ruff("this trick is lost unless we trump ");
    Append("Our partner`s play is higher than the highest out and ");
    if (Void(lho, trump) || !(KnownInSuit(led) == 13 || Void(lho, led)))
      return Discard("we don`t think the player behind us is out of this suit, and our partner "
                     "is taking this trick ");
    Append("we know the player behind us is out of this suit too, but we don`t know if he is out "
           "of trump. ");
    const int topTrumpOut = HighestCardOut(g, trump);
    if (HighestRankHeld(g, seat, trump) <= topTrumpOut)
      return Discard("We don`t have the highest trump. ");
    Append("We have the highest trump. ");
    const int above = OurCardsAbove(g, trump, topTrumpOut);
    const std::string count = " " + std::to_string(above);
    if (g.PlayPlan.CrossRuffing || above > CardsOut(g, trump) / 2) {
      if (!HoldsTrump(partner) && CountSuit(g, seat, trump) == 1 && KnownInSuit(trump) == 12)
        return Discard("Since we have 1 trump and they have 1 trump, and if we lead trump we can "
                       "take theres let`s save ours. ");
      return Ruff("we have" + count +
                  " above the highest out which > half the number of trump we have not seen or we "
                  "can cross ruff out, so trump rules ");
    }
    return Discard("we have" + count +
                   " above the highest out which < half the number of trump we have not seen and "
                   "we can not cross ruff out, so sluff rules ");
  }

  // ---- Whether the seat must take the trick; in a no-trump end game it
  // may already play its top card.
  int MustWeTake() {
    int card = 0;
    if (!noTrump && Void(lho, trump) && Void(lho, led) &&
        EntriesToPartner(g, seat, true) > EntriesToPartner(g, partner, true)) {
      Append("trump is not no trump, the last player is out of both this suit and trump, ");
      Append("and our partner has more entries than we do, so take trick is true ");
      take_ = true;
    }
    if (noTrump && g.Play.TricksPlayed > 7) {
      CountLosers(g);
      int mine = 0, his = 0;
      for (int s = 1; s <= 4; ++s) {
        mine += g.SuitProfiles[s][seat].Losers;
        his += g.SuitProfiles[s][partner].Losers;
      }
      if (EntriesToPartner(g, partner, true) == 0 && mine >= his) card = CoverOrDuck(g, led);
    }
    // No way back to this hand but the suit led, and no trump out: with
    // more than one winner here the seat takes. The count is the end game's
    // and leaves its counts and marks in the play plan.
    if (EntriesToPartner(g, partner, false) == 0 && H > Out &&
        (noTrump || CardsOut(g, trump) == 0)) {
      CountEndGameWinners(g);
      if (g.PlayPlan.LeaderTricks > 1) take_ = true;
    }
    if (WR < Out) {
      Append("The highest card played so far is less then the highest card out in this suit. We "
             "want to take this if we can. ");
      take_ = true;
    }
    return card;
  }

  int Follow() {
    if (const int card = KingAndQueenTrap(); card != 0) return card;
    if (PartnerWinning() && !take_) return Say("our partner is taking this trick, so duckit ", Duck());
    MarkNoFinesse();
    if (g.HandAborted) return 0;
    if (WR > H) return Say("We can not take this trick, so duck it. ", Duck());
    if (const int card = Force(); card != 0) return card;
    if (const int card = PlayerBeforeIsOut(); card != 0) return card;
    return InFinessePosition() ? Finesse() : HighCards();
  }

  // With the ace of trumps and the king and queen both out, keep the ace
  // back so as to catch one of them.
  int KingAndQueenTrap() {
    if (!LedTrumps() || !HoldsCard(g, trump, 13) || TheirCardsAbove(g, trump, 10) != 2 ||
        SpareLosers(g) >= 2)
      return 0;
    if (!(PC == 10 || HoldsCard(g, trump, 10) || PartnerOrDummyHoldsCard(g, trump, 10))) return 0;
    Append("because the king and queen are out and we cant lose many we need to pass on the ace "
           "so we can be sure to trap one of them. ");
    if (HoldsCard(g, trump, 10) && Between(10, PC) >= 1) return CardOf(trump, 10);
    if (PC == 10) return DuckInSuit(g, trump);
    const int c = NextLowerCardInSuit(g, trump, HighestCardOut(g, trump));
    if (Between(RankOf(c), PC) >= 1) return Duck();
    return c;
  }

  // The side can see its way to the end: no finesse.
  void MarkNoFinesse() {
    bool mark = false;
    if (!noTrump) {
      const int top = WhichPshipHighCard(g, trump, 1);
      if (g.HandAborted) return;
      mark = TheirCardsAbove(g, trump, top) > 0 && SpareLosers(g) == 1;
    }
    if (!mark) mark = WeAreGood(g);
    if (g.HandAborted) return;
    if (!mark) {
      if (n == 2 && p == 1)
        mark = PH > Out;
      else
        mark = noTrump && TheirSuitLength(g, led) < OurCardsAbove(g, led, Out);
    }
    if (mark) g.PlayPlan.NoFinesse = true;
  }

  // Trumps led, the right-hand opponent out of them, one master between
  // the hands: make the left-hand opponent play high.
  int Force() {
    if (!LedTrumps() || OurCardsAbove(g, led, Out) != 1 || !Void(rho, trump)) return 0;
    const int above = TheirCardsAbove(g, led, S2);
    if (!(above == 2 || (above >= 2 && TheirCardsAbove(g, led, PC) == 2))) return 0;
    if (Between(S2, PC) == 0) return Say("We can not take this trick, so duck it. ", Duck());
    return Say("We need to force the next player high. ", NextLowerCardInSuit(g, led, Out));
  }

  int PlayerBeforeIsOut() {
    const int rhoCard = g.Play.CurrentTrick[rho];
    if (!Void(rho, led) || (!noTrump && SuitOf(rhoCard) == trump) || KnownInSuit(led) >= 13)
      return 0;
    if (LedTrumps()) {
      if (TheirCardsAbove(g, trump, PC) == 1 && KnownInSuit(trump) < 11)
        return Say("Since all the trump is behind us, and he is going to win one, duck it. ",
                   Duck());
      return Say("We had better take this one. ", CoverOrDuck(g, led));
    }
    Append("We have not seen all the ");
    Append(suitName);
    if (!take_ && PartnerWinning() && Between(H, PC) == 0)
      return Say("and the player before is out, but our highest card is adjacent to our partner`s "
                 "card and he is taking the trick, so go low. ",
                 LowestCardInSuit(g, led));
    Append("and the player before is out ");
    if (!noTrump) Append("but did not trump, ");
    return Say("so go high. ", CoverOrDuck(g, led));
  }

  // ---- Finesse and high cards.
  // One card out between the seat's top two, the top one above every card
  // out, and the suit not yet all seen.
  bool InFinessePosition() const {
    return !g.PlayPlan.NoFinesse && KnownInSuit(led) < 12 && Between(H, S2) == 1 && H > Out;
  }

  int Finesse() {
    Append("We want to look to see if we can finesse because we have only one card higher than "
           "the highest out, and we have not seen all of this suit. ");
    if (SpareLosers(g) >= 1 && S2 > WR) return TwoCardsOverTheHighCard();
    Append("we only have one card above the high card, ");
    if (KnownInSuit(led) < 12 && PartnerWinning()) {
      Append("our partner is taking this trick and there are still some out ");
      if (LevelOfCall(g.Auction.Contract) + g.TricksWon[g.TheirSide] > 5 && p == 0)
        return Say("since we can only lose one trick or less, and our partner is now out, we can "
                   "not finesse this. ",
                   CoverOrDuck(g, led));
      if (Between(H, WR) == 1)
        return Say("and we have the second card over the high card, we will duck it ", Duck());
      if (LedTrumps() && Between(H, WR) > 2 && PC > PH)
        return Say("our high card is at least 3 pts higher than the highcard and our partner "
                   "played his highest card and the suit is trump, so duck it ",
                   Duck());
      if (Between(WR, H) >= 1) {
        Append("and we don`t have the second card over the high card, or ");
        Append("our high card is not more than 2 pts higher than the highcard or our partner did "
               "not play his highest card and the suit is not trump, ");
        Append("our highest can take this trick or we don`t have the card adjacent below the high "
               "card, ");
        return Say("we don`t have the card adjacent above the high card as our highest card, so "
                   "take it high ",
                   CoverOrDuck(g, led));
      }
      return Say("we have the card adjacent above the high card as our highest card, so duck it ",
                 Duck());
    }
    Append("ethier our partner is not taking this or we have seen at least 11 ");
    Append(suitName);
    if (H > WR)
      return Say("our highest is higher than the highcard rank, take it high ", CoverOrDuck(g, led));
    return Say("our highest is not higher than the highcard rank, duck it ", Duck());
  }

  int TwoCardsOverTheHighCard() {
    Append("We have at least 2 cards that can take this trick right now ");
    Append("and they are not adjacent. ");
    if (H <= WR) return Say("cant be here ", Duck());
    // The card one above the winning card; there is none above an ace.
    if (!take_ && WR < 13 && HoldsCard(g, led, WR + 1))
      return Say("We can cover the card that is taking the trick. ", CardOf(led, WR + 1));
    const int c = NextLowerCardInSuit(g, led, Out);
    if (Between(Out, RankOf(c)) == 0) {
      int card = 0;
      if (PartnerWinning()) {
        const int seen = KnownInSuit(led);
        if (LedTrumps() && Out > PC && !Void(lho, trump) && (seen == 11 || seen == 12))
          card = Say("Play for the drop. ", CoverOrDuck(g, led));
        else if (Between(WR, S2) == 0)
          card = Say("We wanted to finesse but our partner beat us to it. ", Duck());
      }
      if (card == 0) card = Say("We have a finesse, take it. ", NextLowerCardInSuit(g, led, H));
      return card;
    }
    if (g.PlayPlan.TrumpWorry && LedTrumps() && Between(Out, RankOf(c)) == 1)
      return Say("Take double finesse, because we are worried about the trump situation. ", c);
    if (take_) return Say("Third hand high. ", CoverOrDuck(g, led));
    return Say("Play our third highest, if we have that many. ", NextLowerCardInSuit(g, led, S2));
  }

  int HighCards() {
    if (LedTrumps() && Void(lho, trump)) {
      Append("The player on our right is out of trump, ");
      if (PartnerWinning()) return Say("our partner has this one, duck it. ", Duck());
      return Say("cover the defenders highcard. ", CheapestWinner(g, led));
    }
    Append("third hand high");
    if (p == 0 && n > 1 && IsSafeWinner(g, seat, led, false, false) && g.PlayPlan.Plan == game_plan::LongSuit)
      return Say(".", CoverOrDuck(g, led));
    if ((g.Play.TrickRuffed && !LedTrumps()) || (PC >= WR && Between(H, PC) == 0))
      return Say(" unless are highest is the same as the card our partner has played.", Duck());
    return Say(".", CoverOrDuck(g, led));
  }
};
}  // namespace

int ThirdHandCard(Game& g) { return ThirdHand(g).Card(); }
