/*
 * Turns a deal into the figures and bidding plan of the four seats. EvaluateHands clears the old
 * values, counts the 52 cards into suit and seat records, then for each seat adds up the four
 * suits with their length and shortness and passes on to PlanSuitOrder. The order matters:
 * distribution needs final lengths and honour points, and the plan needs the biddability that
 * distribution sets. Results stay in Game, beside text lines that explain the points.
 */
#include "bidding/hand_evaluation.h"

#include <string>

#include "core/game.h"
#include "rules/types.h"

namespace {
void AddLine(std::string& lines, std::string_view line) {
  lines += line;
  lines += kCrLf;
}

// Clears what the valuation writes, so that a deal is always valued from the
// same start: the aggressiveness offset and nothing else.
void ClearValuation(Game& g) {
  for (int seat = 1; seat <= 4; ++seat) {
    SeatProfileRecord& p = g.SeatProfiles[seat];
    // An aggressiveness of 2 is neutral: 0 starts the seat two points down, 4 two points up.
    // DummyPoints start at 0 whatever the setting.
    p.TotalPoints = g.BidAggressiveness[seat] - 2;
    p.HighCardPoints = p.QuickTricks = p.BiddableSuits = p.DummyPoints = 0;
    p.FirstBidSuit = p.SecondBidSuit = p.ThirdBidSuit = 0;
    p.Aces = p.Kings = 0;
    for (int suit = 1; suit <= 4; ++suit) {
      SuitProfileRecord& s = g.SuitProfiles[suit][seat];
      s.Length = s.HighCardPoints = s.Honours = s.Biddability = s.DealtBiddability = 0;
      s.QuickTricks = s.StopperValue = 0;
    }
  }
}

// One card of the deal: its length and, for an honour, its points, quick
// tricks, stopper value and honour line.
void CountCard(Game& g, int card) {
  const int seat = g.Table.CardOwner[card];
  // A card whose owner is not 1 to 4 is skipped, which keeps the seat index in range.
  if (seat < 1 || seat > 4) return;
  const int suit = SuitOf(card), rank = RankOf(card);
  SuitProfileRecord& s = g.SuitProfiles[suit][seat];
  SeatProfileRecord& p = g.SeatProfiles[seat];
  ++s.Length;
  if (rank < 10) return;
  // Rank 13 is the ace, so rank minus 9 gives 4, 3, 2, 1 from ace to jack. Lower cards have
  // already left with their length counted.
  s.HighCardPoints += rank - 9;
  ++s.Honours;
  std::string line;
  switch (rank) {
    case 13:
      // Assigned, not added: this relies on the ace coming first in its suit. After a king it
      // would wipe out the king's half trick.
      s.QuickTricks = 2;
      ++p.Aces;
      s.StopperValue = 2;
      line = " 4 for the Ace";
      break;
    case 12:
      ++p.Kings;
      // In half tricks, ace-king makes 2 + 2 = 4, while a king without the ace is worth 1.
      s.QuickTricks += s.QuickTricks == 2 ? 2 : 1;
      s.StopperValue += 2;
      line = " 3 for the King";
      break;
    case 11:
      // A queen adds a half trick only behind exactly one higher honour: ace-queen 3, king-queen
      // 2. Ace-king-queen stays at 4 and a queen alone at 0.
      if (s.QuickTricks > 0 && s.QuickTricks < 4) ++s.QuickTricks;
      s.StopperValue += 2;
      line = " 2 for the Queen";
      break;
    default:
      s.StopperValue += 2;
      line = " 1 for the Jack";
      break;
  }
  AddLine(g.HandValueTexts[seat].Suits[suit].HonourLines, line);
}

// Length and shortness of one suit, as declarer and as dummy.
void CountDistribution(Game& g, int seat, int suit) {
  SuitProfileRecord& s = g.SuitProfiles[suit][seat];
  SeatProfileRecord& p = g.SeatProfiles[seat];
  SuitValueTextsRecord& texts = g.HandValueTexts[seat].Suits[suit];
  const int n = s.Length, h = s.HighCardPoints;
  switch (n) {
    case 0:
      p.TotalPoints += 3;
      p.DummyPoints += 5;
      AddLine(texts.DeclarerShortnessLines, " 3 for a void");
      AddLine(texts.DummyShortnessLines, " 5 for a void");
      break;
    case 1:
      p.TotalPoints += 2;
      p.DummyPoints += 3;
      if (h >= 1 && h <= 3) {  // a singleton jack, queen or king
        // The bare honour keeps its high-card points but loses part of the shortness value,
        // leaving 2 - 1 = 1 as declarer and 3 - 2 = 1 as dummy. A singleton ace has h = 4 and
        // keeps the full value.
        p.TotalPoints -= 1;
        p.DummyPoints -= 2;
        AddLine(texts.DeclarerShortnessLines, "-1 lack of cover");
        AddLine(texts.DummyShortnessLines, "-2 lack of cover");
      } else {
        AddLine(texts.DeclarerShortnessLines, " 2 for a singleton");
        AddLine(texts.DummyShortnessLines, " 3 for a singleton");
      }
      break;
    case 2:
      p.TotalPoints += 1;
      p.DummyPoints += 1;
      AddLine(texts.DummyShortnessLines, " 1 for a doubleton");
      // Three points from a single honour is a lone king; queen-jack also adds up to 3 but has two
      // honours and goes to the next branch.
      if (h == 0 || (h == 3 && s.Honours < 2)) {
        AddLine(texts.DeclarerShortnessLines, " 1 for a doubleton");
      } else if (h <= 3) {  // jack, queen or queen-jack doubleton
        p.TotalPoints -= 1;
        AddLine(texts.DeclarerShortnessLines, "-1 lack of cover");
      }
      break;
    case 3:
      break;
    case 4:
      if (h > 3) s.Biddability = 1;
      break;
    case 5:
      p.TotalPoints += 1;
      s.Biddability = h > 2 ? 2 : 1;
      AddLine(texts.LengthLines, " 1 for five");
      break;
    default:
      // One for the fifth card and two for each card after it: six cards give 12 - 9 = 3, seven
      // give 5.
      p.TotalPoints += 2 * n - 9;
      s.Biddability = n > 6 ? 3 : 2;
      AddLine(texts.LengthLines, Num(2 * n - 9) + " +1 5th, +2 rest");
      break;
  }
}
}  // namespace

