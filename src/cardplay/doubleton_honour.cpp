/*
 * Chooses between going high and staying low for a seat whose two-card holding can beat the trick
 * so far. DoubletonHonourApplies must be true first, because the rule itself checks neither the
 * position nor the length again. The rule object reads the trick once, then splits: with partner
 * winning, or the ace of trumps in hand, it weighs whether the high card is worth spending;
 * otherwise it goes up with a few exceptions. A result of 0 is a valid outcome on the first path
 * and passes the choice on.
 */
#include "cardplay/doubleton_honour.h"

#include <string>

#include "cardplay/ducking.h"
#include "cardplay/lead_checks.h"
#include "cardplay/rule_list.h"
#include "cardplay/trick_terms.h"
#include "core/card_queries.h"
#include "core/game.h"
#include "core/queries.h"
#include "rules/types.h"

namespace {
class DoubletonHonourRule : RuleReasons {
 public:
  explicit DoubletonHonourRule(Game& g)
      : RuleReasons(g), seat_(g.Table.SeatToAct), partner_(PartnerOf(seat_)), led_(g.SuitLed),
        trump_(g.Play.Trump), position_(TrickPosition(g)),
        declaring_(g.SeatProfiles[seat_].DeclaringSide), h_(HighestRankHeld(g, seat_, led_)),
        l_(LowestRankHeld(g, seat_, led_)), ph_(HighestRankHeld(g, partner_, led_)),
        out_(HighestCardOut(g, led_)), wr_(WinningRank(g)), partnerWinning_(PartnerIsWinning(g)),
        partnersRank_(RankOf(PartnersCard(g))) {}

  int Choose() {
    g_.DecisionReasons.Set("We are in position 2 or 3, we have 2 ");
    Append(Name());
    Append("and one or more of those is a face card higher than the highcard played so far. ");
    // The ace of trumps cannot be beaten when trumps are led, so the question is only whether to
    // spend it now. It therefore takes the path that may hold it back, even when partner is not
    // winning.
    if (partnerWinning_ || (h_ == 13 && LedTrumps())) return PartnerOrTrumpAce();
    return GoUp();
  }

 private:
  std::string Name() const { return StrainName(led_); }
  bool LedTrumps() const { return IsTrumpSuit(g_, led_); }
  int Between(int a, int b) const { return CardsOutBetween(g_, led_, a, b); }
  int Highest() const { return HighestCardInSuit(g_, led_); }
  int Duck() const { return DuckInSuit(g_, led_); }
  int PartnerHolds(int suit) const { return CountSuit(g_, partner_, suit); }
  bool PartnerHasTrumps() const { return IsSuit(trump_) && PartnerHolds(trump_) > 0; }

  // ---- Partner is winning, or the seat holds the ace of trumps led.
  int PartnerOrTrumpAce() {
    Append(partnerWinning_ ? "Our partner is taking this trick, "
                           : "The suit is trump and our highest card is the ace. ");
    if (!declaring_ || NoTrumpContract(g_)) return 0;
    Append("We are on the offense, and the trump is not no trump. ");
    bool takeTrick = false;
    int card = 0;
    // In second position partner has yet to play, so a single card left will be gone after this
    // trick. In third position partner has already played, and only an empty holding counts.
    if (PartnerHolds(led_) == 0 || (position_ == 2 && PartnerHolds(led_) == 1)) {
      Append("Our partner is out or will be this trick. ");
      card = position_ == 3 ? PartnerOutThirdHand(takeTrick) : PartnerOutSecondHand(takeTrick);
    } else {
      const int other = RankOf(NextLowerCardInSuit(g_, led_, h_));
      takeTrick = Between(h_, wr_) > 1 && Between(h_, other) > 1;
    }
    if (card == 0 && Unblocks()) card = Highest();
    // takeTrick with no card returns 0, which skips the ducking rules below and leaves the card to
    // the caller's next stage.
    if (card != 0 || takeTrick) return card;
    return OffenceTakesOrDucks();
  }

  int PartnerOutThirdHand(bool& takeTrick) {
    // Outside trumps this path is reached only with partner winning, so a card of equal worth
    // gains nothing by overtaking. Partner's queen, rank 11, and our king, rank 12, have no card
    // out between them.
    if (!LedTrumps() && Between(partnersRank_, h_) == 0)
      return Say("and his card is the same as our high card so let`s go low. ", Duck());
    if (PartnerHasTrumps() && h_ > out_)
      return Say("and he has trump and our highest is higher than the highest out, so go high.",
                 Highest());
    if (LedTrumps()) {
      Append(
          "and he has no trump or our highest is not higher than the highest out, but trump "
          "was lead so set take trick to true. ");
      // Partner holds none of the suit led here, so with trumps led the test above has failed and
      // this is reached whenever trumps were led.
      takeTrick = true;
    }
    return 0;
  }

  int PartnerOutSecondHand(bool& takeTrick) {
    if (h_ > out_ && PartnerHasTrumps()) {
      Append("and he has trump and our highest is higher than the highest out, ");
      return Say("so go high ", Highest());
    }
    if (LedTrumps()) {
      Append(
          "and he has no trump or our highest is not higher than the highest out, but trump "
          "was lead ");
      Append("so set take trick to true ");
      takeTrick = true;
    }
    return 0;
  }

