// A defender's card in second, third and fourth position, through the
// following play's dispatch: the card committed and its exact reasons.
#include <gtest/gtest.h>

#include "cardplay/play_positions.h"
#include "core/game.h"
#include "rules/types.h"
#include "support/bridge_text.h"
#include "support/position.h"
#include "support/support.h"

namespace {
using namespace seat;

// Hands run South, West, North, East and list what is held once the cards in the trick have left
// them. South's lead puts West second with dummy still to play; North's lead puts East second with
// dummy's card already down. With K T 4, dummy's holding decides: against Q 9 8 the king beats
// both the 3 led and dummy, against A 8 7 the ten beats the 9 and the king is kept. In a discard,
// "play it low" does not mean the smallest card: 3 2 gives the 3, 4 3 the 4, and 5 4 3 2 the 4.
const PlayCase kSecondHand[] = {
    {"trumps led, the ace of trumps ducks",
     FourSpades({"S:KQ H:2", "S:A54 D:2", "S:JT9 H:3", "S:876 C:2"}, "3S", South), {}, "4S",
     "We are on the defense, in position 2. The suit lead is trump, our ace will always be good, "
     "so go low maybe our partner has a high one. "},
    {"an honour led is covered",
     FourSpades({"H:T9 S:2", "H:K52 D:3", "H:876 C:2", "H:AQ4 C:3"}, "JH", South), {}, "KH",
     "We are on the defense, in position 2. Cover an honor with an honor. "},
    {"no honour to cover: the lowest card over the card led, else the lowest",
     FourSpades({"H:T9 S:2", "H:532 D:3", "H:876 C:2", "H:AQ4 C:3"}, "JH", South), {}, "2H",
     "We are on the defense, in position 2. We had no honor to cover that honor. The dummy is yet "
     "to play and my hand does not have the card 1 point below the highest card out in Hearts so "
     "we want to play the lowest card we have over the high card played on this trick. "},
    {"the card under the top out beats the card led and dummy",
     FourSpades({"H:A7 S:2", "H:KT4 D:2", "H:Q98 C:2", "H:J65 C:3"}, "3H", South), {}, "KH",
     "We are on the defense, in position 2. The dummy is yet to play and my hand has the card 1 "
     "point below the highest card out we can beat the highcard and the dummy "},
    {"dummy's ace above: the lowest card that beats the card led",
     FourSpades({"H:Q2 S:2", "H:KT4 D:2", "H:A87 C:2", "H:J65 C:3"}, "9H", South), {}, "TH",
     "We are on the defense, in position 2. The dummy is yet to play and my hand has the card 1 "
     "point below the highest card out the lowest over the dummys highest card is less than the "
     "highcard rank but we can beat the highcard so do it "},
    {"after dummy's lead, the card just under dummy's top card",
     FourSpades({"H:T9 S:AK", "H:87 D:AK", "H:Q S:2 C:2", "H:AJ3 S:3"}, "2H", North), {}, "JH",
     "We are on the defense, in position 2. the dummy has already played we have seen more than 8 "
     "of these we have the highest the dummy has the highest out we have the highest card under "
     "the dummys highest, play it "},
    {"void, a higher card is still out: partner may win it, so discard",
     FourSpades({"H:32 C:2", "S:43 D:32", "H:54 S:2 C:3", "H:AK C:54"}, "QH", South), {}, "3D",
     "We are on the defense, in position 2. We are out of the suit that was lead. The trump is not "
     "no trump. We think our partner still has some of the suit that was lead, and the highest out "
     "is higher than the highcard rank, and this trick has not been trumped, so let`s see if our "
     "partner has the high card. We only have one non trump suit, play it low. "},
    {"void, the card led beats every card out: ruff",
     FourSpades({"H:32 C:2", "S:43 D:32", "H:54 S:2 C:3", "H:76 C:54"}, "AH", South), {}, "3S",
     "We are on the defense, in position 2. We are out of the suit that was lead. The trump is not "
     "no trump. We don`t think our partner is out of the suit that was lead and that he has trump, "
     "we know the same about the dummy, the highcard is greater than the highest out in this "
     "suit, so let`s trump this puppy. This trick has not been trumped, We don`t think the player "
     "to our left is out of Hearts so trump it low. "},
    {"void, declarer next is out of the suit: discard, in the words said of dummy",
     {.hands = {"S:32 C:54", "H:65 C:32", "H:Q D:AK", "S:A7 D:43"},
      .contract = "4S",
      .declarer = South,
      .tricks = {"4H AH 3H 5D", "2H"},
      .leader = West},
     {},
     "4D",
     "We are on the defense, in position 2. We are out of the suit that was lead. The trump is not "
     "no trump. The dummy is out of this suit, but is not out of trump. We only have one non trump "
     "suit, play it low. "},
    {"void in no trump: discard",
     {.hands = {"H:32 C:2", "D:5432", "H:54 S:2 C:3", "H:AK C:54"},
      .contract = "3N",
      .declarer = South,
      .tricks = {"QH"},
      .leader = South},
     {},
     "4D",
     "We are on the defense, in position 2. We are out of the suit that was lead. The trump is no "
     "trump. We only have one non trump suit, play it low. "},
};

// East plays second to dummy's 5 of hearts at the second trick, with few
// hearts seen.
Position DummyLeadsAHeart(std::string east, std::string south) {
  // Hands are listed from South round to East, so the two parameters fill the outer places in the
  // reverse of their own order; both are strings, and arguments passed the wrong way round would
  // still compile. These lists include the cards already played: dummy's A 5 2 contains the 5 led
  // below. Dummy wins the first trick with the ace of clubs and so leads to the second, which
  // makes East the next to play.
  return {.hands = {south, "S:543 H:QJT D:KQJ C:T987", "S:T98 H:A52 D:T98 C:AKQJ", east},
          .contract = "4S",
          .declarer = South,
          .tricks = {"7C AC 3C 2C", "5H"}};
}

// The other three hands name 39 cards, so East's holding is what they leave. In the first row that
// is K 4 3 of hearts against dummy's remaining A 2, and the 3 keeps the king from falling under
// the ace. In the second it is K Q 4 3 against 8 2: the rules settle on a low card, then the last
// check finds the queen, the second highest, above the 5 and plays the king. Reasons pile up as
// the rules run, so the words for the abandoned low card stay in front of those that replace it.
const PlayCase kSecondHandEarly[] = {
    {"dummy holds the top card: force him to play it",
     DummyLeadsAHeart("", "S:AKQJ2 H:9876 D:A32 C:2"), {}, "3H",
     "We are on the defense, in position 2. the dummy has already played the dummy has the highest "
     "card in Hearts we have more than 2 of these or we do not have the card under the dummys "
     "highest, so let`s force the dummy to go high "},
    {"second hand low, then the last check plays the king from K Q x x",
     {.hands = {"S:AKQJ2 H:A76 D:A32 C:32", "S:543 H:JT9 D:KQJ C:T987", "S:T98 H:852 D:T98 C:AKQJ",
                ""},
      .contract = "4S",
      .declarer = South,
      .tricks = {"7C AC 4C 2C", "5H"}},
     {},
     "KH",
     "We are on the defense, in position 2. the dummy has already played we don`t know where the "
     "highest in Hearts is so second hand low all that and now we change our mind, because our "
     "partner is not taking this, and we were not either and our second highest is higher than "
     "the highest card played and this trick has not been trumped "},
};

// Partner led in each row, so the leader tells who is still to play: after East's lead West is
// third and dummy last, after West's lead East is third and declarer last. Over dummy's ten, K Q 5
// needs only the queen, as nothing lies between it and the king; K J 5 plays the king because the
// unseen queen could beat the jack. When void with partner's king winning, dummy's trumps decide:
// against Q 5, K 7 2 over-ruffs with the king, while J 7 2 cannot and throws the 3 of diamonds.
const PlayCase kThirdHand[] = {
    {"partner's honour wins: duck",
     FourSpades({"H:2 S:AK", "H:A65 D:2", "H:QJ C:AK", "H:4 C:32"}, "KH 3H", East), {}, "5H",
     "We are on the defense, in position 3. We have to follow suit and our partner is taking this "
     "trick so far. With ethier the highest card in this suit or a face card. "},
    {"dummy ruffed partner's lead",
     FourSpades({"H:AQ S:AK", "H:76 D:2", "S:3 C:AK", "H:K43 C:2"}, "5H 2S", West), {}, "3H",
     "We are on the defense, in position 3. We have to follow suit and this one belongs to them so "
     "far. This trick has been trumped, it is theirs. "},
    {"partner's low card wins, dummy to play: the card over dummy's top",
     FourSpades({"H:K S:32", "H:AJ3 D:2", "H:T9 C:AK", "H:6 C:32"}, "5H 2H", East), {}, "JH",
     "We are on the defense, in position 3. We have to follow suit and our partner is taking this "
     "trick so far. But not with ethier the highest card in this suit or a face card our highest "
     "is higher than the highest out though. we don`t need to use our highest card "},
    {"K Q 5 over dummy's ten: the queen, nothing lies between",
     FourSpades({"H:AJ S:AK", "H:3 C:32", "H:2 C:AK", "H:KQ5 C:4"}, "4H TH", West), {}, "QH",
     "We are on the defense, in position 3. We have to follow suit and this one belongs to them so "
     "far. declarer to play we can take this with more than one card the dummy has any cards "
     "between our lowest card and our highest card we could take this trick with that have not "
     "been played so take it low "},
    {"K J 5 over dummy's ten with the queen unseen: third hand high",
     FourSpades({"H:AQ S:AK", "H:3 C:32", "H:2 C:AK", "H:KJ5 C:4"}, "4H TH", West), {}, "KH",
     "We are on the defense, in position 3. We have to follow suit and this one belongs to them so "
     "far. declarer to play we can take this with more than one card third hand high "},
    {"void, partner wins with the top card, dummy to ruff: over-ruff him",
     FourSpades({"H:T9 D:2", "S:K72 D:3", "S:Q5 C:AK", "H:J4 C:2"}, "KH 3H", East), {}, "KS",
     "We are on the defense, in position 3. We are out and our partner is taking this trick and we "
     "think the last player still has some Hearts the dummy is yet to play and he is out and he "
     "has trump but we can go over his highest trump. "},
    {"void, dummy's trump above all of ours: discard",
     FourSpades({"H:T9 D:2", "S:J72 D:3", "S:Q5 C:AK", "H:J4 C:2"}, "KH 3H", East), {}, "3D",
     "We are on the defense, in position 3. We are out and our partner is taking this trick and we "
     "think the last player still has some Hearts the dummy is yet to play and he is out and he "
     "has trump and we can not go over his highest trump. We only have one non trump suit, play "
     "it low. "},
    {"void, dummy cannot take partner's card: discard",
     FourSpades({"H:T9 D:2", "S:J72 D:3", "D:Q5 C:AK", "H:J4 C:2"}, "KH 3H", East), {}, "3D",
     "We are on the defense, in position 3. We are out and our partner is taking this trick, the "
     "dummy still has to play and he can not take it. We only have one non trump suit, play it "
     "low. "},
    {"void, an opponent is winning: ruff",
     FourSpades({"H:T9 D:2", "S:J72 D:3", "D:Q5 C:AK", "H:J C:32"}, "4H AH", East), {}, "2S",
     "We are on the defense, in position 3. We are out and we are losing unless we trump this "
     "trick. This trick has not been trumped, We don`t think the player to our left is out of "
     "Hearts so trump it low. "},
};

// No hand plays after this one, so a card that beats the three on the table takes the trick.
// North's lead puts West last, South's lead puts East last. From K J T 4 over the 9 the ten wins
// as surely as the king; K T 2 of trumps gives the same ten, but with reasons that name trumps. K
// J 4 has nothing over the ace and gives up the 4. With no heart, the 2 of trumps is enough, since
// nobody is left to over-ruff.
const PlayCase kFourthHand[] = {
    {"partner wins: duck",
     FourSpades({"H:8 S:32", "H:A54 D:2", "H:6 C:32", "H:7 C:54"}, "2H KH 3H", North), {}, "4H",
     "We are on the defense, in position 4 and our partner is taking this trick. "},
    {"the cheapest card that wins",
     FourSpades({"H:2 S:AK", "H:6 D:32", "H:8 C:32", "H:KJT4"}, "3H 5H 9H", South), {}, "TH",
     "We are on the defense, in position 4 and our partner is not taking this trick. We are not "
     "out and we can take this trick."},
    {"trumps led: the cheapest trump that wins",
     FourSpades({"S:A H:AK", "S:5 D:32", "S:8 C:32", "S:KT2 C:4"}, "3S 4S 9S", South), {}, "TS",
     "We are on the defense, in position 4 and our partner is not taking this trick. We are not "
     "out and we can take this and this suit is trump. "},
    {"nothing wins: low",
     FourSpades({"H:2 S:AK", "H:6 D:32", "H:8 C:32", "H:KJ4 C:4"}, "AH 5H 9H", South), {}, "4H",
     "We are on the defense, in position 4 and our partner is not taking this trick. We can not "
     "take this trick, so go low. "},
    {"void: the last to play ruffs low",
     FourSpades({"H:2 S:AK", "H:6 D:32", "H:8 C:32", "S:32 C:54"}, "AH 5H 9H", South), {}, "2S",
     "We are on the defense, in position 4 and our partner is not taking this trick. We are out of "
     "the suit lead. This trick has not been trumped, We are the last to play, so trump it low. "},
};

// There are two loops because the tables set out their hands differently: the first shows the few
// cards left to each seat, the second whole hands with a completed trick before the one in
// progress. A row added to either table is picked up here; a new table needs its own loop.
TEST(DefenderFollow, SecondHand) {
  for (const PlayCase& c : kSecondHand) ExpectFollow(c);
  for (const PlayCase& c : kSecondHandEarly) ExpectFollow(c);
}

// A row belongs in this table only if the trick in progress holds two cards, since the seat tested
// is whichever is next to act.
TEST(DefenderFollow, ThirdHand) {
  for (const PlayCase& c : kThirdHand) ExpectFollow(c);
}

// Each position here stops at three cards to the trick. A fourth would complete it, and the next
// seat to act would be leading, not following.
TEST(DefenderFollow, FourthHand) {
  for (const PlayCase& c : kFourthHand) ExpectFollow(c);
}
}  // namespace
