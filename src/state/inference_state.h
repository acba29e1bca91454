// Module state of the card-location inference: the counters, slot tables and
// placement notes kept beside the knowledge tables of the table core
// (KnownHolder, Thinks, ThinkFixed, ThinkReason), and the take-back
// snapshots. Everything here is per hand: ResetInference (planner/planner.h) puts it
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
struct ThinkCounts {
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
  friend bool operator==(const ThinkCounts&, const ThinkCounts&) = default;
};

// The counters and the placement notes of the declarer's view. Only the
// first build writes the notes.
struct ThinkTallies : ThinkCounts {
  Arr<SuitPlacementNotes, 1, 4> PlacementNotes{};
  friend bool operator==(const ThinkTallies&, const ThinkTallies&) = default;
};

// A reason text as it stood before it was written over, for the take-back.
struct ReasonBefore {
  int Card = 0, Viewer = 0;
  std::string Text;
};

// Everything one card can teach the inference, as it stood before the card:
// restored when the card is taken back, so that a card played again is not
// counted twice. The reasons are not copied: the reason log holds each text
// written over since, and the take-back puts them back from it.
struct ThinkSnapshot {
  int Seat = 0, Card = 0;
  ThinkCounts Counts;
  // The placement notes, kept only by the snapshot of the first build (the
  // only step that writes them).
  bool NotesKept = false;
  Arr<SuitPlacementNotes, 1, 4> PlacementNotes{};
  CardViewTable<int> KnownHolder{};
  CardViewTable<int> Thinks{};
  CardViewTable<bool> ThinkFixed{};
  int ReasonsLogged = 0;  // entries of the reason log before this card
  bool ThinksStarted = false;
  bool DefenderHandPlaced = false;
  // The coin tosses to come: a card played again after a take-back is
  // thought about with the same tosses. The generator is kept only when
  // the inference drew since the snapshot before: RandomAt is the snapshot
  // that holds it (this one's own index when it does), Draws the count of
  // the inference's draws (RandomDraws) when the snapshot was taken.
  std::mt19937 Random;
  int RandomAt = 0;
  long Draws = 0;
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
  // The inference's draws from the game's generator (DrawUnit), counted so
  // that a snapshot after none need not copy the generator; put back with
  // the generator by a take-back. Nothing else draws while a hand is played.
  long RandomDraws = 0;
  // While a snapshot is taken, every reason written over, the oldest first:
  // the first ReasonsLogged entries (the others keep their storage for
  // reuse). ReasonKept marks the cells ([card][viewer]) already in the log
  // since the latest snapshot: a snapshot needs only a cell's first text.
  std::vector<ReasonBefore> ReasonLog;
  int ReasonsLogged = 0;
  Arr2<bool, 1, 52, 1, 4> ReasonKept{};
  // The first build's explanation of the placement of the cards and the
  // diagram of the beliefs it left, which the reasons window shows for the
  // rest of the hand; no snapshot copies them, and a take-back leaves them.
  std::string PlacementText;
  std::string CardPlacementText;
};
