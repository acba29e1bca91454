// The declaring side's counts over declarer's and dummy's hands, worked out
// afresh at every call: the sure tricks, the top winners of each hand, the
// losers of each side suit after the ruffs, and the entries from one hand
// into the other. The seat to act and its partner are declarer and dummy.
#pragma once

#include "cardplay/cardplay.h"

struct Game;

// The partnership's sure tricks, at most the tricks left.
int CountOurTricks(Game& g);
// The top winners of each suit split by the hand that holds them: fills
// PlayPlan's LeaderTricks, PartnerTricks, LeaderTopWinners,
// PartnerTopWinners, LeaderWinnerSuits and PartnerWinnerSuits for the hand
// on lead (the seat to act) and its partner.
void CountWinnersByHand(Game& g);
// CountLosers, the losers of each side suit after the ruffs, is in
// cardplay/cardplay.h: the take-back counts them again too.
// Entries from the hand of `fromSeat` into its partner's: top cards of the
// partner that `fromSeat` can lead to, ruffs of the partner in the suits it
// is void in, and with `countTrumpEntries` its high trumps.
int EntriesToPartner(Game& g, int fromSeat, bool countTrumpEntries);
