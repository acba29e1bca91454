// Module state of the card-location inference: the counters, slot tables and
// placement notes kept beside the knowledge tables of the table core
// (KnownHolder, Thinks, ThinkFixed, ThinkReason), and the take-back
// snapshots. Everything here is per hand: ResetInference (services/planner.h) puts it
// back to these values at every deal.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "rules/arr.h"
#include "state/records.h"

// Why the declarer's view put the cards of one suit where it did, sentence by
// sentence, for the reasons window's placement text.
struct SuitPlacementNotes {
  std::string HonourPlan;
  std::string GuardAndMinimumNote;
  std::string PointsFillNote;
  std::string FreeHonourNote;
  std::string BidLengthNote;
  std::string MinPointsNote;
  std::string RuleOfElevenNote;
  std::string CoverCardNote;
  friend bool operator==(const SuitPlacementNotes&, const SuitPlacementNotes&) = default;
};

// The counters of the inference. The running card and point counters belong
// to the view being built: the declarer's (Left/Right) or a defender's
// (Declarer/Partner, the partner being the viewer's).
struct ThinkTallies {
  int DeclarerLeft = 0;   // the declarer's left-hand opponent, the opening leader
  int DeclarerRight = 0;  // the declarer's right-hand opponent
  Arr2<int, 1, 4, 1, 4> UnplacedSuitCount{};  // [suit][viewer]: cards not yet given a holder

  int LeftThoughtCards = 0, LeftThoughtPoints = 0;
  int RightThoughtCards = 0, RightThoughtPoints = 0;
  int DeclarerThoughtCards = 0, DeclarerThoughtPoints = 0;
  int PartnerThoughtCards = 0, PartnerThoughtPoints = 0;

  // [seat][viewer]: high-card points the viewer expects the seat to hold; once
  // it has shown that many in play its other honours go to the other hand.
  Arr2<int, 1, 4, 1, 4> ExpectedPoints{};
  // Honour points each defender has played since the first build.
  int LeftPointsShown = 0, RightPointsShown = 0;

  // Cards of each suit still owed to a hidden hand to reach the length the
  // view believes: declarer's view (Left/Right), a defender's (Declarer/Partner).
  Arr<int, 1, 4> SlotsForLeft{}, SlotsForRight{};
  Arr<int, 1, 4> SlotsForDeclarer{}, SlotsForPartner{};

  Arr<SuitPlacementNotes, 1, 4> PlacementNotes{};
  friend bool operator==(const ThinkTallies&, const ThinkTallies&) = default;
};

// Everything one card can teach the inference, as it stood before the card:
// restored when the card is taken back, so that a card played again is not
// counted twice.
struct ThinkSnapshot {
  int Seat = 0, Card = 0;
  ThinkTallies Tallies;
  CardViewTable<int> KnownHolder{};
  CardViewTable<int> Thinks{};
  CardViewTable<bool> ThinkFixed{};
  Arr2<std::string, 1, 52, 1, 4> ThinkReason{};
  bool ThinksStarted = false;
  bool DefenderHandPlaced = false;
  // The coin tosses to come: a card played again after a take-back is
  // thought about with the same tosses.
  std::mt19937 Random;
};

struct InferenceState : ThinkTallies {
  // New Offense as it stood at the deal: the inference runs for the whole
  // hand or not at all.
  bool InferenceOn = false;
  // One snapshot per card revised this hand, the latest last: the first
  // SnapshotsTaken entries. The entries past them are kept from earlier
  // cards and hands, so that taking a snapshot reuses their storage.
  std::vector<ThinkSnapshot> ThinkSnapshots;
  int SnapshotsTaken = 0;
};
