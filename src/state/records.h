// The game records of the table core and of the bidding engine's picture of
// the hands. Every record lives once, inside Game (core/game.h).
//
// Indexes keep the game's own ranges (seat 1..4, card 1..52, round 0..7,
// trick 1..13); a flag is a bool.
#pragma once

#include <string>

#include "rules/arr.h"
#include "rules/types.h"
#include "state/replay_state.h"

// The cards each seat holds, [slot 1..13][seat 1..4] in display order (0 an
// empty slot), read and written as an Arr2. Beside the slots it keeps, for
// each seat and suit, the set of slots holding a card of the suit (bit
// slot - 1) and the set of its ranks (bit rank - 1); every write of a slot
// changes them, so a question about one suit of a hand needs no scan of the
// slots. A value that is no card (not 0..52) sits in the slot set of suit 0.
class HandTable {
 public:
  using Slots = Arr2<int, 1, 13, 1, 4>;

  // One slot of one seat, as the int it holds; assigning it keeps the sets.
  class Cell {
   public:
    Cell(HandTable& t, int slot, int seat) : t_(t), slot_(slot), seat_(seat) {}
    Cell(const Cell&) = default;
    operator int() const { return t_.slots_[slot_][seat_]; }
    Cell& operator=(int card) {
      t_.Put(slot_, seat_, card);
      return *this;
    }
    Cell& operator=(const Cell& other) { return *this = static_cast<int>(other); }

   private:
    HandTable& t_;
    int slot_, seat_;
  };
  class Row {
   public:
    Row(HandTable& t, int slot) : t_(t), slot_(slot) {}
    Cell operator[](int seat) {
      static_cast<void>(t_.slots_[slot_][seat]);  // the index check
      return Cell(t_, slot_, seat);
    }

   private:
    HandTable& t_;
    int slot_;
  };

  Row operator[](int slot) {
    static_cast<void>(slots_[slot]);  // the index check
    return Row(*this, slot);
  }
  const Arr<int, 1, 4>& operator[](int slot) const { return slots_[slot]; }
  operator const Slots&() const { return slots_; }

  // The slots of the seat that hold a card of the suit (0 for values that
  // are no card), as a set: bit slot - 1.
  unsigned SuitSlots(int seat, int suit) const { return suits_[seat][suit]; }
  // The seat's slot sets of the five suits (0 for values that are no card).
  const Arr<unsigned, 0, 4>& SuitSlotsOf(int seat) const { return suits_[seat]; }
  // The ranks of the suit (1..4) in the seat's slots, as a set: bit rank - 1.
  unsigned SuitRanks(int seat, int suit) const { return ranks_[seat][suit]; }

  friend bool operator==(const HandTable& a, const HandTable& b) { return a.slots_ == b.slots_; }

 private:
  static int SuitOfValue(int card) { return card >= 1 && card <= 52 ? (card - 1) / 13 + 1 : 0; }
  static unsigned RankBitOf(int card) { return 1u << (card - 1) % 13; }
  // Slot and seat were checked by Row and Cell, and a value is a card (or
  // the set of suit 0) before it indexes anything: no further checks.
  void Put(int slot, int seat, int card) {
    const std::size_t at = static_cast<std::size_t>(seat - 1);
    int& cell = slots_.v[static_cast<std::size_t>(slot - 1)].v[at];
    auto& suits = suits_.v[at].v;
    auto& ranks = ranks_.v[at].v;
    auto& copies = copies_.v[at].v;
    const unsigned bit = 1u << (slot - 1);
    if (cell != 0) {
      const int suit = SuitOfValue(cell);
      suits[static_cast<std::size_t>(suit)] &= ~bit;
      // While a gap closes a card sits in two slots: its rank goes with the last.
      if (suit != 0 && --copies[static_cast<std::size_t>(cell - 1)] == 0)
        ranks[static_cast<std::size_t>(suit)] &= ~RankBitOf(cell);
    }
    cell = card;
    if (card != 0) {
      const int suit = SuitOfValue(card);
      suits[static_cast<std::size_t>(suit)] |= bit;
      if (suit != 0 && copies[static_cast<std::size_t>(card - 1)]++ == 0)
        ranks[static_cast<std::size_t>(suit)] |= RankBitOf(card);
    }
  }

