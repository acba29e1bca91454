// The discard of declarer or dummy when it cannot follow suit: the side
// suits surveyed, those worth keeping marked with the reason, then the
// first discard rule that finds a suit gives its lowest card. Also the
// count of the rounds of each side suit the hand is expected to lose.
#include "core/card_queries.h"
#include "core/game.h"
#include "core/queries.h"
#include "planner/declarer_turn.h"
#include "planner/local_model.h"
#include "planner/planning.h"
#include "rules/texts.h"
#include "rules/types.h"

namespace {
// Picks the card that declarer or dummy throws when void in the suit led. Choose surveys the side
// suits, answers at once when the hand holds none or only one, and otherwise refreshes the loser
// counts, marks suits to keep and walks an ordered list of discard rules. That order matters: both
// the keep marks and the discard rules read the loser counts, and the discard rules read the
// marks. The chosen card is returned, not played, but the call does write to the game: reasons,
// loser counts and the record of a first discard.
class SluffChoice {
 public:
  // A live call needs both the seat to act and the row of the current trick: with 4 tricks played
  // that row is 13 - 4 = 9. A call from another row or for another seat picks its card by the same
  // rules and writes no sentences.
  SluffChoice(Game& game, int player)
      : g(game),
        player_(player),
        partner_(PartnerOf(player)),
        trump_(game.Play.Trump),
        suitContract_(IsSuit(game.Play.Trump)),
        explain_(player == game.Table.SeatToAct && game.TurnRow == 13 - game.Play.TricksPlayed) {}

  int Choose();

 private:
  Game& g;
  const int player_, partner_, trump_;
  const bool suitContract_;
  const bool explain_;  // a call for the turn itself writes its sentences
  // Indexed by suit; true once a keep rule has found a reason, though late discard rules may clear
  // a mark or ignore it.
  Arr<bool, 1, 4> keep_{};
  // The first two are suit numbers, 0 until the survey finds one; the last two count the side
  // suits held and those of them without a keep mark.
  int shortest_ = 0, longest_ = 0, held_ = 0, open_ = 0;

  void Say(std::string_view text) const {
    if (explain_) g.SluffReasons += text;
  }
  static std::string Name(int s) { return StrainName(s); }

  // Excludes trump, so rules built on Held, Open or Marked cannot give away a trump. In no trump
  // the strain is 5 and excludes none of the four suits.
  bool Held(int s) const { return s != trump_ && Length(s) > 0; }
  bool Open(int s) const { return Held(s) && !keep_[s]; }
  bool Marked(int s) const { return Held(s) && keep_[s]; }
  int Length(int s) const { return SuitLength(g, player_, s); }
  int High(int s) const { return HighestHeld(g, player_, s); }
  int SecondHigh(int s) const { return NthHighestHeld(g, player_, s, 1); }
  int Low(int s) const { return LowestHeld(g, player_, s); }
  int PartnerLength(int s) const { return SuitLength(g, partner_, s); }
  int PartnerHigh(int s) const { return HighestHeld(g, partner_, s); }
  int Losers(int s) const { return g.SuitProfiles[s][player_].Losers; }
  int PartnerLosers(int s) const { return g.SuitProfiles[s][partner_].Losers; }
  static int Rank(int card) { return RankOf(card); }
  int HighOutRank(int s) const { return Rank(HighOut(g, s)); }
  int SecondHighOut(int s) const { return Rank(NthHighOut(g, s, 1)); }
  // One comparison is enough: if the lowest card beats their best outstanding one, the cards above
  // it do too.
  bool AllWinners(int s) const { return Low(s) > HighOutRank(s); }
  // What the hand can account for in the suit, in its own table.
  int KnownCards(int s) const { return KnownCardsInSuit(g, player_, s); }
  int LowestCard(int s) const { return CardOf(s, Low(s)); }
  int LongerHandLength(int s) const {
    return Length(s) > PartnerLength(s) ? Length(s) : PartnerLength(s);
  }
  int Entries(int s) const {
    return EntriesOf(g, partner_).Suit[s].Entries;
  }

