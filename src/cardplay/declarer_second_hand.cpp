// Declarer or dummy second to play: the right-hand opponent has led and
// partner plays last. Two flags are worked out first, take (try to win the
// trick) and cover (look for a card that covers the card led), and then the
// card: duck, cover, go high, ruff or discard.
#include "cardplay/declarer_follow.h"
#include "cardplay/declarer_follow_terms.h"

namespace {
// Situation sets the flags, Adjust overrides them and Choose reads them, so the three must run in
// that order. A card found by either of the first two steps stands, whatever the flags say.
class SecondHand : FollowTerms {
 public:
  // The base is built first, so led already holds the suit when the two second-highest ranks are
  // looked up.
  explicit SecondHand(Game& g)
      : FollowTerms(g),
        Out2(SecondHighestCardOut(g, led)),
        S2(RankOf(SecondHighestCardInSuit(g, led))) {}

  int Card() {
    Append("in the second position, ");
    int card = PartnerOutOfTrumps();
    if (card == 0) card = Situation();
    // Runs even when a card is already chosen: the flags then go unread, but its sentences still
    // join the reasons.
    Adjust();
    if (card == 0) card = Choose();
    return card;
  }

 private:
  const int Out2, S2;
  bool take_ = false, cover_ = false;
  // All three are set in Adjust and read afterwards: the first cancels cover, the second makes
  // Choose act as if take were set, and the third asks for a cover by itself.
  bool trumpEntryHold_ = false, noSpareLoser_ = false, coverSeat_ = false;

  int Highest() const { return HighestCardInSuit(g, led); }
  // The seat's lowest card above the winning card.
  int CoverCard() const { return NextHigherCardInSuit(g, led, WR); }
  // The hold on a trump entry cancels only the cover that came from partner's holding; a left-hand
  // opponent who has shown out still calls for one.
  bool CoverWanted() const { return coverSeat_ || (cover_ && !trumpEntryHold_); }

  // Under the long-suit plan, with partner out of trumps and a suit still
  // to set up in partner's hand.
  int PartnerOutOfTrumps() {
    const PlayPlanRecord& plan = g.PlayPlan;
    // Thirteen trumps known means the defenders have none left, so the danger this rule answers is
    // gone. Partner also needs at least two cards of the suit led.
    if (plan.Plan != game_plan::LongSuit || noTrump || HoldsTrump(partner) || KnownInSuit(trump) >= 13 || p <= 1)
      return 0;
    bool shortHere = false;
    // A suit whose short hand is this seat is taken as one that partner still has to set up.
    for (int s = 1; s <= 4; ++s) shortHere = shortHere || plan.ShortHand[s] == seat;
    if (!shortHere) return 0;
    Append("type of plan Long Suit, trump is not no trump, ");
    Append("our partner has no trump, but there are still trump out ");
    Append("our partner has some ");
    Append(suitName);
    Append("and he still has a suit to establish ");
    if (n > 0 && H > WR) return Say("we can go over the highcard, so high ", Highest());
    if (n > 0) return Say("we can not go over the highcard, so low ", Duck());
    return Ruff("we have none so trumpit ");
  }

  // Sets take and cover; in no trump may already choose the card.
  int Situation() {
    if (noTrump) return g.PlayPlan.FearedSuits[led] ? FearedSuit() : SafeSuit();
    // With no card of the suit and no trump, Choose can only discard, so working out the flags
    // would change nothing.
    if (n == 0 && !HoldsTrump(seat)) return 0;
    if (p > 0)
      PartnerFollows();
    else
      PartnerVoid();
    return 0;
  }

  int FearedSuit() {
    if (H > Out) return 0;
    // Reached only when a higher card is out. With king and one small card against the ace, H is
    // 12, Out is 13 and n is 2, so the king goes up at once.
    if (n < 3 && H > 9) {
      Append("trump is no trump, and suit lead is a suit to fear, so we don`t want ");
      return Say("to play our highest, unless it is lower than the highest out and we have less "
                 "than 3 in this suit ",
                 Highest());
    }
    // Two cards above a jack or better: the lower one covers and the top one is kept. With K Q 4
    // over a jack, S2 is 11 and WR is 10, so the queen is played.
    if (WR > 9 && S2 > WR)
      return Say("trump is no trump, and suit lead is a suit we are afraid of, so since we have "
                 "the King and Queen we need to cover this honor. ",
                 SecondHighestCardInSuit(g, led));
    return 0;
  }

