// The discard ("sluff"): a survey of the side suits, two rules for every
// seat, then the declaring side's protect marks and losers, or the
// defender's signal. The first rule that yields a card wins.
#include "cardplay/discard.h"

#include <string>

#include "cardplay/declaring_side_counts.h"
#include "cardplay/ducking.h"
#include "cardplay/rule_list.h"
#include "cardplay/trick_terms.h"
#include "core/card_queries.h"
#include "core/game.h"
#include "core/partnership_reading.h"
#include "core/queries.h"
#include "core/view_queries.h"
#include "rules/types.h"

namespace {
// Picks one discard in a single pass over the seat's hand. Survey counts the held side suits into
// n_ and finds the shortest and longest, and two rules settle hands with no side suit or just one.
// Otherwise the declaring side marks suits to keep and walks a ranked list of rules, while a
// defender chooses between a high-topped and a low-topped suit. Both paths lower n_ for each suit
// they mark in protected_, so the later rules depend on that marking having run. A rule that
// returns 0 passes the choice on.
class Discard : RuleReasons {
 public:
  Discard(Game& g, int seat)
      : RuleReasons(g), seat_(seat), partner_(PartnerOf(seat)), trump_(g.Play.Trump),
        noTrump_(!IsSuit(g.Play.Trump)) {}

  int Choose() {
    Survey();
    int card = FirstCardOf(g_, {[this] { return OnlyTrumps(); }, [this] { return OneSideSuit(); }});
    // A hand aborted inside a rule also ends the choice here, with card still 0, so neither side's
    // rules run on it.
    if (card != 0 || g_.HandAborted) return card;
    if (g_.SeatProfiles[seat_].DeclaringSide) return DeclaringSide();
    return Defender();
  }

 private:
  // ---- Terms.
  int Count(int s) const { return CountSuit(g_, seat_, s); }
  int PartnerCount(int s) const { return CountSuit(g_, partner_, s); }
  bool Held(int s) const { return Count(s) > 0; }
  // At no trump every suit is a side suit, so Held and HeldSide agree there.
  bool Side(int s) const { return noTrump_ || s != trump_; }
  bool HeldSide(int s) const { return Held(s) && Side(s); }
  int HighOut(int s) const { return HighestCardOut(g_, s); }
  // Even our lowest card beats the highest one out, so any card we hold in the suit is a winner in
  // rank.
  bool AllGood(int s) const { return LowestRankHeld(g_, seat_, s) > HighOut(s); }
  int Known(int s) const { return KnownCardsInSuit(g_, seat_, s); }
  int Top(int s) const { return HighestRankHeld(g_, seat_, s); }
  int PartnerTop(int s) const { return HighestRankHeld(g_, partner_, s); }
  // The table is indexed by suit first and then seat, the reverse of the arguments here. The
  // declaring side refreshes it through CountLosers before any rule reads it.
  int Losers(int seat, int s) const { return g_.SuitProfiles[s][seat].Losers; }
  std::string Name(int s) const { return StrainName(s, false); }
  // Answering 0 at no trump keeps trump_ from being used as a suit number, and makes the rules
  // that demand trumps in a hand fail there by themselves.
  int Trumps(int seat) const { return noTrump_ ? 0 : CountSuit(g_, seat, trump_); }

  // Only the first call with a real suit writes. Suit 0 is ignored because 0 in FirstDiscardSuit
  // means that nothing has been recorded yet, which Defender relies on.
  void RecordFirstDiscard(int s) {
    SeatProfileRecord& me = g_.SeatProfiles[seat_];
    if (me.FirstDiscardSuit != 0 || s == 0) return;
    me.FirstDiscardSuit = s;
    me.FirstDiscardTrick = g_.Play.TricksPlayed;
  }

  // The first suit, clubs to spades, that passes the test; 0 none.
  template <typename Test>
  int FirstSuit(Test test) const {
    for (int s = 1; s <= 4; ++s)
      if (test(s)) return s;
    return 0;
  }