  // Suits are tried from 1 to 4, so when several pass a test the lowest-numbered one is taken.
  template <typename Test>
  int FirstSuit(Test test) const {
    for (int s = 1; s <= 4; ++s)
      if (test(s)) return s;
    return 0;
  }
  // The lowest card of the first suit the rule finds, with its text.
  template <typename Test>
  int Rule(const char* lead, const char* closing, Test test) const {
    // A result of 0 means no suit passed, which lets each caller fall through to its next rule.
    // The sentence is added only after a suit is found, so failed rules leave no trace.
    const int s = FirstSuit(test);
    if (s == 0) return 0;
    if (explain_) Say(lead + Name(s) + closing);
    return LowestCard(s);
  }

  void Survey();
  const char* NoTrumpKeep(int s) const;
  const char* SuitKeep(int s) const;
  void KeepRules();
  int DiscardRules();
};

void SluffChoice::Survey() {
  bool shortestAllWinners = false;
  for (int s = 1; s <= 4; ++s) {
    if (!Held(s)) continue;
    ++held_;
    const int length = Length(s);
    if (shortest_ == 0 || length < Length(shortest_)) {
      shortest_ = s;
      shortestAllWinners = AllWinners(s);
    } else if (length == Length(shortest_)) {
      // On equal length a suit with a loser replaces one that is all winners, and a suit of
      // winners never displaces one with a loser. Otherwise the suit with fewer known cards wins
      // the tie.
      const bool replace = shortestAllWinners
                               ? !AllWinners(s) || KnownCards(s) < KnownCards(shortest_)
                               : !AllWinners(s) && KnownCards(s) < KnownCards(shortest_);
      if (replace) {
        shortest_ = s;
        shortestAllWinners = AllWinners(s);
      }
    }
    // Ties go the other way here: more known cards make a suit the longest, and a complete tie
    // keeps the earlier suit.
    if (longest_ == 0 || length > Length(longest_) ||
        (length == Length(longest_) && KnownCards(s) > KnownCards(longest_)))
      longest_ = s;
  }
}

// The returned text is also the verdict: a pointer marks the suit as kept, nullptr leaves it open.
// The first matching reason wins, so the order decides which sentence is shown.
const char* SluffChoice::NoTrumpKeep(int s) const {
  const int length = Length(s), out = HighOutRank(s);
  // Each remaining card is needed to cross to partner once; a discard would leave more entries
  // than cards to reach them.
  if (length == Entries(s)) return " but we are playing no trump, we have an entry to our partners hand.";
  // For two cards the second highest is tested, which proves that both beat everything
  // outstanding.
  if ((length == 1 && High(s) > out) || (length == 2 && SecondHigh(s) > out))
    return " but we are playing no trump, our card is the highest in the suit and we only have 1.";
  if (s == longest_) return " but we are playing no trump, this is our longest suit. ";
  // Above 9 means jack or better. Such a card can still become a winner when the higher ones fall.
  if (High(s) > 9 && High(s) < out)
    return " but we are playing no trump, and our highcard is a face card and it is lower than the "
           "high out. ";
  if (SecondHigh(s) > PartnerHigh(s) && PartnerHigh(s) > out)
    return " but we are playing no trump, and second lowest card is greater than our partner`s "
           "highcard and his highest is higher than the high out. ";
  // After the defenders' best card is gone the suit should run. With A Q J here and K 10 out,
  // three cards beat the 10, which matches our length of 3.
  if (length >= PartnerLength(s) && OffenseCardsAbove(g, s, SecondHighOut(s)) >= length)
    return " but we are playing no trump, and this suit looks good or is missing one card of being "
           "good. ";
  return nullptr;
}

// The first three tests apply only to a crossruff plan, the rest to any plan in a suit contract.
// As in no trump, the first reason found is returned and nullptr means the suit may be discarded
// from.
const char* SluffChoice::SuitKeep(int s) const {
  const int length = Length(s), out = HighOutRank(s), plan = g.PlayPlan.Plan;
  // Integer division: with 5 cards out the limit is 5 / 2 + 1 = 3, so four cards are needed.
  if (plan == game_plan::CrossRuff && length > CardsOut(g, s) / 2 + 1) return " but this is a suit we want to establish. ";
  if (plan == game_plan::CrossRuff && OffenseCardsAbove(g, s, out) >= LongerHandLength(s))
    return " but this is a suit is good. ";
  // Partner can ruff this suit, so each card of it is a possible trump trick for him.
  if (plan == game_plan::CrossRuff && PartnerLength(s) == 0 && SuitLength(g, partner_, trump_) >= 1)
    return " but this is a suit is our partner`s void. ";
  if (Low(s) > out) return " but we have no losers in it. ";
  if (Losers(s) == 0 && length < 3 && length <= PartnerLength(s) - PartnerLosers(s) &&
      (SecondHigh(s) > out || PartnerHigh(s) > out))
    return " but we want to keep as many entries to our partner as possible since he has winners "
           "in this suit. ";
  // The small card guards the high one. With K 4 against the ace, the 4 can go under the ace and
  // the king is then good; throwing the 4 would leave a bare king to fall.
  if (length == 2 && (g.SpareTricks > 1 || g.TimesSuitLed[s] > 0) && High(s) < out &&
      DefenceCardsAbove(g, s, High(s)) == 1)
    return " but we have exactly two and our high < the high out and their are no cards between "
           "our highcard and the high out.";
  // With A J here, the queen opposite and K 10 out, the tests read 13 > 12, 10 > 9 and 11 > 9:
  // only the king stands in the way of our three cards.
  if (length == 2 && High(s) > out && SecondHigh(s) > SecondHighOut(s) &&
      PartnerHigh(s) > SecondHighOut(s))
    return " but we have exactly two and our high is higher than the highest  out and our "
           "partner`s highest and our second highest card are both above the second highest out.";
  if (Losers(s) == 0 && g.TrumpGone) return " but we have nothing but winners here.";
  if (Low(s) > SecondHighOut(s) && g.SuitLosers[s] == 1)
    return " but we have nothing but winners here after the first loser.";
  return nullptr;
}

void SluffChoice::KeepRules() {
  // Starts at all held suits and drops by one for each mark, so it stays equal to the number of
  // open suits. The discard rules rely on the values 0 and 1.
  open_ = held_;
  for (int s = 1; s <= 4; ++s) {
    if (!Held(s)) continue;
    Say("We have some " + Name(s));
    if (const char* reason = suitContract_ ? SuitKeep(s) : NoTrumpKeep(s)) {
      Say(reason);
      keep_[s] = true;
      --open_;
    } else {
      Say("and we have no reason to keep any.");
    }
  }
}

// Rules run from clear losers to last resorts, and the first to find a suit ends the search, so
// moving one changes the discard. The last rule accepts any held suit, and Choose comes here only
// with at least two, so a card is always found.
int SluffChoice::DiscardRules() {
  const bool noTrump = !suitContract_;
  const int partnerTrumps = SuitLength(g, partner_, trump_);
  const auto open = [this](int s) { return Open(s); };
  const auto losing = [this](int s) { return Open(s) && Losers(s) > 0; };
  if (const int c = Rule("Found a short side loser in ", "that we can sluff. ", [&](int s) {
        return losing(s) && Length(s) < PartnerLength(s) && partnerTrumps >= 1;
      }))
    return c;
  // A lone loser goes early, since throwing it leaves the hand void in that suit.
  if (const int c = Rule("Found a singleton loser in ", "that we can sluff. ",
                         [&](int s) { return losing(s) && Length(s) == 1; }))
    return c;
  if (const int c = Rule("Found a loser in ", "that we can sluff. ", [&](int s) {
        return losing(s) && Length(s) - 1 <= DefenderLength(g, s, 0);
      }))
    return c;
  if (const int c = Rule("Found a loser in ", "that we can Sluff. ", losing)) return c;
  if (const int c = Rule("Found a loser in ", "that we can Sluff. ", [&](int s) {
        return open(s) && PartnerLosers(s) >= 1 && Length(s) == PartnerLength(s) + 1;
      }))
    return c;
  if (noTrump) {
    // The longest suit is left out: the question is whether everything else is already solid.
    const bool lossesOutside =
        FirstSuit([&](int s) { return Held(s) && s != longest_ && !AllWinners(s); }) != 0;
    if (lossesOutside) {
      // Keep marks are not consulted here, so a marked suit that does not run can be chosen. If
      // every suit held runs, the later rules go on.
      if (const int s = FirstSuit([&](int k) { return !SuitRunsForUs(g, k) && Length(k) > 0; }))
        return LowestCard(s);
    } else if (longest_ != 0) {
      Say(Name(longest_) +
          "is good to sluff, because it is our longest suit and we are good everywhere else. ");
      return LowestCard(longest_);
    }
  }
  // Every suit was marked, so a mark has to be lifted where partner's strength makes a discard
  // cheap.
  if (open_ == 0) {
    for (int s = 1; s <= 4; ++s) {
      if (!Held(s)) continue;
      const int out = HighOutRank(s);
      // No trump reopens one suit at most. The card thrown is below their best, so it is not a
      // winner itself, while partner's top card still controls the suit.
      if (noTrump && s != longest_ && PartnerHigh(s) > out && Low(s) < out) {
        keep_[s] = false;
        open_ = 1;
        Say("We ran out of suits, so " + Name(s) + "our partner`s highest " +
            "is higher than the highout and this is not our longest suit, " +
            "and trump = nt, then this suit is the one. ");
        break;
      }
      // Several suits may be reopened here. Having more than one card leaves one to lead to
      // partner's winner after the discard.
      if (!noTrump && PartnerHigh(s) > out && out > High(s) && Length(s) > 1) {
        keep_[s] = false;
        ++open_;
        Say("Well we ran out of suits, so " + Name(s) + "has winners for our partner. " +
            "We will still have an entry if we sluff this, so go ahead. ");
      }
    }
  }
  // With a single open suit there is nothing to compare. With two or more, the rules below decide.
  if (open_ == 1)
    if (const int s = FirstSuit(open)) return LowestCard(s);
  if (noTrump)
    if (const int c = Rule("Found a loser in ", "that we can sluff. ", [&](int s) {
          return !SuitRunsForUs(g, s) && Losers(s) > 0 && Length(s) > 0;
        }))
      return c;
  // From here losers in marked suits count too: the reason to keep them yields once no open suit
  // has settled the matter.
  if (const int c = Rule("Found a loser in ", "that we can sluff. ", [&](int s) {
        return s != trump_ && Losers(s) > 0 && Length(s) > 0;
      }))
    return c;
  // Both hands must hold a card that does not beat the best one out, so the suit is not solid on
  // either side.
  if (const int c = Rule("Found a loser in ", "that we can sluff. ", [&](int s) {
        const int out = HighOutRank(s);
        return s != trump_ && OurCardsAbove(g, s, out) < Length(s) &&
               OffenseCardsAbove(g, s, out) < PartnerLength(s) &&
               (!noTrump || DefenderLength(g, s, -1) >= Length(s));
      }))
    return c;
  // Two trumps are required, so this cannot fire in no trump, where the trump count is 0. With the
  // defenders out of trumps, our top card in the short suit cannot be ruffed.
  if (shortest_ != 0 && Held(shortest_) && SuitLength(g, player_, trump_) > 1 &&
      DefenderLength(g, trump_, -1) == 0 && High(shortest_) > HighOutRank(shortest_)) {
    Say("We have trump and this is our shortest suit, we have not decided. ");
    return LowestCard(shortest_);
  }
  for (int s = 1; s <= 4; ++s) {
    // Both hands need a second card, so the suit still connects them after the discard.
    if (!Open(s) || Length(s) <= 1 || PartnerLength(s) <= 1) continue;
    if (!noTrump) {
      Say("We have more than 1 " + Name(s) + "and the trump is not no trump. ");
      return LowestCard(s);
    }
    if (PartnerLength(s) >= Length(s) && PartnerHigh(s) > HighOutRank(s) && PartnerHigh(s) > Low(s)) {
      Say("We have more than 1 " + Name(s) + "and the trump is no trump. " +
          "Our partner has as many as we do, our partner`s highest is > the high out and our "
          "lowest, play our second lowest. ");
      // Keeps the lowest card, which partner's top card is known to beat, so the way over to him
      // stays open.
      return CardOf(s, NextHigherHeld(g, player_, s, Low(s)));
    }
  }
  if (noTrump) {
    const int partnerCard = g.Play.CurrentTrick[partner_];
    // Partner counts as having the trick only if his card is winning and nothing outstanding in
    // its suit beats it: his queen with the king still out does not qualify.
    const bool partnerHasTheLead = partnerCard != 0 && partnerCard == g.Play.WinningCard &&
                                   Rank(partnerCard) > HighOutRank(SuitOf(partnerCard));
    if (partnerHasTheLead) {
      // Partner is void in this suit, so a discard from it gives up no route to his hand.
      if (const int c = Rule("In ", "Our partner has the lead and none of these. ",
                             [&](int s) { return Marked(s) && PartnerLength(s) == 0; }))
        return c;
    } else {
      if (const int c = Rule("In ", "we have more than 1. ", [&](int s) {
            return Marked(s) && DefenderLength(g, s, -1) == 0;
          }))
        return c;
      if (const int c = Rule("In ", "we have more than 1. ", [&](int s) {
            return Marked(s) && PartnerHigh(s) > HighOutRank(s);
          }))
        return c;
    }
  }
  if (const int c = Rule("In ", "we have more than 1. ",
                         [&](int s) { return Open(s) && Length(s) > 1; }))
    return c;
  // Spares a doubleton in which both hands hold a card above their best; the next rule drops that
  // exception, and the last one gives up even a singleton.
  if (const int c = Rule("We have more than 1 ", "but are out of options. ", [&](int s) {
        const int out = HighOutRank(s);
        return Held(s) && Length(s) > 1 &&
               !(Length(s) == 2 && High(s) > out && PartnerHigh(s) > out);
      }))
    return c;
  if (const int c = Rule("We have more than 1 ", "but are out of options. ",
                         [&](int s) { return Held(s) && Length(s) > 1; }))
    return c;
  return Rule("We have a ", "but are out of options. ", [&](int s) { return Held(s); });
}

int SluffChoice::Choose() {
  // Only a live call clears the text, so a silent trial leaves the sentences of the turn intact.
  if (explain_) g.SluffReasons.clear();
  Survey();
  if (held_ == 0) {
    if (!suitContract_ || SuitLength(g, player_, trump_) == 0) return 0;
    Say("All we have is trump, so go low. ");
    return CardOf(trump_, LowestHeld(g, player_, trump_));
  }
  // With one side suit the survey's shortest suit is that suit, and neither loser counts nor keep
  // marks could change the choice.
  if (held_ == 1) {
    Say("We only have one non trump suit, play it low. ");
    const int s = shortest_;
    SeatProfileRecord& profile = g.SeatProfiles[player_];
    // Zero means nothing is recorded yet; a later discard does not overwrite the first one.
    if (profile.FirstDiscardSuit == 0) {
      profile.FirstDiscardSuit = s;
      profile.FirstDiscardTrick = g.Play.TricksPlayed;
    }
    return LowestCard(s);
  }
  // Must come before the keep rules, which test Losers for zero, and the discard rules, which look
  // for counts above zero.
  CountDefenceWinners(g);
  KeepRules();
  return DiscardRules();
}
}  // namespace

