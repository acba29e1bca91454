/*
 * Carries a hand from the end of the auction to its last trick. DoneBidding fixes the seats, shows
 * the contract and then loops: opening lead, dummy and plan, then cards until the trick has four,
 * its collection and the next lead. A take-back leaves its signal in PlayControl, and the loop
 * answers by leading again, going back to the opening lead or returning. A checkpoint is kept
 * before each lead, so that a take-back can return to it.
 */
#include "hand/play_loop.h"

#include "hand/card_commit.h"
#include "cardplay/cardplay.h"
#include "core/errors.h"
#include "rules/auction.h"
#include "tablewin/table_game.h"
#include "hand/dispatch.h"
#include "hand/pauses.h"
#include "hand/replay.h"
#include "hand/take_back.h"
#include "rules/types.h"
#include "hand/hand_cycle.h"
#include "core/play.h"
#include "core/table_hands.h"
#include "tablewin/table_windows.h"

namespace {
int CardsInTrick(const PlayRecord& p) {
  int n = 0;
  for (int s = 1; s <= 4; ++s)
    if (p.CurrentTrick[s] != 0) ++n;
  return n;
}

// An engine that returns without committing a card and without a reason
// (an abandoned hand, a take-back) would leave the loop turning for ever.
bool Stalled(TableGame& g, int cardsBefore, int tricksBefore, const char* what) {
  const PlayRecord& p = g.Play;
  if (g.HandAborted || p.PlayControl != PlaySignal::GoOn || g.Quitting) return false;
  // Either number changing counts as progress: with two cards before the call, a third card is
  // enough.
  if (CardsInTrick(p) != cardsBefore || p.TricksPlayed != tricksBefore) return false;
  AbortHand(g, std::string("DoneBidding no ") + what + " from the play engine");
  return true;
}

void ShowContract(TableGame& g) {
  FormTheHandsModel& w = g.FormTheHands;
  const int contract = g.Auction.Contract;
  w.LabelLevel.Caption = std::to_string(LevelOfCall(contract));
  w.LabelSuit.Caption = StrainLetter(StrainOfCall(contract));
  const int doubled = g.Auction.DoubledState;
  w.LabelDoubled.Caption = doubled == doubling::Doubled     ? "D"
                           : doubled == doubling::Redoubled ? "R"
                                                            : "";
  for (Control* label : {&w.LabelLevel, &w.LabelSuit, &w.LabelDoubled}) {
    label->BackColor = g.TableBackColor;
    label->Visible = true;
  }
  // The loop above has made all three labels visible, so this has to come after it.
  w.LabelDoubled.Visible = doubled != doubling::Undoubled;
}
}  // namespace

void FindDeclarer(TableGame& g) {
  PlayRecord& p = g.Play;
  const AuctionRecord& a = g.Auction;
  p.Trump = StrainOfCall(a.Contract);
  p.Declarer = DeclarerOf(a.Calls, g.Table.Dealer);
  // Trump 5 is no trump and passes. On failure Trump and Declarer are already written but dummy
  // and leader are not, so DoneBidding tests HandAborted before using them.
  if (p.Declarer == 0 || p.Trump < 1 || p.Trump > 5) {
    AbortHand(g, "FindDeclarer no declarer");
    return;
  }
  p.Dummy = PartnerOf(p.Declarer);
  // The seat before dummy is the one after declarer: declarer 1 gives dummy 3 and leader 2.
  g.TrickLeader = SeatFrom(p.Dummy, -1);
  g.Auction.DeclaringSide = SideOf(p.Declarer);
  g.SeatProfiles[p.Dummy].DeclaringSide = true;
  g.SeatProfiles[p.Declarer].DeclaringSide = true;
}

