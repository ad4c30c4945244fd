#include "app/sources/BatchedLoadOutput.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/sources/MessageLocator.h"
#include "app/sources/MessageRow.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/CDovoReportCtrl.h"

namespace {

// The batches' clock, moved by the test.
ULONGLONG g_now = 0;
ULONGLONG WINAPI Now() { return g_now; }

MessageRow Row(int number) {
  ParsedMessageHeader header;
  header.subject.Format(L"message %d", number);
  return MessageRow::ForMailboxMessage(header, false, L"C:\\t.eml", MessageLocator(L"D:\\Inbox", number, number + 1));
}

// Notes what reaches the list's side: each handover as the subjects of its
// rows, in order, and each empty page as an empty handover.
class RecordingBatches : public BatchedLoadOutput {
 public:
  explicit RecordingBatches(size_t batchRows) : BatchedLoadOutput(batchRows, &Now) {
    for (int i = 0; i < kMessageRowColumns; ++i) m_list.InsertColumn(i, L"column", 100);
  }

  bool IsStopped() const override { return stopped; }
  void AddTemporaryFile(const CString&) override {}

  bool stopped = false;
  bool paused = false;
  std::vector<std::vector<CString>> events;
  int gatePasses = 0;

 private:
  void HandOver(const std::vector<MessageRow>& rows) override {
    std::vector<CString> subjects;
    for (const MessageRow& content : rows) {
      CDovoGridRow* row = m_list.CreateRow(m_list.GetColumnCount());
      content.Fill(*row);
      subjects.push_back(row->GetItem(kSubjectColumn)->GetLabel());
      delete row;
    }
    events.push_back(subjects);
  }
  bool IsPaused() const override { return paused; }
  bool PassGate() override {
    ++gatePasses;
    return true;
  }
  void SendEmptyPage() override { events.emplace_back(); }

  CDovoReportCtrl m_list;
};

std::vector<CString> Subjects(int first, int last) {
  std::vector<CString> subjects;
  for (int number = first; number <= last; ++number) {
    CString subject;
    subject.Format(L"message %d", number);
    subjects.push_back(subject);
  }
  return subjects;
}

class BatchedLoadOutputTest : public ::testing::Test {
 protected:
  void SetUp() override { g_now = 1000; }
};

// The first row shows at once; the rest go a full batch at a time while
// they come quickly, and the end hands over what is left.
TEST_F(BatchedLoadOutputTest, RowsComeOverInFullBatchesInTheOrderRead) {
  RecordingBatches output(4);
  for (int number = 1; number <= 10; ++number) output.AddRow(Row(number));
  EXPECT_EQ(output.events, (std::vector<std::vector<CString>>{Subjects(1, 1), Subjects(2, 5), Subjects(6, 9)}));
  output.FlushRows();
  output.FlushRows();
  EXPECT_EQ(output.events,
            (std::vector<std::vector<CString>>{Subjects(1, 1), Subjects(2, 5), Subjects(6, 9), Subjects(10, 10)}))
      << "the end hands over the rest, once";
}

// A slow load: a row waits only until the last handover is old enough,
// then goes with the ones before it.
TEST_F(BatchedLoadOutputTest, RowsWaitNoLongerThanTheIntervalSinceTheLastHandover) {
  RecordingBatches output(100);
  output.AddRow(Row(1));
  g_now += 10;
  output.AddRow(Row(2));
  g_now += BatchedLoadOutput::kBatchInterval - 11;
  output.AddRow(Row(3));
  EXPECT_EQ(output.events, std::vector<std::vector<CString>>{Subjects(1, 1)});
  g_now += 1;
  output.AddRow(Row(4));
  EXPECT_EQ(output.events, (std::vector<std::vector<CString>>{Subjects(1, 1), Subjects(2, 4)}));
  g_now += 5 * BatchedLoadOutput::kBatchInterval;
  output.AddRow(Row(5));
  EXPECT_EQ(output.events.back(), Subjects(5, 5)) << "a row made long after the last handover goes at once";
}

// Before the load is held, and before the empty page, the rows read so far
// reach the list; an open gate is only looked at, and hands nothing over.
TEST_F(BatchedLoadOutputTest, APauseAndTheEmptyPageComeAfterTheRowsWaiting) {
  RecordingBatches output(100);
  for (int number = 1; number <= 3; ++number) output.AddRow(Row(number));
  EXPECT_TRUE(output.Continue());
  EXPECT_EQ(output.events.size(), 1u) << "the gate was open";
  output.paused = true;
  EXPECT_TRUE(output.Continue());
  EXPECT_EQ(output.events, (std::vector<std::vector<CString>>{Subjects(1, 1), Subjects(2, 3)}));
  output.AddRow(Row(4));
  output.ShowEmptyPage();
  EXPECT_EQ(output.events, (std::vector<std::vector<CString>>{Subjects(1, 1), Subjects(2, 3), Subjects(4, 4), {}}));
  EXPECT_EQ(output.gatePasses, 1);
}

// A stop ends the load at an open gate as at a paused one.
TEST_F(BatchedLoadOutputTest, AStopEndsTheLoadWhetherTheGateIsOpenOrNot) {
  RecordingBatches output(100);
  output.stopped = true;
  EXPECT_FALSE(output.Continue());
  EXPECT_EQ(output.gatePasses, 0);
}

}  // namespace
