/*
 * Draws caption text with DrawNcText in pure, distinct colours and then finds the parts by
 * searching the bitmap for those colours. Text goes through SplitCaption first in the main test,
 * so splitting and drawing are checked together. Columns turns each colour into a horizontal span,
 * and the spans are compared for order or for centring. The colours are written into the look
 * after MakeCurrent and before drawing.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/looks/office2007/tests/DcSnapshot.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

namespace {

using CaptionTextTest = RealStyleFixture;

constexpr SIZE kCanvas = {600, 24};
constexpr COLORREF kTitleColour = RGB(255, 0, 0);
constexpr COLORREF kDocumentColour = RGB(0, 0, 255);
constexpr COLORREF kInactiveColour = RGB(0, 160, 0);

struct TextCase {
  const wchar_t* text;
  DWORD style;
  BOOL rtl;
  // Which colour reads first from the left; CLR_NONE for the title alone.
  COLORREF left;
  COLORREF right;
};

const wchar_t kFrameTitle[] = L"Mailbox Viewer";

// The third case has the text of the first but is drawn right to left, so the document is expected
// on the left and the title on the right.
const TextCase kTextCases[] = {
    {L"Mailbox Viewer - inbox.mbx", FWS_ADDTOTITLE, FALSE, kTitleColour, kDocumentColour},
    {L"inbox.mbx - Mailbox Viewer", FWS_ADDTOTITLE | FWS_PREFIXTITLE, FALSE, kDocumentColour, kTitleColour},
    {L"Mailbox Viewer - inbox.mbx", FWS_ADDTOTITLE, TRUE, kDocumentColour, kTitleColour},
    {L"Mailbox Viewer", FWS_ADDTOTITLE, FALSE, kTitleColour, CLR_NONE},
    {L"Re: Mailbox Viewer notes", FWS_ADDTOTITLE, FALSE, kTitleColour, CLR_NONE},
};

// The leftmost and rightmost columns holding a colour; -1 when none does.
std::pair<int, int> Columns(const wintest::MemoryCanvas& canvas, COLORREF colour) {
  std::pair<int, int> span(-1, -1);
  for (int x = 0; x < canvas.size().cx; ++x) {
    // Each probe is one pixel wide, as RECT excludes its right edge: x = 10 covers column 10
    // alone.
    if (canvas.countPixels(colour, RECT{x, 0, x + 1, canvas.size().cy}) == 0) continue;
    if (span.first < 0) span.first = x;
    // Overwritten at each hit, so it ends as the rightmost column, while first keeps the leftmost.
    span.second = x;
  }
  return span;
}

TEST_F(CaptionTextTest, SplitCaptionDrawsEachPartInItsColour) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(nullptr, look);
  look->m_clrAppCaptionActiveTitleText = kTitleColour;
  look->m_clrAppCaptionActiveText = kDocumentColour;
  CFont font;
  // Without antialiasing the glyph pixels have the exact text colour; blended edge pixels would
  // not match in countPixels.
  font.CreateFontW(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0, L"Tahoma");
  for (const TextCase& test : kTextCases) {
    SCOPED_TRACE(CStringA(test.text).GetString());
    CString title;
    CString document;
    BOOL prefix = FALSE;
    CDovoVisualManager2007::SplitCaption(test.text, kFrameTitle, test.style, title, document, prefix);
    bool kept = false;
    auto canvas = wintest::renderDrawing(kCanvas, [&](HDC dc) {
      CDC* cdc = CDC::FromHandle(dc);
      cdc->SelectObject(&font);
      // Taken after the font is selected, so DrawNcText must also leave this font in place.
      const DcSnapshot before(dc);
      CRect rect(4, 0, kCanvas.cx - 4, kCanvas.cy);
      look->DrawNcText(cdc, rect, title, document, prefix, TRUE, test.rtl, FALSE);
      kept = DcSnapshot(dc) == before;
    });
    EXPECT_TRUE(kept);
    const auto left = Columns(canvas, test.left);
    ASSERT_GE(left.first, 0);
    // A title alone must leave no pixel in the document colour.
    if (test.right == CLR_NONE) {
      EXPECT_EQ(-1, Columns(canvas, kDocumentColour).first);
      continue;
    }
    const auto right = Columns(canvas, test.right);
    ASSERT_GE(right.first, 0);
    // The last column of the left part lies before the first of the right one, so the parts
    // neither overlap nor swap.
    EXPECT_LT(left.second, right.first);
  }
}

TEST_F(CaptionTextTest, CentredInactiveTitleTakesTheInactiveColour) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(nullptr, look);
  look->m_clrAppCaptionInactiveTitleText = kInactiveColour;
  CFont font;
  font.CreateFontW(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0, L"Tahoma");
  int width = 0;
  auto canvas = wintest::renderDrawing(kCanvas, [&](HDC dc) {
    CDC* cdc = CDC::FromHandle(dc);
    cdc->SelectObject(&font);
    // Measured in the same DC and font as the drawing. A width of 100 on the 600 pixel canvas
    // allows columns 250 to 350.
    width = cdc->GetTextExtent(kFrameTitle).cx;
    CRect rect(0, 0, kCanvas.cx, kCanvas.cy);
    look->DrawNcText(cdc, rect, kFrameTitle, L"", FALSE, FALSE, FALSE, TRUE);
  });
  const auto span = Columns(canvas, kInactiveColour);
  ASSERT_GE(span.first, 0);
  EXPECT_GE(span.first, (kCanvas.cx - width) / 2);
  EXPECT_LE(span.second, (kCanvas.cx + width) / 2);
}

}  // namespace
