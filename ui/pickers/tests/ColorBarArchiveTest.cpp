/*
 * Checks the bytes a colour bar writes to an archive and how it reads them back. The expected
 * bytes are joined from what the toolbar base class writes and from colour fields written by hand
 * in their fixed order. Read() loads such bytes into a bar: intact ones must restore the fields
 * and rebuild the buttons, damaged ones must raise an exception and leave the bar as it was.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "testing/win32/ui/ArchivedObject.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/pickers/CDovoColorBar.h"

namespace {

// All bits set, which no RGB() value can equal, as RGB() leaves the top byte zero.
const COLORREF kAutomatic = static_cast<COLORREF>(-1);

// The caller owns the bar. The counts 3, 2 and 1 differ, so fields stored in the wrong order would
// show in the bytes.
CDovoColorBar* NewPopupBar() {
  CArray<COLORREF, COLORREF> colors;
  colors.Add(RGB(255, 0, 0));
  colors.Add(RGB(0, 128, 0));
  colors.Add(RGB(0, 0, 255));
  const CList<COLORREF, COLORREF> none;
  return new CDovoColorBar(colors, kAutomatic, L"Auto", L"More", L"Doc", none, 3, 2, 1, RGB(4, 5, 6), 77);
}

// The qualified call bypasses the override, so only the base class's part is written.
wintest::ArchiveBytes ToolbarPart(CDovoColorBar& bar) {
  return wintest::Archived([&](CArchive& ar) { bar.CDovoPopupMenuBar::Serialize(ar); });
}

// After the toolbar's part: the counts, the automatic colour, the labels,
// the mode, the command, the dialog flag and the colours.
wintest::ArchiveBytes ColorPart() {
  return wintest::Archived([](CArchive& ar) {
    // The C++ types fix the layout: each int, UINT and COLORREF here takes four bytes, so changing
    // a literal's type could change the expected bytes.
    ar << 3 << 2 << 1 << RGB(4, 5, 6);
    ar << CString(L"Auto") << CString(L"More") << CString(L"Doc");
    ar << 0 << 77u << 0;
    ar << 3 << RGB(255, 0, 0) << RGB(0, 128, 0) << RGB(0, 0, 255);
  });
}

void Read(CDovoColorBar& bar, const wintest::ArchiveBytes& bytes) {
  // CMemFile works on the caller's buffer without copying it. The cast is needed for its
  // constructor; loading only reads, and the bytes must outlive the archive.
  CMemFile file(const_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
  CArchive in(&file, CArchive::load);
  bar.Serialize(in);
}

TEST(ColorBarArchiveTest, TheArchiveHoldsTheGoldenLayoutAndReadsBackIntoAWindow) {
  std::unique_ptr<CDovoColorBar> source(NewPopupBar());
  wintest::ArchiveBytes golden = ToolbarPart(*source);
  const wintest::ArchiveBytes colorPart = ColorPart();
  golden.insert(golden.end(), colorPart.begin(), colorPart.end());
  EXPECT_EQ(wintest::Store(*source), golden);

  wintest::TestWindow host{SIZE{300, 300}};
  CDovoColorBar read;
  ASSERT_TRUE(read.CreateControl(CWnd::FromHandle(host.handle()), CRect(0, 0, 100, 100), 5, 4, nullptr));
  Read(read, golden);
  EXPECT_EQ(read.GetColumns(), 3);
  EXPECT_EQ(read.GetCommandID(), 77u);
  EXPECT_FALSE(read.m_bStandalone);
  EXPECT_EQ(read.GetAutomaticLabel(), CString(L"Auto"));
  EXPECT_EQ(read.GetOtherLabel(), CString(L"More"));
  EXPECT_EQ(read.GetAutomaticColor(), RGB(4, 5, 6));
  ASSERT_EQ(read.GetColors().GetSize(), 3);
  EXPECT_EQ(read.GetColors()[1], RGB(0, 128, 0));
  // Rebuilt from what was read: automatic, three cells, separator, other, custom.
  EXPECT_EQ(read.GetCount(), 7);
  read.DestroyWindow();
  AfxDeleteTempMaps();
}

TEST(ColorBarArchiveTest, TruncatedAndOversizedArchivesLeaveTheBarUnchanged) {
  std::unique_ptr<CDovoColorBar> source(NewPopupBar());
  const wintest::ArchiveBytes whole = wintest::Store(*source);
  const size_t base = ToolbarPart(*source).size();
  // The archive ends with the colour count and three colours, four bytes each, so the count starts
  // 16 bytes before the end.
  const size_t countAt = whole.size() - 4 * 4;
  std::vector<wintest::ArchiveBytes> bad;
  // Cuts begin right after the toolbar's part, so that part stays whole and reading stops
  // somewhere in the colour fields.
  for (size_t length = base; length < whole.size(); ++length) bad.emplace_back(whole.begin(), whole.begin() + length);
  // A huge count, one more than the three colours present, and a negative one.
  for (const int count : {0x7FFFFFFF, 4, -1}) {
    wintest::ArchiveBytes oversized = whole;
    std::memcpy(oversized.data() + countAt, &count, 4);
    bad.push_back(oversized);
  }
  for (const wintest::ArchiveBytes& bytes : bad) {
    SCOPED_TRACE(testing::Message() << bytes.size() << " bytes");
    CDovoColorBar bar;
    // Values the archive does not contain. A bar that stored fields while reading them would have
    // lost these by the time a later field failed.
    bar.SetAutomaticButton(L"Before", RGB(1, 1, 1));
    BOOL refused = FALSE;
    try {
      Read(bar, bytes);
    } catch (CException* error) {
      refused = TRUE;
      // MFC throws exceptions as pointers, and the handler that ends one must release it with
      // Delete().
      error->Delete();
    }
    EXPECT_TRUE(refused);
    EXPECT_EQ(bar.GetColumns(), 0);
    EXPECT_EQ(bar.GetCommandID(), 0u);
    EXPECT_EQ(bar.GetAutomaticLabel(), CString(L"Before"));
    EXPECT_EQ(bar.GetAutomaticColor(), RGB(1, 1, 1));
    EXPECT_EQ(bar.GetColors().GetSize(), 0);
    EXPECT_TRUE(bar.m_bStandalone);
  }
}

}  // namespace
