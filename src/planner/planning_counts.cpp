// The counting steps of the planning pass: ruff tricks and their sentence,
// the entries into declarer's and dummy's hands, the last trump kept as an
// entry, and the losers (suit contract) or winners (no trump) of each suit.
#include <algorithm>

#include "core/game.h"
#include "rules/types.h"
#include "planner/local_model.h"
#include "planner/planning.h"

namespace {
// Measures what declarer and dummy can make together, as ruff tricks, entries, and losers or
// winners, and leaves the results in Game. Losers and winners are found by playing each suit out
// on paper, moving past a card once it has won its round. The order is that of MakeOffensePlan:
// RuffTricksInSuit supplies the figures CountRuffs puts into words, KeepLastTrumpEntry needs the
// tallies of CountEntriesAndRuffs, and CountWinners needs the master hand. SuitLosers and
// SuitWinners are only raised here, so they must come in at zero.
bool OurSeat(const Game& g, int seat) { return seat == g.Play.Declarer || seat == g.Play.Dummy; }

// " 2 ruffs in Clubs and  1 ruffs in Hearts": the ruffs of one hand.
std::string RuffList(const Game& g, int hand) {
  std::string list;
  for (int suit = 1; suit <= 4; ++suit) {
    // A suit can have its RuffHand set and still yield no tricks, since RuffTricksInSuit may
    // return 0; such a suit is not named.
    if (g.RuffHand[suit] != hand || g.RuffTricks[suit] <= 0) continue;
    if (!list.empty()) list += " and ";
    list += Num(g.RuffTricks[suit]) + " ruffs in " + SuitWord(suit) + "s";
  }
  return list;
}

// The rank of the defenders' (n+1)-th highest card of the suit; 0 none.
int TheirRank(const Game& g, int suit, int n) { return RankOf(NthHighOut(g, suit, n)); }
}  // namespace

EntryTallyRecord& EntriesOf(Game& g, int seat) {
  return seat == g.Play.Dummy ? g.DummyEntries : g.DeclarerEntries;
}

const EntryTallyRecord& EntriesOf(const Game& g, int seat) {
  return seat == g.Play.Dummy ? g.DummyEntries : g.DeclarerEntries;
}

int RuffTricksInSuit(const Game& g, int suit, int limit, int ruffLength, int ruffer) {
  int theirs = 0, ours = 0;
  bool done = false;
  // Goes down from the ace, weighing our high cards against theirs. With ruffLength 1, A and K
  // ours and the queen theirs, it ends at the queen with ours 2 and theirs 1: the card that ends
  // the walk is still counted.
  for (int rank = 13; rank >= 1 && !done; --rank) {
    const int card = CardOf(suit, rank);
    const int holder = g.LocalHolder[rank][suit];
    // A negative holder marks a card already played by seat -holder. It counts only while it lies
    // in the current trick; cards of earlier tricks are left out.
    if (holder < 0) {
      const int player = -holder;
      if (g.Play.CurrentTrick[player] == card) {
        if (OurSeat(g, player)) ++ours;
        if (player == g.OurLeft || player == g.OurRight) ++theirs;
      }
    } else if (holder == ruffer || (holder >= 1 && g.SeatProfiles[holder].DeclaringSide)) {
      done = done || theirs == ruffLength;
      ++ours;
    } else if (holder >= 1) {
      done = done || theirs + 1 == ruffLength;
      ++theirs;
    }
  }
  // Each lead beyond the short hand's own cards is a ruff. If the top card is not the defenders'
  // and we have more cards in the walk than they do, the surplus comes off: limit 4, ruffLength 1,
  // ours 2 and theirs 1 drop from 3 to 4 + 1 - 2 - 1 = 2.
  int result = limit - ruffLength;
  if (DefenderLength(g, suit, 0) != 0 && HighestUnplayed(g, suit) != HighOut(g, suit) &&
      theirs < ours)
    result = limit + theirs - ours - ruffLength;
  // A limit of 2 with three cards in the short hand gives -1: it never runs out of the suit, so
  // there are no ruffs.
  return std::max(result, 0);
}

