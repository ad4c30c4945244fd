#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/controls/tests/InkBounds.h"
#include "ui/controls/tests/ListBoxTestSupport.h"
#include "ui/foundation/CDovoGlobalData.h"

namespace {

using controltest::ListBoxTest;

const CSize kGlyph(12, 12);

class ListBoxPaintTest : public ListBoxTest {
 protected:
  // The row as drawn: two pixels in from each side, the pin zone cut off.
  CRect drawnRow(int row) {
    CRect rect;
    m_list.GetItemRect(row, rect);
    rect.DeflateRect(2, 0);
    return rect;
  }
  CRect pinOf(int row) {
    CRect rect = drawnRow(row);
    rect.left = rect.right - (kGlyph.cx + 10);
    return rect;
  }
  CRect rowWithoutPin(int row) {
    CRect rect = drawnRow(row);
    rect.right -= kGlyph.cx + 10;
    return rect;
  }
  void hover(CPoint point) { m_list.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y)); }
};

struct HoverCase {
  const char* name;
  bool overPin;
};

// With the pin under the mouse only the pin area is highlighted; elsewhere
// in the row the row is, without its pin area.
TEST_F(ListBoxPaintTest, HotPinHighlightsOnlyThePin) {
  m_look->m_glyphImageSize = kGlyph;
  const HoverCase cases[] = {{"over the pin", true}, {"over the text", false}};
  create();
  fill({"Inbox", "Outbox", "Sent"});
  ASSERT_EQ(m_list.SendMessage(DOVO_WM_ONSETCONTROLVMMODE, TRUE), 0);
  m_list.EnablePins();
  for (const HoverCase& hoverCase : cases) {
    SCOPED_TRACE(hoverCase.name);
    hover(hoverCase.overPin ? pointIn(1, 3) : pointIn(1));
    m_look->clear();
    ASSERT_TRUE(wintest::renderClient(m_list.GetSafeHwnd()).valid());
    const CRect filled = hoverCase.overPin ? pinOf(1) : rowWithoutPin(1);
    const std::string hotFill = "1 " + wintest::RecordingLook::describe(filled) + " hot";
    EXPECT_EQ(m_look->count("OnFillListBoxItem"), 1);
    EXPECT_EQ(m_look->lastArguments("OnFillListBoxItem"), hotFill);
    int hotPins = 0;
    for (const wintest::LookCall& call : m_look->calls()) {
      hotPins += call.operation == "OnDrawPin" && call.arguments.find(" hot") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(hotPins, hoverCase.overPin ? 1 : 0);
  }
}

// Without the look the hot pin is filled with the highlight colour, and the
// row's text area keeps the window colour.
TEST_F(ListBoxPaintTest, HotPinWithoutLookFillsOnlyThePin) {
  m_look->m_glyphImageSize = kGlyph;
  create();
  fill({"Inbox", "Outbox"});
  m_list.EnablePins();
  hover(pointIn(0, 3));
  const wintest::MemoryCanvas canvas = wintest::renderClient(m_list.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  const CRect pin = pinOf(0);
  const CRect text = rowWithoutPin(0);
  const COLORREF highlight = dovoGlobalData.m_colorSelection;
  EXPECT_GT(canvas.countPixels(highlight, pin), pin.Width() * pin.Height() / 2);
  EXPECT_EQ(canvas.countPixels(highlight, text), 0);
}

struct TabCase {
  const char* name;
  const wchar_t* first;
};

// The second column starts at the first tab stop, or 5 pixels after the
// first column's text when that reaches further.
TEST_F(ListBoxPaintTest, SecondColumnStartsAtTabStopOrAfterTheFirstText) {
  const TabCase cases[] = {{"short first column", L"i"}, {"long first column", L"WWWWWWWW"}};
  create(LBS_USETABSTOPS);
  int stops[] = {40, 80};
  ASSERT_TRUE(m_list.SendMessage(LB_SETTABSTOPS, 2, reinterpret_cast<LPARAM>(stops)));
  const COLORREF ink = dovoGlobalData.m_colorWindowText;
  for (const TabCase& tab : cases) {
    SCOPED_TRACE(tab.name);
    m_list.ResetContent();
    m_list.AddString(L"B");
    m_list.AddString(CString(tab.first) + L"\tB");
    const wintest::MemoryCanvas canvas = wintest::renderClient(m_list.GetSafeHwnd());
    ASSERT_TRUE(canvas.valid());
    CRect row0;
    CRect row1;
    m_list.GetItemRect(0, row0);
    m_list.GetItemRect(1, row1);
    // Where the glyph's ink starts when "B" is drawn at the text's left.
    const int textLeft = row0.left + 2 + static_cast<int>(4 * dovoGlobalData.m_dpiScale + 0.5);
    const int inkOffset = controltest::inkBounds(canvas, ink, row0).left - textLeft;

    CClientDC dc(&m_list);
    CFont* previous = dc.SelectObject(&dovoGlobalData.m_fontMain);
    const int firstWidth = dc.GetTextExtent(CString(tab.first)).cx;
    dc.SelectObject(previous);
    const int left0 = row1.left + 2;
    const int stop = MulDiv(40, LOWORD(GetDialogBaseUnits()), 4) + left0;
    const int expected = std::max(stop, textLeft + firstWidth + 5);
    // The second column's ink lies right of the first column's end.
    const CRect secondColumn(textLeft + firstWidth + 1, row1.top, row1.right, row1.bottom);
    EXPECT_EQ(controltest::inkBounds(canvas, ink, secondColumn).left, expected + inkOffset);
  }
}

}  // namespace