// Example: the seat holds A 6 3, partner the queen, K and J are out. The ace wins round one, the
// king beats the 6 in round two for one loser, and the queen beats the jack in round three, so
// Losers ends at 1.
void CountDefenceWinners(Game& g) {
  const int seat = g.Table.SeatToAct, mate = PartnerOf(seat), trump = g.Play.Trump;
  for (int s = 1; s <= 4; ++s) {
    // Skipped suits keep whatever counts they had before.
    if (s == trump || SuitLength(g, seat, s) == 0) continue;
    g.SuitProfiles[s][g.Play.Dummy].Losers = 0;
    g.SuitProfiles[s][g.Play.Declarer].Losers = 0;
    // Leaves both hands at 0 when the suit has no losers to share out.
    if (g.SuitLosers[s] == 0) continue;
    // Play the suit out from the top, a round for every card the seat holds.
    int ours = 0, mates = 0, theirs = 0;  // cards of each side passed
    for (int round = SuitLength(g, seat, s); round > 0; --round) {
      const int our = NthHighestHeld(g, seat, s, ours);
      const int mateCard = NthHighestHeld(g, mate, s, mates);
      const int their = RankOf(NthHighOut(g, s, theirs));
      // Partner's card is tried first, so when both hands could win the round ours is saved for a
      // later one.
      if (their < mateCard) {
        ++mates;
      } else if (our < their) {
        ++theirs;
        ++g.SuitProfiles[s][seat].Losers;
      } else {
        ++ours;
      }
    }
  }
}

int CPChooseSluff(Game& g, int player) {
  // Rejects a seat outside 1 to 4 before it is used to find a partner or index a table.
  if (player < 1 || player > 4) return 0;
  return SluffChoice(g, player).Choose();
}
