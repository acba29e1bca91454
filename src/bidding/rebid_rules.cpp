/*
 * Gives the rebid reasons a strain name already punctuated, so the next sentence can follow
 * directly.
 */
#include "bidding/rebid_rules.h"

#include "rules/texts.h"

namespace rebid {

std::string Named(int strain) { return StrainName(strain, true); }

}  // namespace rebid
