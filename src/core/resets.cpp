#include "core/resets.h"

#include "core/game.h"
#include "rules/types.h"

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
  const PlayRecord& p = g.Play;
  // A fresh record, less what a reset keeps: the running and waiting flags,
  // the user's chosen card, the take-back signal, and in a replay the cards
  // just recorded, which become the replay script.
  PlayRecord fresh;
  fresh.PlayRunning = p.PlayRunning;
  fresh.WaitingForCard = p.WaitingForCard;
  fresh.ChosenCard = p.ChosenCard;
  fresh.PlayControl = p.PlayControl;
  if (g.Replay.Running) fresh.ReplayCards = p.PlayedCards;
  g.Play = fresh;
}

void ResetAuction(Game& g) {
  const AuctionRecord& a = g.Auction;
  // A fresh record, less what a reset keeps: the last bidder, whether an
  // auction is running, and in a replay the calls just recorded, which become
  // the replay script.
  AuctionRecord fresh;
  fresh.LastBidder = a.LastBidder;
  fresh.AuctionRunning = a.AuctionRunning;
  if (g.Replay.Running) fresh.ReplayCalls = a.Calls;
  g.Auction = fresh;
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
  g.TricksWon[1] = 0;
  g.TricksWon[2] = 0;
  g.DrawTrumps = false;
}

void ClearDealLayout(Game& g) {
  if (g.SameHandActive) return;
  g.Table.CardOwner.fill(0);
  g.CardPlayed.fill(false);
}
