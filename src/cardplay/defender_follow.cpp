/*
 * Chooses a defender's card to a trick already begun, by a decision tree on whether he plays
 * second, third or fourth. DefendersCard first takes a snapshot of the trick: the suit led, his
 * own top card, the highest card out, the winning rank and whether partner is winning. Choose
 * sends control to the branch for the position, which follows suit, ruffs or discards and adds its
 * reasons on the way. The card then passes through FinalCheck, which can replace a losing card
 * before it is returned.
 */
#include "cardplay/defender_follow.h"

#include <string>

#include "cardplay/discard.h"
#include "cardplay/ducking.h"
#include "cardplay/ruff_or_discard.h"
#include "cardplay/rule_list.h"
#include "cardplay/trick_terms.h"
#include "core/card_queries.h"
#include "core/game.h"
#include "core/queries.h"
#include "rules/types.h"

namespace {
class DefendersCard : RuleReasons {
 public:
  explicit DefendersCard(Game& g)
      : RuleReasons(g), seat_(g.Table.SeatToAct), partner_(PartnerOf(seat_)),
        lho_(SeatFrom(seat_, 1)), rho_(SeatFrom(seat_, -1)), dummy_(g.Play.Dummy), led_(g.SuitLed),
        trump_(g.Play.Trump), top_(HighestRankHeld(g, seat_, led_)), out_(HighestCardOut(g, led_)),
        wr_(WinningRank(g)), partnerWinning_(PartnerIsWinning(g)) {}

  int Choose() {
    // FinalCheck runs whichever branch was taken, so a change to a branch has to be read together
    // with it. Positions other than 2 and 3 count as fourth hand.
    Append("We are on the defense, ");
    int card = 0;
    switch (TrickPosition(g_)) {
      case 2: card = SecondHand(); break;
      case 3: card = ThirdHand(); break;
      default: card = FourthHand(); break;
    }
    return FinalCheck(card);
  }

 private:
  // ---- Terms.
  std::string Name() const { return StrainName(led_); }
  bool Holds(int rank) const { return HoldsCard(g_, led_, rank); }
  bool HoldsLed() const { return CountSuit(g_, seat_, led_) > 0; }
  int Between(int a, int b) const { return CardsOutBetween(g_, led_, a, b); }
  int Known() const { return KnownCardsInSuit(g_, seat_, led_); }
  int DummysTop(int suit) const { return HighestRankHeld(g_, dummy_, suit); }
  bool DummyHolds(int rank) const { return SeatHoldsRank(g_, dummy_, led_, rank); }
  int Above(int rank) const { return NextHigherCardInSuit(g_, led_, rank); }
  int Below(int rank) const { return NextLowerCardInSuit(g_, led_, rank); }
  int Duck() const { return DuckInSuit(g_, led_); }
  int CoverDuck() const { return CoverOrDuck(g_, led_); }
  // The reason goes before the sentences of the choice it hands over to.
  int Discard(std::string_view why = "") {
    // The discard and ruff choices add sentences of their own, so appending afterwards would put
    // the reason behind its result.
    Append(why);
    return ChooseDiscard(g_);
  }
  int RuffOrDiscard(std::string_view why = "") {
    Append(why);
    return TrumpOrSluff(g_);
  }
  bool InNoTrump() const { return NoTrumpContract(g_); }

  // ---- Second hand.
  int SecondHand() {
    Append("in position 2. ");
    // This stands before the honour test so that the ace of trumps is not spent on covering. It
    // stays a winner for a later round.
    if (IsTrumpSuit(g_, led_) && Holds(13))
      return Say(
          "The suit lead is trump, our ace will always be good, so go low maybe our "
          "partner has a high one. ",
          Duck());
    // From 10 upwards the card is a jack or better. Comparing ranks shows whether the card found
    // really beats it, and this also lets a hand void in the suit fall through to SecondHandVoid.
    const bool honourLed = wr_ > 9;
    if (honourLed && RankOf(Above(wr_)) > wr_)
      return Say("Cover an honor with an honor. ", Above(wr_));
    if (!HoldsLed()) return SecondHandVoid();
    if (honourLed) Append("We had no honor to cover that honor. ");
    return rho_ == dummy_ ? AfterDummysLead() : BeforeDummy();
  }

