// Writing files so that nothing is ever lost or torn, even with two copies of
// the program (or the program and the autoplay tool) working in one folder:
//
// - the new text goes to a temporary file of a name no other writer uses,
//   created exclusively in the target's own folder (so a link planted there
//   is never followed), flushed to the disc and then renamed over the target,
//   which therefore holds the old text or the new one and nothing between;
// - every write holds an advisory lock on the folder (where the file system
//   offers locks), for an addition from the moment it reads the old text to
//   the rename, so additions made at the same time all land, one after the
//   other.
//
// Readers need no lock: a rename replaces a file in one step.
#pragma once

#include <string>

// Replaces the whole file (or creates it) with the text. False, with the
// reason in `why` when one is asked for, when the file could not be written;
// the old file is then left as it was.
bool ReplaceFile(const std::string& path, const std::string& text, std::string* why = nullptr);

// Adds the text at the end of the file; a missing file is created holding
// `headerWhenNew` and then the text. The existing file must be a plain file,
// not a link. False, with the reason, when the file could not be written; it
// is then left as it was.
bool AppendToFile(const std::string& path, const std::string& text,
                  const std::string& headerWhenNew = "", std::string* why = nullptr);
