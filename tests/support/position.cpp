/*
 * Builds a playable table from a short description: contract, hands and tricks so far.
 * BuildPosition first works out declarer and trump, since these decide who led and who won each
 * trick, and so which seat owned each card played. It then completes all four hands to 13 cards,
 * values them, records the auction and replays the play. Contradictions in the description end in
 * Fail, which throws; the Game may by then be partly filled.
 */
#include "position.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <stdexcept>

#include "auction_fixture.h"
#include "hand/card_commit.h"
#include "bidding/bidding.h"
#include "bridge_text.h"
#include "core/errors.h"
#include "tablewin/table_game.h"
#include "hand/play_loop.h"
#include "core/resets.h"
#include "hand/hand_resets.h"
#include "rules/auction.h"
#include "rules/types.h"
#include "platform/scripted_platform.h"
#include "tablewin/table_windows.h"

namespace {
[[noreturn]] void Fail(const std::string& what) { throw std::invalid_argument("position: " + what); }

struct Contract {
  int code = 0;
  int doubled = 0;
};

Contract ParseContract(const std::string& text) {
  std::string t;
  for (char c : text) t += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  Contract c;
  // "XX" is tested before "X" because a redoubled contract also ends in a single X. The size
  // guards leave something to parse: a bare "XX" loses one X, reads as a double and is refused as
  // not a bid.
  if (t.size() > 2 && t.substr(t.size() - 2) == "XX") {
    c.doubled = 2;
    t.resize(t.size() - 2);
  } else if (t.size() > 1 && t.back() == 'X') {
    c.doubled = 1;
    t.pop_back();
  }
  c.code = ParseCall(t);
  if (!IsBid(c.code)) Fail("the contract '" + text + "' is not a bid");
  return c;
}

// The contract and declarer that the calls give, by the game's own
// declarer rule (FindDeclarer), on a scratch copy of the auction grid.
int DeclarerOfCalls(TableGame& g, int dealer, const std::vector<int>& calls, Contract& contract) {
  AuctionRecord& a = g.Auction;
  int seat = dealer, round = 1;
  for (int code : calls) {
    // Checked before the grid is written. The round goes up when the turn returns to the dealer,
    // so 28 calls fit and a 29th is refused.
    if (round > 7) Fail("the auction runs past seven rounds");
    a.Calls[round][seat] = code;
    if (IsBid(code)) {
      a.LastBidder = seat;
      a.Contract = code;
      contract.code = code;
      // A new bid wipes out any double of the bid before it.
      contract.doubled = 0;
    } else if (code == call::Double) {
      contract.doubled = 1;
    } else if (code == call::Redouble) {
      contract.doubled = 2;
    }
    a.Round = round;
    seat = NextSeat(seat);
    if (seat == dealer) ++round;
  }
  if (a.Contract == 0) Fail("the auction has no bid");
  g.Table.Dealer = dealer;
  FindDeclarer(g);
  const int declarer = g.Play.Declarer;
  if (g.HandAborted || declarer == 0) Fail("the auction gives no declarer");
  // The declarer is already copied, so the scratch calls and results can go. BuildPosition records
  // the same calls again through RecordCall and must not find these.
  ResetAuction(g);
  ResetPlayRecord(g);
  for (int s = 1; s <= 4; ++s) g.SeatProfiles[s].DeclaringSide = false;
  return declarer;
}

// The card that wins the trick, its cards in the order played: the highest
// trump, else the highest card of the suit led.
int TrickWinner(const std::vector<int>& cards, int trump) {
  int best = cards.front();
  for (int card : cards)
    if (CardBeats(card, best, trump)) best = card;
  return best;
}

// Seats of each trick's cards, from the opening leader and the winners.
std::vector<std::vector<int>> SeatsOfTricks(const std::vector<std::vector<int>>& tricks, int leader,
                                            int trump) {
  std::vector<std::vector<int>> seats;
  for (std::size_t t = 0; t < tricks.size(); ++t) {
    const std::vector<int>& cards = tricks[t];
    if (cards.empty() || cards.size() > 4) Fail("a trick holds no card or more than four");
    // The next leader is the winner of a full trick, so an unfinished trick can have nothing after
    // it.
    if (cards.size() < 4 && t + 1 < tricks.size()) Fail("only the last trick may be incomplete");
    std::vector<int> who;
    for (std::size_t i = 0; i < cards.size(); ++i)
      who.push_back(i == 0 ? leader : NextSeat(who.back()));
    seats.push_back(who);
    if (cards.size() == 4) {
      // `cards` and `who` run in parallel, so the winning card's index is also its seat's index:
      // if the third card wins, who[2] leads next.
      const int winner = TrickWinner(cards, trump);
      leader = who[static_cast<std::size_t>(std::find(cards.begin(), cards.end(), winner) -
                                            cards.begin())];
    }
  }
  return seats;
}

// Plays the cards held back for earlier tricks straight into the records.
void RecordEarlierTricks(TableGame& g, const std::array<std::vector<int>, 5>& earlier) {
  // The four lists for seats 1 to 4 must be equally long, as the first one's size sets the number
  // of tricks. BuildPosition sees to this: it fills them only when all four hands are given with
  // equal counts.
  PlayRecord& p = g.Play;
  const std::size_t count = earlier[1].size();
  int leader = g.TrickLeader;
  for (std::size_t t = 0; t < count; ++t) {
    std::vector<int> cards;
    // Cards are gathered from the leader round, because TrickWinner takes the first one as the
    // card led.
    for (int i = 0, s = leader; i < 4; ++i, s = NextSeat(s)) cards.push_back(earlier[s][t]);
    const int winnerCard = TrickWinner(cards, p.Trump);
    const int trick = static_cast<int>(t) + 1;
    p.TrickLeaderSeat[trick] = leader;
    int winner = 0;
    for (int s = 1; s <= 4; ++s) {
      const int card = earlier[s][t];
      p.PlayedCards[trick][s] = card;
      g.CardPlayed[card] = true;
      // A played card has been seen by everyone, so it is marked known to all four seats.
      for (int v = 1; v <= 4; ++v) g.KnownCards[RankOf(card)][SuitOf(card)][v] = 1;
      --g.SuitProfiles[SuitOf(card)][s].Length;
      if (card == winnerCard) winner = s;
    }
    p.TrickWinnerSeat[trick] = winner;
    ++g.TricksWon[SideOf(winner)];
    leader = winner;
  }
  // The last winner becomes both leader and seat to act, so PlayGivenTricks can carry on from
  // here.
  p.TricksPlayed = static_cast<int>(count);
  g.TrickLeader = leader;
  g.Table.SeatToAct = leader;
  ArrangeHands(g);
}

void PlayGivenTricks(TableGame& g, const std::vector<std::vector<int>>& tricks) {
  for (const std::vector<int>& trick : tricks) {
    for (int card : trick) {
      int seat = g.Table.SeatToAct;
      int played = card;
      PlayCard(g, seat, played);
      if (g.HandAborted) Fail("the card recorder refused " + CardNumberLabel(card) + ": " +
                              g.LastErrorText);
      // Dummy goes down after the first accepted card, the opening lead. When earlier tricks were
      // recorded, BuildPosition has exposed it already.
      if (!g.Play.DummyExposed) ExposeDummy(g);
    }
    // A last trick of fewer than four cards stays on the table, with the next seat to act.
    if (trick.size() == 4) CollectTrick(g);
    if (g.HandAborted) Fail("the trick could not be collected: " + g.LastErrorText);
  }
}
}  // namespace

