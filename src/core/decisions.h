// A decision of an engine as a value: the call or card it chose and the
// reasons it gave, which the hand's commit point hands to the recorder and
// to the reasons window. The rules of a decision append their sentences to
// one ReasonsBuilder; the entry point clears it when it starts and takes
// the text when it returns its decision.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class ReasonsBuilder {
 public:
  void Clear() { text_.clear(); }
  void Append(std::string_view piece) { text_ += piece; }
  // A rule that sets the text instead of adding to it (a plan's title).
  void Set(std::string_view text) { text_.assign(text); }
  const std::string& Text() const { return text_; }
  // Where the text stands now, and going back to it: for the few places
  // where what a rule wrote is dropped or rewritten.
  std::size_t Mark() const { return text_.size(); }
  void RewindTo(std::size_t mark) { text_.resize(mark); }
  // The text; the builder is left empty.
  std::string Take() { return std::exchange(text_, std::string()); }

 private:
  std::string text_;
};

// The call an engine chose for a seat: a call code (-1 when none was
// chosen; Bid2Screen commits a pass) and its reasons, with what the
// bidding engine marks once the call is in.
struct [[nodiscard]] CallDecision {
  int seat = 0;
  int code = -1;
  std::string reasons;
  int round = 0;  // the auction round it was chosen in
  // The opener's marks for its next call (OpenerMarks[0] and [1]), made
  // only when the call committed is the call chosen.
  bool passedForGame = false;
  bool preempted = false;
  // A defender's first action for the side: a double committed while the
  // seat stands as the side's overcaller is the side's take-out double.
  bool firstDefenceCall = false;
};

// The card an engine chose for a seat: a card number (0, or a step's
// sentinel, when none was chosen) and its reasons.
struct [[nodiscard]] CardDecision {
  int seat = 0;
  // The engine's choice. It is what the commit point plays for a computer
  // seat; for a seat the user plays it is only the suggestion (kept as
  // SuggestedCard while the user chooses), and in a replay the file's card
  // takes its place, so the card played may be another.
  int card = 0;
  std::string reasons;
  // A turn of the declarer engine that found its card: the reasons window
  // composes the turn's own texts before the card is committed, while the
  // seat to act is still the seat whose turn it was.
  bool declarerTurn = false;
  // What the reasons window shows once the card is in, in place of its
  // reasons (the classic no-trump lead's title), even when the commit
  // failed.
  std::optional<std::string> reasonsOncePlayed;
};

// The card a rule chose for the seat with the reasons its rules gave: the
// builder's text, which leaves the builder empty.
inline CardDecision CardChosen(int seat, int card, ReasonsBuilder& reasons) {
  CardDecision d;
  d.seat = seat;
  d.card = card;
  d.reasons = reasons.Take();
  return d;
}
