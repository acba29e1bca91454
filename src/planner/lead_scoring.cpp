// The declaring side's lead: every suit scored from the round plans, the
// game plan, the trumps, the long suits, the ruffs and the defenders'
// signals, with a sentence for every point; then the suit and the card.
#include <cstdlib>

#include "core/game.h"
#include "planner/declarer_turn.h"
#include "planner/lead_choice.h"
#include "planner/local_model.h"
#include "planner/planning.h"
#include "planner/round_plans.h"
#include "rules/texts.h"
#include "rules/types.h"

namespace {
using namespace roundplan;

bool Holds(const Game& g, int seat, int suit) { return SuitLength(g, seat, suit) > 0; }

// The last decimal digit of a bonus, as the sentences show it.
std::string Digit(int bonus) { return std::to_string(std::abs(bonus) % 10); }

// What the scoring of one turn shares between the suits.
struct LeadScoring {
  Game& g;
  Arr<int, 1, 4> score{};
  int trump = 0;
  int lead = 0;       // the leading hand
  int partner = 0;
  // Stays 0 at no trump and when both hands have the same number of trumps.
  int longTrumpHand = 0;
  int trumpRounds = 0;  // asked when the trump suit is scored
};

// One suit's turn: its sentences, its marks and its cells of the round.
struct SuitScore {
  // The score and both texts are references into the shared scoring and the game, which is why
  // const methods can change them. A SuitScore must not outlive the LeadScoring it was made from.
  LeadScoring& t;
  int s;
  int row;
  int& score;
  std::string& reasons;
  std::string& marks;

