/*
 * Prints the values the bidding rules hold for the four seats after a fixed auction, for reading
 * by eye, as nothing is asserted.
 */
#include <gtest/gtest.h>
#include <iostream>
#include "later_rounds_fixture.h"
#include "bidding/rules.h"
#include "bidding/partnership.h"

static void Dump(Position& p, const char* what) {
  std::cout << "== " << what << " seat " << p.Seat() << "\n";
  for (int s = 1; s <= 4; ++s) {
    auto& q = p.Profile(s);
    std::cout << " seat " << s << " TP " << q.TotalPoints << " HCP " << q.HighCardPoints << " DP " << q.DummyPoints
              << " shown " << q.ShownMinPoints << "-" << q.ShownMaxPoints << " first " << q.FirstBidSuit
              << " fit " << q.FitSuit << " fit2 " << q.SecondFitSuit << " NT " << q.NoTrumpOk << " aces " << q.Aces << " kings " << q.Kings << " bidd";
    // Each pair is a suit's biddability and the times that seat has bid it.
    for (int t = 1; t <= 4; ++t) std::cout << " " << p.g.SuitProfiles[t][s].Biddability << "/" << p.g.SuitProfiles[t][s].TimesBid;
    std::cout << "\n";
  }
}
TEST(Scratch, A) {
  {
    Position p({"S:K2 H:AKJ4 D:Q432 C:432", "", "S:AQ765 H:32 D:K65 C:J65", ""}, 1, "1H P 1S P");
    // Has to run before the dump, which prints the fit it finds.
    FindFit(p.g, 1);
    Dump(p, "x");
  }
}
