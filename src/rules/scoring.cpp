/*
 * Turns the result of one hand into points and into the sentences that explain them. ScoreHand
 * first separates set from made: a set contract gets only a penalty and returns early. A made
 * contract is priced undoubled, then adjusted for a double, and the slam bonus comes last so that
 * it is never multiplied. The explanation grows in the same order, so its earlier totals are
 * replaced by later ones. Nothing is kept between calls.
 */
#include "rules/scoring.h"

#include <algorithm>

#include "rules/types.h"

// Three no trump gives 30 * 3 + 10 = 100. The test for the minor suits relies on clubs and
// diamonds having the lowest strain numbers.
int ContractPoints(int level, int strain) {
  if (strain == suit::NoTrump) return 30 * level + 10;
  return (strain <= suit::Diamonds ? 20 : 30) * level;
}

int OvertrickValue(int strain, int doubledState, bool vulnerable) {
  switch (doubledState) {
    case doubling::Doubled: return vulnerable ? 200 : 100;
    case doubling::Redoubled: return vulnerable ? 400 : 200;
    default: return strain <= suit::Diamonds ? 20 : 30;
  }
}

int InsultBonus(int doubledState) {
  return doubledState == doubling::Redoubled ? 100 : doubledState == doubling::Doubled ? 50 : 0;
}

// Adds up trick by trick: four down, doubled and not vulnerable, is 100 + 200 + 200 + 300 = 800,
// and redoubled 1600.
int UndertrickPenalty(int undertricks, int doubledState, bool vulnerable) {
  if (undertricks <= 0) return 0;
  if (doubledState == doubling::Undoubled) return (vulnerable ? 100 : 50) * undertricks;
  int doubled = 0;
  for (int trick = 1; trick <= undertricks; ++trick) {
    if (vulnerable)
      doubled += trick == 1 ? 200 : 300;
    else
      doubled += trick == 1 ? 100 : trick <= 3 ? 200 : 300;
  }
  return doubledState == doubling::Redoubled ? 2 * doubled : doubled;
}

int SlamBonus(int level, bool vulnerable) {
  if (level == 6) return vulnerable ? 750 : 500;
  if (level == 7) return vulnerable ? 1500 : 1000;
  return 0;
}

namespace {
std::string Totals(int above, int below) {
  return "for a total of " + Num(above) + " above and " + Num(below) + " below the line ";
}

// The amounts are written out in the text, so a change in UndertrickPenalty must be made here too.
std::string PenaltySentence(int doubledState, bool vulnerable) {
  switch (doubledState) {
    case 1:
      return vulnerable ? "We doubled them, 200 for the first trick, 300 for an additional tricks "
                          "the offense set by. "
                        : "We doubled them, 100 for the first trick, 200 for the second and "
                          "third, 300 for an additional tricks the offense set by. ";
    case 2:
      return vulnerable ? "They redoubled, 400 for the first trick, 600 for an additional tricks "
                          "the offense set by. "
                        : "They redoubled, 200 for the first trick, 400 for the second and third, "
                          "600 for an additional tricks the offense set by. ";
    default:
      return vulnerable ? "The defense gets 100 for each trick the offense set by. "
                        : "The defense gets 50 for each trick the offense set by. ";
  }
}

// Each text breaks off after the overtrick value; ScoreHand completes the sentence.
std::string StrainSentence(int strain) {
  if (strain == suit::NoTrump)
    return "40 points for the first and 30 points below the line for each additional bid trick "
           "and 30 ";
  if (strain <= suit::Diamonds) return "20 points below the line for each bid trick and 20 ";
  return "30 points below the line for each bid trick and 30 ";
}
}  // namespace

// Four hearts doubled, vulnerable, with 11 tricks: below is 120, then 240; above is 30 for one
// overtrick, then replaced by 200 + 50 = 250.
HandScore ScoreHand(int level, int strain, int doubledState, bool vulnerable, int tricks) {
  HandScore s;
  if (vulnerable) s.reasons += "The offense is vulnerable. ";
  if (tricks - 6 < level) {
    s.undertricks = level + 6 - tricks;
    s.penalty = UndertrickPenalty(s.undertricks, doubledState, vulnerable);
    s.reasons += "The offense set. ";
    if (vulnerable) s.reasons += "They are vulnerable. ";
    s.reasons += PenaltySentence(doubledState, vulnerable);
    s.reasons += "The totals points to put above the line are " + Num(s.penalty) + ".";
    return s;
  }
  s.made = true;
  s.overtricks = tricks - 6 - level;
  s.below = ContractPoints(level, strain);
  // Undoubled even when the contract is doubled, because the first totals in the explanation show
  // these values.
  s.above = OvertrickValue(strain, doubling::Undoubled, vulnerable) * s.overtricks;
  s.reasons += "The offense gets " + StrainSentence(strain) +
               "above the line for every over trick " + Totals(s.above, s.below);
  if (doubledState != doubling::Undoubled) {
    const int overtrick = OvertrickValue(strain, doubledState, vulnerable);
    s.below *= doubledState == doubling::Redoubled ? 4 : 2;
    // Replaces the undoubled amount and does not add to it.
    s.above = overtrick * s.overtricks + InsultBonus(doubledState);
    s.reasons += doubledState == doubling::Redoubled
                     ? "All points are quadrupled, because the offense redoubled, "
                     : "All points are doubled, because the defense doubled, ";
    s.reasons += std::to_string(overtrick) + " for every over trick, plus " +
                 std::to_string(InsultBonus(doubledState)) + " points for the insult " +
                 Totals(s.above, s.below);
  }
  if (level == 6) {
    s.reasons += "A small slam nets an additional ";
    s.reasons += vulnerable ? "750 points because we are vulnerable. " : "500 points. ";
  } else if (level == 7) {
    s.reasons += "A grand slam nets an additional ";
    s.reasons += vulnerable ? "1500 points because we are vulnerable. " : "1000 points. ";
  }
  // The bonus sentences above state their amounts as text and must agree with SlamBonus.
  s.above += SlamBonus(level, vulnerable);
  s.reasons += "The grand totals are " + Num(s.above) + " above and " + Num(s.below) +
               " below the line ";
  return s;
}

// The sum is made in long before it is cut: 32000 + 900 gives 32767. There is no lower limit.
int AddPoints(int current, int amount) {
  return static_cast<int>(std::min<long>(static_cast<long>(current) + amount, kPadLimit));
}
