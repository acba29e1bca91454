/*
 * Picks the card of a void seat by a chain of tests, each relying on those before it. Without a
 * trump suit or a trump in hand it discards, so the later steps can count on holding a trump. A
 * trick already ruffed is over-ruffed or given up. On an unruffed one the declaring side's plan
 * speaks first, and the risk of an over-ruff by the next player decides the rest. Reasons are
 * appended along the way, so the text follows the path taken.
 */
#include "cardplay/ruff_or_discard.h"

#include <string>

#include "cardplay/discard.h"
#include "cardplay/rule_list.h"
#include "cardplay/trick_terms.h"
#include "core/card_queries.h"
#include "core/game.h"
#include "core/queries.h"
#include "rules/types.h"

namespace {
class RuffOrDiscard : RuleReasons {
 public:
  explicit RuffOrDiscard(Game& g)
      : RuleReasons(g), seat_(g.Table.SeatToAct), trump_(g.Play.Trump), led_(g.SuitLed),
        lho_(SeatFrom(seat_, 1)) {}

  int Choose() {
    if (NoTrumpContract(g_))
      return Discard("This is no trump and though we would like to trump we must sluff. ");
    if (CountSuit(g_, seat_, trump_) == 0)
      return Discard("We have no trump and though we would like to trump we must sluff. ");
    if (WinningSuit(g_) == trump_) return OverRuff();
    Append("This trick has not been trumped, ");
    // done_ tells a final 0 from no decision: while it is set, even card 0 ends the choice.
    if (g_.SeatProfiles[seat_].DeclaringSide)
      if (const int card = DeclaringSidesRuff(); card != 0 || done_) return card;
    return RuffByTheNextPlayer();
  }

 private:
  int Discard(std::string_view why) {
    Append(why);
    return ChooseDiscard(g_);
  }
  int LowestTrump() const { return LowestCardInSuit(g_, trump_); }
  int Known(int suit) const { return KnownCardsInSuit(g_, seat_, suit); }

  int OverRuff() {
    Append("This trick has alredy been trumped, ");
    const int over = NextHigherCardInSuit(g_, trump_, WinningRank(g_));
    if (RankOf(over) > WinningRank(g_)) {
      Append("but we can over trump it. ");
      return over;
    }
    return Discard("and we can not go over it, so sluff. ");
  }

  // The declaring side's cross-ruff and trump entries; 0 with done_ false
  // when neither decides and the ruff goes by the next player.
  int DeclaringSidesRuff() {
    const PlayPlanRecord& plan = g_.PlayPlan;
    // Set first so that each return inside the branches is final; only the path that falls through
    // to the end clears it.
    done_ = true;
    if (plan.CrossRuffing) {
      Append("we are the offense and we can cross ruff this out. ");
      // The ruff is low while fewer than 10 cards of the led suit are known and the next player is
      // out of trumps or may still follow. Otherwise it goes above the highest trump out.
      if ((ShownOut(g_, lho_, trump_) || !ShownOut(g_, lho_, led_)) && Known(led_) < 10)
        return LowestTrump();
      return NextHigherCardInSuit(g_, trump_, HighestCardOut(g_, trump_));
    }
    if (plan.Plan == game_plan::LongSuit) {
      const bool opponentsVoid =
          ShownOut(g_, lho_, trump_) || ShownOut(g_, SeatFrom(seat_, -1), trump_);
      const int known = Known(trump_);
      // The last trump is saved with 12 trumps known, or with 11 while neither opponent has shown
      // out of them. At 13 there is none left to wait for, and the next player decides the ruff.
      if (CountSuit(g_, seat_, trump_) == 1 && (known > 11 || (known > 10 && !opponentsVoid)) &&
          known != 13 && plan.KeepTrumpEntryHand == seat_) {
        Append("we are the offense, we are playing a long suit establishment game. ");
        Append(
            "We only have one trump left in this hand, and we want to save it until they are "
            "out. ");
        return Discard(
            "So let`s preserve our last trump entry so we can get back in and run our long suit "
            "later. ");
      }
    } else if (plan.KeepTrumpEntryHand == PartnerOf(seat_)) {
      return NextHigherCardInSuit(g_, trump_, PartnerHighestRank(g_, trump_));
    }
    done_ = false;
    return 0;
  }

  int RuffByTheNextPlayer() {
    if (!ShownOut(g_, lho_, led_)) {
      if (TrickPosition(g_) == 4)
        Append("We are the last to play, ");
      else
        Append("We don`t think the player to our left is out of " + StrainName(led_));
      Append("so trump it low. ");
      return LowestTrump();
    }
    Append("we know the player to our left is out of " + StrainName(led_));
    if (ShownOut(g_, lho_, trump_)) {
      Append("and we also know the player to our left is out of trump, ");
      Append("so go low trump. ");
      return LowestTrump();
    }
    const int dummy = g_.Play.Dummy;
    if (lho_ != dummy) {
      Append("but we don`t think he is out of trump ");
    } else if (const int dummysTop = HighestRankHeld(g_, dummy, trump_);
               dummysTop > HighestRankHeld(g_, seat_, trump_)) {
      Append("the player to our left is the dummy and ");
      Append("his highest trump is higher than our highest trump, ");
      // If dummy holds Q-4 and this seat J-3, the jack makes dummy spend the queen to win. A lone
      // queen would beat the jack or the 3 alike, so the lowest goes.
      if (CountSuit(g_, dummy, trump_) > 1) {
        Append("the dummy has muliple trump, so play our highest under his highest. ");
        return NextLowerCardInSuit(g_, trump_, dummysTop);
      }
      Append("the dummy only one trump, so play our lowest. ");
      return LowestTrump();
    }
    // Reached when the next player is not dummy, or is a dummy whose top trump does not beat ours.
    Append("so take it high. ");
    return CoverOrDuck(g_, trump_);
  }

  // Declared in this order because lho_ is computed from seat_.
  const int seat_, trump_, led_, lho_;
  bool done_ = false;
};
}  // namespace

int TrumpOrSluff(Game& g) { return RuffOrDiscard(g).Choose(); }