  // ---- The held side suits, the shortest S and the longest L.
  void Survey() {
    int shortLength = 13;
    for (int s = 1; s <= 4; ++s) {
      if (!HeldSide(s)) continue;
      ++n_;
      const int len = Count(s);
      bool replace = shortest_ == 0 || len < shortLength;
      if (!replace && len == shortLength) {
        // Between equally short suits, one that is not all winners displaces one that is: with
        // three good clubs and three diamonds that are not all good, diamonds become the shortest.
        // If both are alike, the suit with fewer known cards wins, and a full tie stays with the
        // earlier suit.
        if (AllGood(shortest_) != AllGood(s))
          replace = AllGood(shortest_);
        else
          replace = Known(s) < Known(shortest_);
      }
      if (replace) {
        shortest_ = s;
        shortLength = len;
      }
      // Equal lengths go to the suit with more known cards, the opposite preference to the
      // shortest suit's.
      if (longest_ == 0 || len > Count(longest_) || (len == Count(longest_) && Known(s) > Known(longest_)))
        longest_ = s;
    }
  }

  // ---- Rules for every seat.
  int OnlyTrumps() {
    // At no trump n_ is 0 only for an empty hand, so there is no trump suit to fall back on.
    if (n_ != 0 || noTrump_) return 0;
    return Say("All we have is trump, so go low. ", DuckInSuit(g_, trump_));
  }

  // Trumps may be held as well; the lone side suit is still the one that gives up a card. This
  // applies to both sides, so a declaring-side seat can have its first discard recorded here too.
  int OneSideSuit() {
    if (n_ != 1) return 0;
    const int s = FirstSuit([this](int k) { return HeldSide(k); });
    const int card = Say("We only have one non trump suit, play it low. ", DuckInSuit(g_, s));
    if (card != 0) RecordFirstDiscard(s);
    return card;
  }

  // ---- The declaring side.
  int DeclaringSide() {
    // The loser counts must be fresh before MarkProtected, since KeepInSuitContract reads them for
    // both hands, as do the loser rules that follow.
    CountLosers(g_);
    if (g_.HandAborted) return 0;
    MarkProtected();
    // The order is the priority. The early rules mostly respect the keep marks, OutOfSuits may
    // lift some of them, and the later ones increasingly ignore them, so that a hand with every
    // suit marked still gives up something.
    return FirstCardOf(g_, {
        [this] { return ShortSideLoser(); },
        [this] { return SingletonLoser(); },
        [this] { return AnyLoser(); },
        [this] { return PartnersLoser(); },
        [this] { return NoFinesseSuit(); },
        [this] { return NoTrumpSuitThatDoesNotRun(); },
        [this] { return OutOfSuits(); },
        [this] { return NoTrumpLoserThatDoesNotRun(); },
        [this] { return LoserInASideSuit(); },
        [this] { return SuitWeCannotRun(); },
        [this] { return ShortestWithTrumps(); },
        [this] { return BothHoldMoreThanOne(); },
        [this] { return KeepPartnersEntries(); },
        [this] { return UnprotectedMoreThanOne(); },
        [this] { return OutOfOptions(true); },
        [this] { return OutOfOptions(false); },
        [this] { return LastSideSuit(); },
    });
  }

  // Equal lengths name partner, which does not matter to the caller because it only uses the
  // length.
  int LongerHand(int s) const { return Count(s) > PartnerCount(s) ? seat_ : partner_; }

  // The suits the declaring side keeps, each with its reason.
  void MarkProtected() {
    for (int s = 1; s <= 4; ++s) {
      if (!HeldSide(s)) continue;
      Append("We have some " + Name(s));
      const char* why = noTrump_ ? KeepInNoTrump(s) : KeepInSuitContract(s);
      if (why == nullptr) {
        Append("and we have no reason to keep any.");
        continue;
      }
      Append(why);
      protected_[s] = true;
      // From here on n_ counts the held side suits without a mark, no longer all those held.
      // OutOfSuits tests it for 0 and 1.
      --n_;
    }
  }

  // Any one reason is enough to keep the suit, so the order of the tests decides only which
  // sentence is recorded. A null result leaves the suit free to be discarded from.
  const char* KeepInNoTrump(int s) const {
    const int high = HighOut(s);
    // Covers a lone winner and a doubleton whose two cards both beat the highest card out.
    if ((Count(s) == 1 && Top(s) > high) ||
        (Count(s) == 2 && RankOf(SecondHighestCardInSuit(g_, s)) > high))
      return " but we are playing no trump, our card is the highest in the suit and we only have 1.";
    if (s == longest_) return " but we are playing no trump, this is our longest suit. ";
    if (Top(s) >= 10 && Top(s) < high)
      return " but we are playing no trump, and our highcard is a face card and it is lower than "
             "the high out. ";
    if (RankOf(SecondLowestCardInSuit(g_, s)) > PartnerTop(s) && PartnerTop(s) > high)
      return " but we are playing no trump, and second lowest card is greater than our partner`s "
             "highcard and his highest is higher than the high out. ";
    if (OurCardsAbove(g_, s, SecondHighestCardOut(g_, s)) >= Count(s) && Count(s) >= PartnerCount(s))
      return " but we are playing no trump, and this suit looks good or is missing one card of "
             "being good. ";
    if (SuitRunsForUs(g_, s)) return " but we are playing no trump, and we think they might get squeezed. ";
    return nullptr;
  }