  int AfterDummysLead() {
    Append("the dummy has already played ");
    // With at least nine cards known, at most four are unseen, so the place of the highest card
    // out can be judged. With fewer known, the later tests look just at what dummy shows.
    if (Known() > 8) {
      Append("we have seen more than 8 of these ");
      if (top_ <= out_)
        return Say("we don`t know where the highest out is but we don`t have it, second hand low ",
                   Duck());
      Append("we have the highest ");
      if (!DummyHolds(out_)) return Say("the dummy does not have the highest out ", CoverDuck());
      Append("the dummy has the highest out ");
      // Dummy led and keeps its high card for later. With ace and queen over dummy's king, out_ is
      // 12 and the card below it is 11; nothing lies between, so the queen is played and the ace
      // stays over the king.
      const int under = Below(out_);
      if (Between(out_, RankOf(under)) == 0)
        return Say("we have the highest card under the dummys highest, play it ", under);
      return Say("we don`t have the highest card under the dummys highest, go high ", CoverDuck());
    }
    if (DummysTop(led_) == out_) {
      Append("the dummy has the highest card in " + Name());
      // A short holding with the card just under dummy's top, such as king and one small under the
      // ace, is handed to CoverDuck. Longer or weaker holdings play low.
      if (CountSuit(g_, seat_, led_) < 3 && Holds(out_ - 1))
        return Say(
            "we have less than 3 of these and we have the card under the dummys highest, "
            "so let`s force the dummy to go high ",
            CoverDuck());
      return Say(
          "we have more than 2 of these or we do not have the card under the dummys "
          "highest, so let`s force the dummy to go high ",
          Duck());
    }
    Append("we don`t know where the highest in " + Name());
    return Say("is so second hand low ", Duck());
  }

  int BeforeDummy() {
    Append("The dummy is yet to play and ");
    // Without the card next below the highest out, the cheapest card that beats the trick so far
    // is asked for, and dummy's holding is not considered.
    if (!Holds(out_ - 1)) {
      Append("my hand does not have the card 1 point below the highest card out in " + Name());
      return Say(
          "so we want to play the lowest card we have over the high card played on this "
          "trick. ",
          Above(wr_));
    }
    Append("my hand has the card 1 point below the highest card out ");
    const int overDummy = Above(DummysTop(led_)), overWinner = Above(wr_);
    const int x = RankOf(overDummy), y = RankOf(overWinner);
    // Say the winning rank is 6, dummy's top is 4, and we hold 8 and 5. The cheapest card over
    // dummy is the 5, which loses to the 6, so the 8 is played. If dummy's top were 10 and we held
    // the 12, it would beat both and the next test would take it.
    if (y > x && x < wr_) {
      Append("the lowest over the dummys highest card is less than ");
      return Say("the highcard rank but we can beat the highcard so do it ", overWinner);
    }
    if (x > wr_) return Say("we can beat the highcard and the dummy ", overDummy);
    Append(x > DummysTop(led_) ? "or we can beat the dummy highcard but not the highcard "
                               : "or we can not beat the dummys highcard ");
    return Duck();
  }

