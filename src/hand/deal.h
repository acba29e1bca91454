// The deal: the source of the cards, the shuffle from a hand number, the deal
// options (Same Hand, Same Dealer, Choose Dealer, Best and Worst Hands), and
// the hands laid out on the table.
#pragma once

struct Game;
struct TableGame;

// Resets the hand, deals it from the right source, values and draws it. On
// return Table.SeatToAct is the dealer; HandAborted is set when the deal
// ended the hand.
void NewDeal(TableGame& g);
// Draws a hand number 0..32767 and keeps it in Table.LastDrawnHandNumber.
int PickHandNumber(Game& g);
// Sets the dealer and deals the 52 cards from the dealer's left with the
// deal generator as seeded by the caller. Starts from an empty owner table.
void ShuffleAndDeal(Game& g);
// Asks which seat deals.
void AskDealer(Game& g);
// Turns the deal one seat when Best Hands or Worst Hands asks for it.
void BestWorstHands(TableGame& g);
// South's valuation in the menu and the auction window.
void ShowHandValue(TableGame& g);
// Fills every seat's slots with the cards it owns, in card order.
void RebuildHandsFromOwners(Game& g);
// True when the owner table is a whole deal: every card owned, 13 per seat.
bool IsCompleteLayout(const Game& g);