  const char* KeepInSuitContract(int s) const {
    const PlayPlanRecord& plan = g_.PlayPlan;
    const int high = HighOut(s), above = OurCardsAbove(g_, s, high);
    // In a cross-ruff, length alone can qualify. The division drops the remainder: with 5 cards
    // out the limit is 5 / 2 + 1 = 3, so we need at least 4.
    if ((plan.Plan == game_plan::LongSuit && plan.ShortHand[s] != 0 && above > 0) ||
        (plan.Plan == game_plan::CrossRuff && (plan.ShortHand[s] != 0 || Count(s) > CardsOut(g_, s) / 2 + 1)))
      return " but this is a suit we want to establish. ";
    // Our cards above the highest one out are enough to cover each round that the longer hand can
    // play.
    if (plan.Plan == game_plan::CrossRuff && above >= CountSuit(g_, LongerHand(s), s))
      return " but this is a suit is good. ";
    // Partner can ruff this suit, so our cards in it are what a cross-ruff needs to lead.
    if (plan.Plan == game_plan::CrossRuff && PartnerCount(s) == 0 && Trumps(partner_) >= 1)
      return " but this is a suit is our partner`s void. ";
    if (AllGood(s)) return " but we have no losers in it. ";
    // PartnerCount less partner's losers is the number of winners there. If partner holds 4 cards
    // with 1 loser, that is 3, so our one or two cards are all useful for reaching them.
    if (Count(s) < 3 && Losers(seat_, s) == 0 && Count(s) <= PartnerCount(s) - Losers(partner_, s) &&
        (RankOf(SecondHighestCardInSuit(g_, s)) > high || PartnerTop(s) > high))
      return " but we want to keep as many entries as possible to our partner since he has winners "
             "in this suit. ";
    // With king and a small card while only the ace is out above the king, throwing the small one
    // would leave the king to fall under the ace. Keeping both lets the small card go on the ace
    // and the king win later.
    if (Count(s) == 2 && Top(s) < high && CardsOutBetween(g_, s, Top(s), high) == 0)
      return " but we have exactly two and our high < the high out and their are no cards between "
             "our highcard and the high out.";
    const int second = SecondHighestCardOut(g_, s);
    // For example, we hold ace and jack, partner has the queen, and the king and ten are the
    // highest out. The ace beats the king, and the jack and queen both beat the ten, so the suit
    // is worth keeping intact.
    if (Count(s) == 2 && Top(s) > high && RankOf(SecondHighestCardInSuit(g_, s)) > second &&
        PartnerTop(s) > second)
      return " but we have exactly two and our high is higher than the highest  out and our "
             "partner`s highest and our second highest card are both above the second highest out.";
    return nullptr;
  }

  bool Unprotected(int s) const { return HeldSide(s) && !protected_[s]; }

  // Suit 0 means that the caller's search found nothing, and it is passed on as no card so that
  // the next rule is tried.
  int SluffLoser(const char* opening, int s) {
    if (s == 0) return 0;
    return Say(opening + Name(s) + "that we can sluff. ", LowestCardInSuit(g_, s));
  }

  // Losers.
  int ShortSideLoser() {
    // Trumps gives 0 at no trump, so this rule can fire only in a suit contract.
    return SluffLoser("Found a short side loser in ", FirstSuit([this](int s) {
      return Losers(seat_, s) > 0 && Count(s) < PartnerCount(s) && Unprotected(s) &&
             Trumps(partner_) > 0;
    }));
  }
  int SingletonLoser() {
    // Comes before AnyLoser so that emptying a suit takes precedence over suit order: a singleton
    // loser in hearts goes before a loser from three clubs.
    return SluffLoser("Found a singleton loser in ", FirstSuit([this](int s) {
      return Losers(seat_, s) > 0 && Count(s) == 1 && Unprotected(s);
    }));
  }
  int AnyLoser() {
    return SluffLoser("Found a loser in ", FirstSuit([this](int s) {
      return Losers(seat_, s) > 0 && Unprotected(s);
    }));
  }
  // AnyLoser has failed by now, so no unmarked suit has a loser in our own hand. Our one extra
  // card can go, leaving both hands equally long.
  int PartnersLoser() {
    return SluffLoser("Found a loser in ", FirstSuit([this](int s) {
      return Losers(partner_, s) > 0 && Count(s) == PartnerCount(s) + 1 && Unprotected(s);
    }));
  }

