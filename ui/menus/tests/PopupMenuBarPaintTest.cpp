/*
 * Captures a popup's items bar into a canvas and judges it by counting pixels rather than by
 * comparing pictures. One test shows that a long text runs along its row by the width of its ink,
 * the other that separators are thin lines by the number of rows they ink. Both import a menu,
 * pump the pending messages so that the bar has painted, and only then capture; the PNG is saved
 * for a person to look at.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/tests/PopupMenuBarTestSupport.h"

namespace {

// The & marks the mnemonic and is not drawn, so the test measures the same words without it.
const wchar_t kLongText[] = L"E&xit the program";

// The columns of `row` that hold a pixel darker than mid grey: from the first to the last.
int InkedWidth(const wintest::MemoryCanvas& canvas, const CRect& row) {
  int first = -1;
  int last = -1;
  for (int x = row.left; x < row.right; ++x) {
    for (int y = row.top; y < row.bottom; ++y) {
      const COLORREF colour = canvas.pixel(x, y);
      // Mid grey, 128 in each channel, sums to 384 and does not count as ink; a sum of 383 does.
      if (GetRValue(colour) + GetGValue(colour) + GetBValue(colour) >= 3 * 128) continue;
      if (first < 0) first = x;
      last = x;
      // One dark pixel is enough for a column, so the rest of it need not be read.
      break;
    }
  }
  // Gaps between letters count as width: ink in columns 10 and 14 alone gives 5. A row without ink
  // gives 0, which fails the test.
  return first < 0 ? 0 : last - first + 1;
}

TEST(PopupMenuBarPaintTest, ItemTextsReadAcrossTheirRows) {
  // Becomes a sub-menu of the menu below, so destroying that menu at the end frees this one too.
  HMENU recent = popupbartest::BuildMenu({{L"a.txt", 301, MF_STRING}});
  HMENU menu = popupbartest::BuildMenu({{L"&New\tCtrl+N", 0xE100, MF_STRING | MF_CHECKED},
                                        {nullptr, 0, MF_SEPARATOR},
                                        {L"&Recent", reinterpret_cast<UINT_PTR>(recent), MF_POPUP},
                                        {L"&Save", 0xE103, MF_STRING | MF_GRAYED},
                                        {L"&Close", 0xF060, MF_STRING | MF_MENUBREAK},
                                        {kLongText, 0xE141, MF_STRING}});
  ::SetMenuDefaultItem(menu, 0xE100, FALSE);
  popupbartest::ShownPopup popup;
  ASSERT_TRUE(popup.Import(menu));
  wintest::pumpPendingMessages();
  const wintest::MemoryCanvas canvas = wintest::captureClient(popup.bar().GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  wintest::savePng(canvas, TEST_OUTPUT_DIR "/popup-menu-bar.png");

  CClientDC dc(nullptr);
  CFont* oldFont = dc.SelectObject(&dovoGlobalData.m_fontMain);
  const int textWidth = dc.GetTextExtent(L"Exit the program").cx;
  // The font is shared, so it must not stay selected in a DC that is about to go.
  dc.SelectObject(oldFont);
  // Ink stops short of the advance of the last glyph; text turned on its side is a glyph wide.
  EXPECT_GE(InkedWidth(canvas, popup.bar().GetButton(5)->m_rect), textWidth * 3 / 4);
  ::DestroyMenu(menu);
}

// The rows of `rect` that differ from its top left corner over more than half its width.
int RowsInkedAcross(const wintest::MemoryCanvas& canvas, const CRect& rect) {
  // The corner pixel stands for the background, so the line must not pass through it.
  const COLORREF background = canvas.pixel(rect.left, rect.top);
  int rows = 0;
  for (int y = rect.top; y < rect.bottom; ++y) {
    int inked = 0;
    for (int x = rect.left; x < rect.right; ++x) {
      if (canvas.pixel(x, y) != background) ++inked;
    }
    // In a rectangle 100 pixels wide, 51 differing pixels make a row count and 50 do not.
    if (2 * inked > rect.Width()) ++rows;
  }
  return rows;
}

TEST(PopupMenuBarPaintTest, SeparatorsAreLinesAcrossTheMenu) {
  HMENU menu = popupbartest::BuildMenu({{L"&New", 0xE100, MF_STRING},
                                        {nullptr, 0, MF_SEPARATOR},
                                        {L"&Save the document", 0xE103, MF_STRING},
                                        {nullptr, 0, MF_SEPARATOR},
                                        {L"E&xit", 0xE141, MF_STRING}});
  popupbartest::ShownPopup popup;
  ASSERT_TRUE(popup.Import(menu));
  wintest::pumpPendingMessages();
  const wintest::MemoryCanvas canvas = wintest::captureClient(popup.bar().GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  wintest::savePng(canvas, TEST_OUTPUT_DIR "/popup-menu-separators.png");
  for (const int index : {1, 3}) {
    SCOPED_TRACE(index);
    const CRect& separator = popup.bar().GetButton(index)->m_rect;
    ASSERT_TRUE(popup.bar().GetButton(index)->IsSeparator());
    const int rows = RowsInkedAcross(canvas, separator);
    EXPECT_GE(rows, 1) << "a line across the menu";
    EXPECT_LE(rows, 2) << "one line, not a band";
  }
  ::DestroyMenu(menu);
}

}  // namespace