  Slots slots_{};
  Arr2<unsigned, 1, 4, 0, 4> suits_{};     // [seat][suit]: slots
  Arr2<unsigned, 1, 4, 0, 4> ranks_{};     // [seat][suit]: ranks
  Arr2<unsigned char, 1, 4, 1, 52> copies_{};  // [seat][card]: slots holding the card
};

// The deal and the turn at the table.
struct TableRecord {
  int Dealer = 0;        // 1..4; 0 before the first deal; kept in the settings file
  int SeatToAct = 0;     // seat whose call or card is due
  int HumanSeat = 1;     // the user's seat; 0 when the computer plays all four
  int LastDrawnHandNumber = 0;
  Arr<int, 1, 52> CardOwner{};                 // seat dealt each card; 0 not dealt
  HandTable HandSlots{};                       // [slot][seat]: cards held, display order
  Arr<int, 1, 4> CardsInHand{};
  bool NewRubberPending = false;
  int HandNumber = 0;    // 0..32767; 0 for a deal not drawn from a number
  bool WaitingForUser = false;
  bool HandBeingScored = false;
};

// One auction.
struct AuctionRecord {
  int Contract = 0;           // code of the last bid; 0 no bid yet
  int LastBidder = 0;         // not cleared between hands
  int ConsecutivePasses = 0;  // 4 marks an auction without a contract to play
  int Opener = 0;
  int Responder = 0;
  int Overcaller = 0;
  int Advancer = 0;
  int Round = 1;              // 1..7; 8 once the seventh round completes
  Arr2<int, 0, 7, 1, 4> Calls{};        // [round][seat]; -1 no call; row 0 always -1
  Arr2<int, 0, 7, 1, 4> ReplayCalls{};  // recorded calls of a replayed hand
  Arr<int, 1, 5> OpponentsNaturalBids{};
  Arr<int, 1, 5> OwnNaturalBids{};
  Arr<int, 1, 5> PartnerNaturalBids{};
  Arr2<int, 1, 5, 1, 2> FirstToNameStrain{};  // [strain][side]
  int AceAsker = 0;
  int GerberAsker = 0;
  bool SlamTry = false;
  int DoubledState = doubling::Undoubled;  // doubling:: 0 undoubled, 1 doubled, 2 redoubled
  int DoublerLaterRounds = 0;
  bool TakeoutDoubleFirst = false;  // the defenders' first call was a take-out double
  bool AuctionRunning = false;
  int DeclaringSide = 0;  // the side of declarer and dummy; 0 before the play

  AuctionRecord() {
    FillAll(Calls, -1);
    FillAll(ReplayCalls, -1);
  }
  friend bool operator==(const AuctionRecord&, const AuctionRecord&) = default;
};

// A played card's entries of the knowledge tables, for each viewer, as they
// stood before the card was played: a take-back puts back exactly these.
struct KnowledgeBeforePlay {
  Arr<int, 1, 4> KnownCards{};
  Arr<int, 1, 4> KnownHolder{};
  friend bool operator==(const KnowledgeBeforePlay&, const KnowledgeBeforePlay&) = default;
};

// What the take-back and restart commands ask of the play loop (and, during
// the auction, of the commit point of the call that waits for the user).
enum class PlaySignal {
  Restart = -1,           // deal the same cards again; in the auction: the
                          // bidding box restarted the auction
  GoOn = 0,
  LeadAgain = 1,          // the last trick was taken back: lead it again
  BackToOpeningLead = 2,  // everything was taken back to the opening lead
};

