// What the declaring side's following rules read of the trick and the
// hands, for the seat to act and the suit led.
#pragma once

#include <string>
#include <string_view>

#include "cardplay/discard.h"
#include "cardplay/ducking.h"
#include "cardplay/ruff_or_discard.h"
#include "cardplay/trick_terms.h"
#include "core/card_queries.h"
#include "core/game.h"
#include "core/queries.h"
#include "rules/types.h"

struct FollowTerms {
  explicit FollowTerms(Game& game)
      : g(game),
        seat(game.Table.SeatToAct),
        partner(PartnerOf(seat)),
        lho(SeatFrom(seat, 1)),
        rho(SeatFrom(seat, -1)),
        led(game.SuitLed),
        trump(game.Play.Trump),
        noTrump(!IsSuit(trump)),
        H(HighestRankHeld(game, seat, led)),
        PH(HighestRankHeld(game, partner, led)),
        Out(HighestCardOut(game, led)),
        WR(WinningRank(game)),
        n(CountSuit(game, seat, led)),
        p(CountSuit(game, partner, led)),
        suitName(StrainName(led, false)) {}

  Game& g;
  const int seat, partner, lho, rho, led, trump;
  const bool noTrump;
  // The seat's and partner's top ranks in the suit led, the highest card
  // out in it, the rank of the card winning the trick, and the two hands'
  // lengths in the suit led.
  const int H, PH, Out, WR, n, p;
  const std::string suitName;

  bool Void(int who, int suit) const { return ShownOut(g, who, suit); }
  int ProfileLength(int who, int suit) const {
    return IsSuit(suit) ? g.SuitProfiles[suit][who].Length : 0;
  }
  bool HoldsTrump(int who) const { return !noTrump && CountSuit(g, who, trump) > 0; }
  bool LedTrumps() const { return !noTrump && led == trump; }
  bool PartnerWinning() const { return PartnerIsWinning(g); }
  int Between(int a, int b) const { return CardsOutBetween(g, led, a, b); }
  int KnownInSuit(int suit) const { return KnownCardsInSuit(g, seat, suit); }

  void Append(std::string_view text) const { g.DecisionReasons.Append(text); }
  int Say(std::string_view text, int card) const {
    Append(text);
    return card;
  }
  int Duck() const { return DuckInSuit(g, led); }
  // Appends the reason, then the discard choice appends its own.
  int Discard(std::string_view reason) const {
    Append(reason);
    return ChooseDiscard(g);
  }
  // Appends the reason, then the ruff-or-discard choice appends its own.
  int Ruff(std::string_view reason = "") const {
    Append(reason);
    return TrumpOrSluff(g);
  }
};