void CountRuffs(Game& g) {
  if (!IsSuit(g.Play.Trump)) return;
  const int dummyRuffs = g.PlayPlan.DummyRuffs, declarerRuffs = g.PlayPlan.DeclarerRuffs;
  const std::string dummyList = RuffList(g, g.Play.Dummy);
  const std::string declarerList = RuffList(g, g.Play.Declarer);
  if (dummyRuffs > 0 && declarerRuffs > 0)
    g.RuffReasons = "We have ruff tricks in both hands. The Declarer has" + declarerList + ". " +
                    kCrLf + "The Dummy has " + dummyList + ".";
  else if (dummyRuffs > 0)
    g.RuffReasons = "The Dummy has " + dummyList + ".";
  else if (declarerRuffs > 0)
    g.RuffReasons = "The Declarer has " + declarerList + ".";
  else
    g.RuffReasons = "But we do not have any ruffs.  ";
}

void ClearEntryTallies(Game& g) {
  g.DeclarerEntries = EntryTallyRecord{};
  g.DummyEntries = EntryTallyRecord{};
}

void CountEntriesAndRuffs(Game& g) {
  ClearEntryTallies(g);
  const int trump = g.Play.Trump;
  const int declarer = g.Play.Declarer, dummy = g.Play.Dummy;
  for (int suit = 1; suit <= 4; ++suit) {
    const int top = RankOf(HighOut(g, suit));
    const bool dummyShorter = SuitLength(g, dummy, suit) < SuitLength(g, declarer, suit);
    // On equal lengths declarer is x, so nX is the shorter or equal length and bounds the rounds.
    const int x = dummyShorter ? dummy : declarer, y = PartnerOf(x);
    const int nX = SuitLength(g, x, suit), nY = SuitLength(g, y, suit);
    EntryCountRecord& xCount = EntriesOf(g, x).Suit[suit];
    EntryCountRecord& yCount = EntriesOf(g, y).Suit[suit];
    // Entry rounds: in round k each hand's k-th card is an entry when it
    // beats their best card and the other hand's card of that round.
    int k = 0;
    // The first round without an entry stops the count, and both hands may score in the same
    // round. A void x skips the loop with k and nX both 0, and so qualifies for ruff entries at
    // once.
    if (nX > 0) {
      bool found;
      do {
        found = false;
        const int xCard = NthHighestThought(g, x, suit, k);
        const int yCard = NthHighestThought(g, y, suit, k);
        if (xCard > top && NthHighestThought(g, y, suit, nY - k) < xCard) {
          ++xCount.Entries;
          found = true;
        }
        if (yCard > top && NthHighestThought(g, x, suit, nX - k) < yCard) {
          ++yCount.Entries;
          found = true;
        }
        if (found) ++k;
      } while (found && k != nX);
    }
    // Ruff entries into the short hand once every card of it took part.
    const int xTrumps = SuitLength(g, x, trump);
    if (k == nX && suit != trump && IsSuit(trump) && xTrumps > 0) {
      const int lowTrump = LowestHeld(g, x, trump);
      const int d = DefenderLength(g, suit, 0);
      const auto byLengthOrTrumps = [&] { return xTrumps > nY ? nY : xTrumps; };
      int bound = -1;
      // If no trump of theirs beats x's lowest, each of x's trumps can ruff, and the bound is the
      // smaller of its trumps and the cards y has to lead.
      if (DefenceCardsAbove(g, trump, lowTrump) == 0 || g.TrumpGone) {
        bound = byLengthOrTrumps();
      } else if (d != 0 && d > k) {
        // u is the last trump used if x ruffs d - k times from the top. If nothing beats it the
        // full bound holds; otherwise d - k caps it. With d 3, k 1, three trumps and nY 4 the cap
        // gives 2 instead of 3.
        const int u = NthHighestHeld(g, x, trump, d - k - 1);
        if (DefenceCardsAbove(g, trump, u) == 0)
          bound = byLengthOrTrumps();
        else if (xTrumps < nY)
          bound = d - k < xTrumps ? d - k : xTrumps;
        else
          bound = d - k < nY ? d - k : nY;
      }
      // High-card entries of both hands in the suit use up part of the bound. A bound still at -1
      // means no ruffing case applied, and RuffEntries keeps its cleared value.
      if (bound >= 0)
        xCount.RuffEntries = bound - (g.DeclarerEntries.Suit[suit].Entries +
                                      g.DummyEntries.Suit[suit].Entries);
    }
    for (EntryTallyRecord* tally : {&g.DeclarerEntries, &g.DummyEntries}) {
      // Totals.Entries already includes the ruff entries, so adding Totals.RuffEntries to it would
      // count them twice.
      tally->Totals.Entries += tally->Suit[suit].Entries + tally->Suit[suit].RuffEntries;
      tally->Totals.RuffEntries += tally->Suit[suit].RuffEntries;
    }
  }
}