// The order matters: ownership must be complete before the hands are valued, the hands valued
// before the calls are recorded, and the contract known before any card is played. The human seat
// stays 0 until the end, so the calls and cards on the way are all handled as a computer seat's.
void BuildPosition(TableGame& g, const Position& pos) {
  g.Replay.Pause();
  g.Table.HumanSeat = 0;
  g.SavedHumanSeat = 0;
  g.HandAborted = false;
  g.Options.NewOffense = pos.newOffense;
  ResetForNewHand(g);
  g.Table.CardOwner.fill(0);
  g.CardPlayed.fill(false);
  g.Table.HandNumber = 0;
  const int dealer = pos.dealer != 0 ? pos.dealer : seat::South;

  // The contract and declarer.
  const std::vector<int> calls = ParseCalls(pos.auction);
  Contract contract;
  int declarer = pos.declarer;
  // With an auction, the declarer and contract come from the calls, and the fields given beside it
  // serve only as a cross-check. Without one, both fields are required.
  if (!calls.empty()) {
    declarer = DeclarerOfCalls(g, dealer, calls, contract);
    if (pos.declarer != 0 && pos.declarer != declarer)
      Fail("the auction's declarer is " + SeatName(declarer));
    if (!pos.contract.empty()) {
      const Contract given = ParseContract(pos.contract);
      if (given.code != contract.code || given.doubled != contract.doubled)
        Fail("the auction does not end in " + pos.contract);
    }
  } else {
    if (pos.contract.empty() || pos.declarer < 1 || pos.declarer > 4)
      Fail("a position needs an auction, or a contract and a declarer");
    contract = ParseContract(pos.contract);
  }
  const int trump = StrainOfCall(contract.code);
  const int openingLeader = SeatFrom(declarer, +1);

  // The cards: each seat's text, the cards it played, the cards left over.
  std::vector<std::vector<int>> tricks;
  for (const std::string& text : pos.tricks) tricks.push_back(ParseCards(text));
  const int firstLeader = pos.leader != 0 ? pos.leader : openingLeader;
  const std::vector<std::vector<int>> trickSeats = SeatsOfTricks(tricks, firstLeader, trump);
  // Claiming a card again for the same seat is allowed, so a hand's text may include cards that
  // the tricks also show. A claim by a second seat fails.
  const auto own = [&g](int card, int seat) {
    if (g.Table.CardOwner[card] != 0 && g.Table.CardOwner[card] != seat)
      Fail(CardNumberLabel(card) + " is both " + SeatName(g.Table.CardOwner[card]) + "'s and " +
           SeatName(seat) + "'s");
    g.Table.CardOwner[card] = seat;
  };
  for (int s = 1; s <= 4; ++s)
    for (int card : ParseHand(pos.hands[s - 1])) own(card, s);
  for (std::size_t t = 0; t < tricks.size(); ++t)
    for (std::size_t i = 0; i < tricks[t].size(); ++i) {
      const int card = tricks[t][i], seat = trickSeats[t][i];
      // Only earlier tricks are searched. A card repeated within one trick falls to two different
      // seats, and `own` refuses it.
      for (std::size_t u = 0; u < t; ++u)
        if (std::count(tricks[u].begin(), tricks[u].end(), card) != 0)
          Fail(CardNumberLabel(card) + " is played twice");
      own(card, seat);
    }
  // Index 0 counts the cards nobody owns yet; 1 to 4 are the seats.
  std::array<int, 5> held{};
  for (int card = 1; card <= 52; ++card) ++held[g.Table.CardOwner[card]];
  std::vector<int> open;
  for (int s = 1; s <= 4; ++s)
    if (pos.hands[s - 1].empty()) open.push_back(s);
  std::array<std::vector<int>, 5> earlier;
  for (int s = 1; s <= 4; ++s)
    if (!open.empty() && !pos.hands[s - 1].empty() && held[s] != 13)
      Fail(SeatName(s) + " does not hold 13 cards");
  // With all four hands given, the missing cards must have been played in earlier tricks, so the
  // counts must match and every seat takes a share. With ten cards each, 12 are left over, three
  // per seat, which makes three earlier tricks.
  if (open.empty()) {
    for (int s = 2; s <= 4; ++s)
      if (held[s] != held[1]) Fail("the seats hold different numbers of cards");
    for (int s = 1; s <= 4; ++s) open.push_back(s);
  }
  std::size_t next = 0;
  for (int card = 1; card <= 52; ++card) {
    if (g.Table.CardOwner[card] != 0) continue;
    // Full seats are passed over. The search stops after one turn round the open seats, and if the
    // seat reached is still full, no room is left.
    for (std::size_t tries = 0; held[open[next]] >= 13 && tries < open.size(); ++tries)
      next = (next + 1) % open.size();
    const int seat = open[next];
    if (held[seat] >= 13) Fail("more than 52 cards");
    g.Table.CardOwner[card] = seat;
    ++held[seat];
    // A card dealt to a seat with text was missing from that text, so it counts as played. A seat
    // without text simply holds it.
    if (!pos.hands[seat - 1].empty()) earlier[seat].push_back(card);
    next = (next + 1) % open.size();
  }
  for (int s = 1; s <= 4; ++s)
    if (held[s] != 13) Fail(SeatName(s) + " does not hold 13 cards");

  // The deal valued and the auction recorded, as the hand cycle does them.
  g.Play.Trump = trump;
  ArrangeHands(g);
  ResetBidKnowledge(g);
  EvaluateHands(g);
  // Recorded calls go through the bidding code, which reads meaning into them. The other branch
  // sets only the result, so no seat has bid anything. The second FindDeclarer is needed because
  // the scratch run's result was cleared.
  if (!calls.empty()) {
    StartAuction(g, dealer, 0);
    for (int code : calls) RecordCall(g, code);
    g.Auction.AuctionRunning = false;
    FindDeclarer(g);
  } else {
    AuctionRecord& a = g.Auction;
    g.Table.Dealer = dealer;
    a.Contract = contract.code;
    a.DoubledState = contract.doubled;
    a.LastBidder = declarer;
    PlayRecord& p = g.Play;
    p.Trump = trump;
    p.Declarer = declarer;
    p.Dummy = PartnerOf(declarer);
    g.TrickLeader = openingLeader;
    a.DeclaringSide = SideOf(declarer);
    g.SeatProfiles[declarer].DeclaringSide = true;
    g.SeatProfiles[p.Dummy].DeclaringSide = true;
  }
  if (g.HandAborted) Fail("the auction could not be recorded: " + g.LastErrorText);
  PlayRecord& p = g.Play;
  // Counted before RecordEarlierTricks lowers the lengths, so it covers the full 13-card hands of
  // dummy and declarer.
  if (IsSuit(p.Trump))
    g.PlayPlan.TrumpsAtStart =
        g.SuitProfiles[p.Trump][p.Dummy].Length + g.SuitProfiles[p.Trump][p.Declarer].Length;
  p.PlayRunning = true;
  g.Table.SeatToAct = g.TrickLeader;

  // The play so far. Honours held in one hand are announced when dummy goes
  // down; nobody sits at the table to press Continue, so the build does.
  auto* scripted = dynamic_cast<ScriptedPlatform*>(&g.platform());
  // On any other platform `scripted` is null and no handler is swapped. On a scripted one, the
  // caller's handler is not called while the build runs.
  std::function<void(Game&)> user;
  if (scripted) {
    user = scripted->onDispatch;
    scripted->onDispatch = [&g](Game&) {
      if (g.FormContinue.Visible) g.FormContinue.ComWaitForYou_Click(g);
    };
  }
  // A destructor puts the handler back even when Fail throws from the play below. `user` is
  // declared earlier and so outlives this reference to it.
  struct Restore {
    ScriptedPlatform* platform;
    std::function<void(Game&)>& user;
    ~Restore() {
      if (platform) platform->onDispatch = user;
    }
  } restore{scripted, user};
  // Earlier tricks are made up from leftover cards, so their computed winner may be overruled by a
  // given leader. Without them the first trick is the opening lead, and another leader is an
  // error.
  if (!earlier[1].empty()) {
    RecordEarlierTricks(g, earlier);
    if (pos.leader != 0) g.TrickLeader = g.Table.SeatToAct = pos.leader;
    ExposeDummy(g);
  } else if (pos.leader != 0 && pos.leader != openingLeader) {
    Fail("the opening leader is " + SeatName(openingLeader));
  }
  PlayGivenTricks(g, tricks);

  // Set last, because the replay moves SeatToAct with each card and would overwrite a given seat.
  g.Table.HumanSeat = pos.humanSeat;
  if (pos.seatToAct != 0) g.Table.SeatToAct = pos.seatToAct;
}
