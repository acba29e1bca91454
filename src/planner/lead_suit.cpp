// The suit to lead: the four scores walked clubs first, each suit kept or
// dropped with the reason, and the lead moved to partner's entry when it
// would hand the defenders the setting trick.
#include "core/game.h"
#include "planner/lead_choice.h"
#include "planner/local_model.h"
#include "planner/planning.h"
#include "planner/round_plans.h"
#include "rules/texts.h"
#include "rules/types.h"

namespace {
constexpr int kNoSuit = 5;  // the slot that holds "no suit yet", scoring -3

// A suit is an option when at least one card of it is left in the hand; a count of zero is a void.
bool Holds(const Game& g, int seat, int suit) { return SuitLength(g, seat, suit) > 0; }

// Working state for one choice. ChooseLeadSuit must fill score, trump and partner before the first
// Walk and set i before each one. Great to VeryBad are tie-breakers: Walk calls them once score[i]
// equals score[best] and best is a real suit. Excellent does its own comparing.
struct SuitWalk {
  Game& g;
  // A working copy with one slot more than the suits, so score[best] can be read before a suit has
  // taken the lead. Excellent rewrites entries here, and suits walked later are measured against
  // the new values.
  Arr<int, 1, 5> score{};
  int best = kNoSuit;
  int i = 0;
  int trump = 0;
  int partner = 0;

  // Const covers the members, but g is a reference, so the text still lands in the game. Nothing
  // is put between pieces: each string must bring its own spaces.
  void Say(std::string_view text) const { g.LeadSuitReasons += text; }
  std::string Plain(int suit) const { return StrainName(suit); }
  std::string Closing(int suit) const { return StrainName(suit, true); }
  int Row(int suit) const { return CurrentRound(g, suit); }
  // Row 0 gives 0 without reading the table, so the comparison with partner is made against 0.
  int Take(int suit) const {
    const int row = Row(suit);
    return row != 0 ? g.WhoShouldTake[row][suit] : 0;
  }
  int NotLead(int suit) const {
    const int row = Row(suit);
    return row != 0 ? g.WhoShouldNotLead[row][suit] : 0;
  }
  // The IsSuit test keeps the empty slot from being used as an index into TimesSuitLed.
  int Led(int suit) const { return IsSuit(suit) ? g.TimesSuitLed[suit] : 0; }
  // Without a trump suit this is false for every suit, so the trump branches below drop out by
  // themselves.
  bool IsTrump(int suit) const { return IsSuit(trump) && suit == trump; }
  bool Ruffs(int suit) const { return g.PlayPlan.Plan == game_plan::CrossRuff && g.RuffInShortTrumpHand[suit]; }

  void TakeIt() { best = i; }
  // A lower score than the best keeps the best.
  bool Prefer() {
    // On false the new suit scores at least as high as the best and nothing has been written, so
    // callers can go on to their own tests. On true the reason is already in the text.
    if (score[i] >= score[best]) return false;
    Say("We prefer to lead " + Plain(best) + "instead of " + Closing(i));
    return true;
  }
  // Equal scores: with the trumps gone the suit led most, else the suit led
  // least; equal counts keep the best.
  void TieByTimesLed(const std::string& phrase) {
    // With counts of 1 for the best and 2 for the new suit, the new one wins when the trump is
    // gone and the best stays when it is not. At 2 and 2 the best stays either way, so the suit
    // walked earlier wins.
    if (g.TrumpGone) {
      Say("Since the trump is gone, and " + Plain(best) + phrase +
          "we want to lead the suit that has been lead the most which is ");
      if (Led(best) < Led(i)) best = i;
    } else {
      Say("Since the trump is not gone, and " + Plain(best) + phrase +
          "we want to lead the suit that has been lead the least which is ");
      if (Led(i) < Led(best)) best = i;
    }
    Say(Closing(best));
  }

  void Great() {
    if (g.SuitEstablished[i] && g.TrumpGone) {
      TakeIt();
      Say(Plain(i) + "is established, lets go for it.");
    } else if (Ruffs(i)) {
      TakeIt();
      Say("We want to lead to our partner's void. ");
    } else if (Take(i) == partner) {
      // The new suit is tested before the best, so if partner should take both, the later suit
      // wins. The old best is saved because TakeIt overwrites it and the text names both.
      const int before = best;
      TakeIt();
      Say("We prefer to lead " + Plain(i) + "instead of " + Plain(before) +
          "because our partner wants us to lead " + Plain(i) + "at him. ");
    } else if (Take(best) == partner) {
      Say("We prefer to lead " + Plain(best) + "instead of " + Plain(i) +
          "because our partner wants to lead " + Plain(i) + "at us. ");
    } else {
      TieByTimesLed(g.TrumpGone ? "is another great suit, " : "is another great suit,");
    }
  }