  void Line(std::string_view sentence) const {
    reasons += sentence;
    reasons += kCrLf;
  }
  // Set gives the suit its base score and drops any earlier one, while Add shifts what is there.
  // Both append their sentence and mark, so the texts keep the whole account.
  void Set(int value, std::string_view sentence, std::string_view mark) const {
    score = value;
    Line(sentence);
    marks += mark;
  }
  void Add(int delta, std::string_view sentence, std::string_view mark) const {
    score += delta;
    Line(sentence);
    marks += mark;
  }
  int Cell(const SuitRoundTable& table) const { return row != 0 ? table[row][s] : 0; }
};

void PrepareSuits(Game& g, int lead) {
  const int trump = g.Play.Trump;
  for (int s = 1; s <= 4; ++s) {
    g.SuitEstablished[s] = false;
    g.FirstLeadScoreReasons[s].clear();
    g.FirstLeadScoreMarks[s].clear();
    g.CommittedKeepControls[s] = false;
    // A trump entry reserved for a long suit is released once the suit's top card is ours and no
    // defender has more than one trump, or once the leading hand is good. ChooseLeadCard reads the
    // reservation later, so this has to come before the card is chosen.
    if (g.LongSuitWinners[s] != 0 && g.PlayPlan.KeepTrumpEntryHand != 0) {
      if (!TopIsTheirs(g, s) && DefenderLength(g, trump, -1) == 1)
        g.PlayPlan.KeepTrumpEntryHand = 0;
      else if (HandIsGood(g, lead))
        g.PlayPlan.KeepTrumpEntryHand = 0;
    }
    // A suit marked for creating a void: the suit in which leading it makes
    // the void, when one of our hands is shorter there than a defender.
    if (IsSuit(trump) && g.CreateVoidIn[s] != 0) {
      // The old mark serves as the request and is cleared before the search, so a suit that finds
      // no void stays unmarked. The loop does not stop at the first find: the highest suit number
      // that fits wins.
      g.CreateVoidIn[s] = 0;
      for (int t = 1; t <= 4 && !TopIsTheirs(g, s); ++t) {
        if (t == s || t == trump) continue;
        const int declarerLength = SuitLength(g, g.Play.Declarer, t);
        const int dummyLength = SuitLength(g, g.Play.Dummy, t);
        if (declarerLength == dummyLength) continue;
        const int h = declarerLength < dummyLength ? g.Play.Declarer : g.Play.Dummy;
        const int length = SuitLength(g, h, t);
        // Example: with declarer holding 1 card, dummy 3 and the shorter defender 2, declarer runs
        // out before either defender and the suit is marked. A hand already void needs no help,
        // hence the length of at least 1.
        if (length >= 1 && DefenderLength(g, t, 0) > length) g.CreateVoidIn[s] = t;
      }
    }
  }
}

// Revises the ruff watch of a side suit: whether the defenders would ruff
// it now, from what the pass left and the partner's void.
void ReviseRuffWatch(LeadScoring& t, int s) {
  Game& g = t.g;
  const int trump = t.trump, partner = t.partner;
  const bool partnerRuffs = !Holds(g, partner, s) && Holds(g, partner, trump);
  if (!IsSuit(trump) || s == trump || g.TrumpDrawingDone) {
    g.HoldUntilTrumpsGone[s] = false;
  } else if (g.TimesSuitLed[s] > 1) {
    // Led twice already: hold it back unless partner ruffs above every trump
    // the defender after him may hold.
    const bool overruffSafe =
        partnerRuffs && !g.TrumpGone &&
        NthHighestOfDefender(g, SeatFrom(partner, +1), trump, 0) < LowestHeld(g, partner, trump);
    // The defender tested plays last to a trick led from our leading hand, after partner has
    // ruffed. If partner's lowest trump is above his highest, no ruff of partner's can be beaten
    // by him.
    g.HoldUntilTrumpsGone[s] = !overruffSafe;
  } else if (g.HoldUntilTrumpsGone[s]) {
    // A suit led at most once can lose its hold here but does not gain one. The hold goes when
    // partner can ruff and neither defender is void with a trump to ruff in front of him or over
    // him.
    const auto voidWithTrumps = [&](int seat) {
      return !Holds(g, seat, s) && Holds(g, seat, trump);
    };
    if (partnerRuffs && !voidWithTrumps(g.OurLeft) && !voidWithTrumps(g.OurRight))
      g.HoldUntilTrumpsGone[s] = false;
  }
  if (!IsSuit(trump)) return;
  if (s == trump) {
    // ScoreTrumpSuit reads this number, so the watch must be revised before the trump suit is
    // scored. Suits scored earlier still see 0 in it.
    t.trumpRounds = SettleTrumpRounds(g, false);
  } else if (g.RuffInShortTrumpHand[s]) {
    // The ruff mark survives only while partner is void and has a trump. It then lifts the hold as
    // well, even one set just above, because here a ruff is what the lead is for.
    g.RuffInShortTrumpHand[s] = false;
    if (partnerRuffs) {
      g.RuffInShortTrumpHand[s] = true;
      g.HoldUntilTrumpsGone[s] = false;
    }
  }
}

// Partner is to lead trumps and we must not: a side suit partner is void in
// and the leading hand can lead safely takes us there.
void SafeRuffSearch(LeadScoring& t) {
  Game& g = t.g;
  const int trump = t.trump, lead = t.lead, partner = t.partner;
  const int partnerTrumps = SuitLength(g, partner, trump);
  const bool ruffsOpposite = (lead == g.Play.Declarer && g.PlayPlan.DummyRuffs > 0) ||
                             (lead == g.Play.Dummy && g.PlayPlan.DeclarerRuffs > 0);
  // All of this must hold: the long-suit plan, two or more trumps with partner but no more than we
  // have, his lowest trump below their highest, and ruffs planned in the hand opposite the lead.
  if (g.PlayPlan.Plan != game_plan::LongSuit || partnerTrumps <= 1 || partnerTrumps > SuitLength(g, lead, trump) ||
      LowestHeld(g, partner, trump) >= RankOf(HighOut(g, trump)) || !ruffsOpposite)
    return;
  // Suits are scored in rising order, so those below trumps already have their totals and the 5
  // written here replaces them. A higher suit would be cleared and scored anew on its own turn,
  // losing it.
  for (int s = trump - 1; s >= 1; --s) {
    // Both defenders must be able to follow, with at least four cards of the suit between them,
    // for partner's ruff to count as safe.
    if (Holds(g, partner, s) || !Holds(g, lead, s) || DefenderLength(g, s, 0) <= 0 ||
        DefenceLength(g, s) <= 3)
      continue;
    t.score[s] = 5;
    g.LeadScoreReasons[s] +=
        "(+5) The trump is not gone. We want our partner to lead trump, and we have a safe ruff "
        "in " +
        StrainName(s) + "to get there. " + kCrLf;
    g.LeadScoreMarks[s] += "= 5 ";
    g.RuffInShortTrumpHand[s] = true;
    // The changed plan also acts on what is scored after this: the modifiers of trumps and of the
    // higher suits then take their cross-ruff branches.
    g.PlayPlan.Plan = game_plan::CrossRuff;
  }
}

void ScoreTrumpSuit(const SuitScore& x) {
  LeadScoring& t = x.t;
  Game& g = t.g;
  const int W = x.Cell(g.WhoShouldLead), N = x.Cell(g.WhoShouldNotLead);
  const int L = t.lead, P = t.partner, R = t.trumpRounds;
  // Partner can be asked to lead trumps only if he still has one; otherwise the later branches
  // decide.
  const bool partnerLeads = R >= 1 && W == P && Holds(g, P, t.trump);
  const int shorter = DefenderLength(g, t.trump, 0);
  if (g.TrumpGone) {
    x.Set(-2, "(-2) The trump is gone. Do not lead trump.", "-2 ");
  } else if (R >= 1 && (W == L || W == EitherOfUs)) {
    // The base may pass the top of the scale, since deductions come first and the clipping last.
    // With the lead better made from the other side it is 7 - 3 = 4, and 2 if we do not want to
    // draw all the trumps.
    x.Set(7, "(+7) The trump is not gone; lead the trump.", "+7 ");
    if (N == L) x.Add(-3, "(-3) It would be best to lead it from the other side. ", "-3 ");
  } else if (partnerLeads && shorter != 0 && N != L) {
    x.Set(3, "(+3) The trump is not gone. We want our partner to lead trump. ", "+3 ");
  } else if (partnerLeads && shorter != 0) {
    x.Set(1, "(+1) The trump is not gone. We really want our partner to lead trump.", "+1 ");
    SafeRuffSearch(t);
  } else if (partnerLeads) {
    x.Set(1,
          "(+1) One of them is out of trump. There is no point in giving up two of ours for one of "
          "theirs.",
          "+1 ");
  } else if (R >= 1 && W == Defenders) {
    x.Set(5, "(+5) The trump is not gone. We would like them to lead, but it is often a good option.",
          "+5 ");
    if (N == L) x.Add(-3, "(-3) But we would rather do it from the other side. -3 ", "-3 ");
  } else if (R < 1) {
    x.Set(0, "(0) For now we do not want to worry about the trump.", "+0 ");
  } else if (N == L) {
    x.Set(4, "(+4) The trump is not gone, but we would like our partner to lead them.", "+4 ");
  } else {
    x.Set(7, "(+7) The trump is not gone. They look like a good lead to me.", "+7 ");
  }
  // This comes on top of whichever branch was taken: a base of -2 becomes -4, which ApplyModifiers
  // brings back into the scale.
  if (!g.DrawTrumps) x.Add(-2, "(-2) We do not necessarily want to take all the trump.", "-2 ");
}

void ScoreSideSuit(const SuitScore& x) {
  LeadScoring& t = x.t;
  Game& g = t.g;
  const int W = x.Cell(g.WhoShouldLead), N = x.Cell(g.WhoShouldNotLead),
            T = x.Cell(g.WhoShouldTake);
  const int L = t.lead, P = t.partner;
  const std::string closing = StrainName(x.s, true), plain = StrainName(x.s);
  // The wish about who leads picks the group, the wish about who takes the trick sets the base
  // within it, and the wish about who should not lead shifts it by one. If the defenders should
  // lead, partner takes and partner should not lead, the score is 2 + 1 = 3.
  if (W == L) {
    x.Set(5, "(+5) We really want to lead " + closing, "+5 ");
  } else if (W == EitherOfUs) {
    x.Line("Either of us wants to lead " + closing);
    if (T == L)
      x.Set(2, "(+2) But we would rather do it from the other side, because we want to take it from this side.", "+2 ");
    else if (T == P)
      x.Set(5, "(+5) We would rather do it from our side, because our partner wants to take it.", "+5 ");
    else
      x.Set(4, "(+4) We do not care who takes.", "+4 ");
  } else if (W == Defenders) {
    x.Line("We want them to lead " + closing);
    if (T == L)
      x.Set(0, "(0) Since we want to take this, if either of us must lead it, we would prefer it if our partner lead it.", "+0 ");
    else if (T == P)
      x.Set(2, "(+2) Since our partner wants to take this, we may want to lead this if we are going to have to anyway.", "+2 ");
    else
      x.Set(1, "(+1) It is ok for either of us to take " + closing, "+1 ");
    if (N == L)
      x.Add(-1, "(-1) If we have a choice, we do not want to lead " + closing, "-1 ");
    else if (N == P)
      x.Add(1, "(+1) If we have a choice, we do not want to have our partner lead " + closing, "+1 ");
  } else if (W == NoWish) {
    x.Line("We do not care who leads " + closing);
    // The wish to take the trick here holds the lead back only while we have a second card; with a
    // single card the suit scores 2 instead of 1.
    if (T == L && SuitLength(g, L, x.s) > 1)
      x.Set(1, "(+1) But we would rather do it from the other side, because we want to take it from this side.", "+1 ");
    else if (T == P)
      x.Set(3, "(+3) We would rather do it from our side, because our partner wants to take it.", "+3 ");
    else
      x.Set(2, "(+2) We do not care who takes it, either.", "+2 ");
    if (N == L)
      x.Add(-1, "(-1) Maybe there is a better suit than " + closing, "-1 ");
    else if (N == P)
      x.Add(1, "(+1) If they are going to be lead by us, we better do it instead of our partner.", "+1 ");
  } else if ((N == L && g.Play.TricksPlayed < 10) || N == EitherOfUs) {
    x.Set(-2, "(-2) We do not want to lead " + plain + "from this side for sure.", "-2 ");
  } else {
    x.Set(0, "(0) This is not the worst of all worlds, but lets not lead " + plain + "unless we have limited options.", "+0 ");
  }
}

// The modifiers of every held suit, trumps included, the total and the
// clipping to -2..+5.
void ApplyModifiers(const SuitScore& x) {
  LeadScoring& t = x.t;
  Game& g = t.g;
  const int s = x.s, trump = t.trump, L = t.lead, P = t.partner;
  const bool suitContract = IsSuit(trump), isTrump = s == trump;
  const int W = x.Cell(g.WhoShouldLead), T = x.Cell(g.WhoShouldTake), C = x.Cell(g.CardToLead);
  const std::string closing = StrainName(s, true), plain = StrainName(s);
  const int longer = DefenderLength(g, s, -1), shorter = DefenderLength(g, s, 0);
  const int theirTop = RankOf(HighOut(g, s));
  const int theirTopTrump = RankOf(HighOut(g, trump));
  const int defenceTrumps = DefenceLength(g, trump);
  const int declarerLength = SuitLength(g, g.Play.Declarer, s);
  const int dummyLength = SuitLength(g, g.Play.Dummy, s);
  // On equal holdings neither hand is the longer: the no-trump hold on the
  // controls below reads the leading hand's holding, which is the same, and
  // no hand is short enough for the cross-ruff's ruff.
  const int longerHand = declarerLength > dummyLength   ? g.Play.Declarer
                         : dummyLength > declarerLength ? g.Play.Dummy
                                                        : 0;
  const int shorterHand = longerHand != 0 ? PartnerOf(longerHand) : 0;

  // Ruff danger: a defender out of the suit may ruff it.
  const bool ruffDanger =
      g.HoldUntilTrumpsGone[s] && !isTrump && !g.TrumpGone && DefenderLength(g, trump, -1) > 0 &&
      !(defenceTrumps == 1 && OffenseCardsAbove(g, trump, theirTopTrump) == 0) &&
      !(g.SuitProfiles[trump][g.OurRight].KnownVoid && defenceTrumps == 2 &&
        OffenseCardsAbove(g, trump, theirTopTrump) == 1);
  // The danger is waived when their one remaining trump cannot be beaten by ours, since it wins a
  // trick whatever we lead. The 6 points outweigh the highest base of a side suit: 5 - 6 = -1.
  if (ruffDanger && (longer == 1 || shorter == 0))
    x.Add(-6, "(-6)We are fairly confident they will trump " + plain + "if we lead them.", "-6 ");
  else if (ruffDanger && shorter <= 1 && DefenceLength(g, s) <= 3)
    x.Add(-2, "(-2) They might trump if we lead " + closing, "-2 ");

  if (W != Defenders && g.LongSuitWinners[s] != 0) {
    int bonus = g.LongSuitWinners[s];
    // The rounds are asked for again because t.trumpRounds is still 0 for a suit scored before
    // trumps. Three long winners under the long-suit plan, with no round left to draw, give 3 + 2
    // = 5.
    if (g.PlayPlan.Plan == game_plan::LongSuit && (!suitContract || SettleTrumpRounds(g, false) == 0)) bonus += 2;
    x.Add(bonus, "(+" + Digit(bonus) + ") " + plain + "is a long suit we want to establish. ",
          "+" + Digit(bonus) + " ");
  }
  if (g.CreateVoidIn[s] != 0)
    x.Add(5, "(+5) We want to create a void in " + StrainName(g.CreateVoidIn[s]) + "by playing " + closing,
          "+5 ");
  if (g.RuffInShortTrumpHand[s]) {
    if (g.PlayPlan.Plan == game_plan::CrossRuff) {
      // Two ruff tricks are worth 4 in a cross-ruff and 2 under any other plan.
      const int bonus = g.RuffTricks[s] + 2;
      x.Add(bonus, "(+" + Digit(bonus) + ") We have a ruff in " + closing + "Lets take it.",
            "+" + Digit(bonus) + " ");
    } else {
      const int bonus = g.RuffTricks[s];
      x.Add(bonus,
            "(+" + Digit(bonus) + ") We have a ruff in " + plain + "but we are not in a crossruff game.",
            " +" + Digit(bonus) + " ");
    }
  }
  // The side suit the defenders led last is left out because the next step has its own deduction
  // for it, so it does not lose points twice. The defender must still hold a trump, and two such
  // defenders cost no more than one.
  if ((s != g.Play.LastDefenceLeadSuit || isTrump) && suitContract) {
    int sluffer = 0;
    for (const int seat : {g.OurRight, g.OurLeft})
      if (sluffer == 0 && g.SeatProfiles[seat].FirstDiscardSuit == s && Holds(g, seat, trump))
        sluffer = seat;
    if (sluffer != 0)
      x.Add(-2, "(-2) Avoid " + closing + SeatName(sluffer) + " sluffed this suit first.", "-2 ");
  }
  if (s == g.Play.LastDefenceLeadSuit && !isTrump) {
    // The division drops the half: against a defender with 5 cards we need more than 2 cards above
    // their best, so 3. A known void with either defender also counts against running the suit.
    const bool weRunIt = OffenseCardsAbove(g, s, theirTop) > longer / 2 &&
                         !g.SuitProfiles[s][g.OurLeft].KnownVoid &&
                         !g.SuitProfiles[s][g.OurRight].KnownVoid;
    if (!weRunIt) x.Add(-2, "(-2) Avoid " + plain + "as they have been leading it.", "-2 ");
  }
  if (!suitContract) {
    if (!g.PlayPlan.FearedSuits[s])
      x.Add(1, "(+1) We think we are as long as the defense in " + closing, "+1 ");
    else
      x.Add(-3, "(-3) We are afraid of " + closing, "-3 ");
    const int heldLonger = longerHand != 0 ? longerHand : L;
    // A defender with three or more cards could run the suit once our stoppers are gone. A holding
    // of one card cannot be held back, so it sets no flag.
    if (longer >= 3 && SuitLength(g, heldLonger, s) > 1) {
      g.KeepControls[s] = true;
      x.Line("We do not what to give up any controls in " + closing + "Hold onto our high cards. ");
    }
    // Wiping the two cells reaches beyond the score: ChooseLeadCard reads the same row later and
    // then finds no wish for a high card. The flag may also have been set on an earlier turn, as
    // nothing here clears it.
    if (g.KeepControls[s] && (C != 0 || T == L) && x.row != 0) {
      g.CardToLead[x.row][s] = 0;
      g.WhoShouldTake[x.row][s] = 0;
    }
  }
  if (suitContract && isTrump &&
      (g.SuitProfiles[trump][g.OurRight].KnownVoid || g.SuitProfiles[trump][g.OurLeft].KnownVoid) &&
      !g.SuitProfiles[trump][g.Play.Declarer].KnownVoid &&
      !g.SuitProfiles[trump][g.Play.Dummy].KnownVoid && !g.DrawTrumps)
    x.Add(-3, "(-3) One of them is out no point giving up two trump for one of theirs.", "-3 ");
  if (suitContract && !isTrump && g.PlayPlan.Plan == game_plan::CrossRuff && shorterHand != 0 &&
      Holds(g, shorterHand, trump) && DefenceLength(g, s) > 3 && longer > 1 &&
      SuitLength(g, shorterHand, s) < shorter) {
    // A ruff in the hand with fewer trumps leaves the long trumps whole, so it earns more than one
    // in the long hand. Equal trump lengths leave longTrumpHand at 0 and get the smaller bonus.
    if (t.longTrumpHand == longerHand) {
      // The sentence says two and the score rises by three, as it always has.
      x.Add(3, "(+2) We can ruff " + plain + "in the short of trump, lets make it happen.", "+2 ");
    } else {
      x.Add(1, "(+1) We can ruff in " + closing, "+1 ");
    }
  }
  // Leading away from our second-best card while theirs is the best.
  if (TopIsTheirs(g, s) && HighestHeld(g, L, s) == RankOf(NthHighestUnplayed(g, s, 1)))
    x.Add(-2, "(-2) We have the second highest unplayed card in " + plain + "do not lead them.", "-2 ");
  // Exactly one of our hands may have ruffs planned, and they must outnumber the other hand's
  // entries by two or more: 3 ruffs against 1 entry qualify. The 3 points lift the base of -2 for
  // drawn trumps to +1.
  if (g.TrumpGone && isTrump && !(g.PlayPlan.DummyRuffs != 0 && g.PlayPlan.DeclarerRuffs != 0) &&
      ((g.PlayPlan.DummyRuffs != 0 &&
        g.PlayPlan.DummyRuffs - g.DeclarerEntries.Totals.Entries > 1) ||
       (g.PlayPlan.DummyRuffs == 0 && g.PlayPlan.DeclarerRuffs != 0 &&
        g.PlayPlan.DeclarerRuffs - g.DummyEntries.Totals.Entries > 1)))
    x.Add(3, "(+3) We can play trump like any other suit for a while.", "+3 ");
  // We need more cards above their best than the longer defender has in the suit, so that he runs
  // out first. The winners are added again here, on top of the long-suit bonus above: 2 winners
  // can bring 4 points.
  if (g.TrumpGone && !isTrump && g.LongSuitWinners[s] > 0 &&
      OffenseCardsAbove(g, s, theirTop) > longer) {
    g.SuitEstablished[s] = true;
    const int bonus = g.LongSuitWinners[s];
    x.Add(bonus,
          "(+" + Digit(bonus) + ") The trump is gone. These long suit tricks should be as good as gold : )",
          "+" + Digit(bonus) + " ");
  }
  // If partner is void the deduction is skipped, as he does not have to follow suit to their
  // winner.
  if (!g.TrumpGone && (g.SpareTricks < 2 || g.TotalLosers == 0) && g.LongSuitWinners[s] > 0 &&
      TopIsTheirs(g, s) && Holds(g, P, s))
    x.Add(-3, "(-3) We can not lead these yet.", "-3 ");

  // The plain sum is noted before the limits below change the score, so the marks still add up.
  x.marks += "= " + std::to_string(x.score) + kCrLf;
  // With no trick to spare, their top card would defeat us at once, unless partner is void and can
  // ruff it. The total is replaced, not reduced, so no bonus can outvote this: a 5 becomes -1.
  if (TopIsTheirs(g, s) && g.SpareTricks == 0 &&
      (!suitContract || !(Holds(g, P, trump) && !Holds(g, P, s)))) {
    x.score = -1;
    x.reasons += "Since leading this would set the contract, find something else set at -1 ";
    x.marks += "-1 ";
  }
  // Held suits end between -2 and 5, which keeps -3 free as the sign of a suit the hand lacks.
  if (x.score >= 6) {
    x.score = 5;
    x.reasons += "Since we are over the top of our scale, set at 5 ";
    x.marks += std::string("Maxed out at 5. ") + kCrLf;
  } else if (x.score < -2) {
    x.score = -2;
    x.reasons += "Since we are under the bottom of our scale set at -2 ";
    x.marks += std::string("Brought up to -2. ") + kCrLf;
  }
}

// The suit's score and texts kept for the reasons window.
void KeepScore(Game& g, int s, int score) {
  // Both ways out of ScoreSuit come through here, so a suit we do not hold also gets its copy in
  // place of what PrepareSuits cleared.
  g.FirstLeadScore[s] = Num(score);
  g.FirstLeadScoreReasons[s] = g.LeadScoreReasons[s];
  g.FirstLeadScoreMarks[s] = g.LeadScoreMarks[s];
  g.CommittedKeepControls[s] = g.KeepControls[s];
}

void ScoreSuit(LeadScoring& t, int s) {
  Game& g = t.g;
  const int row = CurrentRound(g, s);
  const SuitScore x{t, s, row, t.score[s], g.LeadScoreReasons[s], g.LeadScoreMarks[s]};
  x.reasons.clear();
  x.marks.clear();
  // A suit not held skips the ruff watch and the modifiers too, so its flags stay as they were.
  if (!Holds(g, t.lead, s)) {
    x.score = -3;
    x.reasons = "We do not have any " + StrainName(s, true) + kCrLf;
    KeepScore(g, s, x.score);
    return;
  }
  // This has to run first: the hold, the ruff mark and the trump rounds it settles are all read by
  // the scoring below.
  ReviseRuffWatch(t, s);
  if (IsSuit(t.trump) && s == t.trump)
    ScoreTrumpSuit(x);
  else
    ScoreSideSuit(x);
  ApplyModifiers(x);
  KeepScore(g, s, x.score);
}
}  // namespace

