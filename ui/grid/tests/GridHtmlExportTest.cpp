/*
 * Checks the HTML a grid exports for a range, for the whole grid and for a single row, mostly by
 * comparing exact text down to spaces and line ends. The fixture creates the grid with the named
 * columns, fills it row by row and destroys it after the test. The last test writes the export,
 * the plain texts and the clipboard block to files, which a separate script reads once the test
 * program has finished.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "testing/win32/win32/ClipboardContent.h"
#include "ui/grid/tests/TransferTestSupport.h"

namespace {

// The grid's texts and its HTML, for the independent HTML readers run
// after the test program (tests/CheckTransferOutputs.py).
void SaveUtf8(const char* name, const CString& text) {
  std::vector<char> utf8;
  const int size = CDovoGridCtrl::ToUTF8(text, text.GetLength(), utf8);
  // Binary mode keeps the line ends as they are; text mode would turn each \n into \r\n.
  FILE* file = std::fopen((std::string(TEST_OUTPUT_DIR) + "/" + name).c_str(), "wb");
  // A failed ASSERT leaves this function but not the test that called it, so the calling test goes
  // on.
  ASSERT_NE(file, nullptr) << name;
  std::fwrite(utf8.data(), 1, static_cast<size_t>(size), file);
  std::fclose(file);
}

class GridHtmlExportTest : public ::testing::Test {
 protected:
  void CreateGrid(std::initializer_list<LPCTSTR> columns) {
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), CWnd::FromHandle(m_host.handle()), 7));
    int index = 0;
    for (LPCTSTR name : columns) m_grid.InsertColumn(index++, name, 80);
  }
  void AddRow(std::initializer_list<LPCTSTR> texts) {
    CDovoGridRow* row = m_grid.CreateRow(m_grid.GetColumnCount());
    int column = 0;
    for (LPCTSTR text : texts) {
      // A null text leaves the cell without a value, while the column still advances, so later
      // texts stay under their own header.
      if (text != nullptr) row->GetItem(column)->SetValue(COleVariant(text), FALSE);
      ++column;
    }
    m_grid.AddRow(row, FALSE);
  }
  void TearDown() override {
    m_grid.DestroyWindow();
    AfxDeleteTempMaps();
  }

  wintest::TestWindow m_host{SIZE{420, 220}};
  transfertest::TransferGrid m_grid;
};

TEST_F(GridHtmlExportTest, TheTenLineTableEscapesItsCellAndMarksOnlyTheEmptyOne) {
  CreateGrid({L"Name", L"Size"});
  AddRow({L"a<b", nullptr});
  m_grid.AdjustLayout();
  CString html;
  // The range covers columns 0 to 1 of row 0, and the header row is exported along with it.
  m_grid.ExportRangeToHTML(html, CDovoGridRange(0, 0, 1, 0), 0);
  const CString expected =
      L"<TABLE BORDER=1>\r\n"
      L" <TR>\r\n"
      L"  <TH>Name</TH>\r\n"
      L"  <TH>Size</TH>\r\n"
      L"</TR>\r\n"
      L" <TR>\r\n"
      L"  <TD>a&lt;b</TD>\r\n"
      L"  <TD>&nbsp;</TD>\r\n"
      L" </TR>\r\n"
      L"</TABLE>\r\n";
  EXPECT_EQ(html, expected);
}

// Markup characters become entities in cells and headers alike, so that a
// reader shows the text the grid shows; text that looks like an entity is
// text too.
TEST_F(GridHtmlExportTest, CellAndHeaderTextsAreEscapedSoThatAReaderShowsThem) {
  // The second case shows why the ampersand must not be replaced after the other characters. Its
  // text already looks like an entity and must come out as &amp;lt;, while an x > y turned into
  // &gt; first would wrongly end up as &amp;gt;.
  const struct {
    LPCTSTR text;
    LPCTSTR markup;
  } cases[] = {
      {L"AT&T", L"AT&amp;T"},
      {L"&lt;b&gt;", L"&amp;lt;b&amp;gt;"},
      {L"say \"hi\"", L"say &quot;hi&quot;"},
      {L"&nbsp;", L"&amp;nbsp;"},
      {L"x > y", L"x &gt; y"},
      {L"plain", L"plain"},
  };
  CreateGrid({L"<b>&\"c\""});
  for (const auto& c : cases) AddRow({c.text});
  m_grid.AdjustLayout();
  CString html;
  m_grid.ExportToHTML(html, 0);
  EXPECT_NE(html.Find(L"  <TH>&lt;b&gt;&amp;&quot;c&quot;</TH>\r\n"), -1) << CStringA(html).GetString();
  for (const auto& c : cases) {
    const CString cell = CString(L"  <TD>") + c.markup + L"</TD>\r\n";
    EXPECT_NE(html.Find(cell), -1) << CStringA(c.text).GetString();
  }
}

TEST_F(GridHtmlExportTest, TheWholeGridSkipsHiddenColumnsAndAGridWithoutColumnsHasAnEmptyHeaderRow) {
  CreateGrid({L"A", L"B", L"C"});
  AddRow({L"1", L"2", L"3"});
  m_grid.AdjustLayout();
  m_grid.GetColumnsInfo().SetColumnVisible(1, FALSE);
  CString html;
  m_grid.ExportToHTML(html, 0);
  EXPECT_EQ(html, CString(L"<TABLE BORDER=1>\r\n <TR>\r\n  <TH>A</TH>\r\n  <TH>C</TH>\r\n</TR>\r\n"
                          L" <TR>\r\n  <TD>1</TD>\r\n  <TD>3</TD>\r\n </TR>\r\n</TABLE>\r\n"));

  transfertest::TransferGrid bare;
  ASSERT_TRUE(bare.Create(WS_CHILD, CRect(0, 0, 100, 100), CWnd::FromHandle(m_host.handle()), 8));
  CString empty;
  bare.ExportToHTML(empty, 0);
  EXPECT_EQ(empty, CString(L"<TABLE BORDER=1>\r\n <TR>\r\n</TR>\r\n</TABLE>\r\n"));
  // TearDown destroys the fixture's grid only, so this one is closed here before its object goes
  // away.
  bare.DestroyWindow();
}

TEST_F(GridHtmlExportTest, ARowExportHoldsEveryCellOfTheRow) {
  CreateGrid({L"A", L"B"});
  AddRow({L"x&y", nullptr});
  m_grid.AdjustLayout();
  m_grid.GetColumnsInfo().SetColumnVisible(1, FALSE);
  CString html;
  m_grid.ExportRowToHTML(m_grid.GetRow(0), html);
  // Column 1 is hidden but still exported, unlike in the export of the whole grid; its empty cell
  // becomes &nbsp;.
  EXPECT_EQ(html, CString(L" <TR>\r\n  <TD>x&amp;y</TD>\r\n  <TD>&nbsp;</TD>\r\n </TR>\r\n"));
}

// Written for the readers run after this program: the export of a grid
// whose texts hold markup, and the texts themselves, tab-separated, one
// line per row, the header first.
TEST_F(GridHtmlExportTest, TheExportIsWrittenForIndependentReaders) {
  CreateGrid({L"Name", L"Notes <b>", L"Caf\u00e9"});
  AddRow({L"AT&T", L"&lt;b&gt;", nullptr});
  AddRow({L"a<b", L"say \"hi\"", L"x > y & z"});
  m_grid.AdjustLayout();
  CString html;
  m_grid.ExportToHTML(html, 0);
  SaveUtf8("grid-export.html", html);
  // Cells are separated by the character 0x1F and each row ends with 0x1E, so the null cell shows
  // as nothing between the two. The literals are split after an escape where the next letter is a
  // hexadecimal digit: \x1f followed by Caf would be read as one longer number.
  SaveUtf8("grid-export.expected",
           L"Name\x1fNotes <b>\x1f"
           L"Caf\u00e9\x1e"
           L"AT&T\x1f&lt;b&gt;\x1f\x1e"
           L"a<b\x1fsay \"hi\"\x1fx > y & z\x1e");

  // The same table as the clipboard's "HTML Format" block, up to its zero.
  ASSERT_TRUE(m_grid.CopyHTML());
  const std::string whole = wintest::clipboardBytes(nullptr, ::RegisterClipboardFormatW(L"HTML Format"));
  // Clipboard memory can be larger than the text in it, so the block is cut after its first zero.
  // Without a zero, find returns npos, npos + 1 wraps to 0, and the empty block fails the
  // assertion below.
  const std::string block = whole.substr(0, whole.find('\0') + 1);
  ASSERT_FALSE(block.empty());
  FILE* file = std::fopen(TEST_OUTPUT_DIR "/grid-html-format.bin", "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(block.data(), 1, block.size(), file);
  std::fclose(file);
}

}  // namespace
