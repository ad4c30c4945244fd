/*
 * Checks how expected window messages are lined up with recorded ones, and the text that explains
 * a mismatch. A table of cases drives one parameterised test, which compares the verdicts of
 * alignMessageSequence row by row and then requires matchesMessageSequence to give the answer
 * those verdicts imply. The plain tests cover what verdicts alone cannot show: which entry and
 * message share a row, the exact layout of the failure text, the fields it names, and its absence
 * on success. The messages are built by hand, so no window or message loop takes part.
 */
#include "testing/win32/MessageSequence.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace wintest {
namespace {

// Message numbers as <windows.h> has them, which this test does without.
constexpr unsigned create = 0x0001;   // WM_CREATE
constexpr unsigned move = 0x0003;     // WM_MOVE
constexpr unsigned size = 0x0005;     // WM_SIZE
constexpr unsigned paint = 0x000F;    // WM_PAINT
constexpr unsigned command = 0x0111;  // WM_COMMAND

// The bare names sent, posted, parent and child are flags that an expected entry combines with |.
// A recorded message holds exactly one value of each scoped enum instead, and these aliases keep
// the two apart in the tables.
constexpr Delivery bySend = Delivery::sent;
constexpr Delivery byPost = Delivery::posted;
constexpr WindowRole toParent = WindowRole::parent;
constexpr WindowRole toChild = WindowRole::child;

struct AlignmentCase {
  const char* name;
  std::vector<ExpectedMessage> expected;
  std::vector<RecordedMessage> recorded;
  // One verdict per row of the alignment, not per message: four entries with two optional ones
  // absent give four verdicts for two messages.
  std::vector<Verdict> verdicts;
};

// An entry is {message, flags, wParam, lParam}, and its parameters count only when the wparam or
// lparam flag is set: {size, sent} matches a message with wParam 2. In the case of the optional
// move before a required one, the single recorded move must go to the second entry, as giving it
// to the first would leave the required entry missing.
const AlignmentCase alignmentCases[] = {
    {"equal sequences",
     {{create, sent}, {size, sent}},
     {{create, 0, 0, bySend, toParent}, {size, 0, 0, bySend, toParent}},
     {Verdict::matched, Verdict::matched}},
    {"one message replaced",
     {{create, sent}, {size, sent}, {paint, posted}},
     {{create, 0, 0, bySend, toParent}, {move, 0, 0, bySend, toParent}, {paint, 0, 0, byPost, toParent}},
     {Verdict::matched, Verdict::differs, Verdict::matched}},
    {"one message more",
     {{create, sent}, {paint, posted}},
     {{create, 0, 0, bySend, toParent}, {move, 0, 0, bySend, toParent}, {paint, 0, 0, byPost, toParent}},
     {Verdict::matched, Verdict::unexpected, Verdict::matched}},
    {"one message fewer",
     {{create, sent}, {move, sent}, {paint, posted}},
     {{create, 0, 0, bySend, toParent}, {paint, 0, 0, byPost, toParent}},
     {Verdict::matched, Verdict::missing, Verdict::matched}},
    {"checked wParam differs", {{size, sent | wparam, 2}}, {{size, 0, 0, bySend, toParent}}, {Verdict::differs}},
    {"unchecked wParam and lParam are ignored",
     {{size, sent}},
     {{size, 2, 0x640096, bySend, toParent}},
     {Verdict::matched}},
    {"checked lParam agrees, negative too",
     {{size, sent | wparam | lparam, 2, -1}},
     {{size, 2, -1, bySend, toParent}},
     {Verdict::matched}},
    {"checked lParam differs",
     {{size, sent | lparam, 0, 0x640096}},
     {{size, 0, 0x640095, bySend, toParent}},
     {Verdict::differs}},
    {"sent expected, posted recorded", {{paint, sent}}, {{paint, 0, 0, byPost, toParent}}, {Verdict::differs}},
    {"posted expected, sent recorded", {{command, posted}}, {{command, 0, 0, bySend, toParent}}, {Verdict::differs}},
    {"sent or posted accepts either",
     {{paint, sent | posted}, {paint, sent | posted}},
     {{paint, 0, 0, byPost, toParent}, {paint, 0, 0, bySend, toParent}},
     {Verdict::matched, Verdict::matched}},
    {"an entry naming no delivery never agrees", {{paint, 0}}, {{paint, 0, 0, byPost, toParent}}, {Verdict::differs}},
    {"absent optional entries are skipped",
     {{create, sent}, {move, sent | optional}, {size, sent}, {paint, posted | optional}},
     {{create, 0, 0, bySend, toParent}, {size, 0, 0, bySend, toParent}},
     {Verdict::matched, Verdict::skipped, Verdict::matched, Verdict::skipped}},
    {"present optional entries are matched",
     {{create, sent}, {move, sent | optional}, {size, sent}},
     {{create, 0, 0, bySend, toParent}, {move, 0, 0, bySend, toParent}, {size, 0, 0, bySend, toParent}},
     {Verdict::matched, Verdict::matched, Verdict::matched}},
    {"an optional entry before the same required one",
     {{move, sent | optional}, {move, sent}},
     {{move, 0, 0, bySend, toParent}},
     {Verdict::skipped, Verdict::matched}},
    {"an optional entry that disagrees is skipped, not compared",
     {{size, sent | wparam | optional, 1}, {size, sent}},
     {{size, 2, 0, bySend, toParent}},
     {Verdict::skipped, Verdict::matched}},
    {"parent and child told apart",
     {{command, sent | parent}, {size, sent | child}},
     {{command, 0, 0, bySend, toChild}, {size, 0, 0, bySend, toChild}},
     {Verdict::differs, Verdict::matched}},
    {"an entry naming no window accepts either",
     {{size, sent}, {size, sent}},
     {{size, 0, 0, bySend, toParent}, {size, 0, 0, bySend, toChild}},
     {Verdict::matched, Verdict::matched}},
    {"nothing expected, nothing recorded", {}, {}, {}},
    {"nothing expected, one recorded", {}, {{paint, 0, 0, byPost, toParent}}, {Verdict::unexpected}},
};

class MessageSequenceAlignment : public ::testing::TestWithParam<AlignmentCase> {};

TEST_P(MessageSequenceAlignment, GivesTheVerdictOfEveryLine) {
  const AlignmentCase& test = GetParam();
  // A vector does not fit the constructor for arrays, so pointer and size are passed. The view
  // owns nothing; the entries stay alive in the test parameter.
  const ExpectedSequence expected(test.expected.data(), test.expected.size());
  std::vector<Verdict> verdicts;
  for (const SequenceRow& row : alignMessageSequence(expected, test.recorded)) verdicts.push_back(row.verdict);
  EXPECT_EQ(test.verdicts, verdicts);

  // The overall answer is derived from the wanted verdicts, not from the computed ones, so the
  // second check does not lean on the first. For the case with no rows all_of gives true: nothing
  // expected and nothing recorded has to count as a match.
  const bool allAgree = std::all_of(test.verdicts.begin(), test.verdicts.end(), [](Verdict verdict) {
    return verdict == Verdict::matched || verdict == Verdict::skipped;
  });
  EXPECT_EQ(allAgree, static_cast<bool>(matchesMessageSequence(expected, test.recorded)));
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageSequenceAlignment, ::testing::ValuesIn(alignmentCases),
                         [](const ::testing::TestParamInfo<AlignmentCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and they must be unique within the suite. "checked lParam
                           // agrees, negative too" becomes "checked_lParam_agrees__negative_too",
                           // so two case names that differ only in punctuation would collide.
                           std::string name = info.param.name;
                           // isalnum is undefined for negative values other than EOF, which a
                           // plain char can hold, hence the cast inside the loop.
                           for (char& c : name)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

TEST(MessageSequenceAlignment, PairsEveryEntryAndMessageInOrder) {
  static const ExpectedMessage expected[] = {{create, sent}, {move, sent | optional}, {size, sent}, {paint, posted}};
  const std::vector<RecordedMessage> recorded = {
      {create, 0, 0, bySend, toParent}, {command, 0, 0, bySend, toParent}, {size, 0, 0, bySend, toParent}};
  constexpr std::size_t none = SequenceRow::npos;
  // Indexes count from 0 in each sequence separately. The optional move is skipped rather than set
  // beside the recorded command, and its row comes before that of the unexpected message. From
  // there the two indexes meet again at {2, 2}, and paint is left over with no message.
  const std::vector<std::tuple<std::size_t, std::size_t, Verdict>> wanted = {{0, 0, Verdict::matched},
                                                                             {1, none, Verdict::skipped},
                                                                             {none, 1, Verdict::unexpected},
                                                                             {2, 2, Verdict::matched},
                                                                             {3, none, Verdict::missing}};
  // Rows are copied into tuples because SequenceRow defines no equality operator, while tuples
  // compare field by field.
  std::vector<std::tuple<std::size_t, std::size_t, Verdict>> rows;
  for (const SequenceRow& row : alignMessageSequence(expected, recorded))
    rows.emplace_back(row.expected, row.recorded, row.verdict);
  EXPECT_EQ(wanted, rows);
}

// Compares the whole text, so a change in wording, numbering or padding shows up here. Three of
// the five lines disagree: the unexpected command, the size whose wParam is 2 instead of 0, and
// the missing paint; the skipped move is not marked. Positions are printed from 1, an entry shows
// only the parameters it checks, and a negative lParam is written as -0x1.
TEST(MessageSequenceReport, ShowsBothSequencesSideBySide) {
  static const ExpectedMessage expected[] = {
      {create, sent}, {size, sent | wparam, 0}, {move, sent | optional}, {paint, posted | child}};
  const std::vector<RecordedMessage> recorded = {{create, 0, 0x12FF40, bySend, toParent},
                                                 {command, 0x10001, -1, bySend, toParent},
                                                 {size, 2, 0x640096, bySend, toParent}};
  const ::testing::AssertionResult result = matchesMessageSequence(expected, recorded);
  // Stops the test on a wrong success, where there would be no description to compare.
  ASSERT_FALSE(result);
  EXPECT_EQ(
      "the recorded messages differ from the expected ones in 3 lines of 5:\n"
      "    expected                    | recorded\n"
      "    1. WM_CREATE sent           | 1. WM_CREATE sent to parent wParam=0x0 lParam=0x12FF40\n"
      "  !                             | 2. WM_COMMAND sent to parent wParam=0x10001 lParam=-0x1  <- unexpected\n"
      "  ! 2. WM_SIZE sent wParam=0x0  | 3. WM_SIZE sent to parent wParam=0x2 lParam=0x640096     <- differs: wParam\n"
      "    3. WM_MOVE sent (optional)  |                                                          skipped\n"
      "  ! 4. WM_PAINT posted to child |                                                          <- missing\n",
      std::string(result.message()));
}

TEST(MessageSequenceReport, NamesEveryFieldThatDiffers) {
  // Each field is chosen to disagree: size against move, posted against sent, child against
  // parent, 1 against 3 and 2 against 4. With one entry and one message the two share a row,
  // instead of giving a missing and an unexpected one.
  static const ExpectedMessage expected[] = {{size, posted | child | wparam | lparam, 1, 2}};
  const std::vector<RecordedMessage> recorded = {{move, 3, 4, bySend, toParent}};
  const std::string report = matchesMessageSequence(expected, recorded).message();
  // Looks only for the explanation, so column widths do not matter here; the full report is
  // printed if it is not found.
  EXPECT_NE(std::string::npos, report.find("<- differs: message, delivery, window, wParam, lParam")) << report;
}

TEST(MessageSequenceReport, IsEmptyOnSuccess) {
  static const ExpectedMessage expected[] = {{create, sent}};
  const std::vector<RecordedMessage> recorded = {{create, 0, 0, bySend, toParent}};
  const ::testing::AssertionResult result = matchesMessageSequence(expected, recorded);
  EXPECT_TRUE(result);
  // message() returns a C string, so the characters are compared, not the pointers.
  EXPECT_STREQ("", result.message());
}

}  // namespace
}  // namespace wintest