  // Unblocking the short hand of a long suit being established.
  bool Unblocks() const {
    // Example: we hold king and four, ranks 12 and 3, and partner played the queen, rank 11, and
    // keeps three cards headed by the jack, rank 10. Spending the king now leaves the four to
    // reach partner's longer holding; keeping it would block the suit.
    return IsSafeWinner(g_, seat_, led_, false, false) && g_.PlayPlan.Plan == game_plan::LongSuit &&
           CountSuit(g_, seat_, led_) < PartnerHolds(led_) && l_ < partnersRank_ &&
           partnersRank_ < h_ && l_ < ph_;
  }

  int GoHighWithTheAce() {
    Append("we have the ace of " + Name());
    return Say(
        "the highcard is a face card, our partner did not or wont be able to take this "
        "trick, so go high ",
        Highest());
  }

  // The tests run in order and the first that fits decides; ducking is what remains when none
  // does.
  int OffenceTakesOrDucks() {
    const int known = KnownCardsInSuit(g_, seat_, led_);
    // With 12 of the 13 cards known, one is unaccounted for, and it could still beat the card
    // winning now.
    if (known == 12 && wr_ < out_) {
      Append("we have seen 12 cards in " + Name());
      return Say("the highcard is lower than the highest out, so go high ", Highest());
    }
    // The ace takes an opposing jack or better: a queen, rank 11, brings it out, a ten, rank 9,
    // does not.
    if (h_ == 13 && wr_ > 9 && !partnerWinning_) return GoHighWithTheAce();
    // Ten or more cards must be known here. If partner is winning, the ace is still played when a
    // higher card is out, such as the king over partner's jack.
    if (h_ == 13 && g_.PlayPlan.ShortHand[led_] != 0 && known > 9 &&
        (!partnerWinning_ || wr_ < out_))
      return GoHighWithTheAce();
    if (WeAreGood(g_)) return Say("We are good. ", Highest());
    if (g_.HandAborted) return 0;
    // As third hand with the ace, partner's last card the king and the queen highest out, ranks 13
    // and 12 both beat 11: the ace goes now and the king is kept for the next round. In the trump
    // case the test for 0 is needed, since 0 would pass as lower than any card out.
    if ((PartnerHolds(led_) == 1 && ph_ > out_ && h_ > out_) ||
        (LedTrumps() && ph_ > out_ && h_ > out_ && partnersRank_ != 0 && partnersRank_ < out_))
      return Say("Our partner has a winner for the next round. ", Highest());
    // These branches choose only the sentence; the card is settled after them.
    if (!HoldsCard(g_, led_, 13))
      Append("We don`t have the ace, of " + Name());
    else if (wr_ < 10)
      Append("The highcard is not a face card, ");
    else if (partnerWinning_)
      Append("Our partner might take this, ");
    else
      Append("we have seen less than 12 or our highest card is not less than the highcard, ");
    Append("so duckit. ");
    const int duck = Duck();
    // With the eight winning, rank 7, and our low card the seven, rank 6, nothing lies between
    // them. If we also hold the king and the queen is out, the high card has something to gain, so
    // it replaces the duck.
    if (Between(RankOf(duck), wr_) == 0 && Between(h_, wr_) >= 1)
      return Say("Wait, there is no point in not taking this. ", Highest());
    return duck;
  }

  // ---- Partner is not winning.
  int GoUp() {
    // No card of the suit led can beat a trump, so the high card would be wasted.
    if (g_.Play.TrickRuffed && !LedTrumps())
      return Say("this trick has been trumped and we have to follow suit, so duckit ", Duck());
    if (LedTrumps()) {
      if (!declaring_) return Highest();
      const int pt = PartnerHighestRank(g_, trump_);
      // The ace of trumps never gets here, as Choose sends it the other way. If partner's only
      // trump is the queen and ours is the king, with no card out between, they are worth the same
      // and ours is kept.
      return PartnerHolds(trump_) == 1 && Between(pt, h_) == 0 ? Duck() : Highest();
    }
    Append(NoTrumpContract(g_) ? "Go high. " : "This trick has not been trumped, so go high. ");
    if (!declaring_) return Highest();
    // Partner's only card must fall on this trick. If it is as good as ours, or beats everything
    // out, playing high would spend two high cards on one trick.
    if (position_ == 2 && PartnerHolds(led_) == 1 && (Between(ph_, h_) == 0 || ph_ > out_))
      return LowestCardInSuit(g_, led_);
    // Example: ace and queen, ranks 13 and 11, over a ten, rank 9. Only the king is out between
    // them and the queen already beats the ten, so the queen is tried and the ace kept.
    if (!IsSafeWinner(g_, seat_, led_, false, false) && Between(h_, l_) == 1 && l_ > wr_)
      return Say("let`s try a finesse instead. ", SecondHighestCardInSuit(g_, led_));
    return Highest();
  }

  // Members are initialised in the order declared here. seat_ must precede partner_ and
  // declaring_, and led_ must precede the ranks, or they would be computed from unset values.
  const int seat_, partner_, led_, trump_, position_;
  const bool declaring_;
  const int h_, l_, ph_, out_, wr_;
  const bool partnerWinning_;
  const int partnersRank_;
};
}  // namespace

bool DoubletonHonourApplies(const Game& g) {
  const int seat = g.Table.SeatToAct, led = g.SuitLed;
  const int position = TrickPosition(g);
  if (position != 2 && position != 3) return false;
  if (CountSuit(g, seat, led) != 2) return false;
  const int h = HighestRankHeld(g, seat, led);
  // Ranks are compared without regard to suit, so a trick won by a low ruff still passes; GoUp
  // deals with that case.
  return h > 9 && h > WinningRank(g);
}

int DoubletonHonour(Game& g) { return DoubletonHonourRule(g).Choose(); }
