#include "core/resets.h"

#include "services/bidding.h"
#include "services/cardplay.h"
#include "services/planner.h"
#include "core/game.h"

void ResetBidKnowledge(Game& g) {
  for (int seat = 1; seat <= 4; ++seat) {
    for (int suit = 1; suit <= 4; ++suit) g.SuitProfiles[suit][seat] = SuitProfileRecord{};
    g.SeatProfiles[seat] = SeatProfileRecord{};
    g.SeatProfiles[seat].TotalPoints = g.BidAggressiveness[seat] - 2;
  }
}

void ClearHands(Game& g) {
  for (int seat = 1; seat <= 4; ++seat) {
    g.Table.CardsInHand[seat] = 0;
    for (int slot = 1; slot <= 13; ++slot) g.Table.HandSlots[slot][seat] = 0;
  }
}

void ResetPlayRecord(Game& g) {
  PlayRecord& p = g.Play;
  p.TrickRuffed = false;
  p.WinningCard = 0;
  p.TricksPlayed = 0;
  p.LastDefenceLeadSuit = 0;
  p.DummyExposed = false;
  p.Trump = 0;
  p.Dummy = 0;
  p.Declarer = 0;
  p.LowLeadSuit = 0;
  p.LowLeadSuitRepeats = 0;
  for (int seat = 1; seat <= 4; ++seat) {
    p.CurrentTrick[seat] = 0;
    for (int trick = 1; trick <= 13; ++trick) {
      p.ReplayCards[trick][seat] = g.ReplayMode ? p.PlayedCards[trick][seat] : 0;
      p.PlayedCards[trick][seat] = 0;
    }
  }
  for (int trick = 1; trick <= 13; ++trick) {
    p.TrickLeaderSeat[trick] = 0;
    p.TrickWinnerSeat[trick] = 0;
  }
}

void ResetAuction(Game& g) {
  AuctionRecord& a = g.Auction;
  a.DoubledState = 0;
  a.Opener = 0;
  a.Responder = 0;
  a.Overcaller = 0;
  a.Advancer = 0;
  a.DoublerLaterRounds = 0;
  a.Contract = 0;
  a.ConsecutivePasses = 0;
  a.TakeoutDoubleFirst = false;
  a.DeclaringSideCode = 0;
  a.AceAsker = 0;
  a.GerberAsker = 0;
  a.SlamTry = false;
  a.Round = 1;
  for (int seat = 1; seat <= 4; ++seat) {
    for (int round = 0; round <= 7; ++round) {
      a.ReplayCalls[round][seat] = g.ReplayMode ? a.Calls[round][seat] : -1;
      a.Calls[round][seat] = -1;
    }
  }
  for (int strain = 1; strain <= 5; ++strain) {
    a.OpponentsNaturalBids[strain] = 0;
    a.OwnNaturalBids[strain] = 0;
    a.PartnerNaturalBids[strain] = 0;
    a.FirstToNameStrain[strain][0] = 0;
    a.FirstToNameStrain[strain][1] = 0;
  }
}

void ResetPlanState(Game& g) {
  g.PlayPlan = PlayPlanRecord{};
  g.LongSuit = 0;
}

void ResetHandState(Game& g) {
  ResetBidKnowledge(g);
  ClearHands(g);
  ResetPlayRecord(g);
  ResetAuction(g);
  ResetPlanState(g);
  FillAll(g.KnownCards, 0);
  FillAll(g.KnownHolder, 0);
  FillAll(g.Thinks, 0);
  g.ThinksStarted = false;
  g.TrickLeader = 0;
  g.SuitLed = 0;
  g.SuggestedCall = 0;
  g.HumanShownMaxPoints = 0;
  g.HumanShownMinPoints = 0;
  g.BidMeanings.clear();
  g.HumanBidMeaning.clear();
  g.NineCardFit.fill(false);
  g.TricksWon[1] = 0;
  g.TricksWon[2] = 0;
  g.DrawTrumps = false;
  ResetBiddingState(g);
  ResetDeclarerEngine(g);
  ResetInference(g);
  // The suit-combination planner starts afresh: no suit reason of an earlier
  // hand shows in this one.
  static_cast<SuitComboState&>(g) = SuitComboState{};
  ResetCardPlayState(g);
}

void ResetDisplay(Game& g) {
  g.MDIDRAQ.MenuShowPoints.Caption = "Show &Points";
  g.MDIDRAQ.MenuShowQuickTricks.Caption = "Show &Quick Tricks";
  if (g.Table.HumanSeat != 0 && !g.HandFaceUp[g.Table.HumanSeat])
    g.HandFaceUp[g.Table.HumanSeat] = true;
  if (g.TableWindowLoaded) g.FormTheHands.ResetForm(g);
  if (g.AllBidsWindowLoaded) {
    g.FormAllBidsTable.ResetTable(g);
    if (!g.MDIDRAQ.MenuBidsUp.Checked) g.FormAllBidsTable.Visible = false;
  }
  if (g.CardsPlayedWindowLoaded) g.FormCardsPlayed.ResetTable(g);
  if (g.HandAborted) {
    g.MDIDRAQ.MenuDeal.Enabled = true;
    g.MDIDRAQ.MenuPickCards.Enabled = true;
    g.MDIDRAQ.MenuBestHands.Enabled = true;
    g.MDIDRAQ.MenuWorstHands.Enabled = true;
    g.MDIDRAQ.MenuMajors.Enabled = true;
  }
}

void ClearDealLayout(Game& g) {
  if (g.SameHandActive) return;
  g.Table.CardOwner.fill(0);
  g.CardPlayed.fill(false);
}
