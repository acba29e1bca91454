// Holdings with a doubleton opposite: two-two up to nine-two.
#include "suitcombo/members.h"

namespace suitcombo {
using namespace ranks;
using namespace openings;

// The table is read from the top: the first rule whose group test and own test both hold supplies
// the wishes and the reason, so a narrow rule must stand before the wider one it overlaps. Ace
// Queen opposite the Jack has to meet rule 1 before rule 2, which asks only for the Queen. With
// equal lengths the planner's LongHand and ShortHand are both 0, so the wishes here name Declarer
// and Dummy instead of Long and Short. L1 is still declarer's higher card and S1 dummy's.
const Member& SuitComboTwoTwo() {
  // Declarer's cards are L1 L2, dummy's S1 S2.
  static const Member m{"SuitComboTwoTwo", Hands::LongShort, {
    {"A, declarer holds the ace", L1 == A, {
      {1, L2 == Q && S1 == J, {.lead = Defenders, .notLead = Declarer, .card = LeadHigh},
       B(" is to let them lead. If we must we want to lead the Jack at the Ace Queen and hope the King falls. ")},
      {2, L2 == Q, {.lead = Dummy, .card = LeadHigh},
       Opening{"We want to lead high toward our Ace Queen in ", true}("")},
      {3, S1 == Q && L2 == J, {.lead = Defenders, .notLead = Declarer, .card = LeadHigh},
       B(" is to let them lead them. If we must we want to lead the Queen at the Ace Jack and hope the King falls. ")},
      {4, S1 == Q, {.lead = Defenders, .notLead = Dummy, .card = LeadHigh},
       B(" is to let them lead. If we must we want to lead high at the Queen and hope the King does not fall. ")},
      {5, L2 == J, {.lead = Defenders, .notLead = Declarer},
       B(" is to let them lead them. If we must we want to lead at the Ace Jack and hope to finesse the jack. ")},
      {6, Always, {}, N("we do not stand a chance any thing other than the Ace. ")},
    }},
    {"B, dummy holds the ace", S1 == A, {
      {7, S2 == Q && L1 == J, {.lead = Defenders, .notLead = Dummy, .card = LeadHigh},
       B(" is to let them lead. If we must we want to lead the Jack at the Ace Queen and hope the King falls. ")},
      {8, S2 == Q, {.lead = Declarer, .card = LeadHigh},
       Opening{"We want to lead high toward our Ace Queen in ", true}("")},
      {9, L1 == Q && S2 == J, {.lead = Defenders, .notLead = Dummy, .card = LeadHigh},
       B(" is to let them lead them. If we must we want to lead the Queen at the Ace Jack and hope the King falls. ")},
      {10, L1 == Q && L2 == J, {.lead = Defenders, .notLead = Dummy, .card = LeadHigh, .ride = Declarer},
       B(" is to let them lead them. If we must we want to lead the Queen at the Ace and hope the King falls, probably let the Queen ride if we do not draw the King. ")},
      {11, L1 == Q, {.lead = Defenders, .notLead = Declarer},
       B(" is to let them lead. If we must we want to lead low at the Queen and hope the King does not fall. ")},
      {12, S2 == J, {.lead = Defenders, .notLead = Dummy},
       B(" is to let them lead them. If we must we want to lead at the Ace Jack and hope to finesse the Jack. ")},
      {13, Always, {}, N("we do not stand a chance any thing other than the Ace. ")},
    }},
    {"C, the defenders hold the ace and declarer the king", L1 == K, {
      {14, L2 == Q || S1 == Q, {}, N("we make one, we lose one. ")},
      {15, Always, {.lead = Defenders, .notLead = Declarer, .card = LeadHigh},
       B(" is to let them lead them. If we must we want to lead high at the King. ")},
    }},
    {"D, dummy holds the king", S1 == K, {
      {16, S2 == Q || L1 == Q, {}, N("we make one, we lose one. ")},
      {17, Always, {.lead = Defenders, .notLead = Dummy, .card = LeadHigh},
       B(" is to let them lead them. If we must we want to lead high at the King. ")},
    }},
    {"E, declarer's top card is the queen", L1 == Q, {
      {18, S1 == J || L2 == J, {.lead = Defenders, .notLead = Declarer, .card = LeadHigh},
       B(" is to let them lead them. If we must lead do it at the Queen, high. ")},
      {19, Always, {.lead = Defenders, .notLead = Declarer},
       B(" is to let them lead them. Do not lead away from the Queen. ")},
    }},
    {"F, any other holding", Always, {
      {20, Always, {}, N("we do not stand a chance. ")},
    }},
  }};
  // Traced: King and a low card opposite Queen and a low card fails groups A and B, since neither
  // hand has the ace, and stops in group C at rule 14 with no wishes: the ace takes one round and
  // we take the other. Queen low opposite Jack low passes A to D and stops at rule 18. Groups A
  // and B are not exact mirrors: declarer's Queen Jack opposite dummy's ace has its own rule 10
  // with a ride, while dummy's Queen Jack opposite declarer's ace is covered by rule 4.
  return m;
}

// With unequal lengths the cards go by length and not by seat: L1 to L3 are the three-card hand
// and S1 and S2 the doubleton, whichever of them is declarer's. The wishes name Long and Short to
// match, and a rule that depends on the seat has to say so with DeclarerLong or DeclarerShort, as
// rules 30 and 58 do. The rule numbers run on from the two-two table, 21 to 60, where the four-two
// table starts again at 1.
const Member& SuitComboThreeTwo() {
  // The three openings are built before the table because its initialiser calls them with the rest
  // of the sentence. This one serves rules 23, 24, 31 and 32, and each of those wishes for a lead
  // by the defenders. A rule moved to another wish needs another opening, or the reason shown
  // would contradict the plan.
  static const Opening F{"If they lead in ", false};
  // Used by rules 36, 39 and 40, which share the same wishes: lead from the long hand, not from
  // the short one, up to the ace and a lower honour. The tail is passed in lower case because it
  // continues the sentence begun here.
  static const Opening W{"We want to lead ", false};
  // Only rule 21 uses this one. Its tail starts with a space and a capital letter, as a sentence
  // of its own, unlike the tails given to the two openings above; the flag differs from theirs as
  // well, so keep the wording and the flag together when either is changed.
  static const Opening E{"We want to lead toward the Ace King ", true};
  // The groups divide the holdings by who has the ace, then the king, then the queen, so each
  // group may rely on what the earlier ones took away. Group C tests only for the long hand's king
  // and still knows the ace is out, because A and B each end in an Always rule. Remove rule 33 or
  // 42 and holdings with our ace would run on into groups written for a missing one. Inside B,
  // rule 38 stops King low low opposite Ace Queen from reaching rule 39, which would plan a lead
  // toward the Queen that the King makes needless.
  static const Member m{"SuitComboThreeTwo", Hands::LongShort, {
    {"A, the long hand holds the ace", L1 == A, {
      {21, L2 == K && (L3 == J || L3 == T), {.lead = Short, .notLead = Long},
       E(" Because the only way to make 3 is a finesse. ")},
      {22, L2 == K && S1 == J && S2 == T, {.lead = Short, .notLead = Long, .card = LeadHigh},
       I("we want the first lead to be the Jack tword the Ace King hoping to draw the Queen. ")},
      {23, L2 == K && S1 == J, {.lead = Defenders}, F("we might make the Jack. ")},
      {24, L2 == K && S1 == T, {.lead = Defenders}, F("we might make the Ten. ")},
      {25, L2 == K, {}, M(" Because we have no chance to win a trick other than the Ace. ")},
      {26, L2 == Q && L3 == J, {.lead = Short, .notLead = Long, .card = LeadHigh},
       I("we want to try the finesse if it works then do it again. ")},
      {27, L2 == Q, {.lead = Short, .notLead = Long, .card = LeadHigh}, I("we want to try the finesse. ")},
      {28, S1 == K && L2 == J, {.lead = Long},
       I("we want to lead low at the king and return with low and try the finesse. ")},
      {29, S1 == K, {}, I("it looks like we are making 2 out of 3, no matter who leads. ")},
      {30, S1 == Q && L2 == J && L3 == T,
       {.lead = Short, .card = LeadHigh, .ride = When(DeclarerLong, Short, {})},
        I("we want to lead the Queen at our Ace, hoping to trap the King and make the Jack Ten good. ")},
      {31, S1 == Q, {.lead = Defenders}, F("we might make make 2 out of 3. ")},
      {32, (L2 == J || S1 == J) && (L3 == T || S2 == T), {.lead = Defenders},
       F("we might make make 2 out of 3. ")},
      {33, Always, {}, M(" Because we have no chance to win a trick other than the Ace. ")},
    }},
    {"B, the short hand holds the ace", S1 == A, {
      {34, S2 == K, {}, M(" Because we make the Ace and king. ")},
      {35, L1 == K && L2 == J, {.take = Short},
       M(" what matters is who takes, take the first one in the short side so we can come back at the King Jack. ")},
      {36, L1 == K && S2 == J, {.lead = Long, .notLead = Short}, W("at the Ace Jack. ")},
      {37, L1 == K && L2 == T, {.take = Short},
       M(" what matters is who takes, take the first one in the short side so we can come back at the King Ten. ")},
      {38, L1 == K, {}, Silent},
      {39, S2 == Q, {.lead = Long, .notLead = Short}, W("at the Ace Queen. ")},
      {40, S2 == J, {.lead = Long, .notLead = Short}, W("at the Ace Jack. ")},
      {41, L1 == Q && L2 == J, {.lead = Defenders, .notLead = Short, .card = LeadHigh},
       I("we would prefer them to lead but if we must lead high toward the Ace. ")},
      {42, Always, {.lead = Defenders, .notLead = Short},
       I("we would prefer them to lead but if we must lead toward the Ace. ")},
    }},
    {"C, the defenders hold the ace and the long hand the king", L1 == K, {
      {43, L2 == Q && (L3 == J || S1 == J), {}, M(" We make 2 out of 3. ")},
      {44, L2 == Q, {.lead = Defenders, .notLead = Long},
       I("we would prefer them to lead but if we must lead toward the long side. ")},
      {45, S1 == Q && (L2 == J || S2 == J), {}, M(" We make 2 out of 3. ")},
      {46, S1 == Q, {.lead = Defenders},
       I("we would prefer them to lead, if we must we really do not care who does it. ")},
      {47, Always, {.lead = Defenders, .notLead = Long},
       I("we would prefer them to lead but if we must lead toward the long side. ")},
    }},
    {"D, the short hand holds the king", S1 == K, {
      {48, L1 == Q && (L2 == J || S2 == J), {}, M(" We make 2 out of 3. ")},
      {49, L1 == Q, {.lead = Defenders, .notLead = Long},
       I("we would prefer them to lead but if we must lead toward the long side. ")},
      {50, S2 == Q && L1 == J, {}, M(" We make 2 out of 3. ")},
      {51, S2 == Q, {.lead = Defenders},
       I("we would prefer them to lead, if we must lead we really do not care from where. ")},
      {52, Always, {.lead = Defenders, .notLead = Long},
       I("we would prefer them to lead but if we must lead toward the long side. ")},
    }},
    {"E, the long hand's top card is the queen", L1 == Q, {
      {53, L2 == J && (L3 == T || S1 == T), {.lead = Defenders, .notLead = Long},
       I("we make one for sure. We would prefer them to lead but if we must lead toward the long side. ")},
      {54, L2 == J, {.lead = Defenders, .notLead = Long},
       I("we would prefer them to lead but if we must lead toward the long side. ")},
      {55, S1 == J && (L2 == T || S2 == T), {.lead = Defenders},
       I("we make one for sure. We would prefer them to lead, if we must lead we really do not care from where. ")},
      {56, S1 == J, {.lead = Defenders},
       I("we would prefer them to lead, if we must lead we really do not care from where. ")},
      {57, Always, {.lead = Defenders, .notLead = Long},
       I("we would prefer them to lead but if we must lead toward the long side. ")},
    }},
    {"F, any other holding", Always, {
      {58, S1 == Q && DeclarerShort, {.lead = Defenders, .notLead = Short},
       I("we would prefer them to lead but if we must lead toward the Declarer's Queen. ")},
      {59, S1 == Q, {.lead = Defenders},
       I("we would prefer them to lead but if we must lead it really does not matter, we can not hope for any. ")},
      {60, Always, {}, Silent},
    }},
  }};
  // Three holdings headed by the Ace King show the order at work. Ace King Jack opposite two low
  // cards stops at rule 21: lead from the short hand and finesse. Ace King low opposite Jack Ten
  // has no third honour in the long hand, so it goes on to rule 22 and leads the Jack. Ace King
  // low opposite Jack low fails that too and takes rule 23, waiting for the defenders. In rule 30
  // the ride is named only when declarer has the long hand; otherwise When yields an empty wish.
  return m;
}

// Groups A1 to A4 cover the ace in the long hand, B1 to B4 the ace in the short hand, and C to F
// the holdings without it. Within each ace family the king is settled first, then the queen. That
// is why A2 can look for the queen at L2 alone: A1 has already taken every holding with our king,
// so a queen beside the ace must be the second card. In the B family the same reasoning puts her
// at S2 or at L1.
const Member& SuitComboFourTwo() {
  // A condition kept as an object, not a result: it is tested against the holding of the moment
  // each time a rule is tried, though it is built only once. It does not care how the three cards
  // are divided between the hands. Rules 8, 10, 27 and 49 share it. Rule 25 spells the cards out
  // as L1, L2 and L3 because the short hand is already filled by Ace Queen, so all three can only
  // lie in the long hand.
  static const Cond jackTenNine = Held(J) && Held(T) && Held(Nine);
  // Numbers start again at 1 here, so a rule number identifies a rule only together with the
  // member's name. Rule 6 relies on its place: S1 >= T lets through the King, the Ten, and a Jack
  // in dummy, declarer's short Jack having gone to rule 5. Ace Jack low low opposite King low
  // therefore ends at rule 6, since rule 3 looks for the Jack only as the third card. In rule 19
  // the hand that should not lead is the one with the Ten, so that the lead comes toward it.
  static const Member m{"SuitComboFourTwo", Hands::LongShort, {
    {"A1, the long hand holds the ace, and the king is held", L1 == A && Held(K), {
      {1, Held(Q) && Held(T), {.lead = Defenders, .notLead = Long},
       B("to make four is to let them lead. At least the third round. If we need to lead, lead toward the high cards. ")},
      {2, Held(Q), {}, M(" We can not help but win the first 3 rounds. ")},
      {3, L3 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we need to lead, lead toward the high cards. ")},
      {4, S2 == J, {.lead = Defenders, .take = Long},
       B("to make the Jack is to let them lead. If we need to lead, it does not matter who leads the first round it is that the Ace takes it, so we can finesse the Jack if we so desire. ")},
      {5, S1 == J && DeclarerShort, {.lead = Defenders, .notLead = Short},
       B("to make the Jack is to let them lead. If we need to lead, lead the first round toward the Jack. ")},
      {6, S1 >= T, {},
       M(" We can not help but win the first 2 rounds and probably the last one. ")},
      {7, Always, {},
       M(" We can not help but win the first 2 rounds and the last one only on an even split. ")},
    }},
    {"A2, the long hand holds the ace and the queen second", L1 == A && L2 == Q, {
      {8, jackTenNine, {.lead = Defenders, .notLead = Long, .card = LeadHigh, .ride = Short},
       B("is to let them lead. If we need to lead, lead the first round high toward the Ace, but do not use it unless the King falls. ")},
      {9, Always, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we need to lead, lead the first round toward the Ace, but do not use it unless the King falls. ")},
    }},
    {"A3, the long hand holds the ace and the short hand the queen", L1 == A && S1 == Q, {
      {10, jackTenNine, {.lead = Defenders, .notLead = Long, .card = LeadHigh, .ride = Short},
       B("is to let them lead. If we need to lead, lead the first round high toward the Ace, but do not use it unless the King falls. ")},
      {11, Held(J), {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we need to lead, lead the first round toward the Ace, but do not use it unless the King falls. ")},
      {12, Always, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. We lose a trick each time we lead this. The last round needs to be ruffed or never lead. ")},
    }},
    {"A4, the long hand holds the ace, neither king nor queen is held", L1 == A, {
      {13, L2 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we need to lead this suit lead toward the Ace Jack. ")},
      {14, S1 == J, {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we need to lead it is better to lead way from the Ace than the Jack. ")},
      {15, L2 == T, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we need to lead this suit lead toward the Ace Ten. ")},
      {16, S1 == T, {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we need to lead it is better to lead way from the Ace than the Ten. ")},
      {17, L2 == Nine, {.lead = Defenders},
       B("is to let them lead. Each time we lead the likelyhood of our nine being good goes down. ")},
      {18, Always, {}, M(" We make the Ace. ")},
    }},
    {"B1, the short hand holds the ace, and the king is held", S1 == A && Held(K), {
      {19, Held(Q) && (L2 == T || L3 == T || S2 == T),
       {.lead = Defenders, .notLead = When(S2 == T, Short, Long)},
        B("to make four is to let them lead. At least the third round. If we need to lead, lead toward the Ten. ")},
      {20, Held(Q), {}, M(" We can not help but win the first 3 rounds. ")},
      {21, L2 == J, {.lead = Defenders, .take = Short},
       B("is to let them lead. If we need to lead, lead toward the Ace the first time. Then at the King Jack. ")},
      {22, S2 == J, {.lead = Defenders, .take = Long},
       B("to make the Jack is to let them lead. If we need to lead, leads the first round it is that the Ace Jack, so we can finesse the Jack if we so desire. ")},
      {23, L1 == J && DeclarerLong, {.lead = Defenders, .notLead = Long},
       B("to make the Jack is to let them lead. If we need to lead, lead the first round toward the Jack. ")},
      {24, Always, {.lead = Defenders},
       B("is to let them lead. It really does not matter who leads We can not help but win the first 2 rounds and probably the last one, but only if we do not lead. ")},
    }},
    {"B2, the short hand holds the ace and the queen", S1 == A && S2 == Q, {
      {25, L1 == J && L2 == T && L3 == Nine, {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we need to lead, lead the first round high toward the Ace, but do not use it, unless we see the King. ")},
      {26, Always, {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we need to lead, lead the first round toward the Ace, but do not use it, unless we see the King. ")},
    }},
    {"B3, the short hand holds the ace and the long hand the queen", S1 == A && L1 == Q, {
      {27, jackTenNine, {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we need to lead, lead the first round high toward the Ace, but do not use it, unless we see the King. ")},
      {28, Held(J), {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we need to lead, lead the first round toward the Ace, but do not use it, unless we see the King. ")},
      {29, Always, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. We lose a trick each time we lead this. The last round needs to be ruffed or never lead. ")},
    }},
    {"B4, the short hand holds the ace, neither king nor queen is held", S1 == A, {
      {30, S2 == J, {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we need to lead this suit lead toward the Ace Jack. ")},
      {31, L1 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we need to lead it is better to lead way from the Ace than the Jack. ")},
      {32, S2 == T, {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we need to lead this suit lead toward the Ace Ten. ")},
      {33, L1 == T, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we need to lead it is better to lead way from the Ace than the Ten. ")},
      {34, L1 == Nine, {.lead = Defenders},
       B("is to let them lead. Each time we lead the likelyhood of our nine being good goes down. ")},
      {35, Always, {}, M(" We make the Ace. ")},
    }},
    {"C, the defenders hold the ace and the long hand the king", L1 == K, {
      {36, Held(Q) && Held(J) && Held(T), {}, M(" We the last 3 out of 4. ")},
      {37, Held(Q), {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we can flush the Ace with out using a high card we make 3. If we must lead, do it toward the King. ")},
      {38, L2 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we can flush the Ace with out using a high cards we can probably make the Jack good on the fourth round. If we must lead, do it toward the King. ")},
      {39, S1 == J, {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. We lose a trick each time we lead. ")},
      {40, L2 == T || S1 == T, {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. If we let them lead twice we probably make 2. ")},
      {41, Always, {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. If we can get the Ace to fall our King will be good. ")},
    }},
    {"D, the short hand holds the king", S1 == K, {
      {42, Held(Q) && Held(J) && Held(T), {}, M(" We get the last 3 out of 4. ")},
      {43, Held(Q) && Held(J), {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we can flush the Ace with out using a high card we make 3. If we must lead, do it toward the King. ")},
      {44, Held(Q), {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we can flush the Ace with out using a high card we make 2. If we must lead, do it toward the King. ")},
      {45, S2 == J, {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we must lead, do it toward the King Jack. ")},
      {46, L1 == J, {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. We lose a trick each time we lead. ")},
      {47, L1 == T || S2 == T, {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. If we let them lead twice we probably make 2. ")},
      {48, Always, {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. If we can get the Ace to fall our King will be good. ")},
    }},
    {"E, the long hand's top card is the queen", L1 == Q, {
      {49, jackTenNine, {}, M(" We get the last 2 out of 4. ")},
      {50, Held(J) && Held(T), {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we can flush the Ace and King with out using more then one high card we make 2. If we must lead, do it toward the Queen. ")},
      {51, Held(J), {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we can flush the Ace and King with out using any face cards we make 2. If we must lead, do it toward the Queen. ")},
      {52, L2 == T, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we can flush the Ace and King with out using any face cards we might make 2 on a good split. If we must lead, do it toward the Queen. ")},
      {53, Always, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we can flush the Ace and King with out using our Queen one, make 2 on a good split. If we must lead, do it toward the Queen. ")},
    }},
    {"F, any other holding", Always, {
      {54, S1 == Q || S1 == J, {.lead = Defenders},
       B("is to let them lead. ", "It really does not matter who leads if we have to lead. ")},
      {55, L1 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. We might make the Jack on the last round. ")},
      {56, Always, {}, Silent},
    }},
  }};
  // Traced: Queen Jack 3 2 opposite Ten 9 has no ace or king, reaches group E, and meets rule 49,
  // because the Jack, Ten and Nine are counted over both hands. It gets no wishes: four equal
  // cards lose to the Ace and King and win the last two of four rounds whoever leads. Exchange the
  // Nine for a low card and rule 50 applies, which would rather have the defenders lead and keeps
  // the long hand from leading. Rule 56 leaves both plan and reason empty for whatever remains.
  return m;
}

// Here several groups have no closing Always rule, and a holding that fails all of a group's rules
// simply goes on to the next group. Group A holds one rule, for Ace King in the short hand, and
// lets other holdings with the ace through to A1 and A2. Group B likewise settles the short hand's
// honours and leaves the rest to B1, B2 and B3. Adding an Always rule to A or B would cut off the
// groups behind it.
const Member& SuitComboFiveTwo() {
  // True when either hand has the ace. Groups A, A1 and A2 all start from it, and where a rule
  // covers both positions its wish is written as HandOf(A) or OtherOf(A), to be worked out from
  // the holding. Rule 23 keeps the ace's own hand from leading, so that the lead goes toward it;
  // rule 26 keeps the opposite hand from leading, so that it goes away from the ace.
  static const Cond aceHeld = L1 == A || S1 == A;
  // Group B can be headed Always and still mean that the defenders have the ace, because rule 27
  // ends A2 and catches every holding with our ace that is left. In rule 4 the first trick is
  // taken opposite the Ten: Ace King Ten and two low cards facing Queen low takes it in the short
  // hand, while King Queen and low cards facing Ace Ten takes it in the long hand and keeps Ace
  // Ten together. Rules 7 and 8 have the same wishes and differ only in the honour their reason
  // names; so do 9 and 10.
  static const Member m{"SuitComboFiveTwo", Hands::LongShort, {
    {"A, we hold the ace", aceHeld, {
      {1, S2 == K, {.take = Short},
       I("it does not matter who lead only that we take from the short side. ")},
    }},
    {"A1, we hold the ace, and the king is held", aceHeld && Held(K), {
      {2, Held(Q) && Held(J) && Held(Nine), {.lead = Defenders, .notLead = HandOf(A)},
       B("to make five is to let them lead. If we need to lead, lead toward the Ace. ")},
      {3, Held(Q) && Held(J), {}, M(" We can not help but win the first 4 rounds. ")},
      {4, Held(Q) && (L2 == T || L3 == T || S2 == T),
       {.lead = Defenders, .take = When(L2 == T || L3 == T, Short, Long)},
        B("to make five is to let them lead. If we need to lead, it does not matter who leads only that we keep a top honor with the Ten. Take in the hand that does not have the Ten. ")},
      {5, Held(Q), {}, M(" We can not help but win the first 3 rounds. ")},
      {6, S1 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we need to lead, lead toward the Ace King. ")},
      {7, L2 == J && L1 == A, {.lead = Defenders, .notLead = Short, .take = Short},
       B("is to let them lead. If we need to lead, lead toward the King. ")},
      {8, L2 == J, {.lead = Defenders, .notLead = Short, .take = Short},
       B("is to let them lead. If we need to lead, lead toward the Ace. ")},
      {9, S2 == J && S1 == A, {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we need to lead, toward the Ace Jack. If we need the trick try to finesse the Jack. ")},
      {10, S2 == J, {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we need to lead, lead toward the King Jack. If we need the trick try to finesse the Jack. ")},
      {11, L3 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we need to lead, lead toward the Ace King Jack. ")},
      {12, Always, {.lead = Defenders},
       B("is to let them lead. ", "It really does not matter who leads, we can not help but win the first 2 rounds. ")},
    }},
    {"A2, we hold the ace, neither hand holds the king", aceHeld, {
      {13, S2 == Q, {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we need to lead, lead toward the Ace Queen. ")},
      {14, L2 == Q && L3 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we need to lead, lead toward the Ace Queen Jack. ")},
      {15, L2 == Q && S1 == J, {.lead = Defenders, .notLead = Long, .card = LeadHigh, .ride = Short},
       B("is to let them lead. If we need to lead, lead high from the short side, Let it ride. ")},
      {16, L2 == Q, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we need to lead, lead from the short side. ")},
      {17, S1 == Q, {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. If we need to lead, the first round we probably give them a trick. ")},
      {18, L1 == Q && L2 == J && L3 == T, {.lead = Defenders, .notLead = Short, .card = LeadHigh, .ride = Long},
       B("is to let them lead. If we need to lead, lead the first round high toward the Ace, and let it ride. ")},
      {19, L1 == Q && L2 == J, {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we need to lead, lead the first round toward the Ace. ")},
      {20, L1 == Q && S2 == J, {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we need to lead, lead the first round toward the Ace. ")},
      {21, L1 == Q && (L2 == T || S2 == T), {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. If we need to lead, we are giving them a trick. ")},
      {22, L1 == Q, {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we need to lead, lead the first round toward the short side. ")},
      {23, L2 == J || S2 == J, {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead this suit lead toward the Ace Jack. ")},
      {24, L1 == J || S1 == J, {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. If we need to lead, we are giving them a trick. ")},
      {25, L2 == T || S2 == T, {.lead = Defenders, .notLead = HandOf(A)},
       B("is to let them lead. If we need to lead this suit lead toward the Ace Ten. ")},
      {26, L1 == T || S1 == T, {.lead = Defenders, .notLead = OtherOf(A)},
       B("is to let them lead. If we need to lead it is better to lead away from the Ace than the Ten. ")},
      {27, Always, {}, M(" We make the Ace, and depending on the split lose 2 to 4. ")},
    }},
    {"B, the defenders hold the ace", Always, {
      {28, S1 == K && S2 == Q, {},
       B("is to let them lead. We lose one we make one, that is the story of the first two. ")},
      {29, S1 == K, {.lead = Defenders, .notLead = Short},
       B("is to let them lead. Trying to flush the Ace with out losing the King has to be our top priority. ")},
      {30, S1 == Q && DeclarerShort, {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we must lead do it toward the Queen. ")},
      {31, S1 == J || S1 == T, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we must lead do it high toward the long side. ")},
    }},
    {"B1, the long hand's top card is the king", L1 == K, {
      {32, L2 == Q && L3 == J && L4 == T && L5 == Nine, {}, M(" We lose one. ")},
      {33, L2 == Q && L3 == J && L4 == T, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we can flush the Ace with out using a high card we only lose one no matter what the split. If we must lead, do it toward the long side. ")},
      {34, L2 == Q && L3 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we can flush the Ace with out using a high card we only lose two what the worst split. If we must lead, do it toward the long side. ")},
      {35, L2 == Q && L3 == T, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we can flush the Ace with out using a high card we only lose two with the worst split. If we must lead, do it toward the King Queen Ten. ")},
      {36, L2 == Q, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we can flush the Ace with out using a face card we make the next 2, which should put them out. If we must lead, do it toward the long side. ")},
      {37, L2 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we must lead, lead toward the King Jack. ")},
      {38, L2 == T, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we must lead, lead toward the King Ten. ")},
      {39, Always, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we can get the Ace to fall our King will be good. ")},
    }},
    {"B2, the long hand's top card is the queen", L1 == Q, {
      {40, L2 == J && L3 == T && (L4 == Nine || S1 == Nine), {},
       M(" We probably lose the first 2, the rest are probably ours. ")},
      {41, L2 == J && L3 == T, {.lead = Defenders, .notLead = Long, .card = LeadHigh},
       B("is to let them lead. If we can flush the Ace and King with only using one high card we make probably make everything after the first 2. If we must lead, do it high from the short side. ")},
      {42, L2 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we can flush the Ace and King with out using any face cards we make the third and forth trick. If we must lead, do it toward the Queen. ")},
      {43, L2 == T, {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. We give can away a trick each time we lead depending upon the split. ")},
      {44, Always, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we can flush the Ace and King with out using our Queen she will take the third round which puts them out on a great split. If we must lead, do it toward the Queen. ")},
    }},
    {"B3, any other holding", Always, {
      {45, L1 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. We might make the Jack on the fourth round if they are not out by then. ")},
      {46, Always, {.lead = Defenders}, Silent},
    }},
  }};
  // Group B comes before the groups on the long hand's top card, so the short hand's cards can
  // decide first. King Queen Jack low low opposite Ten low matches rule 31 and never reaches rule
  // 34. It also means that in B1 to B3 the short hand's best card is either dummy's Queen or below
  // the Ten, which is why rule 40 asks for S1 == Nine and not for a higher card. Rule 46 still
  // wishes for a defenders' lead although it gives no reason, unlike the last rules of the
  // three-two and four-two tables, which wish for nothing.
  return m;
}

namespace {
// Six-two and eight-two open alike: the ace in the short hand, or the king
// opposite the long hand's ace.
const std::vector<Group>& AceOppositeTheDoubletonOrTheKing() {
  // Both users place these groups first and number their own rules from 6, so 1 to 5 are taken
  // here and a rule added here would need a number free in both tables. Group A ends in Always and
  // so removes every holding with the short hand's ace. Group B has no such end: only the King
  // opposite the Ace stops there, and other holdings with the long hand's ace must be handled by
  // the caller's next groups.
  static const std::vector<Group> groups{
    {"A, the short hand holds the ace", S1 == A, {
      {1, S2 == K, {.take = Short, .take2 = Short},
       I("it does not matter who lead only that we take from the short side. ")},
      {2, S2 == Q && L1 == K, {.take = Short, .take2 = Short},
       I("it does not matter who lead only that we take from the short side. ")},
      {3, S2 == Q || S2 == J || S2 == T, {.lead = Long}, I("we want to lead at the short side. ")},
      {4, Always, {.take = Short},
       I("it does not matter who lead only that we take from the short side. ")},
    }},
    {"B, the long hand holds the ace", L1 == A, {
      {5, S1 == K, {.take = Short},
       I("it does not matter who lead only that we take from the short side. ")},
    }},
  };
  // Traced: Ace Queen opposite a long hand headed by the King meets rule 2, where take and take2
  // are both Short: the doubleton spends its two honours first and the King is left to win in the
  // long hand, where the remaining cards are. Rule 3 also accepts a Queen beside the ace, so it
  // has to come second; tried first, it would ask for a lead from the long hand and say nothing of
  // where to win. The vector is built once and handed out by reference, so neither user may expect
  // a private copy.
  return groups;
}
}  // namespace

// Seven-two is six-two with three rules changed.
const Member& SuitComboSixTwo() {
  // Several rules below test what is absent, and the rule after them depends on it. In B1, rules 7
  // and 9 require that L3 is not the Queen, so 10 to 14 know she is there; rule 13 then lets only
  // L4 == T pass to rule 14. In B3, rule 21 takes every second card but the Ten, which is why rule
  // 22 may speak of the Ace Ten under a bare Always. Moving such a rule changes the meaning of
  // those behind it without any of their conditions changing.
  static const Member m{"SuitComboSixTwo", Hands::LongShort, Joined(AceOppositeTheDoubletonOrTheKing(), {
    {"B1, the long hand holds the ace and the king", L1 == A && L2 == K, {
      {6, S1 == Q, {.take = Short},
       I("it does not matter who lead only that we take from the short side. ")},
      {7, L3 != Q && S1 == J, {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. We give them the Jack if we lead. ")},
      {8, L3 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we need to lead, lead toward the Ace King Jack. ")},
      {9, L3 != Q, {.lead = Defenders},
       B("is to let them lead. It really does not matter who leads, we can not help but win the first 2 rounds, and probably lose the third. ")},
      // The long hand's third card is the queen from here on.
      {10, S1 == J, {.take = Short},
       I("it does not matter who lead only that we take from the short side. ")},
      {11, L4 == J && L5 != Nine, {}, M(" We can not help but win the first 4 rounds. ")},
      {12, L4 == J, {.lead = Defenders, .notLead = Long},
       B("to make five is to let them lead. If we need to lead, lead toward the Ace. ")},
      {13, L4 != T, {}, M(" We can not help but win the first 3 rounds. ")},
      {14, Always, {.lead = Defenders, .take = Short},
       B("to make five is to let them lead. If we need to lead, lead from the short side. ")},
    }},
    {"B2, the long hand holds the ace and the queen second", L1 == A && L2 == Q, {
      {15, L3 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we need to lead, lead toward the Ace Queen Jack. ")},
      {16, S1 == J, {.lead = Defenders, .notLead = Long, .card = LeadHigh, .ride = Short},
       B("is to let them lead. If we need to lead, lead high from the short side and let it ride. ")},
      {17, Always, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we need to lead, lead from the short side. ")},
    }},
    {"B3, the long hand holds the ace, its second card below the queen", L1 == A, {
      {18, S1 == Q, {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. If we need to lead, the first round we probably give them a trick. ")},
      {19, L2 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we need to lead this suit lead toward the Ace Jack. ")},
      {20, S1 == J, {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. If we need to lead, we are giving them a trick. ")},
      {21, L2 != T, {}, M(" We make the Ace, and depending on the split lose 2 to 4. ")},
      {22, Always, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we need to lead this suit lead toward the Ace Ten. ")},
    }},
    {"C, the defenders hold the ace", Always, {
      {23, S1 == K && S2 == Q, {.take = Short, .take2 = Short},
       B("is to let them lead. We lose one we make one, that is the story of the first two. ")},
      {24, S1 == K, {.lead = Defenders, .notLead = Short, .card = When(L1 == Q, LeadSecondHigh, LeadHigh)},
       B("is to let them lead. Trying to flush the Ace with out losing the King has to be our top priority. ")},
      {25, S1 == Q && DeclarerShort, {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we must lead do it toward the Queen. ")},
      {26, S1 == J || S1 == T, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we must lead do it high toward the long side. ")},
    }},
    {"C1, the long hand's top card is the king", L1 == K, {
      {27, L2 == Q && L3 == J && L4 == T && L5 == Nine, {}, M(" We lose one. ")},
      {28, L2 == Q && L3 == J && L4 == T, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we can flush the Ace with out using a high card we only lose one no matter what the split. If we must lead, do it toward the long side. ")},
      {29, L2 == Q && L3 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we can flush the Ace with out using a high card we only lose two with the worst split. If we must lead, do it toward the long side. ")},
      {30, L2 == Q && L3 == T, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we can flush the Ace with out using a high card we only lose two with the worst split. If we must lead, do it toward the King Queen Ten. ")},
      {31, L2 == Q, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we can flush the Ace with out using a face card we make the next 2, which should put them out. If we must lead, do it toward the long side. ")},
      {32, L2 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we must lead, lead toward the King Jack. ")},
      {33, L2 == T, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we must lead, lead toward the King Ten. ")},
      {34, Always, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we can get the Ace to fall our King will be good. ")},
    }},
    {"C2, the long hand's top card is the queen", L1 == Q, {
      {35, L2 == J && L3 == T && (L4 == Nine || S1 == Nine), {},
       M(" We probably lose the first 2, the rest are probably ours. ")},
      {36, L2 == J && L3 == T, {.lead = Defenders, .notLead = Long, .card = LeadHigh, .ride = Short},
       B("is to let them lead. If we can flush the Ace and King with only using one high card we make probably make everything after the first 2. If we must lead, do it high from the short side. ")},
      {37, L2 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we can flush the Ace and King with out using any face cards we make the third and forth trick. If we must lead, do it toward the Queen. ")},
      {38, L2 == T, {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. We give can away a trick each time we lead depending upon the split. ")},
      {39, Always, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we can flush the Ace and King with out using our Queen she will take the third round which puts them out on a great split. If we must lead, do it toward the Queen. ")},
    }},
    {"C3, the long hand's top card is the jack", L1 == J, {
      {40, Always, {.lead = Defenders, .notLead = Long, .lead2 = Defenders, .lead3 = Defenders},
       B("is to let them lead. We might make the Jack on the fourth round if they are not out by then. ")},
    }},
    {"C4, the long hand's top card is below the jack", Always, {
      {41, S1 == Q && DummyShort, {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we must lead do it toward the Queen. ")},
      {42, Always, {}, Silent},
    }},
  })};
  // Only the five highest cards of a hand are kept, so L5 is the lowest card a rule can test and
  // the sixth card of the long hand plays no part. Rule 24 chooses the card by the long hand:
  // opposite the short King, a hand headed by the Queen leads its second highest, other hands a
  // high one. The short hand's Queen is treated by seat: declarer's is caught early by rule 25,
  // while dummy's passes through C1 to C3 and reaches rule 41 only if the long hand has nothing
  // above the Ten.
  return m;
}

// The edits name rules by their six-two numbers, so renumbering or splitting a rule there means
// changing this list too. What is not named here is taken over from six-two as it stands, and so a
// change to one of those rules or its wording changes the seven-two plans as well.
const Member& SuitComboSevenTwo() {
  // Replace gives a whole rule, so condition and reason are repeated even where only a wish
  // differs. Rule 24 now leads high even when the long hand is headed by the Queen, where six-two
  // leads second high. Rule 36 keeps its high lead but no longer names a hand for the ride. With
  // rule 41 gone, dummy's Queen opposite a long hand headed by the Ten or lower falls to rule 42
  // and gets neither wish nor reason.
  static const Member m = SuitComboSixTwo().Variant("SuitComboSevenTwo", {
      Replace({24, S1 == K, {.lead = Defenders, .notLead = Short, .card = LeadHigh},
        B("is to let them lead. Trying to flush the Ace with out losing the King has to be our top priority. ")}),
      Replace({36, L2 == J && L3 == T, {.lead = Defenders, .notLead = Long, .card = LeadHigh},
        B("is to let them lead. If we can flush the Ace and King with only using one high card we make probably make everything after the first 2. If we must lead, do it high from the short side. ")}),
      Drop(41),
  });
  // The six-two table is built on the way, by the call in the initialiser, so the two functions
  // may be called in either order. The variant is then kept as a table of its own and is not
  // assembled again on later calls.
  return m;
}

// Nine-two is eight-two with some rules left out or changed.
const Member& SuitComboEightTwo() {
  // Compared with six-two, the queen in the long hand is settled early in B1: rules 7 and 8 take
  // every Ace King Queen, so rules 9 to 11 know that she is missing and need not test for it.
  // Fewer low cards of the long hand are examined as well. Our ten cards leave the defenders at
  // most three, and rule 24 is therefore content with King Queen Jack, where six-two asks for the
  // Ten and Nine before it says that just one trick is lost.
  static const Member m{"SuitComboEightTwo", Hands::LongShort, Joined(AceOppositeTheDoubletonOrTheKing(), {
    {"B1, the long hand holds the ace and the king", L1 == A && L2 == K, {
      {6, S1 == Q, {.take = Short},
       I("it does not matter who lead only that we take from the short side. ")},
      {7, L3 == Q && S1 == J, {.take = Short},
       I("it does not matter who lead only that we take from the short side. ")},
      {8, L3 == Q, {}, M(" We can not help but win the first 3 rounds. ")},
      {9, S1 == J, {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. We give them the Jack if we lead. ")},
      {10, L3 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we need to lead, lead toward the Ace King Jack. ")},
      {11, Always, {.lead = Defenders},
       B("is to let them lead. It really does not matter who leads, we can not help but win the first 2 rounds, and probably lose the third. ")},
    }},
    {"B2, the long hand holds the ace and the queen second", L1 == A && L2 == Q, {
      {12, L3 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we need to lead, lead toward the Ace Queen Jack. ")},
      {13, S1 == J, {.lead = Defenders, .notLead = Long, .card = LeadHigh, .ride = Short},
       B("is to let them lead. If we need to lead, lead high from the short side and let it ride. ")},
      {14, Always, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we need to lead, lead from the short side. ")},
    }},
    {"B3, the long hand holds the ace, its second card below the queen", L1 == A, {
      {15, S1 == Q, {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. If we need to lead, the first round we probably give them a trick. ")},
      {16, L2 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we need to lead this suit lead toward the Ace Jack. ")},
      {17, S1 == J, {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. If we need to lead, we are giving them a trick. ")},
      {18, L2 != T, {}, M(" We make the Ace, and depending on the split lose 2 to 4. ")},
      {19, Always, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we need to lead this suit lead toward the Ace Ten. ")},
    }},
    {"C, the defenders hold the ace", Always, {
      {20, S1 == K && S2 == Q, {.take = Short, .take2 = Short},
       B("is to let them lead. We lose one we make one, that is the story of the first two. ")},
      {21, S1 == K, {.lead = Defenders, .notLead = Short, .card = LeadHigh, .ride = Long},
       B("is to let them lead. Trying to flush the Ace with out losing the King has to be our top priority, lead high and let it ride. ")},
      {22, S1 == Q && DeclarerShort, {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we must lead do it toward the Queen. ")},
      {23, S1 == J || S1 == T, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we must lead do it high toward the long side. ")},
    }},
    {"C1, the long hand's top card is the king", L1 == K, {
      {24, L2 == Q && L3 == J, {}, M(" We lose one. ")},
      {25, L2 == Q && L3 == T, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we can flush the Ace with out using a high card we only lose two with the worst split. If we must lead, do it toward the King Queen Ten. ")},
      {26, L2 == Q, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we can flush the Ace with out using a face card we make the next 2, which should put them out. If we must lead, do it toward the long side. ")},
      {27, L2 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we must lead, lead toward the King Jack. ")},
      {28, L2 == T, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we must lead, lead toward the King Ten. ")},
      {29, Always, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we can get the Ace to fall our King will be good. ")},
    }},
    {"C2, the long hand's top card is the queen", L1 == Q, {
      {30, L2 == J && L3 == T && (L4 == Nine || S1 == Nine), {},
       M(" We probably lose the first 2, the rest are probably ours. ")},
      {31, L2 == J && L3 == T, {.lead = Defenders, .notLead = Long, .card = LeadHigh},
       B("is to let them lead. If we can flush the Ace and King with only using one high card we make probably make everything after the first 2. If we must lead, do it high from the short side. ")},
      {32, L2 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we can flush the Ace and King with out using any face cards we make the third and forth trick. If we must lead, do it toward the Queen. ")},
      {33, L2 == T, {.lead = Defenders, .notLead = EitherOfUs},
       B("is to let them lead. We give can away a trick each time we lead depending upon the split. ")},
      {34, Always, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we can flush the Ace and King with out using our Queen she will take the third round which puts them out on a great split. If we must lead, do it toward the Queen. ")},
    }},
    {"C3, the long hand's top card is the jack", L1 == J, {
      {35, Always, {.lead = Defenders, .notLead = Long, .lead2 = Defenders, .lead3 = Defenders},
       B("is to let them lead. We might make the Jack on the fourth round if they are not out by then. ")},
    }},
    {"C4, the long hand's top card is below the jack", Always, {
      {36, Always, {}, Silent},
    }},
  })};
  // Worked for rule 24: 13 cards less our 8 and 2 leave 3. Even if one defender has all of them,
  // the Ace takes one round and our two other honours draw the remaining two, so one loser is the
  // whole cost and it does not matter who leads. Rule 21 must come before this group: with the
  // King in the short hand it plans a high lead from the long hand that is allowed to ride. Rule
  // 35 sets lead2 and lead3 to the defenders too, so its wish is not for a single lead.
  return m;
}

// The numbers below are those of the eight-two table, not of six-two, although both begin with the
// same five rules. Rule 13, for instance, is the Jack opposite Ace Queen here, but a test of the
// fourth card in six-two. Check any edit against the eight-two list.
const Member& SuitComboNineTwo() {
  // A dropped rule does not leave its holdings without a plan; they go on to the next rule that
  // fits. Without rule 12, Ace Queen Jack reaches rule 14, whose wishes are the same and only the
  // reason is more general. Without rule 10, Ace King Jack reaches rule 11, which still wants the
  // defenders to lead but no longer holds the long hand back. Rules 13 and 21 lose their ride, and
  // the words about riding go with it; rule 35 loses lead2 and lead3.
  static const Member m = SuitComboEightTwo().Variant("SuitComboNineTwo", {
      Drop(7),
      Drop(8),
      Drop(10),
      Drop(12),
      Replace({13, S1 == J, {.lead = Defenders, .notLead = Long, .card = LeadHigh},
        B("is to let them lead. If we need to lead, lead high from the short side. ")}),
      Replace({21, S1 == K, {.lead = Defenders, .notLead = Short, .card = LeadHigh},
        B("is to let them lead. Trying to flush the Ace with out losing the King has to be our top priority. ")}),
      // The nines are not looked at: every Q J T holding is rule 30.
      Replace({30, L2 == J && L3 == T, {},
        M(" We probably lose the first 2, the rest are probably ours. ")}),
      Drop(31),
      Replace({35, Always, {.lead = Defenders, .notLead = Long},
        B("is to let them lead. We might make the Jack on the fourth round if they are not out by then. ")}),
  });
  // Rule 30 can do without the nines because of the count: 9 and 2 are 11 cards, so at most 2 are
  // out. In this group we have neither the Ace nor the King, which are then those two, and the
  // Nine must be ours, in the long hand or the short one. The eight-two test for it would succeed
  // every time. The new rule 30 also has the very condition of rule 31, which could never be
  // reached behind it and is dropped.
  return m;
}

}  // namespace suitcombo