void ResetBiddingState(Game& g) {
  ClearHandValueTexts(g);
  // Assigning through the base reference replaces just that part of Game with defaults; members
  // outside the two bases keep their values.
  static_cast<OpeningsState&>(g) = OpeningsState{};
  static_cast<RebidsState&>(g) = RebidsState{};
}

void ClearHandValueTexts(Game& g) {
  for (HandValueTextsRecord& texts : g.HandValueTexts) texts = HandValueTextsRecord{};
}

void EvaluateHands(Game& g) {
  ClearHandValueTexts(g);
  ClearValuation(g);
  // From the ace of spades down, so each suit's honours come highest first.
  for (int card = 52; card >= 1; --card) CountCard(g, card);
  for (int seat = 1; seat <= 4; ++seat) {
    SeatProfileRecord& p = g.SeatProfiles[seat];
    for (int suit = 1; suit <= 4; ++suit) {
      SuitProfileRecord& s = g.SuitProfiles[suit][seat];
      p.TotalPoints += s.HighCardPoints;
      p.HighCardPoints += s.HighCardPoints;
      p.DummyPoints += s.HighCardPoints;
      p.QuickTricks += s.QuickTricks;
      CountDistribution(g, seat, suit);
      s.DealtBiddability = s.Biddability;
    }
    // A cautious setting can pull a pointless hand below zero: -2 becomes 0.
    if (p.TotalPoints < 0) p.TotalPoints = 0;
    PlanSuitOrder(g, seat);
  }
}

// BiddableSuits is incremented and a suit of 0 means a free slot, so these fields must be zero on
// entry, as ClearValuation leaves them. Running from suit 4 down with strict comparisons lets the
// higher suit win a tie: biddabilities 1, 2, 2 for suits 4, 3, 2 give the order 3, 2, 4.
void PlanSuitOrder(Game& g, int seat) {
  SeatProfileRecord& p = g.SeatProfiles[seat];
  auto biddability = [&](int suit) { return g.SuitProfiles[suit][seat].Biddability; };
  for (int n = 4; n >= 1; --n) {
    SuitProfileRecord& s = g.SuitProfiles[n][seat];
    if (s.Biddability > 0) {
      ++p.BiddableSuits;
      if (p.FirstBidSuit == 0) {
        p.FirstBidSuit = n;
      } else if (s.Biddability > biddability(p.FirstBidSuit)) {
        p.ThirdBidSuit = p.SecondBidSuit;
        p.SecondBidSuit = p.FirstBidSuit;
        p.FirstBidSuit = n;
      } else if (p.SecondBidSuit == 0) {
        p.SecondBidSuit = n;
      } else if (s.Biddability > biddability(p.SecondBidSuit)) {
        p.ThirdBidSuit = p.SecondBidSuit;
        p.SecondBidSuit = n;
      } else {
        p.ThirdBidSuit = n;
      }
    }
    // A lone queen or jack in a short suit is half a stopper.
    if (s.StopperValue == 2 && s.QuickTricks == 0 && s.Length < 4) s.StopperValue = 1;
  }
  if (p.BiddableSuits < 2) {
    bool square = true;
    int doubletons = 0;
    for (int suit = 1; suit <= 4; ++suit) {
      const SuitProfileRecord& s = g.SuitProfiles[suit][seat];
      if (s.Length < 2 || s.Biddability >= 2) square = false;
      if (s.Length == 2) ++doubletons;
    }
    // Shapes such as 4-3-3-3 or 4-4-3-2 pass this test, and so does 5-3-3-2 when the five-card
    // suit has biddability 1.
    if (square && doubletons <= 1) p.BiddableSuits = 5;
  }
  // A second suit weaker in both biddability and points: bid the first suit
  // twice and show the other one third.
  if (p.FirstBidSuit != 0 && p.SecondBidSuit != 0) {
    const SuitProfileRecord& first = g.SuitProfiles[p.FirstBidSuit][seat];
    const SuitProfileRecord& second = g.SuitProfiles[p.SecondBidSuit][seat];
    if (second.Biddability < first.Biddability && second.HighCardPoints < first.HighCardPoints) {
      // With suits 4 and 3 as first and second, the plan becomes 4, 4, 3. An earlier third suit is
      // dropped.
      p.ThirdBidSuit = p.SecondBidSuit;
      p.SecondBidSuit = p.FirstBidSuit;
    }
  }
}
