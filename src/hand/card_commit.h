// The commit point of a card, whoever chose it, and the collection of a
// trick.
#pragma once

struct TableGame;

// Commits the card the seat's engine chose (for a seat the user controls,
// the suggestion the user's click replaces): takes the recorded card in a
// replay, waits for the user's card, stops a replay at the user's cards once
// dummy is down, shows the card on the table and in the cards-played record,
// records it, lets the inference learn from it and passes the turn. On
// return `card` holds the card played and `seat` the seat that played it;
// the turn (Table.SeatToAct) has already passed to the next seat, unless
// the card completed the trick, which leaves it with the fourth player until
// CollectTrick. A card the seat does not hold, or that revokes, ends the
// hand before anything is recorded.
void PlayCard(TableGame& g, int& seat, int& card);
// Lays dummy face up after the opening lead and announces honours, then
// lets the inference build every player's view of the cards.
void ExposeDummy(TableGame& g);
// Closes the trick after its fourth card, gives the lead to its winner and
// shows the trick on the winner's pile and in the cards-played record.
void CollectTrick(TableGame& g);