  int SecondHandVoid() {
    Append("We are out of the suit that was lead. ");
    // No trump must leave first, because the tests that follow use trump_ as a suit.
    if (InNoTrump()) return Discard("The trump is no trump. ");
    Append("The trump is not no trump. ");
    // The sentence names dummy whichever opponent plays next.
    if (ShownOut(g_, lho_, led_) && !ShownOut(g_, lho_, trump_))
      return Discard("The dummy is out of this suit, but is not out of trump. ");
    // Partner plays last to this trick. If he can ruff, or may hold a card above the winning one,
    // our trump is saved; what remains after these tests goes to RuffOrDiscard.
    if (ShownOut(g_, partner_, led_) && !ShownOut(g_, partner_, trump_))
      return Discard(
          "We think know our partner is out of the suit that was lead but not out of "
          "trump. ");
    if (out_ > wr_ && !ShownOut(g_, partner_, led_)) {
      Append("We think our partner still has some of the suit that was lead, and the highest out ");
      Append("is higher than the highcard rank, and this trick has not ");
      return Discard("been trumped, so let`s see if our partner has the high card. ");
    }
    Append("We don`t think our partner is out of the suit that was lead and that he has trump, ");
    Append("we know the same about the dummy, the highcard is greater than ");
    return RuffOrDiscard("the highest out in this suit, so let`s trump this puppy. ");
  }

  // ---- Third hand: partner led.
  int ThirdHand() {
    Append("in position 3. ");
    if (!HoldsLed()) return ThirdHandVoid();
    Append("We have to follow suit and ");
    // The low card goes before asking who is winning, since a hand that cannot beat the trick
    // plays the same either way.
    if (top_ < wr_) return Say("we can not beat the highcard go low. ", Duck());
    if (partnerWinning_) return OverPartnersCard();
    return AgainstTheirCard();
  }

  int ThirdHandVoid() {
    Append("We are out and ");
    // Dummy cannot take the trick if its best card in the suit is too low and it has no trumps. If
    // it plays last and still holds the suit, it must follow and cannot ruff. Either one allows a
    // discard, provided no card out beats partner's.
    const bool dummyCannotTake = DummysTop(led_) < wr_ && Trumps(dummy_) == 0;
    const bool dummyFollowsNext = lho_ == dummy_ && CountSuit(g_, dummy_, led_) > 0;
    if (partnerWinning_ && out_ < wr_ && Known() < 13 && (dummyCannotTake || dummyFollowsNext))
      return Discard(
          "our partner is taking this trick, the dummy still has to play and he can not "
          "take it. ");
    if (partnerWinning_ && out_ > wr_) {
      Append("our partner is taking this trick, but will probably lose it, ");
      if (InNoTrump()) return Discard("the trump is no trump, oh well. ");
      return RuffOrDiscard("the trump is not no trump we better take it with trump if we can. ");
    }
    // Past this point partner is winning, no higher card is out and the last player has not shown
    // out. What is left to fear is a ruff.
    if (!partnerWinning_ || ShownOut(g_, lho_, led_)) {
      if (InNoTrump()) return Discard("the trump is no trump. ");
      return RuffOrDiscard("we are losing unless we trump this trick. ");
    }
    Append("our partner is taking this trick and we think the last player still has some " +
           Name());
    // Dummy plays last, is void and has a trump, so partner's card would be ruffed. If dummy's
    // best trump is 8 and we hold 10 and 5, the 10 goes in now, beyond dummy's reach. Having a
    // single trump ourselves rules this out.
    if (!InNoTrump() && lho_ == dummy_ && CountSuit(g_, dummy_, led_) == 0 && Trumps(dummy_) >= 1 &&
        Trumps(seat_) > 1) {
      Append("the dummy is yet to play and he is out and he has trump ");
      const int dummysTrump = DummysTop(trump_);
      const int over = NextHigherCardInSuit(g_, trump_, dummysTrump);
      if (RankOf(over) > dummysTrump) return Say("but we can go over his highest trump. ", over);
      return Discard("and we can not go over his highest trump. ");
    }
    return Discard(
        "the declarer is yet to play, or the dummy is not out or the dummy has no trump ");
  }

  // Zero at no trump lets callers compare trump lengths without first checking that there is a
  // trump suit.
  int Trumps(int seat) const { return InNoTrump() ? 0 : CountSuit(g_, seat, trump_); }

