/*
 * Checks what the grid puts on the clipboard and what it takes back. Copies are read as tabbed
 * text, as an HTML block with byte offsets in its header, and as the grid's own format, which
 * Paste turns into cells again. ParseOffsets and ReadSeparated are small independent readers, so
 * the output is judged by what a consumer would get from it. The cut tests follow the mark that
 * travels with the data and decides whether a paste clears its source. The clipboard is shared by
 * the whole desktop, so each copy replaces what an earlier step left there.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "testing/win32/win32/ClipboardContent.h"
#include "ui/grid/GridHtmlFormat.h"
#include "ui/grid/tests/TransferTestSupport.h"

namespace {

using transfertest::Bytes;
using transfertest::Snapshot;

const char kStartMark[] = "<!--StartFragment -->\r\n";
const char kEndMark[] = "<!--EndFragment";

// Byte positions from the start of the block, as its header states them. A field of -1 means that
// its name was not found.
struct HtmlOffsets {
  long startHtml = -1;
  long endHtml = -1;
  long startFragment = -1;
  long endFragment = -1;
};

long Number(const std::string& block, const char* name) {
  const size_t at = block.find(name);
  // strtol stops at the first character that is not a digit, so the rest of the header line does
  // no harm. A missing name gives -1, which no real offset can be.
  return at == std::string::npos ? -1 : std::strtol(block.c_str() + at + std::strlen(name), nullptr, 10);
}

HtmlOffsets ParseOffsets(const std::string& block) {
  return {Number(block, "StartHTML:"), Number(block, "EndHTML:"), Number(block, "StartFragment:"),
          Number(block, "EndFragment:")};
}

void SaveUtf8(const char* name, const CString& text) {
  std::vector<char> utf8;
  // The returned size leaves out the closing zero that the buffer also holds, so the zero does not
  // get into the file.
  const int size = CDovoGridCtrl::ToUTF8(text, text.GetLength(), utf8);
  // Binary mode keeps CR, LF and CR LF as they are; text mode would turn a lone LF into CR LF and
  // spoil the comparison.
  FILE* file = std::fopen((std::string(TEST_OUTPUT_DIR) + "/" + name).c_str(), "wb");
  // A failed assertion leaves just this helper, and the calling test runs on. ASSERT_NE also
  // requires the function to return void.
  ASSERT_NE(file, nullptr) << name;
  std::fwrite(utf8.data(), 1, static_cast<size_t>(size), file);
  std::fclose(file);
}

// Windows gives the same number for the same name, so registering it here finds the format under
// which the grid placed its HTML.
UINT HtmlFormat() { return ::RegisterClipboardFormatW(L"HTML Format"); }

// Splits separated text as a spreadsheet reads it: quoted fields may hold
// the separator, quotation marks (doubled) and line breaks; records end at
// CR LF outside quotes.
std::vector<std::vector<std::wstring>> ReadSeparated(const std::wstring& text, wchar_t separator) {
  // Starts with one open record, so even an empty text reads as one record with one empty field.
  std::vector<std::vector<std::wstring>> records(1);
  std::wstring field;
  bool quoted = false;
  bool fieldStarted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (quoted) {
      // A doubled mark stands for one mark and the second is skipped. The input "say ""hi""" in
      // quotes reads as say "hi", and the last mark, with none after it, closes the field.
      if (c == L'"' && i + 1 < text.size() && text[i + 1] == L'"') {
        field += L'"';
        ++i;
      } else if (c == L'"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == L'"' && !fieldStarted) {
      quoted = true;
      // Stays set after the closing mark, so a later mark in the same field is plain text and does
      // not open the quotes again.
      fieldStarted = true;
    } else if (c == separator) {
      records.back().push_back(field);
      field.clear();
      fieldStarted = false;
    } else if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') {
      // Just CR LF ends a record. A CR or LF standing alone drops to the last branch and becomes
      // part of the field.
      records.back().push_back(field);
      field.clear();
      fieldStarted = false;
      records.emplace_back();
      ++i;
    } else {
      field += c;
      fieldStarted = true;
    }
  }
  // The last field has no separator or line end after it, so it is added here. A text that ends in
  // CR LF therefore yields one more record with a single empty field.
  records.back().push_back(field);
  return records;
}

class GridClipboardTest : public transfertest::TransferGridTest {
 protected:
  // Three columns by four rows. The cells are expected to start out with their own position as
  // text, row first: row 3, column 2 holds "3.2". Mind the order of arguments below: a
  // CDovoGridRange takes column, row, column, row, while a CDovoGridItemID takes row, column.
  void SetUp() override { CreateGrid(3, 4); }
  void SetText(int row, int column, LPCTSTR text) {
    m_grid.GetRow(row)->GetItem(column)->SetValue(COleVariant(text), FALSE);
  }
  // Something else takes the clipboard over with text of its own.
  void OtherProgramCopies() { ASSERT_TRUE(wintest::putClipboardText(m_host.handle(), L"abc")); }
  // The grid's own data, placed by the host window as another program would.
  void PlaceGridBytes(const std::string& bytes) {
    ASSERT_TRUE(
        wintest::putClipboardBytes(m_host.handle(), Manager().GetClipboardFormat(), bytes.data(), bytes.size()));
  }
  // Copies the selection as a cut: the data goes with its cut mark.
  void CutMark() {
    ASSERT_TRUE(::OpenClipboard(m_grid.GetSafeHwnd()));
    ::EmptyClipboard();
    // Emptying the clipboard has just made the grid's window its owner, which placing data
    // requires. This is an EXPECT because an ASSERT would return with the clipboard still open and
    // block the steps that follow.
    EXPECT_NE(m_grid.SetClipboardGridData(TRUE), nullptr);
    ::CloseClipboard();
  }
};

TEST_F(GridClipboardTest, ADefaultCopyPlacesHtmlTabbedTextAndTheGridFormat) {
  Select({CDovoGridRange(0, 0, 1, 1)});
  ASSERT_TRUE(m_grid.Copy());
  EXPECT_TRUE(::IsClipboardFormatAvailable(HtmlFormat()));
  EXPECT_TRUE(::IsClipboardFormatAvailable(Manager().GetClipboardFormat()));
  EXPECT_EQ(wintest::clipboardText(nullptr), L"0.0\t0.1\r\n1.0\t1.1");

  const std::string block = wintest::clipboardBytes(nullptr, HtmlFormat());
  const HtmlOffsets offsets = ParseOffsets(block);
  CString html;
  m_grid.ExportRangeToHTML(html, CDovoGridRange(0, 0, 1, 1), 0);
  ASSERT_GT(offsets.endFragment, offsets.startFragment);
  // The cells hold plain ASCII, so the narrow conversion gives the same bytes as UTF-8 would.
  EXPECT_EQ(block.substr(offsets.startFragment, offsets.endFragment - offsets.startFragment),
            std::string(CStringA(html).GetString()));

  // The grid format read back by a paste lands the cells.
  m_grid.SetCurSel(CDovoGridItemID(2, 1), SelectionClear | SelectionItem, FALSE);
  // The copied block is two by two and lands with its upper left cell on row 2, column 1. Its last
  // cell, "1.1", therefore ends up in row 3, column 2.
  ASSERT_TRUE(m_grid.Paste());
  EXPECT_EQ(Label(3, 2), CString(L"1.1"));
}

TEST_F(GridClipboardTest, HtmlAloneIsAlsoTheTextAndTheMostRecentBlockIsTheOneCopied) {
  Select({CDovoGridRange(0, 0, 0, 0), CDovoGridRange(2, 3, 2, 3)});
  // The argument picks the text formats: with 0x10 the plain text on the clipboard is the HTML
  // itself, with 0x2 further down it is tabbed text and no HTML is offered. Of the two selected
  // blocks, the one listed last is copied.
  ASSERT_TRUE(m_grid.Copy(0x10));
  CString html;
  m_grid.ExportRangeToHTML(html, CDovoGridRange(2, 3, 2, 3), 0);
  EXPECT_EQ(CString(wintest::clipboardText(nullptr).c_str()), html);
  EXPECT_TRUE(::IsClipboardFormatAvailable(Manager().GetClipboardFormat()));
  ASSERT_TRUE(m_grid.Copy(0x2));
  EXPECT_EQ(wintest::clipboardText(nullptr), L"3.2");
  EXPECT_FALSE(::IsClipboardFormatAvailable(HtmlFormat()));
}

TEST_F(GridClipboardTest, CopyHtmlTakesTheWholeGridWithoutASelectionAndNoGridFormat) {
  // Row and column -1 leave no current cell, and with no selection CopyHTML falls back to the
  // export of the whole grid.
  m_grid.SetCurSel(CDovoGridItemID(-1, -1), 0, FALSE);
  ASSERT_TRUE(m_grid.CopyHTML());
  CString html;
  m_grid.ExportToHTML(html, 0);
  EXPECT_EQ(CString(wintest::clipboardText(nullptr).c_str()), html);
  EXPECT_TRUE(::IsClipboardFormatAvailable(HtmlFormat()));
  EXPECT_FALSE(::IsClipboardFormatAvailable(Manager().GetClipboardFormat()));
}

TEST_F(GridClipboardTest, AReadOnlyGridStillCopies) {
  m_grid.SetReadOnly(TRUE);
  Select({CDovoGridRange(1, 1, 1, 1)});
  EXPECT_TRUE(m_grid.Copy());
  EXPECT_EQ(wintest::clipboardText(nullptr), L"1.1");
  EXPECT_FALSE(m_grid.Paste());
}

TEST(GridHtmlFormatTest, AHundredByteFragmentHasTheOffsetsOfItsSeventySixByteHeader) {
  const std::string block = MakeHtmlFormatBlock(std::string(100, 'x'));
  const HtmlOffsets offsets = ParseOffsets(block);
  // The numbers are not padded, so the header's size depends on their digits. With CR LF after
  // each line it is 13 + 14 + 13 + 19 + 17 = 76 bytes. Another 39 bytes lead up to the fragment at
  // 115, its 100 bytes end at 215, and 39 more close the HTML at 254.
  EXPECT_EQ(offsets.startHtml, 76);
  EXPECT_EQ(offsets.endHtml, 254);
  EXPECT_EQ(offsets.startFragment, 115);
  EXPECT_EQ(offsets.endFragment, 215);
  EXPECT_EQ(block.compare(0, 12, "Version:0.9\r"), 0);
}

// Where a number gains a digit the header grows: every offset must still
// land on its mark, counted in bytes.
TEST(GridHtmlFormatTest, TheOffsetsLandOnTheMarksWhereANumberGainsADigit) {
  // With the layout measured above, 9844 is a turning point. Four digits for EndHTML give a
  // 78-byte header and an end at 78 + 39 + 9844 + 39 = 10000, which needs a fifth digit. That
  // makes the header 79 bytes and the end 10001, so the size has to be settled again after the
  // numbers are known.
  for (size_t size : {0, 1, 99, 100, 999, 1000, 9844, 9845, 9846, 9847, 9848, 9999, 10000, 99999}) {
    SCOPED_TRACE(size);
    const std::string fragment(size, 'f');
    const std::string block = MakeHtmlFormatBlock(fragment);
    const HtmlOffsets offsets = ParseOffsets(block);
    ASSERT_EQ(block.back(), '\0');
    EXPECT_EQ(block.compare(offsets.startHtml, 6, "<HTML>"), 0);
    EXPECT_EQ(block.find("<HTML>"), static_cast<size_t>(offsets.startHtml)) << "the header ends where it says";
    const size_t mark = std::strlen(kStartMark);
    EXPECT_EQ(block.compare(offsets.startFragment - mark, mark, kStartMark), 0);
    EXPECT_EQ(block.compare(offsets.endFragment, std::strlen(kEndMark), kEndMark), 0);
    EXPECT_EQ(offsets.endFragment - offsets.startFragment, static_cast<long>(size));
    // The block closes with a zero byte that EndHTML does not count.
    EXPECT_EQ(static_cast<size_t>(offsets.endHtml), block.size() - 1);
  }
}

TEST_F(GridClipboardTest, TheFragmentOffsetsCountUtf8Bytes) {
  // Nine UTF-16 units that take 14 bytes in UTF-8: 3 + 2 + 1 + 3 + 1 + 4. Offsets counted in
  // characters would differ from offsets counted in bytes.
  SetText(0, 0, L"caf\u00e9 \u20ac \U0001F600");
  Select({CDovoGridRange(0, 0, 0, 0)});
  ASSERT_TRUE(m_grid.Copy(0x10));
  const std::string block = wintest::clipboardBytes(nullptr, HtmlFormat());
  const HtmlOffsets offsets = ParseOffsets(block);
  CString html;
  m_grid.ExportRangeToHTML(html, CDovoGridRange(0, 0, 0, 0), 0);
  std::vector<char> utf8;
  const int size = CDovoGridCtrl::ToUTF8(html, html.GetLength(), utf8);
  EXPECT_EQ(offsets.endFragment - offsets.startFragment, size);
  EXPECT_EQ(block.substr(offsets.startFragment, size), std::string(utf8.data(), size));
  EXPECT_EQ(block.compare(offsets.endFragment, std::strlen(kEndMark), kEndMark), 0);
}

TEST(GridUtf8Test, TheBufferHoldsExactlyTheConvertedCharactersAndAZero) {
  const struct {
    const wchar_t* text;
    int length;
    std::string bytes;
  } cases[] = {
      {L"", 0, ""},
      {L"a", 1, "a"},
      {L"ab", 1, "a"},
      {L"\u00e9", 1, "\xC3\xA9"},
      {L"\u20ac", 1, "\xE2\x82\xAC"},
      {L"\U0001F600", 2, "\xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) {
    // The buffer starts with three stray characters to show that it is resized and not just
    // written into: "ab" with length 1 must leave two elements, 'a' and zero. The length counts
    // UTF-16 units, hence 2 for the surrogate pair. An empty text leaves the buffer without even
    // the zero.
    std::vector<char> buffer(3, 'z');
    EXPECT_EQ(CDovoGridCtrl::ToUTF8(c.text, c.length, buffer), static_cast<int>(c.bytes.size()));
    if (c.bytes.empty()) {
      EXPECT_TRUE(buffer.empty());
      continue;
    }
    ASSERT_EQ(buffer.size(), c.bytes.size() + 1);
    EXPECT_EQ(std::string(buffer.data()), c.bytes);
  }
}

// Separated text gives every cell back to a reader of such text, whatever
// the cell holds: the separator in use, quotation marks, line breaks.
TEST_F(GridClipboardTest, SeparatedTextReadsBackCellForCell) {
  const std::vector<std::vector<std::wstring>> cells = {
      {L"plain", L"semi;colon", L"com,ma"},
      {L"say \"hi\"", L"two\r\nlines", L"cr\ralone"},
      {L"lf\nalone", L"pi|pe", L"tab\there"},
  };
  for (size_t row = 0; row < cells.size(); ++row) {
    for (size_t column = 0; column < 3; ++column) {
      SetText(static_cast<int>(row), static_cast<int>(column), cells[row][column].c_str());
    }
  }
  // "semi;colon" holds the separator of the first pass and "pi|pe" that of the second, so both
  // passes meet a cell that would fall apart unquoted.
  for (const wchar_t* separator : {L";", L"|"}) {
    SCOPED_TRACE(CStringA(separator).GetString());
    m_grid.SetSeparator(separator);
    CString text;
    m_grid.CopyRangeToText(text, CDovoGridRange(0, 0, 2, 2), 0x1);
    EXPECT_EQ(ReadSeparated(std::wstring(text.GetString()), separator[0]), cells);
    if (separator[0] == L';') {
      // For Python's csv module, run after this program.
      CString cellList;
      // Fields are parted by 0x1F and records closed by 0x1E, control characters that occur in
      // none of the cells, so this list needs no quoting of its own.
      for (const auto& row : cells) {
        for (size_t i = 0; i < row.size(); ++i)
          cellList += CString(row[i].c_str()) + (i + 1 < row.size() ? L"\x1f" : L"");
        cellList += L"\x1e";
      }
      SaveUtf8("grid-copy-separated.csv", text);
      SaveUtf8("grid-copy-separated.expected", cellList);
    }
  }
  CString plain;
  m_grid.CopyRangeToText(plain, CDovoGridRange(0, 0, 0, 0), 0x1);
  EXPECT_EQ(plain, CString(L"plain"));
}

TEST_F(GridClipboardTest, TabbedTextIsNeverQuotedAndEmptyRowsLeaveNoLine) {
  SetText(0, 0, L"say \"hi\";");
  m_grid.GetRow(1)->GetItem(0)->EmptyValue(FALSE);
  CString text;
  m_grid.CopyRangeToText(text, CDovoGridRange(0, 0, 0, 2), 0x2);
  // Row 1 is empty within the copied column, so row 2 follows row 0 directly. The quotation marks
  // and the semicolon pass through unchanged.
  EXPECT_EQ(text, CString(L"say \"hi\";\r\n2.0"));
}

// A cut is pasted once, and only while the clipboard holds the data it
// placed: the source cells are cleared where nothing was pasted.
TEST_F(GridClipboardTest, ThePasteOfACutClearsItsSourceOnce) {
  Select({CDovoGridRange(0, 1, 1, 1)});
  CutMark();
  m_grid.SetCurSel(CDovoGridItemID(3, 0), SelectionClear | SelectionItem, FALSE);
  ASSERT_TRUE(m_grid.Paste());
  EXPECT_EQ(Label(3, 0), CString(L"1.0"));
  EXPECT_EQ(Label(3, 1), CString(L"1.1"));
  EXPECT_EQ(Label(1, 0), CString(L""));
  EXPECT_EQ(Label(1, 1), CString(L""));

  // The source cell is empty after the first paste, so it gets new text; otherwise a second
  // clearing would go unnoticed.
  SetText(1, 0, L"typed later");
  m_grid.SetCurSel(CDovoGridItemID(2, 1), SelectionClear | SelectionItem, FALSE);
  ASSERT_TRUE(m_grid.Paste());
  EXPECT_EQ(Label(2, 1), CString(L"1.0"));
  EXPECT_EQ(Label(1, 0), CString(L"typed later"));
}

TEST_F(GridClipboardTest, PastingDataThatIsNotTheCutNeverClearsCells) {
  Select({CDovoGridRange(0, 1, 1, 1)});
  CutMark();
  const std::string gridData = wintest::clipboardBytes(nullptr, Manager().GetClipboardFormat());
  ASSERT_FALSE(gridData.empty());
  OtherProgramCopies();
  // These are the very bytes of the cut, its mark included, so the data alone cannot tell them
  // from the real cut. What differs is that the grid did not place them.
  PlaceGridBytes(gridData);
  m_grid.SetCurSel(CDovoGridItemID(3, 0), SelectionClear | SelectionItem, FALSE);
  ASSERT_TRUE(m_grid.Paste());
  EXPECT_EQ(Label(3, 0), CString(L"1.0"));
  EXPECT_EQ(Label(1, 0), CString(L"1.0"));
  EXPECT_EQ(Label(1, 1), CString(L"1.1"));
}

TEST_F(GridClipboardTest, CutClearsTheCopiedCellsAtOnceWithoutAsking) {
  Select({CDovoGridRange(1, 2, 2, 2)});
  // Unlike the marked data above, whose source is cleared by the paste, Cut empties the cells
  // itself and the data stays on the clipboard for the paste below.
  ASSERT_TRUE(m_grid.Cut());
  EXPECT_EQ(Label(2, 1), CString(L""));
  EXPECT_EQ(Label(2, 2), CString(L""));
  EXPECT_EQ(m_grid.questions, 0);
  m_grid.SetCurSel(CDovoGridItemID(0, 0), SelectionClear | SelectionItem, FALSE);
  ASSERT_TRUE(m_grid.Paste());
  EXPECT_EQ(Label(0, 0), CString(L"2.1"));
  EXPECT_EQ(Label(0, 1), CString(L"2.2"));
}

}  // namespace
