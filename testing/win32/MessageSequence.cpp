/*
 * Compares recorded window messages with a table of expected ones and explains the differences
 * side by side. A cost table gives the fewest disagreeing lines for every pair of remaining tails;
 * a walk from the front follows those costs and yields rows of indexes with a verdict. The report
 * looks the indexes up again in both sequences, so rows are only valid with the sequences they
 * were made from. Matched and skipped rows pass, and the other verdicts fail the assertion.
 */
#include "testing/win32/MessageSequence.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "testing/win32/MessageNames.h"

namespace wintest {
namespace {

unsigned deliveryFlag(Delivery delivery) { return delivery == Delivery::sent ? sent : posted; }

unsigned windowFlag(WindowRole window) { return window == WindowRole::parent ? parent : child; }

// The fields of a message that can disagree with an entry, as bits, in the
// order the report names them.
const char* const fieldNames[] = {"message", "delivery", "window", "wParam", "lParam"};
// Bit n stands for fieldNames[n], so the two lists must keep the same order.
enum Field : unsigned { messageField = 1, deliveryField = 2, windowField = 4, wParamField = 8, lParamField = 16 };

unsigned differingFields(const ExpectedMessage& entry, const RecordedMessage& message) {
  unsigned fields = 0;
  if (entry.message != message.message) fields |= messageField;
  // An entry flagged both sent and posted accepts either; one with neither flag can never agree.
  if (!(entry.flags & deliveryFlag(message.delivery))) fields |= deliveryField;
  // Window and parameters count only when the entry's flags ask for them, so an entry naming no
  // window accepts both.
  if ((entry.flags & (parent | child)) && !(entry.flags & windowFlag(message.window))) fields |= windowField;
  if ((entry.flags & wparam) && entry.wParam != message.wParam) fields |= wParamField;
  if ((entry.flags & lparam) && entry.lParam != message.lParam) fields |= lParamField;
  return fields;
}

bool agrees(const ExpectedMessage& entry, const RecordedMessage& message) {
  return differingFields(entry, message) == 0;
}

std::string namesOf(unsigned fields) {
  std::string names;
  // Fields 10, that is 2 + 8, gives "delivery, wParam".
  for (unsigned bit = 0; bit < std::size(fieldNames); ++bit)
    if (fields & (1u << bit)) names += (names.empty() ? "" : ", ") + std::string(fieldNames[bit]);
  return names;
}

// Two different messages side by side cost as much as a missing and an
// unexpected line, so that they are paired only where nothing lines up
// better; the walk prefers pairs when costs tie.
std::size_t pairingCost(const ExpectedMessage& entry, const RecordedMessage& message) {
  if (agrees(entry, message)) return 0;
  // The same message with a wrong detail costs 1, less than the 2 of a missing plus an unexpected
  // line, so it normally shows as one differing row.
  return entry.message == message.message ? 1 : 2;
}

// Edit distance between the two sequences: cost(i, j) is the least number of
// disagreeing lines that aligning expected[i..] with recorded[j..] needs.
class AlignmentCosts {
 public:
  // The table has one more row and column than the sequences have items, for the empty tails.
  // columns_ must stay declared before costs_, whose size is computed from it.
  AlignmentCosts(ExpectedSequence expected, const std::vector<RecordedMessage>& recorded)
      : expected_(expected),
        recorded_(recorded),
        columns_(recorded.size() + 1),
        costs_((expected.size() + 1) * columns_) {
    // Each cell needs its neighbours at i + 1 and j + 1, so filling runs from the end backwards.
    for (std::size_t i = expected.size() + 1; i-- > 0;)
      for (std::size_t j = recorded.size() + 1; j-- > 0;) at(i, j) = cheapest(i, j);
  }