void KeepLastTrumpEntry(Game& g) {
  g.PlayPlan.KeepTrumpEntryHand = 0;
  if (g.LongSuitCount <= 0 || g.TrumpGone || g.PlayPlan.Plan == game_plan::CrossRuff) return;
  for (int suit = 1; suit <= 4; ++suit) {
    const int hand = g.LongSuitHand[suit];
    if (g.LongSuitWinners[suit] <= 0 || hand == 0) continue;
    if (EntriesOf(g, hand).Totals.Entries < EntriesOf(g, PartnerOf(hand)).Totals.Entries &&
        SuitLength(g, hand, g.Play.Trump) > 0) {
      // The loop goes on after a hit, so when several long suits qualify the last one, nearest to
      // spades, decides.
      g.PlayPlan.KeepTrumpEntryHand = hand;
      g.TrumpEntryReasons = "Hang on to the last entry in trump. ";
    }
  }
}

void CountWinners(Game& g) {
  const int trump = g.Play.Trump;
  const int master = g.PlayPlan.MasterHand, partner = PartnerOf(master);
  for (int suit = 1; suit <= 4; ++suit) {
    if (suit == trump || SuitLength(g, master, suit) == 0) continue;
    int mi = 0, pi = 0, ti = 0;
    int m = HighestHeld(g, master, suit), p = HighestHeld(g, partner, suit);
    int t = TheirRank(g, suit, 0);
    int partnerTrumps = SuitLength(g, partner, trump);
    // One round for each card of the master hand. With K 5 3 (12, 4, 2) opposite Q 2 (11, 1) and A
    // J out (13, 10), the ace wins round one, the queen round two and the king round three: one
    // loser.
    for (int round = SuitLength(g, master, suit); round > 0; --round) {
      if (p == 0 && partnerTrumps != 0) {
        --partnerTrumps;  // partner ruffs
      } else if (t < p) {
        p = NthHighestHeld(g, partner, suit, ++pi);
      } else if (m < t) {
        t = TheirRank(g, suit, ++ti);
        ++g.SuitLosers[suit];
      } else {
        m = NthHighestHeld(g, master, suit, ++mi);
      }
    }
  }
  if (DefenceLength(g, trump) != 0) {
    // The rounds it takes to exhaust their trumps: all of them when one defender has none, else
    // half, so five out give 2.
    const int limit = DefenderLength(g, trump, 0) == 0 ? DefenderLength(g, trump, -1)
                                                       : DefenceLength(g, trump) / 2;
    int mi = 0, pi = 0, losers = 0;
    int m = HighestHeld(g, master, trump), p = HighestHeld(g, partner, trump);
    int t = TheirRank(g, trump, 0);
    const int rounds = SuitLength(g, master, trump);
    for (int i = 1; i <= rounds; ++i) {
      if (t < p) {
        p = NthHighestHeld(g, partner, trump, ++pi);
      } else if (m < t) {
        ++losers;
        ++g.SuitLosers[trump];
        if (losers > limit) break;
        t = TheirRank(g, trump, losers);
      } else {
        m = NthHighestHeld(g, master, trump, ++mi);
      }
      // Tested after the round is played, so up to limit + 1 rounds count: three for five trumps
      // out, enough for a 3-2 split.
      if (i > limit) break;
    }
  }
  g.TotalLosers = 0;
  for (int suit = 1; suit <= 4; ++suit) g.TotalLosers += g.SuitLosers[suit];
}

void CountNoTrumpWinners(Game& g) {
  const int declarer = g.Play.Declarer, dummy = g.Play.Dummy;
  for (int suit = 1; suit <= 4; ++suit) {
    const int longHand =
        SuitLength(g, dummy, suit) < SuitLength(g, declarer, suit) ? declarer : dummy;
    const int shortHand = PartnerOf(longHand);
    int hi = 0, ki = 0, ti = 0;
    int h = HighestHeld(g, longHand, suit), k = HighestHeld(g, shortHand, suit);
    int t = TheirRank(g, suit, 0);
    // A lost round is used up without a winner. A 5 3 opposite K 2 with Q J out wins with the king
    // and the ace, then loses the 5 to the queen: two winners.
    for (int round = SuitLength(g, longHand, suit); round > 0; --round) {
      if (t < k) {
        k = NthHighestHeld(g, shortHand, suit, ++ki);
        ++g.SuitWinners[suit];
      } else if (h < t) {
        t = TheirRank(g, suit, ++ti);
      } else {
        h = NthHighestHeld(g, longHand, suit, ++hi);
        ++g.SuitWinners[suit];
      }
    }
  }
}