// The choice runs in stages: the suits are prepared, each gets a score, a suit is picked from the
// four scores, and the card comes last. The sentences of each stage are copied to the First...
// fields for display.
void ChooseLead(Game& g) {
  g.FirstLeadSuitReasons.clear();
  g.FirstLeadCardReasons.clear();
  PrepareSuits(g, g.LeadHand);

  LeadScoring t{g};
  t.trump = g.Play.Trump;
  if (IsSuit(t.trump)) {
    const int declarerTrumps = SuitLength(g, g.Play.Declarer, t.trump);
    const int dummyTrumps = SuitLength(g, g.Play.Dummy, t.trump);
    if (declarerTrumps > dummyTrumps)
      t.longTrumpHand = g.Play.Declarer;
    else if (declarerTrumps < dummyTrumps)
      t.longTrumpHand = g.Play.Dummy;
  }
  // A lead hand out of range or off the declaring side falls back to declarer. The scoring and the
  // card choice index tables by this seat, so it must be settled before t.lead is filled.
  if (g.LeadHand < 1 || g.LeadHand > 4 || !g.SeatProfiles[g.LeadHand].DeclaringSide)
    g.LeadHand = g.Play.Declarer;
  t.lead = g.LeadHand;
  t.partner = PartnerOf(t.lead);

  // Keep the rising order: SafeRuffSearch, run on the trump suit's turn, relies on the lower suits
  // being finished.
  for (int s = 1; s <= 4; ++s) ScoreSuit(t, s);

  g.LeadSuitReasons.clear();
  int suit = ChooseLeadSuit(g, t.score);
  const int outside = EntriesOutside(g, t.lead, suit);
  // The detour is considered only in a suit contract when no trick can be spared and every loser
  // lies in the chosen suit.
  if (IsSuit(t.trump) && g.SpareTricks == 0 && g.TotalLosers == g.SuitLosers[suit])
    suit = AvoidSettingLead(g, suit);
  g.FirstLeadSuitReasons = g.LeadSuitReasons;
  const int card = ChooseLeadCard(g, suit, outside);
  g.FirstLeadCardReasons = g.LeadCardReasons;
  // A stopped hand keeps the lead it had. Otherwise the card is stored even when it is 0, meaning
  // none was found.
  if (!g.HandAborted) g.Offensivelead = card;
}