  // A void seat is the short side too: it says so and has no card here.
  int SafeSuit() {
    if (n < p) {
      Append("trump is no trump, and suit lead is not a suit to fear, so we ");
      return Say("go high on the short side ", Highest());
    }
    if (p == 0 && H > Out && H > WR)
      return Say("trump is no trump, and suit lead is not a suit to fear, since our partner is "
                 "out and we can take this let`s do it. ",
                 Highest());
    return 0;
  }

  // Sets exactly one of the two flags. The tests run from partner holding the master, through
  // partner being beaten, to the close cases, and each later test relies on the earlier ones
  // having failed.
  void PartnerFollows() {
    Append("the trump is not no trump, and our partner has some ");
    Append(suitName);
    Append("so he will have to follow suit. ");
    const char* const wantIt = "Our partner does not have the highest, so we want to take this if "
                               "we can. ";
    std::string reason;
    if (p > 1 && PH > Out && PH > WR) {
      reason = "and our partner has the highest, so look for cover is true ";
      cover_ = true;
    } else if (p == 1 && PH < Out && Between(PH, H) >= 1) {
      // Partner's lone card is beatable and a card out lies between it and our top, so our top
      // does work that his cannot.
      reason = wantIt;
      take_ = true;
    } else if (PH < WR || (PH < Out && PH > WR && Between(PH, WR) >= 1)) {
      reason = wantIt;
      take_ = true;
    } else if (Between(Out, PH) != 0) {
      // At least one more card out lies between the highest out and partner's top, so two or more
      // can beat him. With his jack (10) against ace and king out, the king lies between and take
      // is set.
      reason = "partner cant take this, so take trick is true ";
      take_ = true;
    } else {
      // Partner's singleton master also lands here, as no card out lies above it. It gets cover,
      // and SecondHandLow then ducks rather than cover over it.
      Append("Our partner highest card is adjacent to the highest card out, ");
      if (CardsOut(g, led) == 1 && PH < Out) {
        reason = "and there is only one card out and it is lower than our partner`s. ";
        take_ = true;
      } else {
        reason = " it is not lower than our partner`s or there is more than one card out in this "
                 "suit, so let`s look for to see if we can cover the high card. ";
        cover_ = true;
      }
    }
    Append(reason);
  }

  void PartnerVoid() {
    // Take is the default; only a partner who can ruff may turn it off below.
    take_ = true;
    std::string reason = "partner no trump and cant follow suit, so take this trick if we can ";
    if (HoldsTrump(partner)) {
      if (H > Out) {
        Append("Our partner cant follow suit, but he has trump, our highest is higher than the "
               "highest out, ");
        // Partner is the hand wanted on lead for the trump finesse, so he is left to win this
        // trick, but only while our side has no trick yet. After the first one we take it
        // ourselves.
        take_ = g.PlayPlan.TrumpFinesseHand != partner || g.TricksWon[g.OurSide] > 0;
        reason = take_ ? "so we want to take this trick if we can. "
                       : "but we want him to lead, so we want him to take this trick. ";
      } else if (S2 > Out2) {
        // Take stays set. With K Q against ace and ten out, S2 is 11 and Out2 is 9, so just the
        // ace beats us and the queen is high once it has gone.
        reason = "Our partner cant follow suit, but he has trump, our second highest is higher "
                 "than the second highest out, but we don`t have the highest card in this suit. ";
      } else {
        // Partner plays last and can ruff, so a cover is enough and our high cards need not be
        // spent.
        take_ = false;
        cover_ = true;
        reason.clear();
      }
    }
    Append(reason);
  }

  void Adjust() {
    if (n > 0 && p == 1 && take_ && SameAsPartnersCard(g, Highest())) {
      Append("our partner only has 1 and we have more than 1 and his is the same as mine, so we "
             "will try to take this if we can. ");
      take_ = false;
    }
    trumpEntryHold_ = LedTrumps() && g.PlayPlan.KeepTrumpEntryHand == seat && PH > Out;
    // Comes after the same-card test, so the need for the lead in this hand can turn take back on.
    // The trump entry hold below clears take only when this seat is not the finesse hand.
    if (g.PlayPlan.TrumpFinesseHand == seat) {
      take_ = true;
      if (ProfileLength(seat, led) == 0)
        for (int s = 1; s <= 4; ++s) {
          // A void seat with a lone losing card in a side suit can throw it while partner's master
          // wins the trick, so take is dropped and the ruff is not forced.
          if (s == trump || CountSuit(g, seat, s) != 1) continue;
          if (RankOf(HighestCardInSuit(g, s)) < HighestCardOut(g, s) && PH > Out) take_ = false;
        }
      if (take_)
        Append("We determined in make plan that we need the lead asap, to lead trump to our "
               "partner, so we will try to take this if we can. ");
    } else if (trumpEntryHold_) {
      take_ = false;
    }
    noSpareLoser_ = SpareLosers(g) == 0;
    coverSeat_ = Void(lho, led);
  }