  // No trump, no finesse: a suit in which neither hand has a top winner.
  int NoFinesseSuit() {
    // Looks at held suits whether marked or not, and returns its card without adding a sentence of
    // its own.
    if (!noTrump_ || !g_.PlayPlan.NoFinesse) return 0;
    const int s = FirstSuit([this](int k) {
      return HeldSide(k) && !g_.PlayPlan.LeaderWinnerSuits[k] && !g_.PlayPlan.PartnerWinnerSuits[k];
    });
    return s == 0 ? 0 : LowestCardInSuit(g_, s);
  }

  // No trump: a suit that does not run, or the longest when all else is good.
  int NoTrumpSuitThatDoesNotRun() {
    if (!noTrump_) return 0;
    const bool someNotGood =
        FirstSuit([this](int s) { return Held(s) && s != longest_ && !AllGood(s); }) != 0;
    // When some suit other than the longest is not all winners, the first suit that does not run
    // gives the card, and that may be the longest or a marked one. If they all run, the rule
    // passes.
    if (someNotGood) {
      const int s = FirstSuit([this](int k) { return Held(k) && !SuitRunsForUs(g_, k); });
      return s == 0 ? 0 : LowestCardInSuit(g_, s);
    }
    if (longest_ == 0) return 0;
    return Say(Name(longest_) +
                   "is good to sluff, because it is our longest suit and we are good everywhere "
                   "else. ",
               LowestCardInSuit(g_, longest_));
  }

  // When every held side suit is kept, give up the marks where
  // partner has the winners; then with one suit left unkept, duck in it.
  // One rule, so that the sentences of the first explain the card of either.
  int OutOfSuits() {
    // GiveUpMarks can return a card itself, or return 0 after lifting marks and raising n_. The
    // test of n_ below therefore has to come after it and see the new value.
    if (n_ == 0) {
      if (const int card = GiveUpMarks(); card != 0) return card;
    }
    if (n_ != 1) return 0;
    const int s = FirstSuit([this](int k) { return Unprotected(k); });
    return s == 0 ? 0 : DuckInSuit(g_, s);
  }

  // Changes protected_ and n_ even when it returns 0. At no trump it frees at most one suit and
  // leaves the card to OutOfSuits; in a suit contract it may free several.
  int GiveUpMarks() {
    if (noTrump_) {
      const int s = FirstSuit([this](int k) {
        return Held(k) && k != longest_ && PartnerTop(k) > HighOut(k) &&
               LowestRankHeld(g_, seat_, k) < HighOut(k);
      });
      if (s == 0) return 0;
      protected_[s] = false;
      n_ = 1;
      Append("We ran out of suits, so " + Name(s) + "our partner`s highest " +
             "is higher than the highout and this is not our longest suit, " +
             "and trump = nt, then this suit is the one. ");
      return 0;
    }
    for (int s = 1; s <= 4; ++s) {
      // Partner's top card must win the suit and ours must not, and we need at least two cards so
      // that one remains to reach partner.
      if (!HeldSide(s) || !(PartnerTop(s) > HighOut(s) && PartnerTop(s) > Top(s) && Count(s) > 1 &&
                            Top(s) < HighOut(s)))
        continue;
      protected_[s] = false;
      ++n_;
      Append("Well we ran out of suits, so " + Name(s) + "has winners for our partner. " +
             "We will still have an entry if we sluff this, so go ahead. ");
    }
    // With two or more suits freed no card is chosen here, but their marks stay lifted, so the
    // later rules that ask for unmarked suits can now pick them.
    if (n_ != 1) return 0;
    const int s = FirstSuit([this](int k) {
      return Unprotected(k) && RankOf(SecondLowestCardInSuit(g_, k)) < HighOut(k);
    });
    // Throwing the second lowest keeps the lowest card as the way over to partner's winner.
    return s == 0 ? 0 : SecondLowestCardInSuit(g_, s);
  }

