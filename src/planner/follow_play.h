// The card declarer or dummy plays when not on lead, as the rule lists of
// the three positions choose it: the terms every list reads, taken once from
// the local model of the turn, and the cards the rules name.
//
// Ranks are 1..13 (0 none). The hand deciding is OurHand; partner,
// LHO (plays after us) and RHO (played before us) are OurPartner, OurLeft
// and OurRight. Lengths and top cards are those of the cards still held in
// the model: a card already played to the trick no longer counts.
#pragma once

#include <string>

#include "core/game.h"
#include "rules/texts.h"
#include "rules/types.h"

struct FollowPlay {
  explicit FollowPlay(Game& game);

  Game& g;
  const int led;       // the suit led
  const int trump;     // the strain; 5 in no trump, where every trump count is 0
  const bool suitContract;
  const int hand, partner, lho, rho;
  const int round;     // the current round of the led suit: TimesSuitLed, 1..13
  const bool firstRound;

  int ourLength = 0, partnerLength = 0, lhoLength = 0;
  int ourTrumps = 0, partnerTrumps = 0, lhoTrumps = 0;
  int ourHigh = 0, ourSecond = 0, ourThird = 0, ourLow = 0;
  int partnerHigh = 0, partnerLow = 0;
  int lhoHigh = 0, lhoHighTrump = 0;
  int defenceTop = 0, defenceSecond = 0;
  // Ranks are compared as plain numbers whatever the suit: when a trump wins
  // a side-suit trick, a card of the led suit above its rank counts as a
  // card above the winning rank.
  int winningCard = 0, winningRank = 0;
  bool trumped = false;    // a side suit led and a trump winning the trick
  bool lastEntry = false;  // this trick is the last way into our hand, whose cards are good
  bool noRisk = false;     // third hand: no finesse, take what we can

  bool PartnerWinning() const;
  bool LhoKnownVoid() const { return g.SuitProfiles[led][lho].KnownVoid; }
  bool RhoKnownVoid() const { return g.SuitProfiles[led][rho].KnownVoid; }
  // What our hand's own knowledge table says of the card's holder; dummy's
  // knows only its own cards and the declarer's.
  int OurKnownHolder(int card) const;
  // What the declarer's knowledge table says of it.
  int DeclarerKnownHolder(int card) const;
  // Whether we hold a card of the led suit, or a trump, above the rank.
  bool HoldsAbove(int rank) const;
  bool HoldsTrumpAbove(int rank) const;

  void Say(std::string_view sentence) const { g.FollowReasons += sentence; }
  // The suit led as a word: "Hearts " inside a sentence, "Hearts. " closing one.
  std::string LedName() const { return StrainName(led); }
  std::string LedClosing() const { return StrainName(led, true); }
  // "in no trump" or "in a suit contract".
  const char* Either(const char* noTrump, const char* suit) const {
    return suitContract ? suit : noTrump;
  }

  // ---- The cards the rules name; 0 when there is none.
  int Low() const;                      // our lowest card of the led suit
  int High() const;                     // our highest
  int Second() const;                   // our second-highest
  int CheapestOver(int rank) const;     // our lowest card of the led suit above the rank
  int LowestTrump() const;
  int HighestTrump() const;
  int CheapestTrumpOver(int rank) const;
  int Discard() const;                  // the discard choice, with its own sentences
  // A ruff with the last player in mind: our lowest trump when he must
  // follow or has no trump (saying `safe`); else the cheapest trump over his
  // top one when we hold it (`over`), or the lowest (`under`).
  int RuffPastLho(const std::string& safe, const char* over, const char* under) const;
  // Records our hand as the taker of the current round in the committed plan.
  void WeTake() const;
};

// The rule lists by position; each appends its opening sentence, writes the
// cards already played into the simulated trick, and gives the card of the
// first rule that fires.
int SecondHandCard(FollowPlay& f);
int ThirdHandCard(FollowPlay& f);
// Third hand when a defender's card is winning the trick.
int ThirdHandOverDefender(FollowPlay& f);
int FourthHandCard(FollowPlay& f);