  int Choose() {
    // With no loser to spare the seat fights for the trick even if take is off.
    if (n > 1 && (noSpareLoser_ || take_)) return WantTheTrick();
    if (n > 1) return SecondHandLow();
    if (n == 1) return Say("follow suit ", CoverOrDuck(g, led));
    // Here n is 0, so the choice is only between a ruff and a discard.
    if ((noSpareLoser_ || take_) && HoldsTrump(seat)) return Ruff("trump it rules ");
    return Discard("sluff rules. ");
  }

  int WantTheTrick() {
    if (H < WR)
      return Say("Although we would like to take this trick our highest does not beat the high "
                 "card on the table, so duck it ",
                 Duck());
    // From here on our top card beats the winning card, so CoverCard has a card to find.
    if (WR > 9)
      return Say("Although we would like to take this trick the high card on the table is a face "
                 "card, so lowest over ",
                 CoverCard());
    if (H > Out) {
      if (CoverWanted() && RankOf(CoverCard()) > WR)
        return Say("We should cover the high card played so far. ", CoverCard());
      return Say("Our highest card beats anything out there, so go high ", CoverOrDuck(g, led));
    }
    // A higher card is out from here on. With no card out between our top two they are worth the
    // same, so playing one leaves its equal behind.
    if (Between(H, S2) == 0)
      return Say("Our highest card and our second highest card are the same, so go high ",
                 CoverOrDuck(g, led));
    if (n > 2) {
      Append("We have more than 2, ");
      // The count above guarantees a third card. With K J 10 against ace and queen out and a 7
      // winning, jack and ten touch, so the ten, our lowest card over the 7, is played.
      const int third = RankOf(NthCardInSuit(g, seat, led, 3));
      if (Between(S2, third) == 0)
        return Say("our 2nd and 3rd card are the same, so play the lowest card over the high card "
                   "played so far. ",
                   CoverCard());
      return Say("our 2nd and 3rd not card are the same, so duckit ", Duck());
    }
    Append("Although we would like to take this trick and our highest beats the high card on the "
           "table, ");
    Append("the highcard is less than a jack or our highest is less than the highcard and ");
    Append("our highest is less than the highest out, ");
    Append("we have 2 ");
    Append(suitName);
    return Say(" so let`s duckit. ", Duck());
  }

  int SecondHandLow() {
    if (CoverWanted()) {
      const int c = CoverCard();
      // Partner must play his lone master to this trick anyway, so a cover would waste a second
      // high card.
      if (p == 1 && PH > Out)
        return Say("Our partner`s highest is higher than the highest out and he has only one, we "
                   "will duck it instead of covering. ",
                   Duck());
      // Three cards above the second highest out still duck; with four the tests go on.
      if (SameAsPartnersCard(g, c) && OurCardsAbove(g, led, Out2) < 4)
        return Say("Our partner has the same card and we have less then three in the suit that "
                   "was lead, we will duck it instead of covering",
                   Duck());
      // Our cover would overtake a partner who can win without it. With a 7 winning, his jack and
      // our king as the cover, we duck; a cover below his jack is still played. Testing Out for 0
      // keeps an empty suit from counting as beaten.
      if (RankOf(c) > PH && (PH > WR || (Out != 0 && PH > Out)))
        return Say("Covering would steal this from our partner, we will duck it instead of "
                   "covering",
                   Duck());
      return Say("We should cover the high card played so far. ", c);
    }
    // The card one above the winning card; none above an ace.
    if (noTrump && WR < 13 && HoldsCard(g, led, WR + 1))
      return Say("We should cover the high card played so far. ", CoverCard());
    return Say("Second hand low. ", Duck());
  }
};
}  // namespace

int SecondHandCard(Game& g) { return SecondHand(g).Card(); }