// The play of one hand.
struct PlayRecord {
  bool TrickRuffed = false;
  int WinningCard = 0;
  int TricksPlayed = 0;       // completed tricks; kept in the settings file
  int LastDefenceLeadSuit = 0;
  Arr<int, 1, 13> TrickLeaderSeat{};
  Arr<int, 1, 4> CurrentTrick{};
  Arr2<int, 1, 13, 1, 4> PlayedCards{};  // [trick][seat]
  Arr2<int, 1, 13, 1, 4> ReplayCards{};
  Arr<int, 1, 13> TrickWinnerSeat{};
  bool PlayRunning = false;
  bool WaitingForCard = false;
  // The card the user chose at his turn: the suggestion until his click on
  // the table (or the "Play Default" button), the card clicked from then on.
  // The table window writes it, the user's turn plays it.
  int ChosenCard = 0;
  bool DummyExposed = false;
  int Trump = 0;              // 1..4; 5 no trump
  int Dummy = 0;
  int Declarer = 0;
  int LowLeadSuit = 0;
  int LowLeadSuitRepeats = 0;
  // What the card's record steps changed, for the take-back:
  // [trick][suit][seat] the shown-out marks (KnownVoid) as they stood just
  // before the trick was led; [trick][seat] the knowledge of the card the
  // seat played to it.
  Arr<Arr2<bool, 1, 4, 1, 4>, 1, 13> VoidsAtLead{};
  Arr2<KnowledgeBeforePlay, 1, 13, 1, 4> KnownBeforePlay{};
  // The signal of the take-back and restart commands to the play loop and
  // the commit points of a call and a card.
  PlaySignal PlayControl = PlaySignal::GoOn;
  friend bool operator==(const PlayRecord&, const PlayRecord&) = default;
};

// Notes kept for the play of a hand.
struct HandNotesRecord {
  Arr<int, 0, 13> PlanByTrick{};  // not cleared between hands
};

// One of the four per-viewer knowledge tables: [rank 1..13][suit 1..4][viewer 1..4].
template <typename T>
using CardViewTable = Arr<Arr<Arr<T, 1, 4>, 1, 4>, 1, 13>;

// One seat's hand valuation and what its calls have shown.
struct SeatProfileRecord {
  int TotalPoints = 0;
  int HighCardPoints = 0;
  int QuickTricks = 0;      // in half tricks
  int BiddableSuits = 0;    // 5 = square hand
  int FirstBidSuit = 0;
  int SecondBidSuit = 0;
  int ThirdBidSuit = 0;
  int DummyPoints = 0;
  int FitSuit = 0;          // 5 = no-trump fit
  int SecondFitSuit = 0;
  int ShownMinPoints = 0;
  int ShownMaxPoints = 0;
  int NoTrumpOk = 0;        // 1 acceptable, 0 not, -1 never again
  int Aces = 0;
  int Kings = 0;
  int Rebids = 0;
  bool JumpedNow = false;
  bool HasJumped = false;
  bool DeclaringSide = false;
  int FirstDiscardSuit = 0;
  int FirstDiscardTrick = 0;
  int TrickEstimate = 0;
  friend bool operator==(const SeatProfileRecord&, const SeatProfileRecord&) = default;
};

// One seat's holding and auction picture in one suit (no no-trump row).
struct SuitProfileRecord {
  int Length = 0;
  int HighCardPoints = 0;
  int Honours = 0;
  int CombinedLength = 0;
  int Biddability = 0;
  int DealtBiddability = 0;
  int QuickTricks = 0;
  int ShownLength = 0;
  int TimesBid = 0;
  int NaturalBids = 0;
  int StopperValue = 0;
  bool KnownVoid = false;
  int Losers = 0;
  friend bool operator==(const SuitProfileRecord&, const SuitProfileRecord&) = default;
};

// The game plans of the declaring side (PlayPlan.Plan, KeptPlan and
// HandNotes.PlanByTrick): none yet, long-suit establishment, cross-ruff,
// high cards and out, end game.
namespace game_plan {
inline constexpr int None = 0, LongSuit = 1, CrossRuff = 2, HighCardsAndOut = 3, EndGame = 4;
}

