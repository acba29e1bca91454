// Holdings with a singleton opposite: one-one up to ten-one.
#include "suitcombo/members.h"

namespace suitcombo {
using namespace ranks;
using namespace openings;

// Declarer's card is tested before dummy's, so rule 2 is reached only with a jack or better in
// declarer's hand. With L1 = 12 and S1 = 7, rule 1 fails, 7 < 10 holds in rule 2, and dummy's seat
// goes into round 1 of the lead table. The row names Dummy and not Short because equal lengths
// leave shortHand at 0, and Short would write that 0 as the leader. The table is a function
// static, so a rule pointer kept in a Decision stays valid after the call.
const Member& SuitComboOneOne() {
  // Declarer's card is L1, dummy's S1.
  static const Member m{"SuitComboOneOne", Hands::LongShort, {{"one card each", Always, {
      {1, L1 < J, {}, N("we do not stand a chance. ")},
      {2, S1 < J, {.lead = Dummy}, Opening{"We want to lead toward our face card in ", true}("")},
      {3, Always, {}, N("we do not stand a chance. ")},
  }}}};
  return m;
}

// Row order carries part of each condition. Rules 1 to 5 use up the holdings with the ace in the
// two-card hand and rule 6 the singleton ace, so from rule 7 on neither hand has it. Rule 2 is a
// narrower case of rule 3 and must stand above it: A J opposite the queen with declarer short
// matches both, but rule 2 bars the long hand from leading and rule 3 the short one. The same
// cards with dummy short fall through to rule 4.
const Member& SuitComboTwoOne() {
  // Shared by the two king rows that want the defenders to lead, 7 and 9; the suit word goes
  // between it and their tails.
  static const Opening H{"Our best hope of winning a trick in ", false};
  // K 7 is 12, 7. Opposite a 5 it matches rule 7, which writes the defenders as leaders and the
  // long hand as the one not to lead. Opposite the queen rule 7 fails and rule 8 answers with a
  // sentence alone, leaving the plan cells as they were. Rule 10 is reached only with the
  // singleton king in dummy, since rule 9 has taken declarer's.
  static const Member m{"SuitComboTwoOne", Hands::LongShort, {{"two opposite one", Always, {
      {1, L1 == A && L2 == Q, {.lead = Defenders, .notLead = Long, .card = LeadHigh},
       B(" is to let them lead them. If we must lead, lead high toward to Ace Queen, we make one if the King follows our Ace, two if it is before it. ")},
      {2, L1 == A && L2 == J && S1 == Q && DeclarerShort, {.lead = Defenders, .notLead = Long, .card = LeadHigh},
       B(" is to let them lead them. If we must lead, lead the Queen toward the Ace Jack, we make one if the King follows our Ace, two if it is before it. ")},
      {3, L1 == A && S1 == Q && DeclarerShort, {.lead = Defenders, .notLead = Short},
       B(" is to let them lead them. If we must lead, lead toward the Queen, we make two if the King is before our Queen and fails to go up. ")},
      {4, L1 == A && L2 == J, {.lead = Defenders, .notLead = Long},
       B(" is to let them lead them. If we must lead, toward the Ace Jack, we make two only if the King and Queen are both ahead of our Ace, but we do get one for sure. ")},
      {5, L1 == A, {}, N("our Ace is the only trick we can hope to win. ")},
      {6, S1 == A, {}, N("we can only hope to win one, the Ace. ")},
      {7, L1 == K && L2 != Q && S1 != Q, {.lead = Defenders, .notLead = Long},
       H("is to let them lead, if we have to lead lead toward the King, our only hope is that the Ace is not behind it. ")},
      {8, L1 == K, {}, N("we can only hope to win one. ")},
      {9, S1 == K && DeclarerShort, {.lead = Defenders, .notLead = Short},
       H("is to let them lead, if we have to lead lead toward the King, our only hope is that the Ace is not behind it. ")},
      {10, S1 == K, {}, N("our stiff King falls. ")},
      {11, Always, {}, N("we dont stand much of a chance to make any. ")},
  }}}};
  return m;
}

// Where declarer's singleton needs its own advice, that row stands above the general row for the
// same card, as with rules 1 and 2 or 8 and 9; swapped, the narrower row would never be reached.
// The touching condition is a lambda because Pos compares with a rank or another Pos but has no
// way to add one to a card.
const Member& SuitComboThreeOne() {
  // L1 at most one rank above S1.
  static const Cond touching([](const View& v) { return v.L[0] <= v.S[0] + 1; });
  // After rule 9 neither the singleton ace or king nor an ace in the long hand is left. Rules 10
  // and 11 then take the singletons below the jack, so rules 12 to 14 deal with a queen or jack,
  // and rule 12 removes the case where declarer holds it. K Q x opposite the jack gives 12 <= 11,
  // which is false, and L2 is not below the jack, so rule 14 leads the short hand. K x x opposite
  // the queen gives 12 <= 12 and stops at rule 13. A long hand topped below the singleton counts
  // as touching too.
  static const Member m{"SuitComboThreeOne", Hands::LongShort, {{"three opposite one", Always, {
      {1, S1 == A && DeclarerShort, {.notLead = Short, .take = Short},
       Opening{"Since our Ace of ", false}(" is hidden lets not lead it but we do not care if the defenders or our partner lead. ")},
      {2, S1 == A, {.take = Short}, N("our Ace is going to take the first trick. ")},
      {3, L1 == A && S1 == K, {.take = Short}, N("our King is going to take the first trick. ")},
      {4, L1 == A && DeclarerShort && S1 >= J, {.notLead = Short},
       Opening{"Since we have a hidden high card in ", false}("lets not lead it. ")},
      {5, L1 == A && L2 == K, {.take = Long}, N("our Ace or King is going to take the first trick. ")},
      {6, L1 == A && L2 < J, {}, Silent},
      {7, L1 == A, {.notLead = Long}, Opening{"Do not lead away from the Ace + face card ", true}("")},
      {8, S1 == K && DeclarerShort, {.notLead = Short},
       Opening{"Since our stiff King of ", false}(" is hidden lets not lead it. ")},
      {9, S1 == K, {}, N("our King is going on the first trick. ")},
      {10, S1 < J && L1 <= J, {}, N("we are not making the first one for sure. ")},
      {11, S1 < J, {.notLead = Long}, Opening{"Do not lead away from the high card in ", false}(". ")},
      {12, DeclarerShort, {.notLead = Short},
       Opening{"Since our stiff face card of ", false}("is hidden lets not lead it. ")},
      {13, touching || L2 < J, {}, N("our stiff face card is going on the first trick. ")},
      // Only K Q x opposite dummy's singleton jack comes here.
      {14, Always, {.lead = Short},
       Opening{"Lets lead our stiff face card of ", false}("and see if we can trap a face card. ")},
  }}}};
  return m;
}

// The guards split the table by where the ace is. Each group ends in an Always row, so a holding
// that enters a group is decided there and the third group, despite its Always guard, sees only
// holdings without the ace. Removing the last row of the first or second group would let ace
// holdings run on into rows written for none. It also means some rule is found for every holding
// given to this member.
const Member& SuitComboFourOne() {
  // Each row using this opening also writes the defenders as leaders. Sentence and cell are
  // separate fields, so a change to one needs the same change in the other.
  static const Opening G{"Letting them lead ", false};
  // Within a group the fuller holding comes first: A K J opposite the ten meets rule 3 before the
  // plain A K J of rule 4, and rule 8 takes what is left of A K. In the last group rules 22 to 27
  // use up the king in the long hand, and rule 32 ends the holdings with no king at all. Rules 22
  // and 24 choose their wording by a second test on the same view: K Q J T has L4 = 9 and gets the
  // firmer sentence. Rule 38 names Declarer, who is the short hand there because rule 37 has taken
  // dummy.
  static const Member m{"SuitComboFourOne", Hands::LongShort, {
    {"A, the long hand holds the ace", L1 == A, {
      {1, L2 == K && L3 == Q && L4 == T, {.lead = Short, .notLead = Long},
       Opening{"We want to lead toward the Ace King ", true}(" Because the only way to make 4 is a finesse of the Ten or traping the King. ")},
      {2, L2 == K && L3 == Q, {}, M(" Because we are making 3 out of 4. ")},
      {3, L2 == K && L3 == J && S1 == T, {.lead = Defenders, .notLead = Long},
       G("is the best way to make our Jack and Ten both good. ")},
      {4, L2 == K && L3 == J, {.lead = Short, .notLead = Long},
       Opening{"We want to lead toward the Ace King ", false}(" and try a finesse. ")},
      {5, L2 == K && S1 == J && L3 == T, {.lead = Defenders, .notLead = Long},
       G("is the best way to make our Jack and Ten both good. ")},
      {6, L2 == K && S1 == J, {.lead = Defenders, .notLead = Long}, G("is the best way to make our Jack good. ")},
      {7, L2 == K && ((L3 == T && S1 == Nine) || (S1 == T && L3 == Nine)), {.lead = Defenders, .notLead = Long},
       G("is the best way to trap 2 of their high cards. ")},
      {8, L2 == K, {},
       Opening{"The Ace and King of ", false}("are ours, maybe the other two we can sluff or ruff away. We dont care who leads them. ")},
      {9, L2 == Q && S1 == K, {.lead = Defenders}, G("is the best way to trap 2 of their high cards. ")},
      {10, L2 == Q, {.lead = Defenders, .notLead = Long},
       G("is the best way to make our Queen good if we must lead this suit lead toward the Ace Queen. ")},
      {11, L2 == J && L3 == T && (S1 == K || S1 == Q), {.lead = Defenders},
       M(" Because we have no lead to finesse the Jack. If we let them lead we have a good shot at 4 of these. ")},
      {12, L2 == J && (S1 == K || S1 == Q), {.lead = Defenders},
       M(" Because we have no lead to finesse the Jack. If we let them lead we have a good shot at 3 of these. ")},
      {13, L2 == J, {.lead = Defenders, .notLead = Long},
       G("is the best way to make our Jack good if we must lead this suit lead toward the Ace Jack. ")},
      {14, S1 == K && L2 == T, {.lead = Defenders, .notLead = Long},
       G("is the best way to make our Ten good if we must lead this suit lead toward the Ace. ")},
      {15, Always, {}, M(" We have the Ace and nothing else. ")},
    }},
    {"B, the short hand holds the ace", S1 == A, {
      {16, L1 == K && L2 == Q && (L3 == T || L3 == Nine), {.lead = Defenders},
       G("is the best way to make our Ten good if we must lead this suit lead it really does not matter who leads it. ")},
      {17, L1 == K && L2 == Q, {},
       M(" We have the Ace King and Queen, they probably get the last one if it gets played. ")},
      {18, L1 == K && L2 == J, {.lead = Defenders},
       G("is the best way to make our Jack good if we must lead this suit lead it really does not matter who leads it. ")},
      {19, L1 == K, {}, Silent},
      {20, L1 == Q || L1 == J, {.lead = Defenders, .notLead = Long},
       G("is the best way to make our face card good if we must lead this suit we do not want to lead away from the face card. ")},
      {21, Always, {}, M(" We have the Ace and that is about it. ")},
    }},
    {"C, neither hand holds the ace", Always, {
      {22, L1 == K && L2 == Q && (L3 == J || S1 == J), {},
       M({L3 == T || L4 == T || S1 == T, " We have the last 3 out of 4. ", " We should have the last 3 out of 4. "})},
      {23, L1 == K && L2 == Q, {.lead = Defenders, .notLead = Long},
       G("is the best way to make both our King and Queen good if we must lead this suit lead toward them. ")},
      {24, L1 == K && S1 == Q && L2 == J, {},
       M({L3 == T, " We have the last 3 out of 4. ", " We should have the last 3 out of 4. "})},
      {25, L1 == K && S1 == Q, {.lead = Defenders, .notLead = Long},
       G("is the best way to make both our King and Queen good if we must lead this suit lead toward them. ")},
      {26, L1 == K && L2 == J, {.lead = Defenders, .notLead = Long},
       G("is the best way to make both our King and Jack good if we must lead this suit lead toward them. ")},
      {27, L1 == K, {.lead = Defenders, .notLead = Long},
       G("is the best way to make our King good if we must lead this suit lead toward him. ")},
      {28, S1 != K && L1 == Q, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we must lead do not lead away from the Queen. ")},
      {29, S1 != K && L1 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we must lead do not lead away from the Jack. ")},
      {30, S1 == Q && DeclarerShort, {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we must lead do not lead away from the Queen. ")},
      {31, S1 == Q, {.lead = Defenders}, B("is to let them lead. If we must lead it really does not matter, they are all theirs. ")},
      {32, S1 != K, {}, Silent},
      // The short hand's card is the king from here on.
      {33, L1 == Q && L2 == J && L3 == T, {}, M(" We have the last 3 out of 4. ")},
      {34, L1 == Q && (L2 == J || L2 == T), {.lead = Defenders},
       G("is the best way to make our Ten good if we must lead this suit lead it really does not matter who leads it. ")},
      {35, L1 == Q, {}, Silent},
      {36, L1 == J, {.lead = Defenders, .notLead = Long},
       G("is the best way to make our King and or Jack good if we must lead this suit we do not want to lead away from the face card. ")},
      {37, DummyShort, {}, M(" We have the King stiff in the Dummy and that is about it. ")},
      {38, Always, {.lead = Defenders, .notLead = Declarer},
       G("is the best way to make our stiff King good if we must lead this suit we want to lead toward him. ")},
    }},
  }};
  return m;
}

// Six to ten cards opposite a singleton share one table; five-one adds a
// rule for the singleton jack or ten.
const Member& SuitComboSixOne() {
  // The rows read only L1, L2, S1 and the seats, never the lower cards or the exact length, which
  // is why one table can serve several lengths. By rule 7 the singleton is a jack or lower. A Q
  // opposite a 7 matches rule 7, which leaves the lead to the defenders; A K Q has L2 = 12, misses
  // it and takes rule 8, which writes no cells. Number 10 is left free for the row that five-one
  // adds.
  static const Member m{"SuitComboSixOne", Hands::LongShort, {{"long suit opposite one", Always, {
      {1, S1 == A, {.take = Short}, M(" The Ace wins the first round. ")},
      {2, S1 == K && L1 == A, {.take = Short}, M(" The King wins the first round. ")},
      {3, S1 == K && DeclarerShort, {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we must lead lead at the stiff King. ")},
      {4, S1 == K, {}, M(" The King is nothing but a loser. ")},
      {5, S1 == Q && DeclarerShort, {.lead = Defenders, .notLead = Short},
       B("is to let them lead. If we must lead lead at the stiff Queen. ")},
      {6, S1 == Q, {}, M(" The Queen is nothing but a loser. ")},
      {7, L1 == A && (L2 == Q || L2 == J), {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we must lead lead at the Ace and try to finesse. ")},
      {8, L1 == A, {}, M(" We can not help but win the first round. ")},
      {9, L1 == K || L1 == Q || L1 == J, {.lead = Defenders, .notLead = Long},
       B("is to let them lead. If we must lead lead at the short side. ")},
      {11, Always, {}, Silent},
  }}}};
  return m;
}

const Member& SuitComboFiveOne() {
  // The new row has to go before rule 11, whose Always would otherwise take its holdings. With S1
  // = 10 and L1 = 9 it gives five-one a sentence where the base table stays silent; with a jack or
  // better on top of the long hand, rules 7 to 9 decide first. Variant throws if rule 11 is not
  // found, so renumbering that row means changing this call.
  static const Member m = SuitComboSixOne().Variant("SuitComboFiveOne", {
      AddBefore(11, {10, S1 == J || S1 == T, {}, M(" We can only hope to make the last one. ")}),
  });
  return m;
}

// An empty change list makes a plain copy under another name. An edit to the six-one rows
// therefore reaches this member and the longer ones below, and five-one as well.
const Member& SuitComboSevenOne() {
  static const Member m = SuitComboSixOne().Variant("SuitComboSevenOne", {});
  return m;
}
// The copy owns its rules, so the same row has a different address in each member; compare rules
// by number, not by pointer.
const Member& SuitComboEightOne() {
  static const Member m = SuitComboSixOne().Variant("SuitComboEightOne", {});
  return m;
}
const Member& SuitComboNineOne() {
  static const Member m = SuitComboSixOne().Variant("SuitComboNineOne", {});
  return m;
}
// The initialiser calls SuitComboSixOne, which builds the base table if needed, so these functions
// may be called in whatever order.
const Member& SuitComboTenOne() {
  static const Member m = SuitComboSixOne().Variant("SuitComboTenOne", {});
  return m;
}

}  // namespace suitcombo