  std::size_t cost(std::size_t i, std::size_t j) const { return costs_[i * columns_ + j]; }
  // Only valid while both an entry and a message are left, as it reads both.
  std::size_t pairCost(std::size_t i, std::size_t j) const {
    return pairingCost(expected_[i], recorded_[j]) + cost(i + 1, j + 1);
  }
  std::size_t leaveEntryCost(std::size_t i, std::size_t j) const {
    // Leaving out an optional entry is free; leaving out a required one costs a line.
    return ((expected_[i].flags & optional) ? 0 : 1) + cost(i + 1, j);
  }
  std::size_t leaveMessageCost(std::size_t i, std::size_t j) const { return 1 + cost(i, j + 1); }

 private:
  std::size_t& at(std::size_t i, std::size_t j) { return costs_[i * columns_ + j]; }

  std::size_t cheapest(std::size_t i, std::size_t j) const {
    const bool entriesLeft = i < expected_.size();
    const bool messagesLeft = j < recorded_.size();
    // With both tails empty the cost is 0. Otherwise at least one choice below applies and
    // replaces SIZE_MAX. For expected A, B and recorded B, pairing A with B costs 2 + 1 = 3, while
    // leaving A costs 1 + 0, so the best is 1.
    std::size_t best = entriesLeft || messagesLeft ? SIZE_MAX : 0;
    if (entriesLeft && messagesLeft) best = std::min(best, pairCost(i, j));
    if (entriesLeft) best = std::min(best, leaveEntryCost(i, j));
    if (messagesLeft) best = std::min(best, leaveMessageCost(i, j));
    return best;
  }

  ExpectedSequence expected_;
  // Held by reference: the recorded vector must outlive this object and stay unchanged.
  const std::vector<RecordedMessage>& recorded_;
  std::size_t columns_;
  std::vector<std::size_t> costs_;
};

std::string hex(std::uintptr_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value));
  return text;
}

std::string signedHex(std::intptr_t value) {
  if (value >= 0) return hex(static_cast<std::uintptr_t>(value));
  // Negating as unsigned is defined even for the smallest value, where signed negation would
  // overflow. -1 is written as -0x1.
  return "-" + hex(-static_cast<std::uintptr_t>(value));
}

std::string deliveryText(unsigned flags) {
  switch (flags & (sent | posted)) {
    case sent:
      return "sent";
    case posted:
      return "posted";
    case sent | posted:
      return "sent or posted";
    default:
      return "(neither sent nor posted)";
  }
}

std::string describe(const ExpectedMessage& entry) {
  std::string text = messageName(entry.message) + " " + deliveryText(entry.flags);
  // The window is named only when exactly one of the two flags is set; with both or neither,
  // either window would do.
  if ((entry.flags & (parent | child)) == parent) text += " to parent";
  if ((entry.flags & (parent | child)) == child) text += " to child";
  if (entry.flags & wparam) text += " wParam=" + hex(entry.wParam);
  if (entry.flags & lparam) text += " lParam=" + signedHex(entry.lParam);
  if (entry.flags & optional) text += " (optional)";
  return text;
}

std::string describe(const RecordedMessage& message) {
  return messageName(message.message) + (message.delivery == Delivery::sent ? " sent" : " posted") +
         (message.window == WindowRole::parent ? " to parent" : " to child") + " wParam=" + hex(message.wParam) +
         " lParam=" + signedHex(message.lParam);
}

std::string numbered(std::size_t index, const std::string& text) {
  // Indexes count from 0 and the report from 1, so index 0 is shown as "1. ".
  return index == SequenceRow::npos ? std::string() : std::to_string(index + 1) + ". " + text;
}

std::string padded(std::string text, std::size_t width) {
  // The larger of the two sizes is used, so a text longer than the column is never cut.
  text.resize(std::max(width, text.size()), ' ');
  return text;
}

std::string note(const SequenceRow& row, ExpectedSequence expected, const std::vector<RecordedMessage>& recorded) {
  switch (row.verdict) {
    case Verdict::matched:
      return "";
    case Verdict::skipped:
      return "skipped";
    case Verdict::differs:
      // A row keeps only indexes and a verdict, so the differing fields are worked out afresh
      // here.
      return "<- differs: " + namesOf(differingFields(expected[row.expected], recorded[row.recorded]));
    case Verdict::missing:
      return "<- missing";
    case Verdict::unexpected:
      return "<- unexpected";
  }
  return "";
}

