// Positions written as text, for tests: hands, calls and auctions.
//
//   Card     "AS", "TH", "10H", "2C": the rank, then the suit letter; any case
//   Hand     "S:AKQ4 H:T92 D:- C:AKQJ76"   suits in any order, ranks AKQJT98765432
//            (10 for the ten also reads), "-" or nothing for a void
//   Call     "P" pass, "X" double, "XX" redouble, "1C" .. "7N" ("NT" also reads);
//            any case; parentheses, used to mark the opponents' calls, are ignored
//   Auction  calls separated by blanks or dashes: "1H (1S) P 2S", "1s-p-2s-p"
//
// Malformed text throws std::invalid_argument naming what it could not read.
#pragma once

#include <array>
#include <string>
#include <vector>

struct Game;

int ParseCard(const std::string& text);
// Cards separated by blanks: "KH 2H AH 3H".
std::vector<int> ParseCards(const std::string& text);
std::vector<int> ParseHand(const std::string& text);
int ParseCall(const std::string& token);
std::vector<int> ParseCalls(const std::string& text);

// Deals the four hands, given by seat South, West, North, East (index seat - 1):
// fills Table.CardOwner and the hand slots (spades, hearts, diamonds, clubs,
// each high to low). The cards left over go one by one, in card order, to the
// seats whose text is empty, in turn: with two such seats or more, none of
// them holds two touching cards of a suit. Each given hand must hold 13 cards
// and no card twice.
void DealHands(Game& g, const std::array<std::string, 4>& hands);
// Deals the hands and values them as the deal does: cleared profiles (with the
// seats' aggressiveness), then EvaluateHands.
void DealAndValue(Game& g, const std::array<std::string, 4>& hands);
// One hand for a seat, the rest dealt from the cards left over.
void DealAndValue(Game& g, int seat, const std::string& hand);
