/*
 * Turns text into the numbers the game uses and fills a Game's deal from them. The parsers work on
 * upper-cased copies and throw rather than return a code for unreadable text, so callers need no
 * error check. ParseHand feeds DealHands, which writes ownership first and derives the hand slots
 * from it; DealAndValue adds the reset and the evaluation, in that order.
 */
#include "bridge_text.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

#include "bidding/bidding.h"
#include "core/game.h"
#include "core/resets.h"
#include "rules/types.h"

namespace {
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

int SuitOfLetter(char c) {
  switch (c) {
    case 'C':
      return suit::Clubs;
    case 'D':
      return suit::Diamonds;
    case 'H':
      return suit::Hearts;
    case 'S':
      return suit::Spades;
    case 'N':
      return suit::NoTrump;
    default:
      return 0;
  }
}

// The position in the string plus one: '2' gives 1, 'T' gives 9, 'A' gives 13. An unknown letter
// gives 0, which callers treat as an error.
int RankOfLetter(char c) {
  const std::string ranks = "23456789TJQKA";
  const auto at = ranks.find(c);
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}
}  // namespace

int ParseCard(const std::string& text) {
  const std::string t = Upper(text);
  const std::string rank = t.size() >= 2 ? t.substr(0, t.size() - 1) : "";
  const int s = t.empty() ? 0 : SuitOfLetter(t.back());
  // All but the last character is the rank, so "10H" leaves "10" and maps to 9, the same as "TH".
  // A text of one character has an empty rank and ends at the throw.
  const int r = rank == "10" ? 9 : rank.size() == 1 ? RankOfLetter(rank[0]) : 0;
  if (s < 1 || s > 4 || r == 0) throw std::invalid_argument("card: cannot read '" + text + "'");
  return CardOf(s, r);
}

std::vector<int> ParseCards(const std::string& text) {
  std::istringstream in(text);
  std::vector<int> cards;
  std::string token;
  while (in >> token) cards.push_back(ParseCard(token));
  return cards;
}

std::vector<int> ParseHand(const std::string& text) {
  std::vector<int> cards;
  std::istringstream in(Upper(text));
  std::string group;
  while (in >> group) {
    // The shortest group is a letter and a colon, such as "D:", which adds no cards and so reads
    // as a void, as "D:-" does.
    if (group.size() < 2 || group[1] != ':' || SuitOfLetter(group[0]) < 1 ||
        SuitOfLetter(group[0]) > 4)
      throw std::invalid_argument("hand: cannot read suit group '" + group + "' in '" + text + "'");
    const int suit = SuitOfLetter(group[0]);
    std::string ranks = group.substr(2);
    if (ranks == "-") ranks.clear();
    for (std::size_t i = 0; i < ranks.size(); ++i) {
      int rank = RankOfLetter(ranks[i]);
      // A ten takes two characters, so the index moves once more: "A109" reads as ace, ten, nine.
      // A '1' without a '0' after it keeps rank 0 and is refused.
      if (ranks[i] == '1' && i + 1 < ranks.size() && ranks[i + 1] == '0') {
        rank = 9;
        ++i;
      }
      if (rank == 0)
        throw std::invalid_argument("hand: cannot read rank '" + std::string(1, ranks[i]) +
                                    "' in '" + text + "'");
      const int card = CardOf(suit, rank);
      if (std::find(cards.begin(), cards.end(), card) != cards.end())
        throw std::invalid_argument("hand: card twice in '" + text + "'");
      cards.push_back(card);
    }
  }
  return cards;
}

int ParseCall(const std::string& token) {
  std::string t;
  for (char c : Upper(token))
    if (c != '(' && c != ')') t += c;
  if (t == "P" || t == "PASS") return call::Pass;
  // A lone "D" is a double; diamonds are read only after a level, as in "1D".
  if (t == "X" || t == "D" || t == "DBL") return call::Double;
  if (t == "XX" || t == "R" || t == "REDBL") return call::Redouble;
  if (t.size() >= 2 && t[0] >= '1' && t[0] <= '7') {
    const std::string strain = t.substr(1);
    const int s = strain == "NT" ? suit::NoTrump : strain.size() == 1 ? SuitOfLetter(strain[0]) : 0;
    if (s != 0) return BidCode(t[0] - '0', s);
  }
  throw std::invalid_argument("call: cannot read '" + token + "'");
}

std::vector<int> ParseCalls(const std::string& text) {
  std::string spaced = text;
  std::replace(spaced.begin(), spaced.end(), '-', ' ');
  std::istringstream in(spaced);
  std::vector<int> calls;
  std::string token;
  while (in >> token) calls.push_back(ParseCall(token));
  return calls;
}

void DealHands(Game& g, const std::array<std::string, 4>& hands) {
  g.Table.CardOwner.fill(0);
  for (int seat = 1; seat <= 4; ++seat) {
    if (hands[seat - 1].empty()) continue;
    const std::vector<int> cards = ParseHand(hands[seat - 1]);
    if (cards.size() != 13)
      throw std::invalid_argument("deal: " + SeatName(seat) + " does not hold 13 cards: '" +
                                  hands[seat - 1] + "'");
    for (int card : cards) {
      // ParseHand has already refused a repeat within one hand; this catches a card given to two
      // seats.
      if (g.Table.CardOwner[card] != 0)
        throw std::invalid_argument("deal: a card dealt to two seats, in '" + hands[seat - 1] +
                                    "'");
      g.Table.CardOwner[card] = seat;
    }
  }
  // Seats without text share whatever is still unowned. With South and North open, the leftover
  // cards go to 1, 3, 1, 3 and so on. Since each given hand took exactly 13, every open seat also
  // ends with 13.
  std::vector<int> open;
  for (int seat = 1; seat <= 4; ++seat)
    if (hands[seat - 1].empty()) open.push_back(seat);
  std::size_t next = 0;
  for (int card = 1; card <= 52 && !open.empty(); ++card) {
    if (g.Table.CardOwner[card] != 0) continue;
    g.Table.CardOwner[card] = open[next];
    next = (next + 1) % open.size();
  }
  for (int seat = 1; seat <= 4; ++seat) {
    int slot = 0;
    // Counting down from 52 puts a seat's highest-numbered card in slot 1. Slots start at 1, so
    // the final `slot` is also the number of cards held.
    for (int c = 52; c >= 1; --c)
      if (g.Table.CardOwner[c] == seat) g.Table.HandSlots[++slot][seat] = c;
    g.Table.CardsInHand[seat] = slot;
  }
}

void DealAndValue(Game& g, const std::array<std::string, 4>& hands) {
  DealHands(g, hands);
  ResetBidKnowledge(g);
  EvaluateHands(g);
}

void DealAndValue(Game& g, int seat, const std::string& hand) {
  std::array<std::string, 4> hands{};
  // The other three texts stay empty, which is what makes DealHands fill those seats.
  hands[seat - 1] = hand;
  DealAndValue(g, hands);
}