  int OverPartnersCard() {
    Append("our partner is taking this trick so far. ");
    const int partners = RankOf(PartnersCard(g_));
    // Partner's jack or better, or a card above the highest out, is left to win and ours is kept.
    if (partners > 9 || partners > out_)
      return Say("With ethier the highest card in this suit or a face card. ", Duck());
    if (top_ > out_) {
      Append("But not with ethier the highest card in this suit or a face card ");
      Append("our highest is higher than the highest out though. ");
      return rho_ == dummy_ ? DummyHasPlayed(partners) : DummyStillToPlay();
    }
    Append("but not with ethier the highest card in this suit or a face card ");
    Append("our highest is not higher than the highest out ethier ");
    const int next = Below(top_);
    // With 11 and 10 nothing lies between, so the higher is played. With 11 and 8 and the 9 or 10
    // still out, the 8 is played and the 11 kept.
    if (Between(top_, RankOf(next)) == 0)
      return Say("our highest and second highest are adjacent ", HighestCardInSuit(g_, led_));
    return Say("our highest and second highest are not adjacent play our second highest ", next);
  }

  int DummyHasPlayed(int partners) {
    Append("The dummy has already played and ");
    if (ShownOut(g_, g_.Play.Declarer, led_))
      return Say("the declarer is out of this suit. ", Duck());
    // Declarer plays last. Holding ace and queen with the king out, z is the queen, just under the
    // top card out. It is considered if it beats partner's card and fewer than twelve cards of the
    // suit are known.
    const int z = Below(out_);
    if (Between(RankOf(z), out_) == 0 && RankOf(z) > partners && Known() < 12) {
      Append(
          "our second highest is greater than the high card and it is just under the highest "
          "out. We have seen less than 12 of these and we think the declarer has some. ");
      // If partner's card is the 8 and the 9 or 10 is out, the queen (11) stops cards that the 8
      // would not. With both gone the two are worth the same and the queen is kept.
      if (Between(RankOf(z), wr_) >= 1)
        return Say("Our second highest card is better than his winner. ", z);
      return Say("Our second highest card is really no better than his winner. ", Duck());
    }
    return Say(
        "our highest card under the highest out is not high enough to try to take this "
        "trick and we think the declarer still has some. ",
        CoverDuck());
  }

  int DummyStillToPlay() {
    // Partner led and is winning, so the winning suit is the suit led. With dummy's top at 10,
    // partner's card at 7 and 13 and 11 in hand, the 11 beats both and the 13 is saved.
    const int x = NextHigherCardInSuit(g_, WinningSuit(g_), DummysTop(WinningSuit(g_)));
    if (RankOf(x) > wr_) return Say("we don`t need to use our highest card ", x);
    return Say("we need to use our highest card ", CoverDuck());
  }

  int AgainstTheirCard() {
    Append("this one belongs to them so far. ");
    // Once the trick is ruffed the winning rank belongs to a trump and cannot be compared with
    // ours, so the ruffed case leaves before the comparisons with dummy's cards.
    const bool ruffed = WinningSuit(g_) != led_;
    if (!ruffed && wr_ > 9 && top_ > wr_) return Say("Cover an honor with an honor. ", Above(wr_));
    if (ruffed) return Say("This trick has been trumped, it is theirs. ", Duck());
    if (lho_ == dummy_) {
      Append("The dummy still has to play ");
      const int dummysTop = DummysTop(led_);
      if (dummysTop <= wr_)
        return Say("but he can not go higher, then the highest card played so far. ", CoverDuck());
      Append("and he can go higher then the high card on this trick ");
      // If the winning rank is 6, dummy's top is 12 and we hold 11 and 8, dummy cannot be beaten.
      // The 8 is then enough to make dummy spend a high card to win.
      if (top_ > dummysTop) return Say("but we can go higher then he can. ", CoverDuck());
      return Say(
          "and we can not go over him, so force him up with our lowest card over the card "
          "taking this trick. ",
          Above(wr_));
    }
    Append("declarer to play ");
    const int cheapest = CheapestWinner(g_, led_), cover = CoverDuck();
    // The cheaper winner is as good as the higher one if declarer can hold nothing between them.
    // With 10 and 12 in hand and the 11 in dummy or played, the 10 does the same work; if the 11
    // is unseen the higher card goes up.
    if (cheapest != cover) {
      Append("we can take this with more than one card ");
      if (AllAccountedFor(RankOf(cheapest), RankOf(cover))) {
        Append("the dummy has any cards between our lowest card and ");
        Append("our highest card we could take this trick with that have ");
        return Say("not been played so take it low ", cheapest);
      }
    }
    return Say("third hand high ", cover);
  }

