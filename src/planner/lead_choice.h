// The three stages of the declaring side's lead: every suit scored from -2
// (avoid it) to +5 (lead it), -3 for a suit the leading hand lacks, with a
// sentence for every point (ChooseLead, declarer_turn.h); the suit chosen
// from the scores and moved when it would set the contract; the card of it.
// Each stage writes its sentences: LeadScoreReasons and LeadScoreMarks,
// LeadSuitReasons, LeadCardReasons.
#pragma once

#include "rules/arr.h"

struct Game;

// The suit to lead, 1..4, from the four scores.
int ChooseLeadSuit(Game& g, const Arr<int, 1, 4>& scores);
// When every loser lies in the suit and none can be spared: a suit that
// reaches partner's hand instead, when the suit would hand the defenders
// the setting trick. Gives the suit to lead.
int AvoidSettingLead(Game& g, int suit);
// Entries into the hand other than its high-card entries in the suit; 0 for
// a hand off the declaring side.
int EntriesOutside(const Game& g, int hand, int suit);
// The card of the suit the leading hand leads (high, low or second high),
// with LeadCardReasons; 0 when the hand holds none.
int ChooseLeadCard(Game& g, int suit, int outsideEntries);
