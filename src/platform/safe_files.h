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
//   other;
// - a temporary file that a writer killed half-way left behind is removed
//   by the next write in that folder that holds the lock: while it is held
//   no other writer is between its create and its rename.
//
// Readers need no lock: a rename replaces a file in one step. They read
// plain files only, and never wait on a pipe or a device put in a file's
// place.
//
// Every failure comes with its reason in words (`why`), written to follow a
// sentence that names the file: "it is a pipe, not a plain file", "the disc
// is full", "the folder /x may not be written".
#pragma once

#include <cstdint>
#include <string>

// Reads the whole of a plain file (a link to one is followed) of at most
// `largest` bytes. False, with the reason, when there is no such file, it
// may not be read, it is not a plain file or it is larger.
bool ReadPlainFile(const std::string& path, std::uintmax_t largest, std::string& text,
                   std::string* why = nullptr);

// Replaces the whole file (or creates it) with the text; whatever stood at
// the name, a link included, is replaced and not written through. False,
// with the reason, when the file could not be written; the old file is then
// left as it was.
bool ReplaceFile(const std::string& path, const std::string& text, std::string* why = nullptr);

// Adds the text at the end of the file; a missing file is created holding
// `headerWhenNew` and then the text. The existing file must be a plain file,
// not a link. With `largest` set, an addition that would make the file
// larger than that many bytes is refused, so that the file stays one its
// readers accept. False, with the reason, when the file could not be
// written; it is then left as it was.
bool AppendToFile(const std::string& path, const std::string& text,
                  const std::string& headerWhenNew = "", std::string* why = nullptr,
                  std::uintmax_t largest = 0);

// Which file stands at the name now, as a text that changes whenever the
// file is replaced or changed (every write above makes a new file); empty
// when there is none.
std::string FileIdentity(const std::string& path);

// "64 MiB", "16 KiB", "300 bytes": a size as the reasons give it.
std::string SizeText(std::uintmax_t bytes);

// The reason as a sentence of its own, to follow the message that names the
// file: " The disc is full." (with its leading blank); empty for no reason.
std::string ReasonSentence(const std::string& why);