  void Good() {
    if (Ruffs(i)) {
      TakeIt();
      Say("We want to lead to our partner's void. ");
    } else if (NotLead(best) == partner) {
      // A suit partner should not lead himself is better led from this hand. The best is tested
      // first, so it stays when the mark is on both suits.
      Say("But we like " + Plain(best) + "better, because our partner does not want to lead them. ");
    } else if (NotLead(i) == partner) {
      TakeIt();
      Say("But we like " + Plain(i) + "better, because our partner does not want to lead them. ");
    } else {
      TieByTimesLed(g.TrumpGone ? "is another good suit," : "is another good suit, ");
    }
  }

  void Fair() {
    // From this class down partner's void no longer counts: the order is partner's dislikes, then
    // trump, then times led.
    if (NotLead(best) == partner) {
      Say("But we would prefer not to lead it if we do not have to. ");
    } else if (NotLead(i) == partner) {
      TakeIt();
      Say(Plain(i) + "is a fair suit also and since our partner does not want to lead " + Plain(i) +
          "we will if we have to.");
    } else {
      TieByTimesLed(g.TrumpGone ? "is another fair suit,  " : "is another fair suit, ");
    }
  }

  void AvoidTrumpMore() {
    // Reached when the best is trump and the new suit is not; the side suit replaces it at the
    // same score.
    TakeIt();
    Say("We really want to avoid leading " + Plain(i) + "but we really want to avoid trump more. ");
  }
  void TrumpWorst() {
    // Here the new suit is the trump, so best is left alone.
    Say("We really want to avoid leading trump at all costs, while " + Plain(best) +
        "is bad as well. It has to be better than trump. ");
  }

  void Ok() {
    if (NotLead(best) == partner) {
      Say("We do not want to lead " + Plain(i) +
          "but we have already found something else we do not want to lead but our partner likes "
          "it less. ");
    } else if (NotLead(i) == partner) {
      TakeIt();
      Say("We do not want to lead " + Plain(i) +
          "but our partner does not want to lead it more, so lets make sure he does not have to, "
          "unless we can find something better. ");
    } else if (IsTrump(i) && g.TrumpGone) {
      // Trump does not take the lead here once the trump is gone. While it is not gone, an O.K.
      // trump suit goes on to the times-led test like a side suit.
      Say("We only want to lead " + Plain(i) + "as a last resort. ");
    } else if (!IsTrump(best)) {
      TieByTimesLed("is another O.K. suit, ");
    } else {
      AvoidTrumpMore();
    }
  }

  void Poor() {
    if (NotLead(best) == partner) {
      Say("We really do not want to lead " + Plain(i) +
          "but we have already found something else we really do not want to lead but our partner "
          "likes leading it less. ");
    } else if (NotLead(i) == partner) {
      TakeIt();
      Say("We really do not want to lead " + Plain(i) +
          "but our partner does not want to lead it more than we dont, so lets make sure he does "
          "not have to, unless we can find something better. ");
    } else if (IsTrump(i)) {
      // The partner tests come first, so trump can still win a tie at this level when partner is
      // the one who should not lead it.
      TrumpWorst();
    } else if (IsTrump(best)) {
      AvoidTrumpMore();
    } else {
      TieByTimesLed("is another poor suit, ");
    }
  }

  void Bad() {
    if (NotLead(best) == partner) {
      Say(Plain(best) + "is a better choice. ");
    } else if (NotLead(i) == partner) {
      TakeIt();
      Say("We really want to avoid leading " + Plain(i) +
          "but our partner wants to avoid it more than we do, so lets make sure he does not have "
          "to, unless we can find something better. ");
    } else if (IsTrump(i)) {
      TrumpWorst();
    } else if (!IsTrump(best)) {
      TieByTimesLed("is another bad suit, ");
    } else {
      AvoidTrumpMore();
    }
  }

  void VeryBad() {
    if (NotLead(best) == partner) {
      Say("We want to avoid leading " + Plain(i) +
          "if at all possible but we have already found something else we want to avoid leading if "
          "at all possible but our partner wants to avoid it more. ");
    } else if (NotLead(i) == partner) {
      TakeIt();
      Say("We want to avoid leading " + Plain(i) +
          "if at all possible but our partner wants to avoid it more than we do, so lets make sure "
          "he does not have to, unless we can find something better. ");
    } else if (IsTrump(i)) {
      TrumpWorst();
    } else if (!IsTrump(best)) {
      TieByTimesLed("is another very bad suit, ");
    } else {
      AvoidTrumpMore();
    }
  }

