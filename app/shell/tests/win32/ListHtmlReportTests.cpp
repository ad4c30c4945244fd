/*
 * Tests the HTML report of a message list: the choice of a free file name, the item type derived
 * from a row's icon, and the bytes written. The row tests fill a grid through the fixture, write
 * it to a file in the test output folder and compare what they read back as raw bytes, so encoding
 * and line ends count too. Output stays on disk between runs, so a test first deletes the files
 * that must not exist.
 */
#include "app/shell/ListHtmlReport.h"

#include <afxdisp.h>
#include <gtest/gtest.h>

#include <string>

#include "app/sources/MessageRow.h"
#include "platform/mfc/tests/CStringPrinting.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoReportCtrl.h"
#include "ui/grid/CDovoReportRow.h"

namespace {

// The path ends in a backslash, so callers just append a file name. A folder that is already there
// is kept with its files.
CString TestFolder(const wchar_t* name) {
  const CString folder = CString(TEST_OUTPUT_DIR) + L"\\" + name + L"\\";
  ::CreateDirectoryW(folder, nullptr);
  return folder;
}

// CREATE_ALWAYS empties a file left from an earlier run, so the result has no bytes either way.
void Touch(const CString& path) {
  const HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ::CloseHandle(file);
}

// Reads block by block until a read gives no bytes; a file that does not open gives an empty
// string.
std::string ReadBytes(const CString& path) {
  std::string bytes;
  const HANDLE file = ::CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  char block[4096];
  DWORD read = 0;
  while (::ReadFile(file, block, sizeof(block), &read, nullptr) && read > 0) bytes.append(block, read);
  ::CloseHandle(file);
  return bytes;
}

// The plain name comes first, then numbers from 0 up. With the plain name and (0) to (2) taken,
// the first gap is (3).
TEST(ListHtmlReport, TakesTheFirstFreeName) {
  const CString folder = TestFolder(L"report-names");
  for (const wchar_t* name : {L"RUdiVeVozReport.html", L"RUdiVeVozReport(0).html", L"RUdiVeVozReport(1).html",
                              L"RUdiVeVozReport(2).html", L"RUdiVeVozReport(3).html"}) {
    ::DeleteFileW(folder + name);
  }
  EXPECT_EQ(NextListReportPath(folder), folder + L"RUdiVeVozReport.html");
  Touch(folder + L"RUdiVeVozReport.html");
  EXPECT_EQ(NextListReportPath(folder), folder + L"RUdiVeVozReport(0).html");
  for (const wchar_t* name : {L"RUdiVeVozReport(0).html", L"RUdiVeVozReport(1).html", L"RUdiVeVozReport(2).html"}) {
    Touch(folder + name);
  }
  EXPECT_EQ(NextListReportPath(folder), folder + L"RUdiVeVozReport(3).html");
}

// Only 6 to 9 and 11 have a type of their own; 10, 12 and the missing icon -1 fall back to Email
// like the rest.
TEST(ListHtmlReport, ItemTypesByTheRowsIcon) {
  const struct {
    int image;
    const wchar_t* name;
  } cases[] = {{6, L"Journal"}, {7, L"Task"},  {8, L"Calendar"}, {9, L"Contact"}, {11, L"Contact"},
               {0, L"Email"},   {5, L"Email"}, {10, L"Email"},   {12, L"Email"},  {-1, L"Email"}};
  for (const auto& test : cases) EXPECT_EQ(ItemTypeName(test.image), CString(test.name)) << test.image;
}

// The list is filled without ever being created as a window, since the report is made from its
// rows alone.
class ListReportRows : public ::testing::Test {
 protected:
  // Columns must exist before rows, because Add sizes each row by the column count and then
  // addresses cells by column index.
  void SetUp() override {
    for (int i = 0; i < kMessageRowColumns; ++i) m_list.InsertColumn(i, L"column", 100);
  }
  void Add(int icon, bool attachment, const wchar_t* from, const wchar_t* subject, const wchar_t* date,
           const wchar_t* to) {
    CDovoGridRow* row = m_list.CreateRow(m_list.GetColumnCount());
    row->GetItem(kIconColumn)->SetImage(icon, FALSE);
    // An attachment is known by the image in its cell; without one the report leaves that cell
    // blank.
    if (attachment) row->GetItem(kAttachmentColumn)->SetImage(kAttachmentImage, FALSE);
    row->GetItem(kFromColumn)->SetValue(COleVariant(from), FALSE);
    row->GetItem(kSubjectColumn)->SetValue(COleVariant(subject), FALSE);
    row->GetItem(kDateColumn)->SetValue(COleVariant(date), FALSE);
    row->GetItem(kToColumn)->SetValue(COleVariant(to), FALSE);
    m_list.AddRow(row, FALSE);
  }