void DoneBidding(TableGame& g) {
  PlayRecord& p = g.Play;
  // Four passes in a row mean there is no contract; an auction with a bid ends on three and goes
  // on to the play.
  if (g.Auction.ConsecutivePasses > 3) return;
  if (g.Table.HumanSeat != 0) PauseFor(g, g.PauseAfterAllBids, "the pause after the auction");
  if (g.HandAborted || g.Quitting) return;
  for (int s = 1; s <= 4; ++s) g.FormTheHands.MakeBidVisible(g, s, 0, -1);
  if (g.Options.CardsPlayedShown && !g.CardsPlayedWindowLoaded)
    g.FormCardsPlayed.Show(g);
  ArrangeWindows(g);
  FindDeclarer(g);
  if (g.HandAborted) return;
  // No trump leaves TrumpsAtStart as it was, since SuitProfiles has rows for the four suits only.
  if (p.Trump >= 1 && p.Trump <= 4)
    g.PlayPlan.TrumpsAtStart =
        g.SuitProfiles[p.Trump][p.Dummy].Length + g.SuitProfiles[p.Trump][p.Declarer].Length;
  ShowContract(g);
  ArrangeHands(g);

  // Turns again only for BackToOpeningLead; every other way out returns.
  for (;;) {  // from the opening lead
    {
      const int tricks = p.TricksPlayed;
      KeepPlayCheckpoint(g);
      MakeOpeningLead(g);
      if (Stalled(g, 0, tricks, "opening lead")) return;
    }
    // A take-back of the opening lead deals the hand again: dummy stays down.
    if (g.HandAborted || g.Quitting || p.PlayControl == PlaySignal::Restart) return;
    // A take-back without a checkpoint leaves dummy face up, so it is not laid down again.
    if (!p.DummyExposed) ExposeDummy(g);
    if (g.HandAborted || g.Quitting || p.PlayControl == PlaySignal::Restart) return;
    if (!g.Options.NewOffense) MakePlan(g);

    bool restart = false;
    while (!restart) {
      bool toLead = false;
      while (!toLead && CardsInTrick(p) < 4) {
        const int cards = CardsInTrick(p), tricks = p.TricksPlayed;
        PlayNextCard(g);
        if (Stalled(g, cards, tricks, "card")) return;
        // The script is over when the next trick's row has no card for the seat to act: after 4
        // tricks row 5 is read. The test against 13 keeps the row from reaching 14.
        if (g.Replay.FileLoaded && p.TricksPlayed < 13 &&
            p.ReplayCards[p.TricksPlayed + 1][g.Table.SeatToAct] == 0)
          EndReplay(g, false);
        if (g.HandAborted || g.Quitting || p.PlayControl == PlaySignal::Restart) return;
        // The taken-back trick has to be led afresh, so the signal is used up here and toLead
        // skips both the remaining cards and the collection.
        if (p.PlayControl == PlaySignal::LeadAgain) {
          p.PlayControl = PlaySignal::GoOn;
          toLead = true;
        } else if (p.PlayControl == PlaySignal::BackToOpeningLead) {
          restart = true;
          break;
        } else {
          PauseFor(g, g.PauseAfterCard, "the pause after a card");
        }
      }
      if (restart) break;
      if (!toLead && CardsInTrick(p) == 4) {
        PauseFor(g, g.PauseAfterTrick, "the pause after a trick");
        CollectTrick(g);
        if (g.HandAborted || g.Quitting) return;
      }
      if (p.TricksPlayed < 13) {
        for (;;) {
          // Read anew on each turn, because a take-back lowers it: from 5 tricks to 4, and the
          // checkpoint kept next is again that of trick 5.
          const int tricks = p.TricksPlayed;
          KeepPlayCheckpoint(g);
          LeadToTrick(g);
          if (Stalled(g, 0, tricks, "lead")) return;
          if (g.HandAborted || g.Quitting) return;
          PauseFor(g, g.PauseAfterCard, "the pause after a card");
          if (p.PlayControl == PlaySignal::Restart) return;
          if (p.PlayControl == PlaySignal::LeadAgain) {
            p.PlayControl = PlaySignal::GoOn;
            continue;
          }
          break;
        }
        if (p.PlayControl == PlaySignal::BackToOpeningLead) restart = true;
      }
      if (p.TricksPlayed == 13) return;
    }
    // Stalled reports nothing while a signal stands, so it is cleared before the new opening lead.
    p.PlayControl = PlaySignal::GoOn;
  }
}
