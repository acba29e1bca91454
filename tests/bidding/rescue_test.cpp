/*
 * Checks how South gets out of a doubled or redoubled contract that partner bid, by playing an
 * auction up to South's turn, finding the fit and running the rescue on the game. Three situations
 * are covered: a double on our right, a double on our left passed round to us, and partner's own
 * redouble asking for another suit. Each row compares both the call and the full reason text, so
 * it shows how far the rules got even when no call results. The fit has to be found before the
 * rescue runs, as the rebid rules do it.
 */
#include <gtest/gtest.h>

#include <string>

#include "bidding/decide.h"
#include "bidding/partnership.h"
#include "bidding/rules.h"
#include "competition_fixture.h"
#include "core/game.h"
#include "rules/types.h"
#include "support/bridge_text.h"

namespace {
using seat::North;
using seat::South;

// These sentences are appended as the rules advance, so a concatenation in a row traces the path
// taken. T1 + T2 alone means the rules stopped right after seeing partner's doubled contract;
// adding T4 means our holding in his suit was found short and without the ace.
const std::string T1 = "The last bid was a penalty double. ";
const std::string T2 = "Our partner was the last to bid a contract. ";
const std::string T3 = "The suit is No Trump. ";
const std::string T4 = "If we have one it is not the ace. ";
const std::string T5 = "Our partner knows best. ";
const std::string T6 = "We still have a bid left and we do not need to change the level. ";
const std::string T7 =
    "We have bid more than one suit, we need to redouble. This suit is a disaster. Our partner "
    "must choose another suit. ";
const std::string T8 = "Our partner`s last bid was doubled and there are 2 passes already. ";
const std::string T9 = "We don`t have the ace or more than one in his trump suit. ";
const std::string T10 =
    "Redouble. We have bid more than one suit. Our partner should choose one of them. ";
const std::string T11 =
    "Our longest suit is 8 or more, or we have at least six and the jack or better. ";
const std::string T12 =
    "The last bid was our partner`s redouble. He needs out of this suit. Choose any suit our "
    "partner has bid. ";
const std::string T13 = "Our partner bid ";
const std::string T14 = "We belive the longest suit in the partnership is ";

// South's call over a doubled or redoubled contract, as the rebid rules hand
// it over: the fit found first, then the rescue.
struct Case {
  const char* name;
  int dealer;
  const char* south;
  const char* calls;  // the auction before South's call
  const char* call;   // "" when the rescue leaves the call open
  std::string why;
  // Sets the ace asker directly in the auction state, since the calls of that row contain no
  // ace-asking bid.
  bool partnerAskedForAces = false;
};

void Expect(const Case& c) {
  Competition t(c.dealer, {c.south, "", "", ""});
  t.Record(c.calls);
  // Guards the row itself: with the wrong dealer or a missing pass another seat would be on turn
  // and the rescue would be judged from the wrong hand.
  ASSERT_EQ(t.g.Table.SeatToAct, South) << c.name;
  if (c.partnerAskedForAces) t.g.Auction.AceAsker = North;
  FindFit(t.g, South);
  RunFromDouble(t.g);
  // An empty expected string is tested by its first character and stands for -1, an undecided
  // cell. That differs from "P", where the rescue itself chose to pass.
  EXPECT_EQ(CallNow(t.g, South), *c.call ? ParseCall(c.call) : -1) << c.name;
  EXPECT_EQ(t.g.DecisionReasons.Text(), c.why) << c.name;
}
}  // namespace

