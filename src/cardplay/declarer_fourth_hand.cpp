// Declarer or dummy last to play: the trick is partner's already, or the
// seat wins it as cheaply as it can, or lets it go.
#include "cardplay/declarer_follow.h"
#include "cardplay/declarer_follow_terms.h"

namespace {
class FourthHand : FollowTerms {
 public:
  using FollowTerms::FollowTerms;

  int Card() {
    Append("in the fourth position, ");
    // The suit profile's length decides here, both for the suit led and later for trumps; the n
    // and p counted in FollowTerms are not consulted.
    const int length = ProfileLength(seat, led);
    if (PartnerWinning()) {
      Append("our partner is already taking this trick ");
      if (length < 1) return Discard("cant follow suit ");
      return Say("we have some left so duckit ", Duck());
    }
    Append("and our partner is not taking this trick. ");
    Append("We have ");
    if (length == 0) {
      if (noTrump) return Discard("none, and no trump is trup so sluff rules ");
      if (ProfileLength(seat, trump) == 0)
        return Discard("none, and we have no trump so sluff rules ");
      return Ruff("none, so let`s trump. ");
    }
    // With one card of the suit there is no choice, so no comparison of ranks is made.
    if (length == 1) return Say("only 1, so play it ", CoverOrDuck(g, led));
    Append("more than one ");
    if (!LedTrumps() && !noTrump && WinningSuit(g) == trump)
      return Say("this trick has been trumped, so duck it. ", Duck());
    // Partner's top card beats everything out, and our cheapest winner is the card just below it.
    // With partner's ace (13), our king (12) and 4, and a 7 winning, the king is both, so
    // partner's ace stays as an entry.
    const int cheapest = CheapestWinner(g, led);
    if (PH > Out && cheapest == NextLowerCardInSuit(g, led, PH))
      return Say("we can take this trick without using our top card, but let`s save the entry to "
                 "our partner`s hand, so take it high. ",
                 CoverOrDuck(g, led));
    // A side-suit trick that was ruffed has already been ducked above, so comparing ranks in the
    // suit led settles who wins.
    if (H > WR) return Say("we can take this trick, so take it low. ", cheapest);
    return Say("we can not take this trick, so duck it. ", Duck());
  }
};
}  // namespace

int FourthHandCard(Game& g) { return FourthHand(g).Card(); }
