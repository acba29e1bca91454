// The frame of the meanings of calls: when a call is read, the words that
// name the caller, the order of the rule sets, and where the text goes; with
// the rules that do not depend on the caller's role (ace and king asks, the
// answers to them, game bids from the second round on, and the fit limit).
#include "bidding/call_meanings.h"

#include "core/auction_queries.h"
#include "rules/bid_codes.h"
#include "bidding/meaning_rules.h"
#include "core/game.h"
#include "rules/types.h"

namespace {
// The bidder words: the human seat is "we", a computer seat its name.
void FixBidderWords(CallReading& r) {
  if (r.bidder == r.g.Table.HumanSeat) {
    r.subject = "we ";
    r.subjectCap = "We ";
    r.verb = "are ";
    r.possessive = "our ";
    return;
  }
  r.subject = r.subjectCap = SeatName(r.bidder) + " ";
  r.verb = "is ";
  r.possessive = r.bidder == seat::South ? "south`s " : "his ";
}

// The human seat's role comes from its own calls; the computer seats get
// theirs from their role entries.
void AssignHumanRole(CallReading& r) {
  AuctionRecord& a = r.g.Auction;
  const int human = r.bidder;
  if (a.Opener == 0 && r.code >= 1) {
    a.Opener = human;
  } else if (a.Opener != 0 && a.Opener == PartnerOf(human)) {
    a.Responder = human;
  } else if (a.Overcaller == 0 && a.Opener != human && r.code >= 1) {
    a.Overcaller = human;
  } else if (a.Overcaller != 0 && a.Overcaller == PartnerOf(human)) {
    a.Advancer = human;
  }
}

std::string RoleWord(const CallReading& r) {
  const AuctionRecord& a = r.g.Auction;
  if (r.bidder == a.Opener) return "opener ";
  if (r.bidder == a.Responder) return "responder to the opener ";
  const bool doubled = a.Overcaller != 0 && FirstBidOf(r.g, a.Overcaller) <= 10;
  if (r.bidder == a.Overcaller) return doubled ? "take out doubler " : "overcaller ";
  if (r.bidder == a.Advancer)
    return doubled ? "responder to the take-out doubler " : "responder to the overcaller ";
  return "";
}

// True when the bidder had a turn before the opening bid (every bidder while
// nobody has opened).
bool PassedBeforeOpening(const Game& g, int bidder) {
  int s = g.Table.Dealer;
  do {
    if (s == g.Auction.Opener) return false;
    if (s == bidder) return true;
    s = NextSeat(s);
  } while (s != g.Table.Dealer);
  return false;
}

// The bidder's minimum raised toward a partnership total, but never above
// its own maximum.
void RaiseTowardTotal(CallReading& r, int total) {
  const int needed = total - r.minOf(r.partner);
  if (r.min() < needed) r.min() = needed;
  if (r.max() < r.min()) r.min() = r.max();
}

std::string ReadCall(Game& g, int bidder) {
  const AuctionRecord& a = g.Auction;
  CallReading r(g);
  r.bidder = bidder;
  r.partner = PartnerOf(bidder);
  r.shortMinor = a.Opener != 0 && PlaysFiveCardMajors(g, a.Opener) &&
                 StrainOfCall(FirstBidOf(g, a.Opener)) < 3;
  g.HumanBidMeaning.clear();
  FixBidderWords(r);
  r.code = a.Calls[a.Round][bidder];
  if (bidder == g.Table.HumanSeat) {
    // Every reading of the human's call starts from its committed range.
    r.max() = g.HumanShownMaxPoints;
    r.min() = g.HumanShownMinPoints;
    AssignHumanRole(r);
  }
  r.role = RoleWord(r);
  r.passedFirst = PassedBeforeOpening(g, bidder);
  r.strain = StrainOfCall(r.code);
  r.level = LevelOfCall(r.code);

  if (!ReadConventionCall(r)) {
    ApplyFitLimit(r);
    if (bidder == a.Opener) {
      ReadOpenerCall(r);
    } else if (bidder == a.Responder) {
      ReadResponderCall(r);
    } else if (bidder == a.Overcaller) {
      ReadOvercallerCall(r);
    } else if (bidder == a.Advancer) {
      ReadAdvancerCall(r);
    } else {
      r << r.subjectCap << r.verb << "passing, never having bid. ";
      r.min() = 0;
      r.max() = 13;
    }
  }
  r << kCrLf << r.min() << " Minimum." << kCrLf << r.max() << " Maximum. ";
  return r.text;
}

// What a reading may change besides the meaning texts.
struct ReadingEffects {
  Arr<int, 1, 4> minPoints{}, maxPoints{};
  int opener = 0, responder = 0, overcaller = 0, advancer = 0, gerberAsker = 0, contract = 0;