  void Excellent() {
    const bool suitContract = IsSuit(trump);
    // Without a trump suit this points at the empty slot, whose -3 can never pass the "above 4"
    // test further down.
    const int trumpSlot = suitContract ? trump : kNoSuit;
    if (g.SuitEstablished[i] && g.TrumpGone) {
      // Taken without a look at the best, so a later established suit replaces an earlier one. The
      // 7 then holds off later suits that merely score 5 or 6.
      score[i] = 7;
      TakeIt();
      Say(Plain(i) + "is established, lets go for it.");
    } else if (IsSuit(best) && !IsTrump(best) && g.TrumpGone && DefenceLength(g, best) == 0) {
      // IsSuit comes first so that DefenceLength is not asked about the empty slot. The defenders
      // have no card left in the best suit, so it stays and score[i] is unchanged.
      Say(Plain(best) + "is established, lets go for it, instead of " + Closing(i));
    } else if (g.CreateVoidIn[i] != 0) {
      score[i] = 7;
      TakeIt();
      Say("We want to create a void in " + Closing(i));
    } else if (!g.TrumpGone && IsTrump(i) && score[best] <= 6) {
      // Trump takes the lead even from a best that already stands at 6; a best at 7 sends it on to
      // the later branches.
      score[i] = 6;
      TakeIt();
      Say("We want to play out their trump. ");
    } else if (!IsTrump(i) && g.TrumpGone && score[trumpSlot] > 4) {
      // The suit falls to 4 but best is not touched here, so the trump still has to win the lead
      // on its own walk.
      score[i] = 4;
      Say("We want to play trump and make them sluff a winner.  Instead of leading " + Plain(i) +
          "we prefer to lead trump. ");
    } else if (g.PlayPlan.Plan == game_plan::CrossRuff && score[best] < 6 && g.RuffInShortTrumpHand[i]) {
      score[i] = 7;
      TakeIt();
      Say("We want to lead to our partner's void. ");
    } else if (g.PlayPlan.Plan == game_plan::LongSuit && g.LongSuitWinners[i] != 0 &&
               (g.TrumpGone || g.TrumpDrawingDone)) {
      // The score is set before the comparison, so a suit that came in with 5 or 7 competes as a
      // 6.
      score[i] = 6;
      if (score[best] > 6) {
        Say(Plain(best) + "is already established, lets go for it instead of " + Closing(i));
      } else if (score[best] == 6) {
        // At 6 against 6 the suit shorter in partner's hand wins: 4 cards in the best and 2 in the
        // new suit moves the lead. Otherwise the best stays and no reason is added.
        if (SuitLength(g, partner, best) > SuitLength(g, partner, i)) {
          const int before = best;
          TakeIt();
          Say(Plain(i) + "is also a suit to established, lets go for it instead of " +
              Closing(before));
        }
      } else {
        TakeIt();
        Say(Plain(i) + "is established, lets go for it. ");
      }
    } else if (score[best] < score[i]) {
      TakeIt();
    } else if (Prefer()) {
    } else if (Take(best) == partner) {
      // Prefer has ruled out a lower score, so the two are equal from here on. Unlike in Great,
      // the best is asked first and keeps the lead if partner should take both.
      Say("But we like " + Plain(best) + "better because we want our partner to take the next trick in " +
          Closing(best));
    } else if (Take(i) == partner) {
      const int before = best;
      TakeIt();
      Say("We like it better than " + Plain(before) +
          "because we want our partner to take the next trick in " + Closing(i));
    } else if (g.TrumpGone) {
      // TrumpGone can also be set when there is no trump suit, hence the two openings.
      Say(std::string(suitContract ? "Since the trump is gone, " : "Since their is no trump, ") +
          "and " + Plain(best) + "is another excellent suit, ");
      if (Led(best) < Led(i)) {
        Say("we want to lead the suit that has been lead the most which is ");
        TakeIt();
      }
      Say(Closing(best));
    } else {
      Say("Since the trump is not gone, and " + Plain(best) + "is another excellent suit, ");
      if (IsTrump(i)) {
        // An earlier branch has caught trump against a best of 6 or less, so both suits stand at 7
        // or more here. Trump takes the lead but drops to 6, which lets a later suit with 7 pass
        // it.
        score[i] = 6;
        TakeIt();
        Say("Since we are in a long suit game, lead trump, ");
      } else if (Led(i) < Led(best)) {
        Say("we want to lead the suit that has been lead the least which is ");
        TakeIt();
      }
      Say(Closing(best));
    }
  }

