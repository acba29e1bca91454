// The guard of the toolkit's boundary: nothing a handler throws escapes it;
// the hand ends through the error protocol, naming the handler.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/errors.h"
#include "rules/arr.h"
#include "rules/types.h"
#include "support/support.h"

TEST(HandlerGuard, WhateverAHandlerThrowsEndsTheHandNamingTheHandler) {
  struct Case {
    const char* what;
    void (*handler)();
    const char* text;
  };
  // The expected text is the handler's name, a space and what the exception says: index 5 on the
  // range 1 to 4 throws before the 1 is stored. A thrown int carries no message, so fixed words
  // take its place.
  const Case cases[] = {
      {"a table read outside its range",
       [] {
         Arr<int, 1, 4> seats{};
         seats[5] = 1;
       },
       "Cards_Click index 5 outside 1..4"},
      {"any other exception", [] { throw std::runtime_error("no such file"); },
       "Cards_Click no such file"},
      {"something that is no exception", [] { throw 42; }, "Cards_Click an unknown error"},
  };
  for (const Case& c : cases) {
    // A new game for each case, so that an abort or a message left by one throw can't satisfy the
    // checks of the next.
    TestGame t;
    t.g.Table.HumanSeat = seat::South;
    t.platform.answers = {MsgAnswer::No};  // no problem report
    t.g.Table.WaitingForUser = true;
    t.g.Play.WaitingForCard = true;
    // Starts true, so that the false expected below has to come from RunHandler.
    bool returned = true;
    EXPECT_NO_THROW(returned = RunHandler(t.g, "Cards_Click", c.handler)) << c.what;
    EXPECT_FALSE(returned) << c.what;
    EXPECT_TRUE(t.g.HandAborted) << c.what;
    EXPECT_EQ(t.g.LastErrorText, c.text) << c.what;
    EXPECT_FALSE(t.g.Table.WaitingForUser) << c.what << ": the waits of the hand end";
    EXPECT_FALSE(t.g.Play.WaitingForCard) << c.what;
    // Ends the test if no message came, since back() on an empty list is undefined.
    ASSERT_FALSE(t.platform.messages().empty());
    EXPECT_EQ(t.platform.messages().back(), "Hand will now terminate") << c.what;
  }
}

TEST(HandlerGuard, AHandlerThatReturnsLeavesTheHandAlone) {
  TestGame t;
  int calls = 0;
  EXPECT_TRUE(RunHandler(t.g, "Cards_Click", [&calls] { ++calls; }));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(t.g.HandAborted);
  EXPECT_TRUE(t.platform.messages().empty());
}