  explicit ReadingEffects(const Game& g) {
    for (int seat = 1; seat <= 4; ++seat) {
      minPoints[seat] = g.SeatProfiles[seat].ShownMinPoints;
      maxPoints[seat] = g.SeatProfiles[seat].ShownMaxPoints;
    }
    opener = g.Auction.Opener;
    responder = g.Auction.Responder;
    overcaller = g.Auction.Overcaller;
    advancer = g.Auction.Advancer;
    gerberAsker = g.Auction.GerberAsker;
    contract = g.Auction.Contract;
  }
  void restore(Game& g) const {
    for (int seat = 1; seat <= 4; ++seat) {
      g.SeatProfiles[seat].ShownMinPoints = minPoints[seat];
      g.SeatProfiles[seat].ShownMaxPoints = maxPoints[seat];
    }
    g.Auction.Opener = opener;
    g.Auction.Responder = responder;
    g.Auction.Overcaller = overcaller;
    g.Auction.Advancer = advancer;
    g.Auction.GerberAsker = gerberAsker;
    g.Auction.Contract = contract;
  }
};

// A call to read: the auction runs, the round has a row in the grid (once the
// seventh round completes Round is 8) and the seat's cell holds a call, not
// the -1 of a call still undecided.
bool HasCallToRead(const Game& g, int seat) {
  const int round = g.Auction.Round;
  return g.Auction.AuctionRunning && round >= 1 && round <= 7 &&
         g.Auction.Calls[round][seat] >= 0;
}
}  // namespace

int& CallReading::min() { return g.SeatProfiles[bidder].ShownMinPoints; }
int& CallReading::max() { return g.SeatProfiles[bidder].ShownMaxPoints; }
int CallReading::minOf(int seat) const { return g.SeatProfiles[seat].ShownMinPoints; }
int CallReading::maxOf(int seat) const { return g.SeatProfiles[seat].ShownMaxPoints; }
int CallReading::lastBidOf(int seat) const { return LastBidOf(g, seat, bidder); }
bool CallReading::isJump(int seat, int round) const { return IsJumpBid(g, seat, round); }
bool CallReading::rightOpponentCalled(int seat, int round) const {
  return RightOpponentCalled(g, seat, round);
}
int CallReading::firstBidOf(int seat) const { return FirstBidOf(g, seat); }
int CallReading::round() const { return g.Auction.Round; }
CallReading& CallReading::operator<<(int number) {
  text += Num(number);
  return *this;
}

void DeclarePoints(Game& g) {
  const int bidder = g.Table.SeatToAct;
  if (!HasCallToRead(g, bidder)) return;
  const std::string text = ReadCall(g, bidder);
  if (bidder == g.Table.HumanSeat)
    g.HumanBidMeaning = text;
  else
    g.BidMeanings += text + kCrLf + kCrLf;
  if (g.Replay.Running) g.HumanBidMeaning = text;
}

