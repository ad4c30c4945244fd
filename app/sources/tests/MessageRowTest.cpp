/*
 * Checks how a parsed message becomes a row of the message list and how that row later leads back
 * to its message. A MessageRow is built by one of two factories, for a message inside a mailbox or
 * for a file holding one message, and then fills the cells of a grid row. GetRowMessageText goes
 * the other way: from the client key and the filled cells it picks the locator, the folder cell or
 * the temporary .eml path. The last test uses a real window to show that adding rows leaves the
 * layout to the caller.
 */
#include "app/sources/MessageRow.h"

#include <afxdisp.h>
#include <gtest/gtest.h>

#include "app/sources/MessageLocator.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoReportCtrl.h"
#include "ui/grid/CDovoReportRow.h"

namespace {

// The quotes nested in the sender and those in the subject are there to be told apart: the From
// cell drops them, the Subject cell keeps them.
ParsedMessageHeader SampleHeader() {
  ParsedMessageHeader header;
  header.from = L"\"Ann \"The\" Writer\" <ann@example.org>";
  header.to = L"bob@example.org";
  header.subject = L"Quarterly \"figures\"";
  header.date = COleDateTime(2015, 1, 5, 10, 11, 12);
  return header;
}

// A message list without a window: ten columns, rows from its factory.
class MessageRowTest : public ::testing::Test {
 protected:
  // The columns must exist before a row is made, because FilledRow sizes the row by the column
  // count.
  void SetUp() override {
    for (int i = 0; i < kMessageRowColumns; ++i) m_list.InsertColumn(i, L"column", 100);
  }

  // Adds a new row on each call, so a test that loops over cases piles up rows in m_list and
  // checks only the one returned.
  CDovoGridRow* FilledRow(const MessageRow& content) {
    CDovoGridRow* row = m_list.CreateRow(m_list.GetColumnCount());
    m_list.AddRow(row, FALSE);
    content.Fill(*row);
    return row;
  }
  static CString Cell(CDovoGridRow* row, int column) { return row->GetItem(column)->GetLabel(); }

