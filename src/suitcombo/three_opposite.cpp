// Holdings with three cards opposite: three-three up to eight-three.
#include "suitcombo/members.h"

namespace suitcombo {
using namespace ranks;
using namespace openings;

// Each function here builds one constant decision table for a pair of hand lengths and hands it
// out by reference; no suit is planned while it runs. A table is a list of sections, each with a
// label, a condition on the cards and its rules, and a rule pairs a number and a condition with a
// plan and the wording of its reason. Sections and rules are laid out to be read from the top, the
// first match deciding, so a narrow case has to stand before the wider one that would swallow it.
// With three cards in both hands length tells nothing, so this table goes by which hand is the
// higher.
const Member& SuitComboThreeThree() {
  // The five ace sections peel off honours in turn. With the king placed and the queen beside the
  // ace gone, O1 < Q takes a jack or lower opposite, so the fifth section can test the ace alone:
  // just the queen opposite is left. A J 5 opposite Q T 3 gets there and meets rule 14, where the
  // other hand leads its queen and lets it ride. The king sections lean on their order in the same
  // way. Rule 17 leads high when the second card opposite is a nine or better: K Q 4 opposite T 9
  // 2 does, opposite T 6 2 does not.
  static const Member m{"SuitComboThreeThree", Hands::HighOther, {
    {"the ace and the king in the high hand", H1 == A && H2 == K, {
      {1, H3 == J, {.lead = Defenders, .notLead = High, .card = LeadHigh},
       B(" is to let them lead. If we must we want to lead high at the Ace King Jack and hope the Queen falls along the way. ")},
      {2, H3 == T, {.lead = Defenders, .notLead = High, .card = LeadHigh},
       B(" is to let them lead. If we must we want to lead high at the Ace King Ten and hope the Queen and Jack fall along the way. ")},
      {3, O1 == J, {.lead = Defenders, .notLead = High},
       B(" is to let them lead. If we must it really does not matter, if we lead them twice we can not hope to make the Jack good. ")},
      {4, Always, {}, N("we Make the Ace King and thats about it. ")},
    }},
    {"the ace and the queen in the high hand", H1 == A && H2 == Q, {
      {5, OneOf(J, {H3, O1}) && OneOf(T, {H3, O1, O2}), {.lead = Defenders, .notLead = High},
       B(" is to let them lead. If we must we want to lead high at the Ace Queen and hope to finesse something. ")},
      {6, Always, {.lead = Defenders, .notLead = High},
       B(" is to let them lead. If we must lead do it low at the Ace Queen. ")},
    }},
    {"the ace, and the king in the other hand", H1 == A && O1 == K, {
      {7, H2 == J, {.lead = Defenders, .notLead = Other},
       B(" is to let them lead. If we must we want to lead low at the King the first time, then back at the Ace Jack. ")},
      {8, O2 == J, {.lead = Defenders, .notLead = High},
       B(" is to let them lead. If we must we want to lead low at the Ace the first time, then back at the King Jack. ")},
      {9, H2 == T, {.lead = Defenders, .notLead = Other},
       B(" is to let them lead. If we must we want to lead low at the King the first time, then back at the Ace Ten. ")},
      {10, O2 == T, {.lead = Defenders, .notLead = High},
       B(" is to let them lead. If we must we want to lead low at the Ace the first time, then back at the King Ten. ")},
      {11, Always, {}, N("we Make the Ace King and thats about it. ")},
    }},
    {"the ace, the other hand headed below the queen", H1 == A && O1 < Q, {
      {12, H2 == J, {.lead = Defenders, .notLead = High},
       B(" is to let them lead. If we must lead it is better to lead toward the Ace Jack. ")},
      {13, Always, {}, N("we Make the Ace. ")},
    }},
    {"the ace, and the queen in the other hand", H1 == A, {
      {14, OneOf(J, {H2, O2}) && OneOf(T, {H2, H3, O2}), {.lead = Defenders, .notLead = High, .card = LeadHigh, .ride = Other},
       B(" is to let them lead. If we must we want to lead the Queen at the Ace and hope to drop the King ahead of the Ace, let the Queen ride. ")},
      {15, Always, {.lead = Defenders, .notLead = Other},
       B(" is to let them lead. If we must lead it is better to lead away from the Ace than the Queen. ")},
    }},
    {"the king and the queen in the high hand", H1 == K && H2 == Q, {
      {16, H3 == J || O1 == J, {}, N("we make 2 out of 3. ")},
      {17, Always, {.lead = Defenders, .notLead = High, .card = When(O2 >= Nine, LeadHigh, {})},
       B(" is to let them lead. If we must lead it is better to lead toward the King Queen than away from it. ")},
    }},
    {"the king, and the queen in the other hand", H1 == K && O1 == Q, {
      {18, H2 == J || O2 == J, {}, N("we make 2 out of 3. ")},
      {19, Always, {.lead = Defenders, .notLead = When(H2 > O2, High, Other), .card = LeadSecondHigh},
       B(" is to let them lead. If we must lead it is best to lead our highest non face card. ")},
    }},
    {"the king without the queen", H1 == K, {
      {20, H2 == J, {.lead = Defenders, .notLead = High, .card = LeadHigh},
       B("to make any is to let them lead. If we must lead it is best to lead high at the King Jack. ")},
      {21, O1 == J, {.lead = Defenders, .notLead = EitherOfUs},
       B("to make any is to let them lead. Each time we lead we throw away a trick. ")},
      {22, Always, {.lead = Defenders, .notLead = High},
       B("to make any is to let them lead. If we must lead it is best to lead at the King. ")},
    }},
    {"the queen our best card", H1 == Q, {
      {23, OneOf(J, {H2, O1}) && OneOf(T, {H2, H3, O1, O2}), {.lead = Defenders},
       B("to make any is to let them lead. We have one for sure the last of three, it is unlikely we can make any more. ")},
      {24, Always, {.lead = Defenders, .notLead = EitherOfUs},
       B("to make any is to let them lead. It is unlikely we can make any if we ever lead it. ")},
    }},
    {"the jack or lower our best card", Always, {
      {25, Always, {.lead = Defenders}, Silent},
    }},
  }};
  // The table is a function-local static, built on the first call, and the language keeps two
  // threads from building it at once. Later calls give the same const object, so a caller can keep
  // the reference until the program shuts down.
  return m;
}

// Four cards face three, and the table is split by which hand has the top honour: the ace long,
// the ace short, the king long, the king short, then neither. The king sections do not ask whether
// the ace is missing; they can rely on it because both ace sections stand before them. In a plan,
// lead names who had best open the suit and notLead the hand of ours that should not if we must.
// Sections 3 and 4 are mirror images, rule 36 answering to 43 and so on to 42 and 49, so a change
// in one usually belongs in the other too.
const Member& SuitComboFourThree() {
  // Belongs to section 1, where the ace heads the long hand: the king is then either right under
  // it or on top of the short hand, and there is no third place. Rules 1 to 7 ask for it, and rule
  // 7 asks for nothing else, so rules 8 to 19 are reached without the king and need not say so. A
  // new row for holdings with the king has to go above rule 7.
  static const Cond kingWithAce = OneOf(K, {L2, S1});
  // The same test turned round for section 2, where the ace heads the short hand. Rule 25 asks for
  // it alone, so from rule 26 on the king is gone and the long hand can be headed by the queen at
  // best. That is why L1 < Q in rule 32 and L1 == Q in rule 35 close the section between them
  // without an Always row. Rule 29 shows the split: T 8 6 2 opposite A J 5 is taken there, while a
  // queen on top of the long hand would pass on to rules 33 to 35.
  static const Cond kingWithAceOpposite = OneOf(K, {L1, S2});
  // Rank lists grow by a place for each higher card that may be held: with ace and king the queen
  // can be third at lowest, the ten fourth. Declarer's seat matters in rules 5 and 24. A K 6 2
  // opposite J 7 3 is rule 5 when DeclarerShort holds, otherwise it falls to rule 6, whose plan is
  // empty. Section 5 does not know which hand is the better, so it asks HandOf: Q 8 5 3 opposite J
  // T 2 lacks the nine for rule 50, meets rule 51 and keeps the long hand from leading, so a lead
  // goes toward the queen.
  static const Member m{"SuitComboFourThree", Hands::LongShort, {
    {"1, the long hand holds the ace", L1 == A, {
      {1, kingWithAce && OneOf(Q, {L3, L2, S1, S2}) && OneOf(T, {L4, L3, L2, S1, S2, S3}),
       {.lead = Defenders, .notLead = Long},
        B("to make four is to let them lead. At least the third round. If we need to lead, lead toward the high cards. ")},
      {2, kingWithAce && OneOf(Q, {L3, L2, S1, S2}), {},
       M(" We can not help but win the first 3 rounds. ")},
      {3, kingWithAce && L3 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we need to lead, lead toward the high cards. ")},
      {4, kingWithAce && S2 == J, {.lead = Defenders, .take = Long},
       B("to make the Jack is to let them lead. If we need to lead, it does not matter who leads the first round it is that the Ace takes if, so we can finesse the Jack if we so desire. ")},
      {5, kingWithAce && S1 == J && DeclarerShort, {.lead = Defenders, .notLead = Short},
       B("to make the Jack is to let them lead. If we need to lead, lead the first round toward the Jack. ")},
      {6, kingWithAce && S1 >= T, {},
       M(" We can not help but win the first 2 rounds and probably the last one. ")},
      {7, kingWithAce, {},
       M(" We can not help but win the first 2 rounds and the last one only on an even split. ")},
      {8, L2 == Q && OneOf(J, {L3, S1}) && OneOf(T, {L4, L3, S1, S2}) && OneOf(Nine, {L4, L3, S1, S2, S3}),
       {.lead = Defenders, .notLead = Long, .ride = Short},
        B("is to let them lead. If we need to lead, lead the first round high toward the Ace, but do not use it. ")},
      {9, L2 == Q && OneOf(J, {L3, S1}), {.lead = Defenders, .notLead = Long, .ride = Short},
       B("is to let them lead. If we need to lead, lead the first round toward the Ace, but do not use it. ")},
      {10, L2 == Q, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we need to lead, lead the first round toward the Ace, but do not use it. ")},
      {11, S1 == Q && OneOf(J, {L2, S2}) && OneOf(T, {L3, L2, S2, S3}) && OneOf(Nine, {L4, L3, L2, S2, S3}),
       {.lead = Defenders, .notLead = Long, .ride = Short},
        B("is to let them lead. If we need to lead, lead the first round high toward the Ace, but do not use it. ")},
      {12, S1 == Q && OneOf(J, {L2, S2}), {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we need to lead, lead the first round toward the Ace, but do not use it. ")},
      {13, S1 == Q, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. We lose a trick each time we lead this. The last round needs to be ruffed or never lead. ")},
      {14, L2 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we need to lead this suit lead toward the Ace Jack. ")},
      {15, S1 == J, {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we need to lead it is better to lead way from the Ace than the Jack. ")},
      {16, L2 == T, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we need to lead this suit lead toward the Ace Ten. ")},
      {17, S1 == T, {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we need to lead it is better to lead way from the Ace than the Ten. ")},
      {18, L2 == Nine, {.lead = Defenders},
       B("is to let them lead. Each time we lead the likelyhood of our nine being good goes down. ")},
      {19, Always, {}, M(" We make the Ace. ")},
    }},
    {"2, the short hand holds the ace", S1 == A, {
      {20, kingWithAceOpposite && OneOf(Q, {L2, S2, S3}) && OneOf(T, {L3, L2, S2, S3}),
       {.lead = Defenders, .notLead = Long},
        B("to make four is to let them lead. At least the third round. If we need to lead, lead toward the high cards. ")},
      {21, kingWithAceOpposite && OneOf(Q, {L2, S2, S3}), {},
       M(" We can not help but win the first 3 rounds. ")},
      {22, kingWithAceOpposite && L2 == J, {.lead = Defenders, .take = Short},
       B("is to let them lead. If we need to lead, lead toward the Ace the first time. Then at the King Jack. ")},
      {23, kingWithAceOpposite && S2 == J, {.lead = Defenders, .take = Long},
       B("to make the Jack is to let them lead. If we need to lead, it does not matter who leads the first round it is that the King takes if, so we can finesse the Jack if we so desire. ")},
      {24, kingWithAceOpposite && L1 == J && DeclarerLong, {.lead = Defenders, .notLead = Long},
       B("to make the Jack is to let them lead. If we need to lead, lead the first round toward the Jack. ")},
      {25, kingWithAceOpposite, {.lead = Defenders},
       B("is to let them lead. It really does not matter who leads We can not help but win the first 2 rounds and probably the last one, but only if we do not lead. ")},
      {26, S2 == Q && OneOf(J, {S3, L1}) && OneOf(T, {S3, L1, L2}) && OneOf(Nine, {L1, L2, L3, L4}),
       {.lead = Defenders, .notLead = Short, .card = LeadHigh, .ride = Long},
        B("is to let them lead. If we need to lead, lead the first round high toward the Ace, but do not use it. ")},
      // Rules 27 and 28 stand as they are: the led card rides only without the jack.
      {27, S2 == Q && OneOf(J, {S3, L1}), {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we need to lead, lead the first round toward the Ace, but do not use it. ")},
      {28, S2 == Q, {.lead = Defenders, .notLead = Short, .ride = Long},
       B("is to let them lead. If we need to lead, lead the first round toward the Ace, but do not use it. ")},
      // Rules 29 to 32 look only at long hands headed below the queen, and
      // not at the ten: a long hand headed by the ten is rule 32.
      {29, L1 < Q && S2 == J, {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we need to lead this suit lead toward the Ace Jack. ")},
      {30, L1 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we need to lead it is better to lead way from the Ace than the Jack. ")},
      {31, L1 == Nine, {.lead = Defenders},
       B("is to let them lead. Each time we lead the likelyhood of our nine being good goes down. ")},
      {32, L1 < Q, {}, M(" We make the Ace. ")},
      {33, L1 == Q && OneOf(J, {S2, L2}) && OneOf(T, {S3, S2, L2, L3}) && OneOf(Nine, {S3, S2, L2, L3, L4}),
       {.lead = Defenders, .notLead = Short, .ride = Long},
        B("is to let them lead. If we need to lead, lead the first round high toward the Ace, but do not use it. ")},
      {34, L1 == Q && OneOf(J, {S2, L2}), {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we need to lead, lead the first round toward the Ace, but do not use it. ")},
      {35, L1 == Q, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. We lose a trick each time we lead this. The last round needs to be ruffed or never lead. ")},
    }},
    {"3, the long hand holds the king, the defenders the ace", L1 == K, {
      {36, OneOf(Q, {L2, S1}) && OneOf(J, {L3, L2, S1, S2}) && OneOf(T, {L4, L3, L2, S1, S2, S3}), {},
       M(" We the last 3 out of 4. ")},
      {37, OneOf(Q, {L2, S1}) && OneOf(J, {L3, L2, S1, S2}), {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we can flush the Ace with out using a high card we make 3. If we must lead, do it toward the King. ")},
      {38, OneOf(Q, {L2, S1}), {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we can flush the Ace with out using a high card we make 2. If we must lead, do it toward the King. ")},
      {39, L2 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we can flush the Ace with out using a high cards we can probably make the Jack good on the fourth round. If we must lead, do it toward the King. ")},
      {40, S1 == J, {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. We lose a trick each time we lead. ")},
      {41, OneOf(T, {L2, S1}), {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. If we let them lead twice we probably make 2. ")},
      {42, Always, {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. If we can get the Ace to fall our King will be good. ")},
    }},
    {"4, the short hand holds the king, the defenders the ace", S1 == K, {
      {43, OneOf(Q, {L1, S2}) && OneOf(J, {L2, L1, S2, S3}) && OneOf(T, {L3, L2, L1, S2, S3}), {},
       M(" We get the last 3 out of 4. ")},
      {44, OneOf(Q, {L1, S2}) && OneOf(J, {L2, L1, S2, S3}), {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we can flush the Ace with out using a high card we make 3. If we must lead, do it toward the King. ")},
      {45, OneOf(Q, {L1, S2}), {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we can flush the Ace with out using a high card we make 2. If we must lead, do it toward the King. ")},
      {46, S2 == J, {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we can flush the Ace with out using a high cards we can probably make the Jack good on the fourth round. If we must lead, do it toward the King. ")},
      {47, L1 == J, {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. We lose a trick each time we lead. ")},
      {48, OneOf(T, {L1, S2}), {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. If we let them lead twice we probably make 2. ")},
      {49, Always, {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. If we can get the Ace to fall our King will be good. ")},
    }},
    {"5, neither hand holds the ace or the king", Always, {
      {50, OneOf(Q, {L1, S1}) && OneOf(J, {L2, L1, S1, S2}) && OneOf(T, {L3, L2, L1, S1, S2, S3}) &&
           OneOf(Nine, {L4, L3, L2, L1, S1, S2, S3}), {}, M(" We get the last 2 out of 4. ")},
      {51, OneOf(Q, {L1, S1}) && OneOf(J, {L2, L1, S1, S2}) && OneOf(T, {L3, L2, L1, S1, S2, S3}),
       {.lead = Defenders, .notLead = HandOf(Q)},
        B("is to let them lead. If we can flush the Ace and King with out using more then one high card we make 2. If we must lead, do it toward the Queen. ")},
      {52, OneOf(Q, {L1, S1}) && OneOf(J, {L2, L1, S1, S2}), {.lead = Defenders, .notLead = HandOf(Q)},
       B("is to let them lead. If we can flush the Ace and King with out using any face cards we make 2. If we must lead, do it toward the Queen. ")},
      {53, OneOf(Q, {L1, S1}) && L2 == T, {.lead = Defenders, .notLead = HandOf(Q)},
       B("is to let them lead. If we can flush the Ace and King with out using any face cards we might make 2 on a good split. If we must lead, do it toward the Queen. ")},
      {54, OneOf(Q, {L1, S1}), {.lead = Defenders, .notLead = HandOf(Q)},
       B("is to let them lead. If we can flush the Ace and King with out using our Queen one, make 2 on a good split. If we must lead, do it toward the Queen. ")},
      {55, OneOf(J, {L1, S1}), {.lead = Defenders, .notLead = HandOf(J)},
       B("is to let them lead. We might make the Jack on the last round. ")},
      {56, Always, {}, Silent},
    }},
  }};
  return m;
}

// Where the four-three table has separate sections for the ace or king long and short, this one
// tests both hands together and lets HandOf, OtherOf or When pick the hand in the plan. One row
// thus serves two layouts, and an edit to it changes both. A Q 8 4 2 opposite 7 5 3 and 8 7 5 4 2
// opposite A Q 3 are both rule 13; HandOf(A) bars the long hand from leading in the first and the
// short hand in the second. The two sections labelled 1 part the ace holdings by the king.
const Member& SuitComboFiveThree() {
  // Made for the section that already holds ace and king. Below those two the queen can be third
  // at lowest and the jack fourth, and the lists name each such place, so the test comes down to
  // holding both cards wherever they lie. A K Q 7 3 opposite J 6 2 passes with the queen at L3 and
  // the jack at S1; having no nine it goes to rule 2, while J 9 2 opposite would make it rule 1.
  static const Cond queenAndJack =
      OneOf(Q, {L3, L2, L1, S1, S2, S3}) && OneOf(J, {L4, L3, L2, L1, S1, S2, S3});
  // Meant for section 2, where the king heads one hand and the ace is out. The queen is then
  // second under the king or first in the hand across, and these four places cover both layouts.
  // Rule 27 asks for it alone, so rules 28 to 31 can take the queen as missing.
  static const Cond queenUnderKing = OneOf(Q, {L2, L1, S1, S2});
  // The list reaches third place because king and queen may both stand above the jack in one hand,
  // as in K Q J 6 2. Rules 21 to 23 use it together with the queen test; by itself it says nothing
  // of the queen.
  static const Cond jackUnderKing = OneOf(J, {L3, L2, L1, S1, S2, S3});
  // Goes one place deeper than the jack's list, to fourth in the long hand, for K Q J T. Without
  // L4, K Q J T 4 opposite 7 5 2 would miss rule 22 and drop to rule 23, whose reason reckons with
  // two losers instead of one. The short hand's places stop at the third because it has no fourth
  // card.
  static const Cond tenUnderKing = OneOf(T, {L4, L3, L2, L1, S1, S2, S3});
  // Section 3 has neither ace nor king, so with the queen on top the jack is second beside her or
  // first across. The rows using it also test for the queen on top, and that pairing is needed: a
  // jack heading his own hand with no queen held would pass this test too, and belongs to rule 37.
  static const Cond jackUnderQueen = OneOf(J, {L2, L1, S1, S2});
  // One place shorter than the list for the king section, since just queen and jack can stand
  // above the ten here. Q J T 8 4 opposite 6 5 2 has it at L3 and meets rule 33; with the nine in
  // place of the eight, rule 32 takes the hand first and sets no lead.
  static const Cond tenUnderQueen = OneOf(T, {L3, L2, L1, S1, S2, S3});
  // Once the king is ruled out, a queen in second place can have just the ace above her, so rules
  // 10 to 13 need not ask whether ace and queen share a hand. The take field keeps honours
  // together: A Q T 6 3 opposite K 5 2 is rule 3, the first round is won short with the king, and
  // ace and queen stay with the ten. Rule 6 does likewise for the jack. With A J 8 5 2 opposite K
  // 6 3 the short hand takes, and the wording says King because the ace is long; with the two
  // honours exchanged it says Ace.
  static const Member m{"SuitComboFiveThree", Hands::LongShort, {
    {"1, one of the hands holds the ace, and the king is held", (L1 == A || S1 == A) && OneOf(K, {L2, L1, S1, S2}), {
      {1, queenAndJack && OneOf(Nine, {L5, L4, L3, L2, L1, S1, S2, S3}), {.lead = Defenders, .notLead = HandOf(A)},
       B("to make five is to let them lead. If we need to lead, lead toward the Ace. ")},
      {2, queenAndJack, {}, M(" We can not help but win the first 4 rounds. ")},
      {3, OneOf(Q, {L3, L2, L1, S1, S2, S3}) && OneOf(T, {L3, L2, S2, S3}),
       {.lead = Defenders, .take = When(L2 == T || L3 == T, Short, Long)},
        B("to make five is to let them lead. If we need to lead, it does not matter who leads only that we keep a top honor with the Ten. Take in the hand that does not have the Ten. ")},
      {4, OneOf(Q, {L3, L2, L1, S1, S2, S3}), {},
       M(" We can not help but win the first 3 rounds, a normal split. ")},
      {5, L1 == J || S1 == J, {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead, lead toward the Ace King. ")},
      {6, L2 == J, {.lead = Defenders, .notLead = Short, .take = Short},
       B({L1 == A, "is to let them lead. If we need to lead, lead toward the King. ", "is to let them lead. If we need to lead, lead toward the Ace. "})},
      {7, S2 == J, {.lead = Defenders, .notLead = Long, .take = Long},
       B({S1 == A, "is to let them lead. If we need to lead, lead toward the King. ", "is to let them lead. If we need to lead, lead toward the Ace. "})},
      {8, L3 == J || S3 == J, {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead, lead toward the Ace King Jack. ")},
      {9, Always, {.lead = Defenders},
       B("is to let them lead. It really does not matter who leads, we can not help but win the first 2 rounds. ")},
    }},
    {"1, one of the hands holds the ace, the king is not held", L1 == A || S1 == A, {
      {10, (L2 == Q || S2 == Q) && (L3 == J || S3 == J), {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead, lead toward the Ace Queen Jack. ")},
      {11, (L2 == Q || S2 == Q) && (L1 == J || S1 == J) && OneOf(T, {L2, S2, L3, S3}),
       {.lead = Defenders, .notLead = HandOf(A), .card = LeadHigh, .ride = OtherOf(A)},
        B("is to let them lead. If we need to lead, lead high toward the Ace. ")},
      {12, (L2 == Q || S2 == Q) && (L1 == J || S1 == J), {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead, lead toward the Ace. ")},
      {13, L2 == Q || S2 == Q, {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead, lead toward the Ace Queen. ")},
      {14, (L1 == Q || S1 == Q) && (L2 == J || S2 == J),
       {.lead = Defenders, .notLead = HandOf(A), .card = LeadHigh, .ride = OtherOf(A)},
        B("is to let them lead. If we need to lead, lead the first round high toward the Ace. ")},
      {15, L1 == Q || S1 == Q, {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead, lead the first round toward the Ace. ")},
      {16, L2 == J || S2 == J, {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead this suit lead toward the Ace Jack. ")},
      {17, L1 == J || S1 == J, {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead it is better to lead toward the Ace. ")},
      {18, L2 == T || S2 == T, {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead this suit lead toward the Ace Ten. ")},
      {19, L1 == T || S1 == T, {.lead = Defenders, .notLead = OtherOf(A)},
       B("is to let them lead. If we need to lead it is better to lead away from the Ace than the Ten. ")},
      {20, Always, {}, M(" We make the Ace, and depending on the split lose 1 to 3. ")},
    }},
    {"2, the king without the ace", L1 == K || S1 == K, {
      {21, queenUnderKing && jackUnderKing && tenUnderKing && OneOf(Nine, {L5, L4, L3, L2, L1, S1, S2, S3}),
       {}, M(" We lose one. ")},
      {22, queenUnderKing && jackUnderKing && tenUnderKing, {.lead = Defenders, .notLead = HandOf(K)},
       B("is to let them lead. If we can flush the Ace with out using a high card we only lose one no matter what the split. If we must lead, do it toward the King. ")},
      {23, queenUnderKing && jackUnderKing, {.lead = Defenders, .notLead = HandOf(K)},
       B("is to let them lead. If we can flush the Ace with out using a high card we only lose two what the worst split. If we must lead, do it toward the King. ")},
      {24, queenUnderKing && (L3 == T || S3 == T), {.lead = Defenders, .notLead = HandOf(K)},
       B("is to let them lead. If we can flush the Ace with out using a high card we only lose two with the worst split. If we must lead, do it toward the King Queen Ten. ")},
      {25, queenUnderKing && (L1 == T || S1 == T), {.lead = Defenders, .notLead = HandOf(K)},
       B("is to let them lead. If we can flush the Ace with out using a high card we only lose two with the worst split. If we must lead, do it toward the King Queen. ")},
      // Lead away from the ten: the hand without it is not to lead.
      {26, queenUnderKing && (L2 == T || S2 == T), {.lead = Defenders, .notLead = When(L2 == T, Short, Long)},
       B("is to let them lead. If we can flush the Ace with out using a high card we only lose two with the worst split. If we must lead, do it away from the Ten. ")},
      {27, queenUnderKing, {.lead = Defenders, .notLead = HandOf(K)},
       B("is to let them lead. If we can flush the Ace with out using a face card we make the next 2, which should put them out. If we must lead, do it toward the King. ")},
      {28, L2 == J || S2 == J, {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. If we lead the first round we give them a trick all most for sure. ")},
      {29, L1 == J || S1 == J, {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. If we lead the first round we give them a trick all most for sure. ")},
      {30, L2 == T || S1 == T, {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. Each of the first two rounds if we lead we give them a trick all most for sure. ")},
      {31, Always, {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. If we can get the Ace to fall our King will be good. ")},
    }},
    {"3, neither the ace nor the king", Always, {
      {32, (L1 == Q || S1 == Q) && jackUnderQueen && tenUnderQueen && OneOf(Nine, {L4, L3, L2, L1, S1, S2, S3}),
       {}, M(" We probably lose the first 2, the rest are ours. ")},
      {33, (L1 == Q || S1 == Q) && jackUnderQueen && tenUnderQueen, {.lead = Defenders, .notLead = HandOf(Q)},
       B("is to let them lead. If we can flush the Ace and King with only using one high card we make everything after the first 2. If we must lead, do it toward the Queen. ")},
      {34, (L1 == Q || S1 == Q) && jackUnderQueen, {.lead = Defenders, .notLead = HandOf(Q)},
       B("is to let them lead. If we can flush the Ace and King with out using any face cards we make everything after the first 2. If we must lead, do it toward the Queen. ")},
      {35, (L1 == Q || S1 == Q) && OneOf(T, {L2, L1, S1, S2}), {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. We give can away a trick each time we lead depending upon the split. ")},
      {36, L1 == Q || S1 == Q, {.lead = Defenders, .notLead = HandOf(Q)},
       B("is to let them lead. If we can flush the Ace and King with out using our Queen she will take the third round which puts them out on a good split. If we must lead, do it toward the Queen. ")},
      {37, L1 == J || S1 == J, {.lead = Defenders, .notLead = HandOf(J)},
       B("is to let them lead. We might make the Jack on the fourth round if they are not out by then. ")},
      {38, Always, {}, Silent},
    }},
  }};
  return m;
}

// Here the honours that go with the top card are tested in the section conditions, leaving the
// rules to place the jack and the ten. The letters follow the best card held: A for the ace, B for
// the king, C for the queen, D for less. Order still matters between them. Q 9 8 6 5 2 opposite K
// 7 3 also fits C2, which does not look for a king; it ends at rule 25 because B2 comes first.
// Anyone moving a C section up would have to add that test.
const Member& SuitComboSixThree() {
  // Looking at the first card of each hand is enough, since nothing ranks above the ace and it
  // heads whichever hand holds it. A1, A2 and A3 share the test, and A3 uses it with nothing
  // added, so no holding with the ace gets past that section.
  static const Cond aceHeld = L1 == A || S1 == A;
  // First or second place is as low as the king can be, with just the ace above him. The test does
  // not look for the ace and would pass for a king without it, so A1 and A2 join it to aceHeld.
  // What they leave to A3 is the ace with the king out.
  static const Cond kingWithAce = OneOf(K, {L1, L2, S1, S2});
  // States outright that no hand is headed by the ace, so unlike the five-three table's king
  // section the B sections keep their meaning wherever they stand among the others. With the ace
  // out nothing can cover the king, and the first card of each hand is all that has to be checked.
  // B3 uses it alone and so takes the kings that B1 and B2 have left, those without the queen.
  static const Cond kingOnTop = NoneOf(A, {L1, S1}) && OneOf(K, {L1, S1});
  // Fits the B sections, where the king is the one card that can be above the queen. It is too
  // short for holdings with ace and king in one hand: in A K Q 7 5 2 the queen is third and this
  // would miss her. Section A1 therefore spells out a list of its own that goes down to L3 and S3.
  static const Cond queenWithKing = OneOf(Q, {L1, L2, S1, S2});
  // NoneOf rows leave a definite remainder. In A2 the second-place jacks are gone by rule 9, which
  // takes hands without a third-place jack, so rule 10 is left with ace, king and jack in one
  // hand. A 9 8 6 4 2 opposite J 5 3 passes rules 18 and 19 because its jack heads a hand, and
  // rule 20 keeps us both from leading. Rule 28 also plans the second round: K T 8 6 4 2 opposite
  // 9 5 3 waits for the defenders twice. C++ wants the named plan fields in their declared order,
  // so keep the order used here when adding one.
  static const Member m{"SuitComboSixThree", Hands::LongShort, {
    {"A1, the ace, with the king and the queen", aceHeld && kingWithAce && OneOf(Q, {L1, L2, L3, S1, S2, S3}), {
      {1, NoneOf(T, {L2, L3, L4, S2, S3}), {},
       M(" We can not help but win the first 3 rounds, that is evan a bad split. ")},
      {2, Always, {.lead = Defenders, .take = When(OneOf(T, {L2, L3, L4}), Short, Long)},
       B("to make five is to let them lead. If we need to lead, it does not matter who leads only that we keep a top honor with the Ten. Take in the hand that does not have the Ten. ")},
    }},
    {"A2, the ace, with the king and without the queen", aceHeld && kingWithAce, {
      {3, OneOf(J, {L1, S1}) && NoneOf(T, {L2, S2}), {},
       M(" We can not help but win the first 4 rounds. ")},
      {4, OneOf(J, {L1, S1}), {.lead = Defenders, .notLead = HandOf(A), .card = LeadHigh, .ride = OtherOf(A)},
       B("is to let them lead. If we need to lead, lead the Jack toward the Ace King. ")},
      {5, L2 == J && L1 == A, {.lead = Defenders, .notLead = Short, .take = Short},
       B("is to let them lead. If we need to lead, lead toward the King. ")},
      {6, L2 == J, {.lead = Defenders, .notLead = Short, .take = Short},
       B("is to let them lead. If we need to lead, lead toward the Ace. ")},
      {7, S2 == J && S1 == A, {.lead = Defenders, .notLead = Long, .take = Long},
       B("is to let them lead. If we need to lead, lead toward the King. ")},
      {8, S2 == J, {.lead = Defenders, .notLead = Long, .take = Long},
       B("is to let them lead. If we need to lead, lead toward the Ace. ")},
      {9, NoneOf(J, {L3, S3}), {.lead = Defenders},
       B("is to let them lead. It really does not matter who leads, we can not help but win the first 2 rounds. ")},
      {10, Always, {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead, lead toward the Ace King Jack. ")},
    }},
    {"A3, the ace without the king", aceHeld, {
      {11, OneOf(Q, {L2, S2}) && OneOf(J, {L3, S3}), {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead, lead toward the Ace Queen Jack. ")},
      {12, OneOf(Q, {L2, S2}) && OneOf(J, {L1, S1}) && OneOf(T, {L2, L3, S2, S3}),
       {.lead = Defenders, .notLead = HandOf(A), .card = LeadHigh, .ride = OtherOf(A)},
        B("is to let them lead. If we need to lead, lead the Jack toward the Ace and let it ride. ")},
      {13, OneOf(Q, {L2, S2}) && OneOf(J, {L1, S1}), {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead, lead toward the Ace. ")},
      {14, OneOf(Q, {L2, S2}), {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead, lead toward the Ace Queen. ")},
      {15, OneOf(Q, {L1, S1}) && OneOf(J, {L2, S2}),
       {.lead = Defenders, .notLead = HandOf(A), .card = LeadHigh, .ride = OtherOf(A)},
        B("is to let them lead. If we need to lead, lead the first round high toward the Ace and let it ride. ")},
      {16, OneOf(Q, {L1, S1}), {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead, lead the first round toward the Ace. ")},
      {17, OneOf(J, {L2, S2}), {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead this suit lead toward the Ace Jack. ")},
      {18, NoneOf(J, {L1, S1}) && OneOf(T, {L2, S2}), {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead this suit lead toward the Ace Ten. ")},
      {19, NoneOf(J, {L1, S1}) && NoneOf(T, {L1, S1}), {},
       M(" We make the Ace, and depending on the split lose 1 to 3. ")},
      {20, Always, {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. If we need to lead we are probably giving up a trick. ")},
    }},
    {"B1, the king on top, with the queen and the jack",
     kingOnTop && queenWithKing && OneOf(J, {L1, L2, L3, S1, S2, S3}), {
      {21, OneOf(T, {L1, L2, L3, L4, S1, S2, S3}), {}, M(" We lose one. ")},
      {22, Always, {.lead = Defenders, .notLead = HandOf(K)},
       B("is to let them lead. If we can flush the Ace with out using a high card make the rest. If we must lead, do it toward the King. ")},
    }},
    {"B2, the king on top, with the queen and without the jack", kingOnTop && queenWithKing, {
      {23, OneOf(T, {L3, S3}), {.lead = Defenders, .notLead = HandOf(K)},
       B("is to let them lead. If we can flush the Ace with out using a high card we only lose two with the worst split. If we must lead, do it toward the King Queen Ten. ")},
      {24, OneOf(T, {L1, S1}), {.lead = Defenders, .notLead = HandOf(K)},
       B("is to let them lead. If we can flush the Ace with out using a high card we only lose two with the worst split. If we must lead, do it toward the King Queen. ")},
      {25, NoneOf(T, {L2, S2}), {.lead = Defenders, .notLead = HandOf(K)},
       B("is to let them lead. If we can flush the Ace with out using a face card we make the next 2, which should put them out. If we must lead, do it toward the King. ")},
      // Lead away from the ten: the hand without it is not to lead.
      {26, Always, {.lead = Defenders, .notLead = When(L2 == T, Short, Long)},
       B("is to let them lead. If we can flush the Ace with out using a high card we only lose two with the worst split. If we must lead, do it away from the Ten. ")},
    }},
    {"B3, the king on top without the queen", kingOnTop, {
      {27, OneOf(J, {L1, L2, S1, S2}), {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. If we lead the first round we give them a trick all most for sure. ")},
      {28, OneOf(T, {L1, L2, S1, S2}), {.lead = Defenders, .notLead = EitherOfUs, .lead2 = Defenders, .notLead2 = EitherOfUs},
       B("is to let them lead. Each of the first two rounds if we lead we give them a trick all most for sure. ")},
      {29, Always, {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. If we can get the Ace to fall our King will be good, we lose the rest until they are out probably. ")},
    }},
    {"C1, the queen on top, with the jack", OneOf(Q, {L1, S1}) && OneOf(J, {L1, L2, S1, S2}), {
      {30, OneOf(T, {L1, L2, L3, S1, S2, S3}) && OneOf(Nine, {L1, L2, L3, L4, S1, S2, S3}), {},
       M(" We probably lose the first 2, the rest are ours. ")},
      {31, OneOf(T, {L1, L2, L3, S1, S2, S3}), {.lead = Defenders, .notLead = HandOf(Q)},
       B("is to let them lead. If we can flush the Ace and King with only using one high card we make everything after the first 2. If we must lead, do it toward the Queen. ")},
      {32, Always, {.lead = Defenders, .notLead = HandOf(Q)},
       B("is to let them lead. If we can flush the Ace and King with out using any face cards we make everything after the first 2. If we must lead, do it toward the Queen. ")},
    }},
    {"C2, the queen on top without the jack", OneOf(Q, {L1, S1}), {
      {33, NoneOf(T, {L1, S1}), {.lead = Defenders, .notLead = HandOf(Q), .card = LeadHigh},
       B("is to let them lead. If we must lead, lead high at the Queen. ")},
      {34, Always, {.lead = Defenders, .notLead = OtherOf(T)},
       B("is to let them lead. If we must lead, lead the Ten. ")},
    }},
    {"D, no ace, king or queen on top", Always, {
      {35, OneOf(J, {L1, S1}), {.lead = Defenders, .notLead = HandOf(J), .card = LeadHigh},
       B("is to let them lead. If we must lead, lead high at the Jack. ")},
      {36, Always, {}, Silent},
    }},
  }};
  return m;
}

// Ten cards are ours, which leaves the defenders three, hence the talk of a 3-0 split in the
// reasons. The sections run ace, then neither ace nor king, then king; the second is written as a
// negation and is right just because ace holdings were taken before it. Several rules also state
// the exception first. A Q 8 7 5 4 2 opposite J 6 3 is turned away from rule 7 by its jack and
// reaches rule 8, which leads high and rides; opposite 9 6 3 it stays with rule 7. Putting rule 8
// above rule 7 would send both to the riding plan.
const Member& SuitComboSevenThree() {
  // Used by rules 1 to 5 inside the ace section, where the king has no other place to be. Those
  // rows sort by the jack and do not ask for the queen, so A K Q 8 6 4 2 opposite 7 5 3 is simply
  // rule 4. Rule 5 adds nothing to the test, and from rule 6 on the king is out.
  static const Cond kingWithAce = OneOf(K, {L2, L1, S1, S2});
  // Serves two sections with different meaning. Under the ace section it finds the queen across
  // from the ace, in rules 9 and 10, since a queen beside the ace is second and was taken by rules
  // 6 to 8. In the section without ace and king it says the queen is our best card. There rule 16
  // gets the hands that fail it, and they have no lead set.
  static const Cond queenOnTop = L1 == Q || S1 == Q;
  // Watch HandOf against OtherOf in rules 13 to 15, for notLead names the hand that stays away. Q
  // J 8 6 5 4 2 opposite 9 7 3 is rule 13: OtherOf(Q) bars the short hand, so the long hand leads
  // its queen. With no jack and no ten on top rule 14 turns this round and the lead goes toward
  // her. Q 9 8 6 5 4 2 opposite T 7 3 is rule 15, where the long hand is barred and the ten is led
  // from the short one. Rules 18 to 20 set the same plan and differ in their wording.
  static const Member m{"SuitComboSevenThree", Hands::LongShort, {
    {"1, one of the hands holds the ace", L1 == A || S1 == A, {
      {1, kingWithAce && (L1 == J || S1 == J), {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead, lead the Jack toward the Ace King. ")},
      {2, kingWithAce && L2 == J, {.lead = Defenders, .notLead = Short, .take = Short},
       B({L1 == A, "is to let them lead. If we need to lead, lead toward the King. ", "is to let them lead. If we need to lead, lead toward the Ace. "})},
      {3, kingWithAce && S2 == J, {.lead = Defenders, .notLead = Long, .take = Long},
       B({S1 == A, "is to let them lead. If we need to lead, lead toward the King. ", "is to let them lead. If we need to lead, lead toward the Ace. "})},
      {4, kingWithAce && !(L3 == J || S3 == J), {.lead = Defenders},
       B("is to let them lead. It really does not matter who leads, we can not help but win the first 2 rounds. ")},
      {5, kingWithAce, {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead, lead toward the Ace King Jack. ")},
      {6, (L2 == Q || S2 == Q) && (L3 == J || S3 == J), {.lead = Defenders, .notLead = HandOf(A), .card = LeadHigh},
       B("is to let them lead. If we need to lead, lead high toward the Ace Queen Jack. ")},
      {7, (L2 == Q || S2 == Q) && !(L1 == J || S1 == J), {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead, lead toward the Ace Queen. ")},
      {8, L2 == Q || S2 == Q, {.lead = Defenders, .notLead = HandOf(A), .card = LeadHigh, .ride = OtherOf(A)},
       B("is to let them lead. If we need to lead, lead high toward the Ace and let it ride. ")},
      {9, queenOnTop && !(L2 == J || S2 == J), {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead, lead the first round toward the Ace. ")},
      {10, queenOnTop, {.lead = Defenders, .notLead = HandOf(A), .card = LeadHigh, .ride = OtherOf(A)},
       B("is to let them lead. If we need to lead, lead the first round high toward the Ace and let it ride. ")},
      {11, Always, {.lead = Defenders, .notLead = HandOf(A), .card = LeadHigh, .ride = OtherOf(A)},
       B("is to let them lead. If we need to lead this suit lead high toward the Ace and let it ride. ")},
    }},
    {"2, neither hand holds the ace or the king", !(L1 == K || S1 == K), {
      {12, queenOnTop && OneOf(J, {L2, L1, S1, S2}) && OneOf(T, {L3, L2, L1, S1, S2, S3}), {},
       M(" We probably lose the first 2, the rest are ours. ")},
      {13, queenOnTop && OneOf(J, {L2, L1, S1, S2}), {.lead = Defenders, .notLead = OtherOf(Q), .card = LeadHigh},
       B("is to let them lead. The odds of us catching both the Ace and King is about as low as a 3-0 split. Lead the Queen if we need a lead. ")},
      {14, queenOnTop && !(L1 == T || S1 == T), {.lead = Defenders, .notLead = HandOf(Q), .card = LeadHigh},
       B("is to let them lead. The odds of us catching both the Ace and King is about as low as a 3-0 split. Lead high at the Queen. ")},
      {15, queenOnTop, {.lead = Defenders, .notLead = OtherOf(T), .card = LeadHigh},
       B("is to let them lead. The odds of us catching both the Ace and King is about as low as a 3-0 split. Lead the Ten if we need a lead. ")},
      {16, Always, {}, Silent},
    }},
    {"3, the king without the ace", L1 == K || S1 == K, {
      {17, OneOf(Q, {L2, L1, S1, S2}) && OneOf(J, {L3, L2, L1, S1, S2, S3}), {},
       M(" We lose one. ")},
      {18, OneOf(Q, {L2, L1, S1, S2}), {.lead = Defenders, .notLead = HandOf(K)},
       B("is to let them lead. If we can flush the Ace with out using a face card the rest are ours. If we must lead di it toward the King. ")},
      {19, OneOf(J, {L2, S2, L1, S1}), {.lead = Defenders, .notLead = HandOf(K)},
       B("is to let them lead. We probably give up a trick if we lead this. If we must lead, do it toward the King. ")},
      {20, Always, {.lead = Defenders, .notLead = HandOf(K)},
       B("is to let them lead. If they trap our King or have a 3-0 they make 2 for sure. ")},
    }},
  }};
  return m;
}

// The defenders have just two cards, 13 less our 11, so ace and king together draw the suit even
// when one defender has both. No row looks below the jack, and a single honour decides each rule,
// which makes this the shortest of the tables. The rows run down the ranks, king, queen, jack, so
// a holding with several of them is planned by the highest one found; a jack row placed first
// would take hands that also have the queen.
const Member& SuitComboEightThree() {
  // Where an honour lies decides the card as well as the hand. A Q 9 8 6 4 3 2 opposite T 7 5 is
  // rule 2: the short hand leads if we must, and no card is prescribed. Q 9 8 7 6 4 3 2 opposite A
  // T 5 is rule 3: now the ace is short, the long hand leads, and LeadHigh makes it the queen.
  // Rules 4 and 5 repeat the pair for the jack. Section 2 has a plan just for the king on top,
  // again with a high lead toward him; a queen or less as our best card comes to rule 8 and its
  // empty plan.
  static const Member m{"SuitComboEightThree", Hands::LongShort, {
    {"1, one of the hands holds the ace", L1 == A || S1 == A, {
      // The king is looked for only beside the ace.
      {1, L2 == K || S2 == K, {},
       I("it does not matter who lead only that we take from the short side. ")},
      {2, L2 == Q || S2 == Q, {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead, lead toward the Ace Queen. ")},
      {3, L1 == Q || S1 == Q, {.lead = Defenders, .notLead = HandOf(A), .card = LeadHigh},
       B("is to let them lead. If we need to lead, lead the Queen toward the Ace. ")},
      {4, L2 == J || S2 == J, {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead this suit lead toward the Ace Jack. ")},
      {5, L1 == J || S1 == J, {.lead = Defenders, .notLead = HandOf(A), .card = LeadHigh},
       B("is to let them lead. If we need to lead it is better to lead Jack toward the Ace. ")},
      {6, Always, {}, Silent},
    }},
    {"2, neither hand holds the ace", Always, {
      {7, L1 == K || S1 == K, {.lead = Defenders, .notLead = HandOf(K), .card = LeadHigh},
       B("is to let them lead. If we must lead high at the King. ")},
      {8, Always, {}, Silent},
    }},
  }};
  return m;
}

}  // namespace suitcombo
