// The texts of strains as the reasons and the menus spell them.
#pragma once

#include <string>

// "Clubs " .. "Notrump " with one trailing blank; with formFlag true the word
// followed by ". " ("Spades. "); empty for any other strain.
std::string StrainName(int strain, bool formFlag = false);
