// The round-plan codes that stand beside the seats 1..4 in the declarer's
// wishes for each round of a suit (WhoShouldLead, WhoShouldNotLead,
// CardToLead), shared by the planner and the suit-combination planner.
#pragma once

namespace roundplan {
inline constexpr int NoWish = 0;
inline constexpr int Defenders = 5;    // WhoShouldLead: we want the defenders to lead it
inline constexpr int EitherOfUs = 6;   // WhoShouldLead: either of our hands; WhoShouldNotLead: neither
inline constexpr int LeadHigh = 1;     // CardToLead
inline constexpr int LeadSecondHigh = 10;
}  // namespace roundplan
