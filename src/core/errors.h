// The internal-error protocol: an impossible state ends the current hand, not
// the program. Texts begin with the name of the routine that raises them.
#pragma once

#include <exception>
#include <string>

#include "rules/arr.h"

struct Game;

// Reports the error and ends the current hand (sets HandAborted); the caller
// returns too.
void AbortHand(Game& g, const std::string& text);
// Reports the error without ending the hand: keeps its text and counts it,
// then, unless no seat is the user's or the text says "Analize", offers the
// problem report through the port (the table windows' port offers it unless
// warnings are turned off).
void ReportError(Game& g, const std::string& text);
// The question that offers the problem report: Yes to report the error.
std::string ProblemReportQuestion(const Game& g);
// The guide shown when the user cancels Report Problem.
void FeedbackNotes(Game& g);
// Opens a page of the application folder ("\reporterror.htm") with the
// desktop's default action: false when no program could open it (the
// caller decides whether the user hears of it).
bool OpenDocument(Game& g, const std::string& path);
// The full name of a page of the application folder, as OpenDocument opens it.
std::string AppPagePath(const Game& g, const std::string& path);

// Reports a handler that an exception escaped and ends the current hand
// through AbortHand, naming the handler; the waits of the hand end with it.
// Never throws.
void HandlerFailed(Game& g, const char* handler, const char* what) noexcept;

// The guard of the toolkit's boundary: every model handler that a Qt signal
// or event calls runs inside it, so that no exception crosses the toolkit's
// event loop. Whatever escapes the handler (a table read outside its range or
// any other exception) goes to HandlerFailed. Returns false when that happened.
template <typename F>
bool RunHandler(Game& g, const char* handler, F&& f) noexcept {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    HandlerFailed(g, handler, e.what());
  } catch (...) {
    HandlerFailed(g, handler, "an unknown error");
  }
  return false;
}

// Runs f; a table read outside its range (IndexError) inside it ends the hand
// through AbortHand with the routine's name and the index, instead of
// escaping. Returns false when that happened.
template <typename F>
bool RunGuarded(Game& g, const char* routine, F&& f) {
  try {
    f();
    return true;
  } catch (const IndexError& e) {
    AbortHand(g, std::string(routine) + " " + e.what());
    return false;
  }
}
