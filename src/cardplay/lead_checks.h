// The declaring side's small checks before a lead: can a top card be cashed
// without a ruff, can the defenders ruff the suit, must a finesse be led
// from partner's side, can the partnership take every trick left; and two
// card choices: the card that takes a finesse now and the card that leads a
// suit without blocking it.
//
// The leader is TrickLeader; at a lead it is also the seat to act, whose
// view the card queries take (cards out, the partnership's high cards).
#pragma once

struct Game;

// True when the seat's top card of the suit beats every card out and no
// defender can ruff it: in a suit contract the right-hand opponent must not
// have shown out of the suit while holding trumps, nor the left-hand one
// unless `partnerTrumpsCover` and the partner holds a trump; with
// `partnerMustBeVoid` the partner must hold none of the suit; and while
// trumps are out at least two cards of the suit must be out.
bool IsSafeWinner(const Game& g, int seat, int suit, bool partnerMustBeVoid,
                  bool partnerTrumpsCover);
// True when a defender can ruff the suit if the seat leads it: never in no
// trump or once the seat accounts for every trump; otherwise when the
// defenders hold none of the suit, the right-hand opponent has shown out of
// it (not of trumps), or the left-hand one has and the partner cannot
// overruff.
bool TheyCanRuff(const Game& g, int seat, int suit);
// True when a finesse in the suit is taken by leading from partner's hand
// toward the leader; `largestGap` is the most cards out the finesse may
// lose to between the partnership's two top cards.
bool PartnerCanFinesse(Game& g, int suit, int largestGap);
// The leader's card that takes a finesse in the suit now, or 0.
int FindFinesse(Game& g, int suit, int largestGap);
// The card to lead in a suit the leader has chosen, so that the suit does
// not block, with its reason appended to the decision's; with
// `leadLowByDefault` the lowest card when nothing else decides, otherwise 0
// and no text.
int ChooseLeadCard(Game& g, int suit, bool leadLowByDefault);
// True when the seat to act and its partner (the declaring side) can take
// every trick left without losing one; false for a defender.
bool WeAreGood(Game& g);
