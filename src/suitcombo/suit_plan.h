// The suit plan driver's choice for a side suit (its entries, BeginSuitPlan
// and FinishSuitPlan, are in suitcombo/suitcombo.h).
#pragma once

namespace suitcombo {

// How the driver plans a side suit that the game plan does not hand to the
// ruff or the long-suit planner, from the live cards of the suit: the
// create-a-void test, the no-chance test, or the holding member.
enum class SideSuitWay { CreateVoid, NoChance, Member };
struct SideSuitFacts {
  int ourTop;         // the declaring side's highest live card (rank)
  int theirTop;       // the defenders' highest live card (rank); 0 for none
  int theirCount;     // the defenders' live cards
  int longCount;      // live cards of the longer of declarer's and dummy's hands
  int shortCount;     // of the shorter one (the same when equal)
  int oursAboveTheirs;  // declarer's and dummy's live cards above theirTop
};
SideSuitWay SideSuitWayOf(const SideSuitFacts& f);

}  // namespace suitcombo