  void Walk() {
    const int s = score[i];
    // Scores of 5 and up skip the common comparison below, because Excellent may change the score
    // or take the lead from a higher one.
    if (s >= 5) {
      Say("is an excellent suit to lead. ");
      Excellent();
      return;
    }
    if (s == 4)
      Say("is a great suit to play. ");
    else if (s == 3)
      Say("is a good suit to lead. ");
    else if (s == 2)
      Say("is a fair suit to lead. ");
    else if (s == 1)
      Say("is an O.K. suit to lead. ");
    else if (s == 0)
      Say("is a poor suit to lead. ");
    else if (s == -1)
      Say("is a bad suit to lead, we want to avoid it if we can. ");
    else
      Say("is a very bad suit to lead. We want to avoid it if at all possible. ");
    // A higher score takes the lead, and so does a suit of the very bad class
    // (-2 or less) while no suit holds it yet; a lower score keeps the best, and
    // the class of the score settles equal scores.
    if (score[best] < score[i] || (s <= -2 && best == kNoSuit)) {
      TakeIt();
      return;
    }
    if (Prefer()) return;
    if (s == 4)
      Great();
    else if (s == 3)
      Good();
    else if (s == 2)
      Fair();
    else if (s == 1)
      Ok();
    else if (s == 0)
      Poor();
    else if (s == -1)
      Bad();
    else
      VeryBad();
  }
};
}  // namespace

// Appends to LeadSuitReasons without clearing it and leaves the caller's scores unchanged. With
// suits 1 to 4 held and scoring 2, 4, 4 and 1, suit 1 beats the empty slot, suit 2 beats suit 1,
// suit 3 goes to the tie rules in Great, and suit 4 loses in Prefer.
int ChooseLeadSuit(Game& g, const Arr<int, 1, 4>& scores) {
  SuitWalk w{g};
  for (int s = 1; s <= 4; ++s) w.score[s] = scores[s];
  w.score[kNoSuit] = -3;
  w.trump = g.Play.Trump;
  w.partner = PartnerOf(g.LeadHand);
  for (int i = 1; i <= 4; ++i) {
    w.i = i;
    w.Say("    " + StrainName(i));
    if (!Holds(g, g.LeadHand, i))
      w.Say("is not an option; we have none, so we can not lead it. ");
    else
      w.Walk();
    w.Say(std::string(kCrLf) + kCrLf);
  }
  // Every held suit scores -2 or more against the empty slot's -3, so some
  // suit has taken the lead; should none have, lead the first one held.
  if (w.best == kNoSuit)
    for (int s = 1; s <= 4 && w.best == kNoSuit; ++s)
      if (Holds(g, g.LeadHand, s)) w.best = s;
  // A hand with no cards gives 1, so the result is always a valid suit number but not proof that
  // the suit is held.
  return w.best == kNoSuit ? 1 : w.best;
}

// Entries are counted for declarer and dummy alone; another hand gives 0. With 3 entries in all
// and 1 in the suit, the result is 2.
int EntriesOutside(const Game& g, int hand, int suit) {
  if (!IsSuit(suit)) return 0;
  const EntryTallyRecord* tally = hand == g.Play.Declarer ? &g.DeclarerEntries
                                  : hand == g.Play.Dummy  ? &g.DummyEntries
                                                          : nullptr;
  return tally != nullptr ? tally->Totals.Entries - tally->Suit[suit].Entries : 0;
}

// Returns the given suit unless leading it would set the contract and partner can be reached
// another way. The reason is added just when the lead moves.
int AvoidSettingLead(Game& g, int suit) {
  const int lead = g.LeadHand, partner = PartnerOf(lead), trump = g.Play.Trump;
  const int outside = EntriesOutside(g, partner, suit);
  if (!Holds(g, partner, suit)) {
    // Partner void: only a suit he cannot ruff sets the contract.
    if (!(suit != trump && !g.TrumpGone && !Holds(g, partner, trump))) return suit;
    // Without an entry in another suit there is nowhere to move the lead.
    if (outside == 0) return suit;
  } else {
    const bool oursOnTop = HighestUnplayed(g, suit) != HighOut(g, suit);
    if (oursOnTop || outside == 0) return suit;
  }
  const char* const kMoved =
      "If we lead the suit we decided to above, we will set. We have an entry to our partner lets "
      "use it. ";
  // The outside count is above zero here, so partner must be declarer or dummy.
  const EntryTallyRecord& tally = EntriesOf(g, partner);
  for (int a = 1; a <= 4; ++a) {
    // Partner's entry is of use only if this hand has a card to lead to it. With entries in suits
    // 2 and 4 and a holding in 4 alone, the answer is 4; if both are held, the lower number wins.
    if (tally.Suit[a].Entries != 0 && Holds(g, lead, a)) {
      g.LeadSuitReasons += kMoved;
      return a;
    }
  }
  // Every card of the leading hand but one is a trump and theirs are gone:
  // lead a trump (never from a hand with none left).
  const int trumps = SuitLength(g, lead, trump);
  // A hand has 13 cards less one for each trick played, so 12 less the tricks is all but one:
  // after 8 tricks, 4 trumps among 5 cards. After 12 tricks the sum is 0, which the second test
  // rejects.
  if (trumps == 12 - g.Play.TricksPlayed && trumps > 0 && DefenceLength(g, trump) == 0) {
    g.LeadSuitReasons += kMoved;
    return trump;
  }
  return suit;
}