  CDovoReportCtrl m_list;
};

TEST_F(MessageRowTest, AMailboxMessageFillsEveryCellButImportance) {
  const MessageLocator locator(L"D:\\Mail\\Inbox", 1000, 48213);
  CDovoGridRow* row =
      FilledRow(MessageRow::ForMailboxMessage(SampleHeader(), true, L"C:\\Temp\\TavrelTextFile.eml", locator));

  // An untouched cell shows as VT_EMPTY with image -1, which is how the tests tell it from a cell
  // set to empty text.
  EXPECT_EQ(V_VT(&row->GetItem(kImportanceColumn)->GetValue()), VT_EMPTY);
  EXPECT_EQ(row->GetItem(kImportanceColumn)->GetImage(), -1);
  EXPECT_EQ(row->GetItem(kIconColumn)->GetImage(), kMessageImage);
  EXPECT_EQ(row->GetItem(kAttachmentColumn)->GetImage(), kAttachmentImage);
  EXPECT_EQ(Cell(row, kFromColumn), CString(L"Ann The Writer <ann@example.org>"));
  EXPECT_EQ(Cell(row, kSubjectColumn), CString(L"Quarterly \"figures\""));
  EXPECT_EQ(Cell(row, kMessageFileColumn), CString(L"C:\\Temp\\TavrelTextFile.eml"));
  EXPECT_EQ(Cell(row, kLocatorColumn), CString(L"D:\\Mail\\Inbox<POSITION>48213"));
  EXPECT_EQ(Cell(row, kDateColumn), CString(L"Mon, 05 Jan 2015 10:11:12"));
  EXPECT_EQ(Cell(row, kToColumn), CString(L"bob@example.org"));
  // For a mailbox the folder cell holds the directory of the file, so D:\Mail\Inbox gives D:\Mail.
  EXPECT_EQ(Cell(row, kFolderColumn), CString(L"D:\\Mail"));
  // Relies on the column order: the importance cell, which stays VT_EMPTY, has to come before
  // kFromColumn.
  for (int column = kFromColumn; column < kMessageRowColumns; ++column) {
    EXPECT_EQ(V_VT(&row->GetItem(column)->GetValue()), VT_BSTR) << column;
  }
}

// The folder cell takes one of two forms. For some clients it keeps the full path of the file,
// which GetRowMessageText can hand back later; for others it keeps only the directory, as C:\Mail
// for Eudora's C:\Mail\single.eml. Client keys are compared with case: ClawsMail keeps
// C:\Claws\inbox\7, while clawsmail gets C:\Claws\inbox.
TEST_F(MessageRowTest, AOneMessageFileLeavesTheLocatorEmpty) {
  struct {
    const wchar_t* clientKey;
    const wchar_t* file;
    const wchar_t* folderCell;
  } cases[] = {
      {L"AppleMail", L"C:\\Mail\\Messages\\12.emlx", L"C:\\Mail\\Messages\\12.emlx"},
      {L"AppleMail", L"C:\\Mail\\Messages\\13.EMLX", L"C:\\Mail\\Messages\\13.EMLX"},
      {L"Thunderbird", L"C:\\Mail\\msg.dat", L"C:\\Mail\\msg.dat"},
      {L"ClawsMail", L"C:\\Claws\\inbox\\7", L"C:\\Claws\\inbox\\7"},
      {L"Sparrow", L"C:\\Sparrow\\a.eml", L"C:\\Sparrow\\a.eml"},
      {L"Eudora", L"C:\\Mail\\single.eml", L"C:\\Mail"},
      {L"clawsmail", L"C:\\Claws\\inbox\\7", L"C:\\Claws\\inbox"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(CStringA(c.file).GetString());
    CDovoGridRow* row = FilledRow(
        MessageRow::ForMessageFile(ParsedMessageHeader(), false, L"C:\\Temp\\TavrelTextFile.eml", c.file, c.clientKey));
    EXPECT_EQ(V_VT(&row->GetItem(kLocatorColumn)->GetValue()), VT_EMPTY);
    EXPECT_EQ(Cell(row, kLocatorColumn), CString());
    EXPECT_EQ(Cell(row, kFolderColumn), CString(c.folderCell));
    EXPECT_EQ(Cell(row, kMessageFileColumn), CString(L"C:\\Temp\\TavrelTextFile.eml"));
    EXPECT_EQ(row->GetItem(kAttachmentColumn)->GetImage(), -1);
    EXPECT_EQ(row->GetItem(kIconColumn)->GetImage(), kMessageImage);
    // A default header has no valid date, and the cell then reads as empty text.
    EXPECT_EQ(Cell(row, kDateColumn), CString());
  }
}

// Fill has to respect the row's own cell count: with five cells the subject is still written, and
// the columns beyond are skipped.
TEST_F(MessageRowTest, AListWithFewerColumnsGetsTheCellsItHas) {
  CDovoReportCtrl narrow;
  for (int i = 0; i < 5; ++i) narrow.InsertColumn(i, L"column", 100);
  CDovoGridRow* row = narrow.CreateRow(narrow.GetColumnCount());
  narrow.AddRow(row, FALSE);
  MessageRow::ForMailboxMessage(SampleHeader(), true, L"C:\\t.eml", MessageLocator(L"D:\\Inbox", 0, 9)).Fill(*row);
  EXPECT_EQ(row->GetItemCount(), 5);
  EXPECT_EQ(row->GetItem(kSubjectColumn)->GetLabel(), CString(L"Quarterly \"figures\""));
}

// Shows which cell wins for which client. Thunderbird takes the locator if there is one and
// otherwise the .eml copy, even when the folder cell names a file. GyazMail takes the folder cell
// although a locator is present. AppleMail puts the locator first, then accepts a folder cell
// ending in .emlx in either case or in .dat, but 15.emlx.bak falls back to the .eml copy.
TEST_F(MessageRowTest, TheListFindsARowsMessageByTheClientsCell) {
  const wchar_t kEml[] = L"C:\\Temp\\copy.eml";
  const wchar_t kLocator[] = L"D:\\Mail\\Inbox<POSITION>120";
  struct {
    const wchar_t* clientKey;
    const wchar_t* locator;
    const wchar_t* folder;
    const wchar_t* expected;
  } cases[] = {
      {L"Thunderbird", kLocator, L"D:\\Mail", kLocator},
      {L"Thunderbird", L"", L"C:\\Mail\\one.eml", kEml},
      {L"ClawsMail", L"", L"C:\\Claws\\inbox\\7", L"C:\\Claws\\inbox\\7"},
      {L"Sylpheedail", L"", L"C:\\Syl\\3", L"C:\\Syl\\3"},
      {L"GyazMail", kLocator, L"C:\\Gyaz\\m1", L"C:\\Gyaz\\m1"},
      {L"Sparrow", L"", L"", kEml},
      {L"AppleMail", L"", L"C:\\Mail\\Messages\\12.emlx", L"C:\\Mail\\Messages\\12.emlx"},
      {L"AppleMail", L"", L"C:\\Mail\\Messages\\13.EMLX", L"C:\\Mail\\Messages\\13.EMLX"},
      {L"AppleMail", L"", L"C:\\Mail\\Messages\\14.dat", L"C:\\Mail\\Messages\\14.dat"},
      {L"AppleMail", kLocator, L"D:\\Mail", kLocator},
      {L"AppleMail", L"", L"C:\\Mail\\Messages\\15.emlx.bak", kEml},
      {L"clawsmail", kLocator, L"C:\\Claws\\inbox\\7", kLocator},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(CStringA(CString(c.clientKey) + L" " + c.folder).GetString());
    // Uses the constructor instead of a factory so that locator and folder texts can be paired
    // freely.
    CDovoGridRow* row = FilledRow(MessageRow(ParsedMessageHeader(), false, kEml, c.locator, c.folder));
    EXPECT_EQ(GetRowMessageText(*row, c.clientKey), CString(c.expected));
  }
}

// A row joins the list as it is: the layout that numbers and places every
// row is the load's to run (ListLayoutThrottle), not one per row.
TEST(MessageRowList, AddedRowsJoinTheWindowedListWithoutALayout) {
  wintest::TestWindow host(SIZE{640, 360});
  CDovoReportCtrl list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 300), CWnd::FromHandle(host.handle()), 400));
  for (int i = 0; i < kMessageRowColumns; ++i) list.InsertColumn(i, L"column", 60);
  // Runs while the list has no rows, so the row rectangles checked below cannot stem from this
  // layout.
  list.AdjustLayout();

  const MessageRow first =
      MessageRow::ForMailboxMessage(SampleHeader(), false, L"C:\\t.eml", MessageLocator(L"D:\\Inbox", 0, 70));
  const MessageRow second =
      MessageRow::ForMailboxMessage(SampleHeader(), true, L"C:\\t.eml", MessageLocator(L"D:\\Inbox", 70, 160));
  first.AddTo(list);
  second.AddTo(list);

  ASSERT_EQ(list.GetRowCount(), 2);
  EXPECT_EQ(list.GetRow(1)->GetItem(kLocatorColumn)->GetLabel(), CString(L"D:\\Inbox<POSITION>160"));
  EXPECT_EQ(list.GetRow(1)->GetItem(kAttachmentColumn)->GetImage(), kAttachmentImage);
  EXPECT_TRUE(list.GetRow(0)->GetRect().IsRectEmpty());
  EXPECT_TRUE(list.GetRow(1)->GetRect().IsRectEmpty());
  // Nor is one asked for behind the caller's back.
  MSG posted;
  // Looks only at posted messages for the list and leaves them queued; a pending paint does not
  // count, but a layout request posted by AddTo would.
  EXPECT_FALSE(::PeekMessageW(&posted, list.GetSafeHwnd(), 0, 0, PM_NOREMOVE | PM_QS_POSTMESSAGE));
  list.AdjustLayout();
  EXPECT_FALSE(list.GetRow(0)->GetRect().IsRectEmpty());
  // The second row starts exactly where the first ends, without a gap.
  EXPECT_EQ(list.GetRow(1)->GetRect().top, list.GetRow(0)->GetRect().bottom);
  list.DestroyWindow();
  // CWnd::FromHandle made a temporary object for the host window. MFC frees these in idle time,
  // which a test without a message loop does not reach.
  AfxDeleteTempMaps();
}

}  // namespace
