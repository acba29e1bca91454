// Holdings with four or five cards opposite: four-four up to six-five.
#include "suitcombo/members.h"

namespace suitcombo {
using namespace ranks;
using namespace openings;

// Builds the table for four opposite four on the first call and hands out the same object
// afterwards. Sections and rows are written to be read from the top, the first match counting: A5
// tests just H1 == A, yet means an ace with neither king nor queen because A1 to A4 have taken
// those holdings. Each section ends in an Always row and the last section is itself Always, so no
// holding drops out. A new row has to go above the more general ones it refines.
const Member& SuitComboFourFour() {
  // Plan and sentence state the same advice twice, so change them together; an empty plan {} goes
  // with N. Rows in a section give up one supporting card at a time: A K Q T opposite 9 x x x
  // matches row 1, without the nine row 2, without the ten row 3. In rows 13 to 16 the first lead
  // goes toward the lone honour so that the next comes back toward the pair: A J opposite K sets
  // notLead to Other, A opposite K J sets it to High.
  static const Member m{"SuitComboFourFour", Hands::HighOther, {
    {"A1, the ace and the king beside it", H1 == A && H2 == K, {
      {1, H3 == Q && OneOf(T, {H4, O1}) && OneOf(Nine, {H4, O1, O2}), {.lead = Defenders, .notLead = High, .card = LeadHigh},
       B(" is to let them lead. If we must we want to lead high at the Ace King Queen to try to drop the Jack. ")},
      {2, H3 == Q && OneOf(T, {H4, O1}), {},
       N("we Make the Ace King Queen, and the Ten if the Jack is in the short side or we get a good split. ")},
      {3, H3 == Q, {}, N("we Make the Ace King Queen, the last one is ours with a normal split. ")},
      {4, O1 == Q && OneOf(T, {H3, O2}) && OneOf(Nine, {H3, H4, O2, O3}), {.lead = Defenders, .notLead = High, .card = LeadHigh},
       B(" is to let them lead. If we must we want to lead high at the Ace King Queen to try to drop the Jack. ")},
      {5, O1 == Q && OneOf(T, {H3, O2}), {},
       N("we Make the Ace King Queen, and the Ten if the Jack is in the short side or we get a good split. ")},
      {6, O1 == Q, {}, N("we Make the Ace King Queen, the last one is ours with a normal split. ")},
      {7, H3 == J, {.lead = Defenders, .notLead = High, .card = LeadHigh},
       B(" is to let them lead. If we must we want to lead high at the Ace King Jack and hope the Queen falls along the way. ")},
      {8, O1 == J, {.lead = Defenders, .notLead = EitherOfUs},
       B(" is to let them lead. If we must it really does not matter, if we lead them twice we can not hope to make the Jack good. ")},
      {9, H3 == T, {.lead = Defenders, .notLead = High, .card = LeadHigh},
       B(" is to let them lead. If we must we want to lead high at the Ace King Ten and hope the Queen and Jack fall along the way. ")},
      {10, Always, {}, N("we Make the Ace King and thats about it. ")},
    }},
    {"A2, the ace and the king opposite", H1 == A && O1 == K, {
      {11, H2 == Q, {.lead = Defenders, .notLead = Other},
       B(" is to let them lead. If we must we want to lead low at the King the first time, then back at the Ace Queen. ")},
      {12, O2 == Q, {.lead = Defenders, .notLead = Other},
       B(" is to let them lead. If we must we want to lead low at the King the first time, then back at the Ace Queen. ")},
      {13, H2 == J, {.lead = Defenders, .notLead = Other},
       B(" is to let them lead. If we must we want to lead low at the King the first time, then back at the Ace Jack. ")},
      {14, O2 == J, {.lead = Defenders, .notLead = High},
       B(" is to let them lead. If we must we want to lead low at the Ace the first time, then back at the King Jack. ")},
      {15, H2 == T, {.lead = Defenders, .notLead = Other},
       B(" is to let them lead. If we must we want to lead low at the King the first time, then back at the Ace Ten. ")},
      {16, O2 == T, {.lead = Defenders, .notLead = High},
       B(" is to let them lead. If we must we want to lead low at the Ace the first time, then back at the King Ten. ")},
      {17, Always, {}, N("we Make the Ace King and thats about it. ")},
    }},
    {"A3, no king, the queen beside the ace", H1 == A && H2 == Q, {
      {18, OneOf(J, {H3, O1}) && OneOf(T, {H3, H4, O1, O2}) && OneOf(Nine, {H3, H4, O1, O2, O3}),
       {.lead = Defenders, .notLead = High, .card = LeadHigh, .ride = Other},
        B(" is to let them lead. If we must we want to lead high at the Ace hope to finesse something or trap the King. ")},
      {19, Always, {.lead = Defenders, .notLead = High},
       B(" is to let them lead. If we must lead do it low at the Ace Queen. ")},
    }},
    {"A4, no king, the queen opposite the ace", H1 == A && O1 == Q, {
      {20, OneOf(J, {H2, O2}) && OneOf(T, {H2, H3, O1, O2}) && OneOf(Nine, {H2, H3, H4, O1, O2, O3}),
       {.lead = Defenders, .notLead = High, .card = LeadHigh, .ride = Other},
        B(" is to let them lead. If we must we want to lead the Queen at the Ace and hope to drop the King ahead of the Ace, let the Queen ride. ")},
      {21, Always, {.lead = Defenders, .notLead = Other},
       B(" is to let them lead. If we must lead it is better to lead away from the Ace than the Queen. ")},
    }},
    {"A5, the ace with neither king nor queen", H1 == A, {
      {22, H2 == J, {.lead = Defenders, .notLead = High},
       B(" is to let them lead. If we must lead it is better to lead toward the Ace Jack. ")},
      {23, O1 == J, {.lead = Defenders, .notLead = Other},
       B(" is to let them lead. If we must lead it is better to lead away from the Ace than the Jack. ")},
      {24, Always, {}, N("we Make the Ace. ")},
    }},
    {"B1, the king and the queen beside it", H1 == K && H2 == Q, {
      {25, OneOf(J, {H3, O1}) && OneOf(T, {H3, H4, O1, O2}), {}, N("we make 3 out of 4. ")},
      {26, Always, {.lead = Defenders, .notLead = High},
       B(" is to let them lead. If we must lead it is better to lead toward the King Queen than away from them. ")},
    }},
    {"B2, the king and the queen opposite", H1 == K && O1 == Q, {
      {27, OneOf(J, {H2, O2}) && OneOf(T, {H2, H3, O2, O3}), {}, N("we make 3 out of 4. ")},
      {28, Always, {.lead = Defenders, .notLead = EitherOfUs},
       B(" is to let them lead. If we must lead we give them a trick. ")},
    }},
    {"B3, the king without the queen", H1 == K, {
      {29, H2 == J, {.lead = Defenders, .notLead = High},
       B("to make any is to let them lead. If we must lead it is best to lead at the King Jack. ")},
      {30, O1 == J, {.lead = Defenders, .notLead = EitherOfUs},
       B("to make any is to let them lead. Each time we lead we through away a trick. ")},
      {31, Always, {.lead = Defenders, .notLead = High},
       B("to make any is to let them lead. If we must lead it is best to lead at the King. ")},
    }},
    {"C, our top card the queen or lower", Always, {
      {32, H1 == Q && OneOf(J, {H2, O1}) && OneOf(T, {H2, H3, O1, O2}) && OneOf(Nine, {H2, H3, H4, O1, O2, O3}),
       {.lead = Defenders},
        B("to make any is to let them lead. We have two for sure the last of four, it is unlikely we can make any more. ")},
      {33, H1 == Q && OneOf(J, {H2, O1}), {.lead = Defenders, .notLead = EitherOfUs},
       B("to make any is to let them lead. It is unlikely we can make more than one if we ever lead. ")},
      {34, Always, {.lead = Defenders, .notLead = EitherOfUs},
       B("to make any is to let them lead. It is unlikely we can make any if we ever lead it. ")},
    }},
  }};
  // AllMembers stores the address of this object, so m has to stay static.
  return m;
}

// Plans five opposite four, nine cards held and four with the defenders. The hands are told apart
// by length, so a card usually has to be looked for in both, and HandOf or OtherOf turns it into a
// hand for the plan. Such a row needs conditions that have already placed the card: HandOf(A)
// stands only under aceHeld, HandOf(K) only under kingOnTop.
const Member& SuitComboFiveFour() {
  // Length says nothing about strength, so the ace may head either hand. The conditions stand
  // before m because its initializer uses them.
  static const Cond aceHeld = L1 == A || S1 == A;
  // Meant for use together with aceHeld. Once the ace is ours, the king is either second below it
  // or at the head of the other hand, so two places in each hand find it: A K x x x matches
  // through L2, A x x x x opposite K x x x through S1.
  static const Cond kingWithAce = OneOf(K, {L1, L2, S1, S2});
  // Rules out the ace itself, so the B sections do not depend on standing below the A sections.
  static const Cond kingOnTop = NoneOf(A, {L1, S1}) && OneOf(K, {L1, S1});
  // Row 21 asks this once king, queen and jack are found without the ace. At most those three rank
  // above the ten, so it then lies within the first four places of its hand.
  static const Cond anyTen = OneOf(T, {L1, L2, L3, L4, S1, S2, S3, S4});
  // In A2 the queen is gone, because A1 takes it whenever ace and king are ours, so a jack in
  // second place sits under one of those two. Rows 4 to 7 tell the cases apart and keep the hand
  // without the jack off lead: A J x x x opposite K x x x gives row 4, K J x x x opposite A x x x
  // row 5, both with notLead Short. In A3 a jack rides only with the ten in support: A Q T x x
  // opposite J x x x matches row 11, but A Q x x x opposite J x x x drops to row 12.
  static const Member m{"SuitComboFiveFour", Hands::LongShort, {
    {"A1, the ace, with the king and the queen", aceHeld && kingWithAce && OneOf(Q, {L1, L2, L3, S1, S2, S3}), {
      {1, !anyTen, {}, M(" We can not help but win the first 3 rounds. ")},
      {2, Always, {.lead = Defenders, .notLead = HandOf(A)},
       B("to make four is to let them lead. If we need to lead, lead toward the Ace. ")},
    }},
    {"A2, the ace, with the king and without the queen", aceHeld && kingWithAce, {
      {3, OneOf(J, {L1, S1}), {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead, lead toward the Ace King. ")},
      {4, L2 == J && L1 == A, {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we need to lead, lead toward the King. ")},
      {5, L2 == J, {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we need to lead, lead toward the Ace. ")},
      {6, S2 == J && S1 == A, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we need to lead, lead toward the King. ")},
      {7, S2 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we need to lead, lead toward the Ace. ")},
      {8, OneOf(J, {L3, S3}), {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead, lead toward the Ace King Jack. ")},
      {9, Always, {.lead = Defenders},
       B("is to let them lead. It really does not matter who leads, we can not help but win the first 2 rounds. ")},
    }},
    {"A3, the ace without the king", aceHeld, {
      {10, OneOf(Q, {L2, S2}) && OneOf(J, {L3, S3}), {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead, lead toward the Ace Queen Jack. ")},
      {11, OneOf(Q, {L2, S2}) && OneOf(J, {L1, S1}) && OneOf(T, {L2, L3, S2, S3}),
       {.lead = Defenders, .notLead = HandOf(A), .card = LeadHigh, .ride = OtherOf(A)},
        B("is to let them lead. If we need to lead, lead high toward the Ace, and let it ride. ")},
      {12, OneOf(Q, {L2, S2}) && OneOf(J, {L1, S1}), {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead, lead toward the Ace. ")},
      {13, OneOf(Q, {L2, S2}), {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead, lead toward the Ace Queen. ")},
      {14, OneOf(Q, {L1, S1}) && OneOf(J, {L2, S2}),
       {.lead = Defenders, .notLead = HandOf(A), .card = LeadHigh, .ride = OtherOf(A)},
        B("is to let them lead. If we need to lead, lead the first round high toward the Ace and let it ride. ")},
      {15, OneOf(Q, {L1, S1}), {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead, lead the first round toward the Ace. ")},
      {16, OneOf(J, {L2, S2}), {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead this suit lead toward the Ace Jack. ")},
      {17, OneOf(J, {L1, S1}), {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead it is better to lead toward the Ace. ")},
      {18, OneOf(T, {L2, S2}), {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead this suit lead toward the Ace Ten. ")},
      {19, NoneOf(T, {L1, S1}), {},
       M(" We make the Ace, and depending on the split lose 1 to 3. ")},
      {20, Always, {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead it is better to lead away from the Ten than the Ace. ")},
    }},
    {"B1, the king on top, with the queen and the jack",
     kingOnTop && OneOf(Q, {L1, L2, S1, S2}) && OneOf(J, {L1, L2, L3, S1, S2, S3}), {
      {21, anyTen, {}, M(" We lose one. ")},
      {22, Always, {.lead = Defenders, .notLead = HandOf(K)},
       B("is to let them lead. If we can flush the Ace with out using a face card we only lose one no matter what the split. If we must lead, do it toward the King. ")},
    }},
    {"B2, the king on top, with the queen and without the jack", kingOnTop && OneOf(Q, {L1, L2, S1, S2}), {
      {23, Always, {.lead = Defenders, .notLead = HandOf(K)},
       B("is to let them lead. If we can flush the Ace with out using a face card we make 3. If we must lead, do it toward the King. ")},
    }},
    {"B3, the king on top without the queen", kingOnTop, {
      {24, OneOf(J, {L2, S2}), {.lead = Defenders, .notLead = HandOf(K)},
       B("is to let them lead. If we can flush the Ace with out using a high cards we can probably make the Jack good on the fourth round. If we must lead, do it toward the King. ")},
      {25, NoneOf(J, {L1, S1}) && OneOf(T, {L2, S1}), {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. If we let them lead twice we probably make 2. ")},
      {26, NoneOf(J, {L1, S1}), {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. If we can get the Ace to fall our King will be good. ")},
      {27, Always, {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. We lose a trick each time we lead. ")},
    }},
    {"C1, the queen on top, with the jack", OneOf(Q, {L1, S1}) && OneOf(J, {L1, L2, S1, S2}), {
      {28, OneOf(T, {L1, L2, L3, S1, S2, S3}) && OneOf(Nine, {L1, L2, L3, L4, S1, S2, S3}), {},
       M(" We probably lose the first 2, the rest are ours. ")},
      {29, OneOf(T, {L1, L2, L3, S1, S2, S3}), {.lead = Defenders, .notLead = HandOf(Q)},
       B("is to let them lead. If we can flush the Ace and King with only using one high card we make everything after the first 2. If we must lead, do it toward the Queen. ")},
      {30, Always, {.lead = Defenders, .notLead = HandOf(Q)},
       B("is to let them lead. If we can flush the Ace and King with out using any face cards we make everything after the first 2. If we must lead, do it toward the Queen. ")},
    }},
    {"C2, the queen on top without the jack", OneOf(Q, {L1, S1}), {
      {31, OneOf(T, {L1, L2, S1, S2}), {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. We give can away a trick each time we lead depending upon the split. ")},
      {32, Always, {.lead = Defenders, .notLead = HandOf(Q)},
       B("is to let them lead. If we can flush the Ace and King with out using our Queen we make the rest on a good split. If we must lead, do it toward the Queen. ")},
    }},
    {"D, no ace, king or queen on top", Always, {
      {33, OneOf(J, {L1, S1}), {.lead = Defenders, .notLead = HandOf(J)},
       B("is to let them lead. We might make the Jack on the fourth round if they are not out by then. ")},
      {34, Always, {}, Silent},
    }},
  }};
  // Some closing rows hold what a negative test above them leaves over. K x x x x opposite J x x x
  // fails rows 24 to 26, so row 27 stands for a jack heading the hand opposite the king. Row 20
  // likewise is a ten heading the hand opposite the ace.
  return m;
}

// Plans six opposite four, ten cards held, so the defenders have three and 3-0 is their most
// uneven split. Sections A1 to C exclude one another by their own conditions, so their order is
// free and only D, which is Always, has to stay last. Loosening one of those conditions would make
// the order matter.
const Member& SuitComboSixFour() {
  static const Cond aceHeld = L1 == A || S1 == A;
  // Complete only beside aceHeld, when the king can be nowhere but second to the ace or on top of
  // the other hand. It keeps A2, A3 and A4 apart from A1.
  static const Cond noKing = NoneOf(K, {L1, L2, S1, S2});
  // A1 does not test the queen, so row 3 covers both K J opposite the ace and Q J opposite A K;
  // either is led toward the Ace. Rows 2 to 5 give the hand without the jack as take as well as
  // notLead, so the first round is won opposite the jack. Row 6 tests that the jack is not third,
  // which leaves A K J to row 7; A K Q J in one hand, the jack fourth, stops at row 6. Unlike row
  // 11 of SuitComboFiveFour, row 10 lets a jack ride without asking for the ten.
  static const Member m{"SuitComboSixFour", Hands::LongShort, {
    {"A1, the ace with the king", aceHeld && OneOf(K, {L1, L2, S1, S2}), {
      {1, OneOf(J, {L1, S1}), {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead, lead the Jack toward the Ace King. ")},
      {2, L2 == J && L1 == A, {.lead = Defenders, .notLead = Short, .take = Short},
       B("is to let them lead. If we need to lead, lead toward the King. ")},
      {3, L2 == J, {.lead = Defenders, .notLead = Short, .take = Short},
       B("is to let them lead. If we need to lead, lead toward the Ace. ")},
      {4, S2 == J && S1 == A, {.lead = Defenders, .notLead = Long, .take = Long},
       B("is to let them lead. If we need to lead, lead toward the King. ")},
      {5, S2 == J, {.lead = Defenders, .notLead = Long, .take = Long},
       B("is to let them lead. If we need to lead, lead toward the Ace. ")},
      {6, NoneOf(J, {L3, S3}), {.lead = Defenders},
       B("is to let them lead. It really does not matter who leads, we can not help but win the first 2 rounds. ")},
      {7, Always, {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead, lead toward the Ace King Jack. ")},
    }},
    {"A2, the ace without the king, the queen second", aceHeld && noKing && OneOf(Q, {L2, S2}), {
      {8, OneOf(J, {L3, S3}), {.lead = Defenders, .notLead = HandOf(A), .card = LeadHigh},
       B("is to let them lead. If we need to lead, lead high toward the Ace Queen Jack. ")},
      {9, NoneOf(J, {L1, S1}), {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead, lead toward the Ace Queen. ")},
      {10, Always, {.lead = Defenders, .notLead = HandOf(A), .card = LeadHigh, .ride = OtherOf(A)},
       B("is to let them lead. If we need to lead, lead high toward the Ace, and let it ride. ")},
    }},
    {"A3, the ace without the king, the queen on top of the other hand",
     aceHeld && noKing && OneOf(Q, {L1, S1}), {
      {11, NoneOf(J, {L2, S2}), {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead, lead the first round toward the Ace. ")},
      {12, Always, {.lead = Defenders, .notLead = HandOf(A), .card = LeadHigh, .ride = OtherOf(A)},
       B("is to let them lead. If we need to lead, lead the first round high toward the Ace and let it ride. ")},
    }},
    {"A4, the ace with neither king nor queen", aceHeld && noKing && NoneOf(Q, {L1, L2, S1, S2}), {
      {13, Always, {.lead = Defenders, .notLead = HandOf(A), .card = LeadHigh, .ride = OtherOf(A)},
       B("is to let them lead. If we need to lead this suit lead high toward the Ace and let it ride. ")},
    }},
    {"B, the king our top honour", NoneOf(A, {L1, S1}) && OneOf(K, {L1, S1}), {
      {14, OneOf(Q, {L1, L2, S1, S2}) && OneOf(J, {L1, L2, L3, S1, S2, S3}), {},
       M(" We lose one. ")},
      {15, OneOf(Q, {L1, L2, S1, S2}), {.lead = Defenders, .notLead = HandOf(K)},
       B("is to let them lead. If we can flush the Ace with out using a face card the rest are ours. If we must lead di it toward the King. ")},
      {16, OneOf(J, {L1, L2, S1, S2}), {.lead = Defenders, .notLead = HandOf(K)},
       B("is to let them lead. We probably give up a trick if we lead this. If we must lead, do it toward the King. ")},
      {17, Always, {.lead = Defenders, .notLead = HandOf(K)},
       B("is to let them lead. If they trap our King or have a 3-0 they make 2 for sure. ")},
    }},
    {"C, the queen our top honour", NoneOf(A, {L1, S1}) && NoneOf(K, {L1, S1}) && OneOf(Q, {L1, S1}), {
      {18, OneOf(J, {L1, L2, S1, S2}) && OneOf(T, {L1, L2, L3, S1, S2, S3}), {},
       M(" We probably lose the first 2, the rest are ours. ")},
      {19, OneOf(J, {L1, L2, S1, S2}), {.lead = Defenders, .notLead = OtherOf(Q), .card = LeadHigh},
       B("is to let them lead. The odds of us catching both the Ace and King is about as low as a 3-0 split. Lead the Queen if we need a lead. ")},
      {20, NoneOf(T, {L1, S1}), {.lead = Defenders, .notLead = HandOf(Q), .card = LeadHigh},
       B("is to let them lead. The odds of us catching both the Ace and King is about as low as a 3-0 split. Lead high at the Queen. ")},
      {21, Always, {.lead = Defenders, .notLead = OtherOf(T), .card = LeadHigh},
       B("is to let them lead. The odds of us catching both the Ace and King is about as low as a 3-0 split. Lead the Ten if we need a lead. ")},
    }},
    {"D, no ace, king or queen on top", Always, {
      {22, Always, {}, Silent},
    }},
  }};
  // In C, row 19 leads the queen from its own hand, so notLead is OtherOf(Q), while row 20 leads
  // toward it and uses HandOf(Q). Row 21 is left with a ten heading the hand opposite the queen,
  // which makes OtherOf(T) the queen's hand. In D the ace, king and queen are exactly the
  // defenders' three cards.
  return m;
}

// Plans seven opposite four, with eleven cards held and two out. There is one Always section, so
// the choice rests wholly on the order of the rows.
const Member& SuitComboSevenFour() {
  static const Cond aceHeld = L1 == A || S1 == A;
  // The queen has to come before the jack: an ace with small cards opposite Q J x x fits row 3
  // too, but row 2 takes it and leads the queen. Row 6 does not exclude the ace, so it must stay
  // below row 5; otherwise an ace with small cards opposite K x x x would be planned around the
  // king.
  static const Member m{"SuitComboSevenFour", Hands::LongShort, {{"seven opposite four", Always, {
      // The king is not looked at beside the ace.
      {1, aceHeld && OneOf(Q, {L2, S2}), {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead, lead toward the Ace Queen. ")},
      {2, aceHeld && OneOf(Q, {L1, S1}), {.lead = Defenders, .notLead = HandOf(A), .card = LeadHigh},
       B("is to let them lead. If we need to lead, lead the Queen toward the Ace. ")},
      {3, aceHeld && OneOf(J, {L2, S2}), {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead this suit lead toward the Ace Jack. ")},
      {4, aceHeld && OneOf(J, {L1, S1}), {.lead = Defenders, .notLead = HandOf(A), .card = LeadHigh},
       B("is to let them lead. If we need to lead it is better to lead Jack toward the Ace. ")},
      {5, aceHeld, {.lead = Defenders},
       B("is to let them lead. If we need to lead play for the drop by leading at the Ace. ")},
      {6, OneOf(K, {L1, S1}), {.lead = Defenders, .notLead = HandOf(K), .card = LeadHigh},
       B("is to let them lead. If we must lead high at the King. ")},
      {7, Always, {}, Silent},
  }}}};
  // Row 7 is reached with neither ace nor king on top, so those are the defenders' two cards.
  return m;
}

// Plans five opposite five. Equal lengths cannot tell the hands apart, so like SuitComboFourFour
// it uses Hands::HighOther and looks for the ace only at H1. That relies on the High hand having
// the higher top card, and it lets H1 == K in B also mean that we do not hold the ace.
const Member& SuitComboFiveFive() {
  // Row 1 sets notLead without lead because it wants a lead of our own, hence its own opening. Row
  // 3 is reached with the jack second in one hand: A J opposite K gives take Other, A opposite K J
  // gives High. Row 4 alone here sets lead to a hand of ours, since A Q J plays for the drop.
  // Later rows lean on what failed above: K T x x x opposite J x x x x has no queen, fails row 15
  // because O1 is the jack and row 16 because H2 is the ten, and ends at row 17.
  static const Member m{"SuitComboFiveFive", Hands::HighOther, {
    {"A, the ace is ours", H1 == A, {
      {1, H2 == K, {.notLead = High},
       Opening{"We would like to lead the first one in ", false}("twords the highcards we make the Ace King and all the rest with all but a 3-0 split. ")},
      {2, O1 == K && H2 != J && O2 != J, {},
       N("we make the Ace King and all the rest with all but a 3-0 split. ")},
      // The hand without the jack wins the first round.
      {3, O1 == K, {.take = When(H2 == J, Other, High)},
       I(" it does not matter who leads the first trick but whoever does not have the Jack should take it. ")},
      {4, H2 == Q && H3 == J, {.lead = Other, .take = High},
       I(" we want to lead high at the Ace Queen and use the Ace to play for the drop. ")},
      {5, H2 == Q, {.lead = Defenders, .notLead = High},
       B(" is to let them lead. If we must lead do it low at the Ace Queen. ")},
      {6, O1 == Q && (H2 == J || O2 == J) && (H3 == T || H4 == T || O2 == T),
       {.lead = Defenders, .notLead = High, .card = LeadHigh, .ride = Other},
        B(" is to let them lead. If we must we want to lead the Queen at the Ace and hope to drop the King ahead of the Ace, let the Queen ride. ")},
      {7, O1 == Q, {.lead = Defenders, .notLead = High},
       B(" is to let them lead. If we must lead it is better to lead away from the Queen than the Ace here. ")},
      {8, H2 != J, {}, N("we Make the Ace, lose one, two on a bad split and make the rest. ")},
      {9, Always, {.lead = Defenders, .notLead = High},
       B(" is to let them lead. If we must lead it is better to lead toward the Ace Jack. ")},
    }},
    {"B, the king heads our cards", H1 == K, {
      {10, H2 == Q && (H3 == J || O1 == J), {}, N("we lose one and make the rest. ")},
      {11, H2 == Q, {.lead = Defenders, .notLead = High},
       B(" is to let them lead. If we must lead it is better to lead toward the King Queen than away from it. ")},
      {12, O1 == Q && (H2 == J || O2 == J), {}, N("we lose one and make the rest. ")},
      {13, O1 == Q, {.lead = Defenders, .notLead = When(O2 < H2, High, Other), .card = LeadSecondHigh},
       B(" is to let them lead. If we must lead it is best to lead our highest non face card. ")},
      {14, H2 == J, {.lead = Defenders, .notLead = High, .card = LeadHigh},
       B("is to let them lead. If we must lead it is best to lead high at the King Jack. ")},
      {15, O1 != J, {.lead = Defenders, .notLead = High},
       B("to make any is to let them lead. If we must lead it is best to lead at the King. ")},
      {16, H2 != T, {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. Each time we lead we throw away a trick until they are out. ")},
      {17, Always, {.lead = Defenders, .notLead = High, .card = LeadHigh},
       B("is to let them lead. If we must Lead the Jack at the King. ")},
    }},
    {"C, the queen heads our cards", H1 == Q, {
      {18, H2 != J && O1 != J, {.lead = Defenders, .notLead = EitherOfUs},
       B("to make any is to let them lead. It is unlikely we can trap the Jack with the Queen, but we only need to on a 3-0 split. ")},
      {19, NoneOf(T, {H2, H3, O1, O2}), {.lead = Defenders},
       B("to make any is to let them lead. we only lose to the ten on a 3-0 split, and we lead. ")},
      {20, Always, {.lead = Defenders, .card = LeadHigh, .ride = Other},
       B("to make any is to let them lead. We have one of the first three for sure, after that the rest are ours. If we must lead lead high at the Ace. ")},
    }},
    {"D, our top card below the queen", Always, {
      {21, Always, {}, Silent},
    }},
  }};
  // Row 18 takes the queen without the jack and row 19 Q J without the ten, which leaves Q J T to
  // row 20. In D the defenders' three cards are the ace, king and queen.
  return m;
}

// Plans six opposite five, where the defenders have two cards. Its rows are numbered 22 to 28,
// carrying on from row 21 of SuitComboFiveFive, while the tables above start at 1.
const Member& SuitComboSixFive() {
  // The queen is tried before the jack, so A Q x x x x opposite J x x x x matches row 22 and does
  // not reach row 25. Rows 23 and 25 both lead high toward the ace, but only row 25 sets take, to
  // the hand opposite the ace. The king is not tested beside the ace: A K x x x x opposite small
  // cards ends at row 26 with an empty plan.
  static const Member m{"SuitComboSixFive", Hands::LongShort, {
    {"A, the ace is ours", L1 == A || S1 == A, {
      {22, L2 == Q || S2 == Q, {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead, lead toward the Ace Queen. ")},
      {23, L1 == Q || S1 == Q, {.lead = Defenders, .notLead = HandOf(A), .card = LeadHigh},
       B("is to let them lead. If we need to lead, lead the first round high toward the Ace. ")},
      {24, L2 == J || S2 == J, {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead this suit lead toward the Ace Jack. ")},
      {25, L1 == J || S1 == J, {.lead = Defenders, .notLead = HandOf(A), .card = LeadHigh, .take = OtherOf(A)},
       B("is to let them lead. If we need to lead it is better to lead high toward the Ace. ")},
      {26, Always, {}, Silent},
    }},
    {"B, the defenders hold the ace", Always, {
      {27, L1 == K || S1 == K, {.lead = Defenders, .notLead = HandOf(K), .card = LeadHigh},
       B("is to let them lead. If we must lead high at the King. ")},
      {28, Always, {}, Silent},
    }},
  }};
  // B need not exclude the ace because A has taken it. Row 28 therefore means that the two cards
  // out are the ace and the king.
  return m;
}

}  // namespace suitcombo