  // The discards of the last resort, tried in this order by the caller.
  int NoTrumpLoserThatDoesNotRun() {
    if (!noTrump_) return 0;
    return SluffLoser("Found a loser in ", FirstSuit([this](int s) {
      return !SuitRunsForUs(g_, s) && Held(s) && Losers(seat_, s) > 0;
    }));
  }
  // Repeats the search of AnyLoser without regard to the marks, so a suit kept until now can lose
  // a card.
  int LoserInASideSuit() {
    return SluffLoser("Found a loser in ", FirstSuit([this](int s) {
      return HeldSide(s) && Losers(seat_, s) > 0;
    }));
  }
  int SuitWeCannotRun() {
    return SluffLoser("Found a loser in ", FirstSuit([this](int s) {
      const int above = OurCardsAbove(g_, s, HighOut(s));
      // Being below Count(s) also proves that we hold the suit, so there is no separate test for
      // it. With 2 cards above the highest out, 3 in our hand and 4 in partner's, neither hand can
      // run its full length.
      return Side(s) && above < Count(s) && above < PartnerCount(s) &&
             (!noTrump_ || TheirSuitLength(g_, s) >= Count(s));
    }));
  }
  int ShortestWithTrumps() {
    const int s = shortest_;
    // Needs at least two trumps in our own hand, so it never fires at no trump.
    if (s == 0 || !Held(s) || Trumps(seat_) <= 1) return 0;
    // With no trump left out, a top card in this suit cannot be ruffed, so the suit is spared.
    if (Top(s) > HighOut(s) && CardsOut(g_, trump_) == 0) return 0;
    return Say("We have trump and this is our shortest suit, we have not decided. ", DuckInSuit(g_, s));
  }
  int BothHoldMoreThanOne() {
    for (int s = 1; s <= 4; ++s) {
      if (!Unprotected(s) || Count(s) <= 1 || PartnerCount(s) <= 1) continue;
      // A suit contract settles on the first suit that qualifies. No trump asks more of it, and
      // goes on to the next suit when partner's length or top card falls short.
      if (!noTrump_)
        return Say("We have more than 1 " + Name(s) + "and the trump is not no trump. ",
                   DuckInSuit(g_, s));
      if (PartnerCount(s) >= Count(s) && PartnerTop(s) > HighOut(s) &&
          PartnerTop(s) > LowestRankHeld(g_, seat_, s))
        return Say("We have more than 1 " + Name(s) + "and the trump is no trump. " +
                       "Our partner has as many as we do, our partner`s highest is > the high out "
                       "and our lowest, play our second lowest. ",
                   SecondLowestCardInSuit(g_, s));
    }
    return 0;
  }
  int KeepPartnersEntries() {
    if (!noTrump_) return 0;
    // Partner's card must also beat everything still out in the suit led, so the trick is not
    // merely ahead for the moment.
    const bool partnerWins =
        PartnerIsWinning(g_) && RankOf(PartnersCard(g_)) > HighestCardOut(g_, g_.SuitLed);
    const auto keptHeld = [this](int s) { return Held(s) && protected_[s]; };
    int s = 0;
    // Only marked suits are considered on either branch. With partner winning, a suit partner is
    // void in is the one to give up. Otherwise a suit with no cards out comes first, then one in
    // which partner holds the top card.
    if (partnerWins) {
      s = FirstSuit([&](int k) { return keptHeld(k) && PartnerCount(k) == 0; });
      if (s == 0) return 0;
      return Say("In " + Name(s) + "Our partner has the lead and none of these. ", DuckInSuit(g_, s));
    }
    s = FirstSuit([&](int k) { return keptHeld(k) && CardsOut(g_, k) == 0; });
    if (s == 0) s = FirstSuit([&](int k) { return keptHeld(k) && PartnerTop(k) > HighOut(k); });
    if (s == 0) return 0;
    return Say("In " + Name(s) + "we have more than 1. ", DuckInSuit(g_, s));
  }
  int UnprotectedMoreThanOne() {
    const int s = FirstSuit([this](int k) { return Unprotected(k) && Count(k) > 1; });
    return s == 0 ? 0 : Say("In " + Name(s) + "we have more than 1. ", DuckInSuit(g_, s));
  }
  // Asked first keeping a doubleton top winner opposite partner's, then
  // without that exception.
  int OutOfOptions(bool keepWinningDoubleton) {
    // The first pass spares a doubleton such as ace and small opposite partner's king when only
    // lower cards are out. The second pass takes even that, and both require a second card in the
    // suit.
    const int s = FirstSuit([&](int k) {
      if (!HeldSide(k) || Count(k) <= 1) return false;
      return !(keepWinningDoubleton && Count(k) == 2 && PartnerTop(k) > HighOut(k) &&
               Top(k) > HighOut(k));
    });
    return s == 0 ? 0 : Say("We have more than 1 " + Name(s) + "but are out of options. ", DuckInSuit(g_, s));
  }
  // Closes the list: whenever a side suit is held this finds one, even a marked singleton.
  int LastSideSuit() {
    const int s = FirstSuit([this](int k) { return HeldSide(k); });
    return s == 0 ? 0 : Say("We have a " + Name(s) + "but are out of options. ", DuckInSuit(g_, s));
  }