  CDovoReportCtrl m_list;
};

// Mail text stays text: every cell is escaped, an empty one is a blank
// cell, and the file is UTF-8 and says so.
TEST_F(ListReportRows, EscapesEveryCellAndKeepsEveryCharacter) {
  Add(9, true, L"\"Berg, Anna\" <anna@example.org>", L"<script>alert('x')</script> & more",
      L"Mon, 05 Jan 2015 10:11:12", L"");
  // The subject mixes characters that take two bytes in UTF-8 with one that takes three: U+041E
  // must come out as d0 9e and U+4E2D as e4 b8 ad.
  Add(11, false, L"", L"\x041e\x0442\x0447\x0451\x0442 \x00fc \x4e2d", L"", L"lukas@example.net");
  Add(3, false, L"ben@example.org", L"", L"Tue, 06 Jan 2015 08:00:00", L"a@example.org");
  const CString folder = TestFolder(L"report-rows");
  const CString path = folder + L"report.html";
  ::DeleteFileW(path);
  // WriteListReport refuses an existing file, hence the delete just before.
  ASSERT_TRUE(WriteListReport(m_list, path));
  // Icons 9 and 11 both give Contact and 3 gives Email. The last column, headed Stat, holds the To
  // text.
  const std::string expected =
      "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">\r\n"
      "<TABLE BORDER=1>\r\n<TR>\r\n<TH>S.No</TH>\r\n<TH>Item Type</TH>\r\n<TH>Attachment</TH>\r\n<TH>From</TH>\r\n"
      "<TH>Subject</TH>\r\n<TH>Date/Time</TH>\r\n<TH>Stat</TH>\r\n</TR>\r\n"
      "<TR><TD>1</TD>\r\n<TD>Contact</TD>\r\n<TD>Yes</TD>\r\n<TD>&quot;Berg, Anna&quot; "
      "&lt;anna@example.org&gt;</TD>\r\n"
      "<TD>&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; more</TD>\r\n<TD>Mon, 05 Jan 2015 10:11:12</TD>\r\n"
      "<TD>&nbsp;</TD>\r\n</TR>\r\n"
      "<TR><TD>2</TD>\r\n<TD>Contact</TD>\r\n<TD>&nbsp;</TD>\r\n<TD>&nbsp;</TD>\r\n"
      "<TD>\xd0\x9e\xd1\x82\xd1\x87\xd1\x91\xd1\x82 \xc3\xbc \xe4\xb8\xad</TD>\r\n<TD>&nbsp;</TD>\r\n"
      "<TD>lukas@example.net</TD>\r\n</TR>\r\n"
      "<TR><TD>3</TD>\r\n<TD>Email</TD>\r\n<TD>&nbsp;</TD>\r\n<TD>ben@example.org</TD>\r\n<TD>&nbsp;</TD>\r\n"
      "<TD>Tue, 06 Jan 2015 08:00:00</TD>\r\n<TD>a@example.org</TD>\r\n</TR>\r\n"
      "</TABLE BORDER=1>\r\n";
  EXPECT_EQ(ReadBytes(path), expected);
}

// A list far larger than one written block comes out whole and in order.
TEST_F(ListReportRows, ALongListIsWrittenWholeAndInOrder) {
  std::string expectedRows;
  for (int serial = 1; serial <= 3000; ++serial) {
    CString subject;
    // The serial number in each subject shows a lost, doubled or swapped row.
    subject.Format(L"message %d \x00fc", serial);
    Add(0, false, L"a@example.org", subject, L"", L"");
    expectedRows += "<TR><TD>" + std::to_string(serial) +
                    "</TD>\r\n<TD>Email</TD>\r\n<TD>&nbsp;</TD>\r\n<TD>a@example.org</TD>\r\n<TD>message " +
                    std::to_string(serial) + " \xc3\xbc</TD>\r\n<TD>&nbsp;</TD>\r\n<TD>&nbsp;</TD>\r\n</TR>\r\n";
  }
  const CString path = TestFolder(L"report-long") + L"report.html";
  ::DeleteFileW(path);
  ASSERT_TRUE(WriteListReport(m_list, path));
  const std::string written = ReadBytes(path);
  // Guards the test itself: a row takes at least 137 bytes, so 3000 rows pass 400000, well over
  // the 196608 asked for here.
  ASSERT_GT(written.size(), 3u * 65536);
  const std::string footer = "</TABLE BORDER=1>\r\n";
  const size_t rowsStart = written.find("<TR><TD>1</TD>");
  ASSERT_NE(rowsStart, std::string::npos);
  // Comparing from the first row to the end of the file also shows that nothing follows the
  // footer.
  EXPECT_EQ(written.substr(rowsStart), expectedRows + footer);
}

TEST_F(ListReportRows, AnExistingFileIsNeverReplaced) {
  Add(0, false, L"a@example.org", L"one", L"", L"");
  const CString path = TestFolder(L"report-kept") + L"kept.html";
  // The existing file is empty, so any byte written to it would show in the last check.
  Touch(path);
  EXPECT_FALSE(WriteListReport(m_list, path));
  EXPECT_EQ(ReadBytes(path), "");
}

}  // namespace