bool failing(Verdict verdict) { return verdict != Verdict::matched && verdict != Verdict::skipped; }

}  // namespace

std::vector<SequenceRow> alignMessageSequence(ExpectedSequence expected, const std::vector<RecordedMessage>& recorded) {
  const AlignmentCosts costs(expected, recorded);
  std::vector<SequenceRow> rows;
  std::size_t i = 0, j = 0;
  while (i < expected.size() || j < recorded.size()) {
    // The costs hold no record of the choice made, so the walk finds it by testing which choice
    // gives this cell's cost. Every step uses up an entry, a message or both, so the loop ends.
    const std::size_t cost = costs.cost(i, j);
    // The bounds must be tested before pairCost reads both items. Pairing comes first and so wins
    // ties: an optional WM_SIZE with a wrong wParam costs 1 paired, and also 0 + 1 as skipped plus
    // unexpected, and is shown as differing.
    if (i < expected.size() && j < recorded.size() && costs.pairCost(i, j) == cost) {
      rows.push_back({i, j, agrees(expected[i], recorded[j]) ? Verdict::matched : Verdict::differs});
      ++i, ++j;
    } else if (i < expected.size() && costs.leaveEntryCost(i, j) == cost) {
      rows.push_back({i, SequenceRow::npos, (expected[i].flags & optional) ? Verdict::skipped : Verdict::missing});
      ++i;
    } else {
      // Neither other choice gave the cost, so it came from leaving a message, which also means
      // that j is still in range.
      rows.push_back({SequenceRow::npos, j, Verdict::unexpected});
      ++j;
    }
  }
  return rows;
}

std::string describeMessageSequence(ExpectedSequence expected, const std::vector<RecordedMessage>& recorded,
                                    const std::vector<SequenceRow>& rows) {
  // All cells are built before any line is written, because the column widths depend on the
  // longest of them.
  std::vector<std::string> left, right;
  std::size_t leftWidth = std::string("expected").size(), rightWidth = std::string("recorded").size();
  for (const SequenceRow& row : rows) {
    left.push_back(row.expected == SequenceRow::npos ? "" : numbered(row.expected, describe(expected[row.expected])));
    right.push_back(row.recorded == SequenceRow::npos ? "" : numbered(row.recorded, describe(recorded[row.recorded])));
    leftWidth = std::max(leftWidth, left.back().size());
    rightWidth = std::max(rightWidth, right.back().size());
  }
  std::string text = "    " + padded("expected", leftWidth) + " | recorded\n";
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const std::string explanation = note(rows[k], expected, recorded);
    // Both markers are four characters wide, like the indent of the heading, so the columns stay
    // aligned.
    text += failing(rows[k].verdict) ? "  ! " : "    ";
    text += padded(left[k], leftWidth) + " | ";
    // The right column is padded only where a note follows, to line the notes up.
    text += explanation.empty() ? right[k] : padded(right[k], rightWidth) + "  " + explanation;
    text += "\n";
  }
  return text;
}

::testing::AssertionResult matchesMessageSequence(ExpectedSequence expected,
                                                  const std::vector<RecordedMessage>& recorded) {
  const std::vector<SequenceRow> rows = alignMessageSequence(expected, recorded);
  const auto failures =
      std::count_if(rows.begin(), rows.end(), [](const SequenceRow& row) { return failing(row.verdict); });
  // Two empty sequences give no rows and succeed. On failure the count covers failing rows only,
  // while the total includes matched and skipped ones.
  if (failures == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the recorded messages differ from the expected ones in " << failures
                                       << (failures == 1 ? " line" : " lines") << " of " << rows.size() << ":\n"
                                       << describeMessageSequence(expected, recorded, rows);
}

}  // namespace wintest