  // Every card of the suit led from rank a to rank b is the seat's own,
  // dummy's or played.
  bool AllAccountedFor(int a, int b) const {
    // Both ends are included. If a is above b the loop tests nothing and the answer is true.
    for (int r = a; r <= b; ++r)
      if (g_.KnownCards[r][led_][seat_] == 0) return false;
    return true;
  }

  // ---- Fourth hand.
  int FourthHand() {
    Append("in position 4 and ");
    if (partnerWinning_) {
      Append("our partner is taking this trick. ");
      // Nobody plays after fourth hand, so partner's trick is already won and a low card is
      // enough.
      if (HoldsLed()) return Duck();
      return Discard("we are out ");
    }
    Append("our partner is not taking this trick. ");
    if (!HoldsLed()) {
      Append("We are out of the suit lead. ");
      return InNoTrump() ? Discard() : RuffOrDiscard();
    }
    // When the winning suit is not trumps it is the suit led, so ranks compare directly. The test
    // below handles trumps being led. A side suit that has been ruffed fails both, and the hand
    // plays low.
    if (!IsTrumpSuit(g_, WinningSuit(g_)) && top_ > wr_)
      return Say("We are not out and we can take this trick.", CheapestWinner(g_, led_));
    if (IsTrumpSuit(g_, led_) && top_ > wr_)
      return Say("We are not out and we can take this and this suit is trump. ",
                 CheapestWinner(g_, led_));
    return Say("We can not take this trick, so go low. ", Duck());
  }

  // ---- After the tree: a losing card turns into the highest card of the
  // suit led when the second-highest would already win.
  int FinalCheck(int card) {
    // The choice stands if there is no card, partner is winning, the card's rank already reaches
    // the winning one, trumps were led or the trick was ruffed.
    if (card == 0 || partnerWinning_ || RankOf(card) >= wr_ || IsTrumpSuit(g_, led_) ||
        g_.Play.TrickRuffed)
      return card;
    const int cover = CoverDuck();
    // With 12, 9 and 3 against a winning 6, a choice of the 3 is replaced, because the 9 would win
    // as well and so there is a winner to spare. A hand void in the suit has no second card to
    // pass this test and keeps its discard or ruff.
    if (RankOf(SecondHighestCardInSuit(g_, led_)) <= wr_ || cover == card) return card;
    Append("all that and now we change our mind, ");
    Append("because our partner is not taking this, and we were not either ");
    Append(
        "and our second highest is higher than the highest card played and this trick has not "
        "been trumped ");
    return cover;
  }

  // These are constants taken at construction and filled in the order declared, with top_ relying
  // on seat_ and led_. An object therefore serves one decision and must not outlive a change to
  // the trick.
  const int seat_, partner_, lho_, rho_, dummy_, led_, trump_;
  const int top_, out_, wr_;
  const bool partnerWinning_;
};
}  // namespace

// The seat to act and the suit led must be set in the game beforehand, because the constructor
// reads both.
int DefenderFollow(Game& g) { return DefendersCard(g).Choose(); }
