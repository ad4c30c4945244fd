#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/win32/ExpectedMessage.h"
#include "testing/win32/RecordedMessage.h"

namespace wintest {

// A view of a static table of expected messages.
class ExpectedSequence {
 public:
  ExpectedSequence() = default;
  template <std::size_t N>
  ExpectedSequence(const ExpectedMessage (&entries)[N]) : entries_(entries), size_(N) {}
  ExpectedSequence(const ExpectedMessage* entries, std::size_t size) : entries_(entries), size_(size) {}

  const ExpectedMessage* begin() const { return entries_; }
  const ExpectedMessage* end() const { return entries_ + size_; }
  std::size_t size() const { return size_; }
  const ExpectedMessage& operator[](std::size_t index) const { return entries_[index]; }

 private:
  const ExpectedMessage* entries_ = nullptr;
  std::size_t size_ = 0;
};

enum class Verdict {
  matched,     // the entry and the message agree
  skipped,     // an optional entry with no message
  differs,     // an entry and a message side by side that disagree
  missing,     // an entry with no message
  unexpected,  // a message with no entry
};

// One line of the comparison: an entry, a message, or both side by side.
// The indexes are those in the two sequences; npos where a side is empty.
struct SequenceRow {
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  std::size_t expected;
  std::size_t recorded;
  Verdict verdict;
};

// Lines up the expected entries with the recorded messages so that as few
// lines as possible disagree, absent optional entries costing nothing. The
// sequences match when every line is matched or skipped.
std::vector<SequenceRow> alignMessageSequence(ExpectedSequence expected, const std::vector<RecordedMessage>& recorded);

// The expected and the recorded sequences side by side, a line per row,
// with the lines that disagree marked and explained.
std::string describeMessageSequence(ExpectedSequence expected, const std::vector<RecordedMessage>& recorded,
                                    const std::vector<SequenceRow>& rows);

// For gtest: EXPECT_TRUE(matchesMessageSequence(created, recorder.messages()));
// on failure the message is the side-by-side description.
::testing::AssertionResult matchesMessageSequence(ExpectedSequence expected,
                                                  const std::vector<RecordedMessage>& recorded);

}  // namespace wintest
