// Positions of the play for tests: the hands, the contract and its auction,
// the tricks so far and the seat to act, set up as the hand cycle would have
// left them.
//
//   BuildPosition(g, {.hands = {"S:AK2 H:...", "", "S:Q43 ...", ""},
//                     .contract = "4S", .declarer = seat::South,
//                     .tricks = {"KH 2H AH 3H", "QS"}});
//
// The hands (South, West, North, East; the texts of bridge_text.h) may be
// written as dealt or as the cards still held: each seat's cards are its
// text's cards together with those it played in the tricks given. A seat
// whose text is empty takes the cards no one else holds, in card order (with
// two such seats or more, in turn). When every text is given and the seats
// are still short of cards, the cards left over were played in earlier
// tricks not written out: they are given to the short seats in card order,
// in turn, and recorded as whole tricks before the given ones, led by the
// opening leader and then by each trick's winner (not through PlayCard: no
// revoke test and no shown-out mark for them); `leader` then names who leads
// the first trick given.
//
// The contract is "4S", "3N", "2HX", "6CXX"; with an auction (calls from
// the dealer, as bridge_text.h writes them) the contract and declarer come
// from it, and a contract or declarer given as well must agree. The hands
// are valued and the calls recorded as their commits would record them
// (RecordCall, auction_fixture.h: their meanings, the times each suit was
// bid, the natural bids). Without an auction the grid stays empty and the
// contract and declarer are set as given.
//
// The tricks are the cards played, each trick from its leader (the opening
// leader, then the winner of the trick before); the last may be incomplete.
// They are committed through PlayCard, dummy is laid down after the
// opening lead and each complete trick collected, so the knowledge tables,
// shown-out marks, profile lengths and the winning card are the game's own.
//
// The computer holds every seat while the position is built; the user's
// seat is set at the end. `seatToAct`, when given, overrides the seat whose
// card is due (the card queries answer for that seat).
#pragma once

#include <array>
#include <string>
#include <vector>

struct TableGame;

struct Position {
  std::array<std::string, 4> hands{};
  std::string contract;
  int declarer = 0;
  int dealer = 0;  // 0: South
  std::string auction;
  std::vector<std::string> tricks;
  // Who leads the first trick given when earlier tricks are not written out
  // (0: the opening leader, as when every trick is given).
  int leader = 0;
  int seatToAct = 0;
  int humanSeat = 0;
  bool newOffense = false;
};

// Sets the game to the position. Malformed text, or hands and tricks that
// are not one deal, throw std::invalid_argument naming what is wrong; a card
// the recorder refuses fails with the recorder's text.
void BuildPosition(TableGame& g, const Position& position);