  // ---- A defender, who signals with the first discard.
  int Defender() {
    ReadPartnershipSuits(g_, seat_);
    int high = 0, low = 0;
    // A known void in trumps lets the longer of two suits with equal top cards win the tie;
    // otherwise the shorter does. With hearts and spades both headed by the ace, at 5 and 3 cards,
    // that means hearts with the void and spades without it.
    const bool longerWinsTies = !noTrump_ && g_.SuitProfiles[trump_][seat_].KnownVoid;
    const auto takes = [&](int s, int holder) {
      const int holderLength = holder == 0 ? 0 : Count(holder);
      return longerWinsTies ? Count(s) > holderLength : Count(s) < holderLength;
    };
    for (int s = 1; s <= 4; ++s) {
      if (!HeldSide(s)) continue;
      // Suits partner has bid naturally are kept and take no part in the search for high and low.
      if (g_.Auction.PartnerNaturalBids[s] >= 1) {
        protected_[s] = true;
        --n_;
        continue;
      }
      // The start value 13 means that a suit topped by 13 only ties, and it loses that tie against
      // length 0 unless longer suits win ties. So low can stay 0, which the later choice checks
      // for.
      const int highTop = high == 0 ? 0 : Top(high), lowTop = low == 0 ? 13 : Top(low);
      if (Top(s) > highTop || (Top(s) == highTop && takes(s, high))) high = s;
      if (Top(s) < lowTop || (Top(s) == lowTop && takes(s, low))) low = s;
    }
    int s = 0;
    // With every side suit marked, the longest gives up a card in spite of its mark.
    if (n_ <= 0) {
      s = longest_;
    } else if (n_ == 1) {
      s = FirstSuit([this](int k) { return Unprotected(k); });
    } else if (g_.SeatProfiles[seat_].FirstDiscardSuit != 0 ||
               high == g_.Play.LastDefenceLeadSuit || SingletonAndTrumps()) {
      // The low-topped suit is used only while its lowest card is beaten by one still out; if all
      // its cards are winners, the longest suit pays instead.
      s = low != 0 && LowestRankHeld(g_, seat_, low) < HighOut(low) ? low : longest_;
    } else {
      s = high;
    }
    const int card = DuckInSuit(g_, s);
    RecordFirstDiscard(SuitOf(card));
    return card;
  }

  // A defender with trumps whose shortest side suit is a singleton does not
  // signal: it discards as after a first discard, from the low-top suit or
  // the longest (never its singleton, which may be an honour).
  bool SingletonAndTrumps() const {
    // Survey sets shortest_ before any marks, so the singleton may be in a suit partner bid.
    return n_ >= 2 && !noTrump_ && Trumps(seat_) > 0 && shortest_ != 0 && Count(shortest_) == 1;
  }

  const int seat_, partner_, trump_;
  const bool noTrump_;
  // Held side suits after Survey, then only the unmarked ones once a side has marked its suits.
  int n_ = 0;
  int shortest_ = 0, longest_ = 0;
  // Indexed by suit from 1 to 4; slot 0 stands for no suit and is never marked.
  bool protected_[5]{};
};
}  // namespace

int ChooseDiscard(Game& g) {
  const int seat = g.Table.SeatToAct;
  // The seat number indexes the per-seat tables, so it is checked before a Discard is built. Each
  // call builds a new one, so marks and counts never carry over from an earlier discard.
  if (seat < 1 || seat > 4) return 0;
  return Discard(g, seat).Choose();
}