TEST(RunFromDouble, PartnersContractDoubledOnOurRight) {
  // Used by two rows with the same auction. Only the ace-asking flag differs, so it alone turns
  // the redouble into a pass.
  const char* const twoSuiter = "S:AQ432 H:2 D:KQ432 C:32";
  const Case cases[] = {
      {"a small singleton and two suits of our own: the SOS redouble", South, twoSuiter,
       "1S P 2H P 3D P 3H X", "XX", T1 + T2 + T4 + T7},
      {"a doubleton leaves the double in", South, "S:AQ432 H:32 D:KQ43 C:32", "1S P 2H P 3D P 3H X",
       "", T1 + T2},
      {"partner asked for aces: partner knows best", South, twoSuiter, "1S P 2H P 3D P 3H X", "P",
       T1 + T2 + T4 + T5, true},
      {"one suit of our own and none above spades", South, "S:2 H:AQ5432 D:K32 C:432", "1H P 3S X",
       "", T1 + T2 + T4},
      {"one suit of our own and spades still to bid", South, "S:KQ32 H:2 D:32 C:AKJ432",
       "1C P 1H P 2C P 3H X", "3S", T1 + T2 + T4 + T6},
      {"one suit of our own and nothing above hearts to bid", South, "S:5432 H:2 D:K2 C:AKJ432",
       "1C P 1H P 2C P 3H X", "", T1 + T2 + T4},
      {"3NT doubled stays", South, "S:2 H:AQ5432 D:K32 C:432", "1D P 3N X", "", T1 + T2 + T3},
  };
  for (const Case& c : cases) Expect(c);
}

// West doubled and two passes followed, so a pass by South would end the auction and leave partner
// in the doubled contract. Seven spades headed by the ace run to three spades over three hearts;
// two five-card suits redouble instead.
TEST(RunFromDouble, PartnersContractDoubledOnOurLeftAndPassedRound) {
  const Case cases[] = {
      {"a long suit of our own at the same level", South, "S:AQJ5432 H:2 D:432 C:32",
       "1S P 3H P P X P P", "3S", T8 + T9 + T11},
      {"two suits of our own: partner should choose", South, "S:AQ432 H:2 D:KQ432 C:32",
       "1S P 2C P 2D P 3H P P X P P", "XX", T8 + T9 + T10},
  };
  for (const Case& c : cases) Expect(c);
}

// Partner's suits are weighed by his length plus ours. With hearts and spades shown, Q32 of spades
// against two small hearts gives three spades; with three cards in each, the queen of hearts tips
// it to three hearts. A suit ranking below the contract costs one more level, so hearts over six
// spades means seven hearts.
TEST(RunFromDouble, AnswersPartnersSosRedouble) {
  // Ends just before the suit name, so each row adds the suit judged longest. That suit is named
  // even when South then passes with eight diamonds of his own.
  const std::string partnersSuits = T12 + T13 + "Hearts. " + T13 + "Spades. " + T14;
  const Case cases[] = {
      {"the suit with the longest combined holding", North, "S:Q32 H:32 D:AKJ432 C:32",
       "1H P 2D P 2S P 3D X XX P", "3S", partnersSuits + "Spades. "},
      {"on equal length the suit where we hold more points", North, "S:432 H:Q32 D:AKJ2 C:432",
       "1H P 2D P 2S P 3D X XX P", "3H", partnersSuits + "Hearts. "},
      {"our own suit longer than the best combined holding: pass", North,
       "S:Q2 H:2 D:AKJ65432 C:32", "1H P 2D P 2S P 3D X XX P", "P", partnersSuits + "Spades. "},
      {"over 6S the suit is bid at the seven level", North, "S:AKQJ4 H:Q32 D:32 C:432",
       "1H P 6S X XX P", "7H", T12 + T13 + "Hearts. " + T14 + "Hearts. "},
      // Hearts would need the eight level: the redouble stands.
      {"over 7S there is no bid to run to", North, "S:AKQJ4 H:Q32 D:32 C:432", "1H P 7S X XX P",
       "P", T12 + T13 + "Hearts. " + T14 + "Hearts. "},
      // A redouble of no trump is for business, not a request for a suit.
      {"partner's redouble of 3NT stands", North, "S:32 H:Q32 D:AKQJ4 C:432", "1H P 3N X XX P", "",
       ""},
  };
  for (const Case& c : cases) Expect(c);
}