// The declaring side's play plan and its counts for the whole hand, shared
// by the classic declarer play, the following play, the discard choice and
// the declarer planning engine. Seats are 1..4 (0 none).
struct PlayPlanRecord {
  int DefenceLeadSuit = 0;     // suit of a low side-suit opening lead; 0 none
  int KeepTrumpEntryHand = 0;  // seat whose last trump is kept as an entry
  int TrumpFinesseHand = 0;    // seat to lead the trump finesse; -seat once it has led
  bool NoFinesse = false;      // the declaring side sees to the end: no finesse
  int DummyRuffs = 0;          // ruffs dummy can take in the side suits
  int DeclarerRuffs = 0;
  int Plan = game_plan::None;  // 0 none, 1 long-suit establishment, 2 cross-ruff, 3 high cards and out, 4 end game
  bool CrossRuffing = false;   // the hand can be cross-ruffed out
  Arr<int, 1, 4> ShortHand{};  // a long suit's short hand; -1 once it needs none
  bool TrumpWorry = false;     // too few trumps to draw the defenders'
  int LeaderTricks = 0;        // tricks counted for the hand on lead
  int PartnerTricks = 0;       // and for its partner
  int LeaderTopWinners = 0;
  int PartnerTopWinners = 0;
  Arr<bool, 1, 4> PartnerWinnerSuits{};  // the partner of the hand on lead has a top winner
  Arr<bool, 1, 4> LeaderWinnerSuits{};   // the hand on lead has a top winner
  int TrumpsAtStart = 0;       // declarer's and dummy's trumps when the play begins
  Arr<bool, 1, 4> FearedSuits{};  // no trump: a suit the defenders may run
  bool SaveLastRuff = false;
  int MasterHand = 0;
  bool DefenderHandPlaced = false;  // the inference has placed every card
  int KeptPlan = game_plan::None;
  friend bool operator==(const PlayPlanRecord&, const PlayPlanRecord&) = default;
};

// The rubber score pad, by absolute side (1 North-South, 2 East-West).
struct ScorePadRecord {
  Arr<int, 1, 2> AboveLine{};
  Arr2<int, 1, 2, 1, 3> BelowLine{};  // [side][game of the rubber]
  Arr<int, 1, 2> RubberTotal{};
  Arr<int, 1, 2> PartScore{};
};

// The records and turn state of the table core, as one base of Game.
struct CoreRecords {
  TableRecord Table;
  AuctionRecord Auction;
  PlayRecord Play;
  HandNotesRecord HandNotes;
  PlayPlanRecord PlayPlan;
  int LongSuit = 0;  // no trump: the long suit to establish, 0 none
  ScorePadRecord ScorePad;
  Arr<int, 1, 2> RubbersWon{};

  CardViewTable<int> KnownCards{};   // 1 = the viewer can account for the card
  CardViewTable<int> KnownHolder{};  // seat the viewer knows holds it
  CardViewTable<int> Thinks{};       // believed holder; minus the seat once played
  CardViewTable<bool> ThinkFixed{};
  Arr2<std::string, 1, 52, 1, 4> ThinkReason{};  // [card][viewer]

  Arr<SeatProfileRecord, 1, 4> SeatProfiles{};
  Arr2<SuitProfileRecord, 1, 4, 1, 4> SuitProfiles{};  // [suit][seat]

  // Turn state.
  int TrickLeader = 0;
  int SuitLed = 0;
  Arr<bool, 1, 52> CardPlayed{};
  Arr<int, 1, 2> TricksWon{};
  Arr<bool, 1, 4> NotYetCalled{};
  bool HandAborted = false;
  ReplayRecord Replay;
  int OurSide = 1;
  int TheirSide = 2;
  bool RestartHandRequested = false;
  int SavedHumanSeat = 0;
  // Stop ("Finished") in the replay of a saved hand gave the user's seat to
  // the computer for the rest of that hand; the seat is in SavedHumanSeat.
  bool SeatGivenToComputer = false;
  int SuggestedCall = 0;
  int HumanShownMinPoints = 0;
  int HumanShownMaxPoints = 0;
  bool ThinksStarted = false;
  bool DrawTrumps = false;
  std::string ReasonsText;  // reasons of the latest bidding, play or scoring decision
  std::string BidMeanings;
  std::string HumanBidMeaning;
};