void PreviewCallMeaning(Game& g) {
  const int bidder = g.Table.SeatToAct;
  if (bidder == 0 || bidder != g.Table.HumanSeat || !HasCallToRead(g, bidder)) return;
  const ReadingEffects before(g);
  const std::string text = ReadCall(g, bidder);
  before.restore(g);
  g.HumanBidMeaning = text;
}

bool NotAReverse(const Game& g, int seat) {
  const AuctionRecord& a = g.Auction;
  const int firstStrain = StrainOfCall(a.Calls[1][seat]);
  const int partner = PartnerOf(seat);
  const bool jump = IsJumpBid(g, seat, a.Round) || IsJumpBid(g, partner, LastRoundOf(g, partner));
  // The level at which the first strain could be bid again over this call.
  const int again = LowestLevelOver(a.Calls[a.Round][seat], firstStrain);
  return !(a.Overcaller == 0 && again > (jump ? 3 : 2));
}

bool ReadConventionCall(CallReading& r) {
  Game& g = r.g;
  const AuctionRecord& a = g.Auction;
  if (r.code == kFourClubs && a.AceAsker == r.bidder && a.GerberAsker == r.bidder) {
    r.min() = 34 - r.minOf(r.partner);
    r << "The " << r.role << "bid Gerber and " << r.possessive << "minimum points are " << 34
      << " minus " << r.possessive << "partner`s points. ";
    return true;
  }
  if (r.code == kThreeNoTrump && r.partner == a.Opener &&
      StrainOfCall(r.lastBidOf(a.Opener)) == 5 && StrainOfCall(r.lastBidOf(a.Responder)) == 5) {
    r.min() = 7;
    return false;
  }
  if (r.code == kFourNoTrump) {
    if (FindAceAsker(g, r.bidder) != r.bidder) return false;
    r.min() = 34 - r.minOf(r.partner);
    r << "The " << r.role << "bid Blackwood and " << r.possessive << "minimum points are " << 34
      << " minus " << r.possessive << "partner`s points. ";
    return true;
  }
  if (a.AceAsker == r.bidder && r.code == kFiveNoTrump) {
    r.min() = 36 - r.minOf(r.partner);
    r << r.subjectCap << "bid Blackwood last round and " << r.verb
      << "now looking for kings. The minimum points are " << 36 << " minus " << r.possessive
      << " partner`s points.";
    return true;
  }
  if (a.Round == 1) return false;
  if (r.partner == a.AceAsker || r.partner == a.GerberAsker) {
    r << "Because " << r.possessive
      << (r.partner == a.GerberAsker ? " partner bid Gerber " : " partner bid Blackwood ")
      << r.possessive << " points cannot change from the minimum points of " << r.min()
      << " and maximum points of " << r.max() << " no matter what we bid. ";
    return true;
  }
  if (r.code == kThreeNoTrump || r.code == kFourHearts || r.code == kFourSpades) {
    RaiseTowardTotal(r, 26);
    r << "Biding No Trump or a major to game, unless it is the first round, means we have " << 26
      << " points minus " << r.possessive << "partner`s minimum points of " << r.minOf(r.partner)
      << " for the minimum point count. ";
    return true;
  }
  if (r.code == kFiveClubs || r.code == kFiveDiamonds) {
    RaiseTowardTotal(r, 29);
    r << "Bidding a minor to game, unless it is the first round, means having " << 29
      << " points minus " << r.possessive << "partner`s minimum points of " << r.minOf(r.partner)
      << " for the minimum point count of " << r.min() << ". ";
    return true;
  }
  return false;
}

void ApplyFitLimit(CallReading& r) {
  if (r.strain < 1 || r.strain > 5 || r.g.Auction.PartnerNaturalBids[r.strain] <= 0) return;
  int total = 0;
  if (r.strain == 5 || (r.strain >= 3 && r.level < 4))
    total = 25;
  else if (r.strain <= 2 && r.level < 5)
    total = 28;
  else
    return;
  const int limit = total - r.maxOf(r.partner);
  if (r.max() > limit) r.max() = limit;
}
