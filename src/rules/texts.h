// The texts of strains and calls.
#pragma once

#include <string>

// "Clubs " .. "Notrump " with one trailing blank; with formFlag true the word
// followed by ". " ("Spades. "); empty for any other strain.
std::string StrainName(int strain, bool formFlag = false);

// A call as deal files and the autoplay lines write it: "p", "x", "xx",
// "1c" .. "7s", "1nt" .. "7nt"; empty for a code that is no call.
std::string CbfCallText(int code);
