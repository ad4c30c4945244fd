/*
 * Tests how an outlook button measures, draws and drops itself, mostly without a pane, on memory
 * canvases in the library's main font. Measuring also decides whether the label is centred, so the
 * drawing test measures before it draws and then compares the pixels with a label drawn directly
 * by DrawText. Image and border positions are checked by counting pixels and the calls recorded by
 * the test look. The last test has a real pane do the measuring and reads the results from its
 * buttons.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/SolidBitmap.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoOutlookBarPane.h"
#include "ui/bars/CDovoOutlookButton.h"
#include "ui/bars/tests/ToolBarTestSupport.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoImageDrawRecord.h"

namespace {

using bartest::ToolBarLook;

// A single word with no place to break, so wrapping cannot make it fit a button 60 wide.
constexpr LPCTSTR kLongLabel = L"Correspondencearchive";
// A word too wide for the button, then one that fits on a line of its own.
constexpr LPCTSTR kLongLabelWithTail = L"Correspondencearchive old";
// Dark, as the pane is: the looks draw outlook labels light.
constexpr COLORREF kPaper = RGB(0x30, 0x30, 0x30);

// A memory DC in the library's main font.
class FontCanvas {
 public:
  // Font, paper and transparent text mode are set up alike for measuring, for the button's drawing
  // and for the expected label; a difference in any of them would break the pixel comparison.
  explicit FontCanvas(SIZE size) : m_canvas(size) {
    m_dc = CDC::FromHandle(m_canvas.dc());
    m_old = m_dc->SelectObject(&dovoGlobalData.m_fontMain);
    CBrush paper(kPaper);
    m_dc->FillRect(CRect(0, 0, size.cx, size.cy), &paper);
    m_dc->SetBkMode(TRANSPARENT);
  }
  // The old font goes back before the canvas member is destroyed with its DC, since members are
  // destroyed after this body has run.
  ~FontCanvas() { m_dc->SelectObject(m_old); }
  FontCanvas(const FontCanvas&) = delete;
  FontCanvas& operator=(const FontCanvas&) = delete;
  CDC* dc() const { return m_dc; }
  const wintest::MemoryCanvas& canvas() const { return m_canvas; }
  int width(LPCTSTR text) const { return m_dc->GetTextExtent(text).cx; }

 private:
  wintest::MemoryCanvas m_canvas;
  CDC* m_dc = nullptr;
  CFont* m_old = nullptr;
};

BOOL samePixels(const wintest::MemoryCanvas& a, const wintest::MemoryCanvas& b) {
  // Only the first canvas gives the size, so the second must be at least as large; the callers
  // here make both from the same rectangle.
  const SIZE size = a.size();
  for (int y = 0; y < size.cy; y++) {
    for (int x = 0; x < size.cx; x++) {
      if (a.pixel(x, y) != b.pixel(x, y)) return FALSE;
    }
  }
  return TRUE;
}

// A button with its label shown, beside an image of 32 x 32.
void label(CDovoOutlookButton& button, LPCTSTR text) {
  button.m_strText = text;
  button.m_bTextBelow = TRUE;
  button.m_sizeImage = CSize(32, 32);
}

TEST(OutlookButtonSize, AVerticalButtonWrapsItsLabelUnderTheImage) {
  FontCanvas canvas(SIZE{10, 10});
  const CSize standard(60, 40);
  // Expected sizes are computed from the font's own measures, so the test does not depend on which
  // font the system supplies.
  const int blanks = canvas.width(L"   ");
  const int line = canvas.dc()->GetTextExtent(L"Ag").cy;
  // With the label shown the height is 40 for the standard size, one text line and 10 more: a line
  // of 15 gives 65. Without it the height is 40 + 10 = 50 and the width is 60 less three blanks,
  // but at least 36. A label that is too wide keeps the width at 60 and loses its centring.
  const struct {
    const char* name;
    LPCTSTR label;
    BOOL textBelow;
    CSize expected;
    BOOL centred;
  } cases[] = {
      {"no label shown", L"Mail", FALSE, CSize(std::max(60 - blanks, 36), 50), TRUE},
      {"a short label", L"Mail", TRUE, CSize(std::max(canvas.width(L"Mail"), 36), 40 + line + 10), TRUE},
      {"a label wider than the button", kLongLabel, TRUE, CSize(60, 40 + line + 10), FALSE},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoOutlookButton button;
    label(button, test.label);
    button.m_bTextBelow = test.textBelow;
    // Measuring also sets m_bIsCenterText, so the size has to be asked for before the flag is
    // checked.
    EXPECT_EQ(button.OnCalculateSize(canvas.dc(), standard, FALSE), test.expected);
    EXPECT_EQ(button.m_bIsCenterText, test.centred);
  }
}

TEST(OutlookButtonSize, AHorizontalButtonPutsItsLabelBesideTheImageAsWideAsItsLongestWord) {
  FontCanvas canvas(SIZE{10, 10});
  CDovoOutlookButton button;
  label(button, L"Sent items");
  // The label breaks at the blank, so the wider of the two words sets the width, not the whole
  // text.
  const int word = std::max(canvas.width(L"Sent"), canvas.width(L"items"));
  const CSize size = button.OnCalculateSize(canvas.dc(), CSize(40, 40), TRUE);
  // 40 from the standard width, 10 more and the word: a word 30 wide gives 80.
  EXPECT_EQ(size.cx, 40 + 10 + word);
  // The image is taller than the wrapped label.
  EXPECT_EQ(size.cy, 32);
  EXPECT_TRUE(button.m_bIsCenterText);
}

// The label as the button draws it without an image: from 5 pixels below the
// top, in the look's text colour, with the given format.
wintest::MemoryCanvas drawnLabel(CDovoOutlookButton& button, const CRect& rect, UINT format) {
  FontCanvas canvas(SIZE{rect.right + 10, rect.bottom + 10});
  // The colour is asked from the visual manager in force, so the caller must keep its look alive
  // while this runs.
  canvas.dc()->SetTextColor(
      CDovoVisualManager::GetInstance()->GetToolbarButtonTextColor(&button, CDovoVisualManager::ButtonsIsRegular));
  CRect text(rect.left, rect.top + 5, rect.right, rect.bottom);
  canvas.dc()->DrawText(button.m_strText, text, format);
  // FontCanvas cannot be copied, so its pixels are moved to a plain canvas that can be returned.
  wintest::MemoryCanvas copy(canvas.canvas().size());
  ::BitBlt(copy.dc(), 0, 0, rect.right + 10, rect.bottom + 10, canvas.dc()->GetSafeHdc(), 0, 0, SRCCOPY);
  return copy;
}

TEST(OutlookButtonDraw, AnOverWideLabelIsLeftAlignedWithAnEllipsis) {
  ToolBarLook look;
  const CRect rect(4, 4, 64, 64);
  const UINT centred = DT_CENTER | DT_WORDBREAK;
  // Without DT_CENTER the text is left aligned. DT_END_ELLIPSIS marks what does not fit.
  const UINT ellipsis = DT_WORDBREAK | DT_END_ELLIPSIS;
  const struct {
    const char* name;
    LPCTSTR label;
    UINT expected;
    UINT other;
  } cases[] = {{"a short label", L"Mail", centred, ellipsis},
               {"an over-wide label", kLongLabelWithTail, ellipsis, centred}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoOutlookButton button;
    label(button, test.label);
    FontCanvas measure(SIZE{10, 10});
    // Measured at the same 60 x 60 as it is drawn, so the centring flag matches this label before
    // OnDraw runs.
    button.OnCalculateSize(measure.dc(), rect.Size(), FALSE);
    FontCanvas canvas(SIZE{rect.right + 10, rect.bottom + 10});
    button.OnDraw(canvas.dc(), rect, nullptr, FALSE, FALSE, FALSE, TRUE, TRUE);
    EXPECT_TRUE(samePixels(canvas.canvas(), drawnLabel(button, rect, test.expected)));
    // The other format must differ; otherwise the match above would prove nothing about which one
    // was used.
    EXPECT_FALSE(samePixels(canvas.canvas(), drawnLabel(button, rect, test.other)));
  }
}

TEST(OutlookButtonDraw, APressedHotButtonSinksItsImageAndDrawsThePressedBorder) {
  ToolBarLook look;
  CDovoToolBarImages images;
  images.SetImageSize(CSize(16, 15));
  constexpr COLORREF kImage = RGB(0x10, 0x80, 0xF0);
  HBITMAP bitmap = wintest::createSolidBitmap(SIZE{16, 15}, kImage);
  images.AddImage(bitmap, TRUE);
  ::DeleteObject(bitmap);
  const CRect rect(0, 0, 60, 60);
  // The image is 16 x 15 in a button 60 wide, so its left edge is (60 - 16) / 2 = 22 and it covers
  // 22,5 to 38,20. The border is that rectangle grown by 2 on each side, 20,3 to 40,22. Pressing
  // moves the image by one pixel but not the border, whose last number changes from 2 to 1.
  const struct {
    const char* name;
    UINT style;
    int shift;
    std::string border;
  } cases[] = {
      {"hot", 0, 0, "border 20,3,40,22 2"},
      {"pressed and hot", TBBS_PRESSED, 1, "border 20,3,40,22 1"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Calls recorded for the previous case are dropped, so the count of 1 below belongs to this
    // case alone.
    look.m_barCalls.clear();
    CDovoOutlookButton button;
    // The empty label leaves the image as the only thing drawn in the button.
    label(button, L"");
    button.m_iImage = 0;
    button.m_nStyle = test.style;
    FontCanvas canvas(SIZE{70, 70});
    CDovoImageDrawRecord record;
    // The list must be prepared before OnDraw uses it and ended with the same record afterwards.
    ASSERT_TRUE(images.PrepareDrawImage(record));
    button.OnDraw(canvas.dc(), rect, &images, FALSE, FALSE, TRUE, TRUE, TRUE);
    images.EndDrawImage(record);
    // The image sits centred, 5 pixels below the top: at 22,5 unpressed.
    EXPECT_EQ(
        canvas.canvas().countPixels(kImage, CRect(22 + test.shift, 5 + test.shift, 38 + test.shift, 20 + test.shift)),
        16 * 15);
    // Exactly one call: a border drawn twice, or for the wrong state, fails.
    EXPECT_EQ(look.countBarCalls(test.border), 1);
  }
}

TEST(OutlookButtonDrop, OnlyAnOutlookPaneTakesADraggedOutlookButton) {
  CDovoOutlookBarPane pane;
  CDovoToolBar toolBar;
  CDovoOutlookButton button;
  EXPECT_TRUE(button.CanBeDroppedOn(&pane));
  EXPECT_FALSE(button.CanBeDroppedOn(&toolBar));
  // Any other button still goes anywhere.
  EXPECT_TRUE(CDovoToolbarButton().CanBeDroppedOn(&toolBar));
}

TEST(OutlookButtonPane, ThePaneTellsItsButtonsTheirImageSizeAndWhetherTheirLabelsFit) {
  ToolBarLook look;
  wintest::TestWindow host(SIZE{200, 300});
  CDovoOutlookBarPane pane;
  ASSERT_TRUE(pane.Create(CWnd::FromHandle(host.handle()), WS_CHILD | WS_VISIBLE | CBRS_LEFT, 1));
  // At 80 wide the short label fits and the second, a single word of 30 letters, does not.
  pane.SetWindowPos(nullptr, 0, 0, 80, 300, SWP_NOZORDER | SWP_NOACTIVATE);
  pane.EnableTextLabels(TRUE);
  // A system icon loaded this way is shared and must not be destroyed, so there is no clean-up for
  // it.
  HICON icon = ::LoadIcon(nullptr, IDI_APPLICATION);
  ASSERT_TRUE(pane.AddButton(icon, L"Mail", 1));
  ASSERT_TRUE(pane.AddButton(icon, L"Correspondencearchiveoftheyear", 2));
  // The casts also prove that AddButton makes outlook buttons and not plain toolbar ones.
  const auto* shortLabel = dynamic_cast<CDovoOutlookButton*>(pane.GetButton(0));
  const auto* longLabel = dynamic_cast<CDovoOutlookButton*>(pane.GetButton(1));
  ASSERT_NE(shortLabel, nullptr);
  ASSERT_NE(longLabel, nullptr);
  EXPECT_EQ(shortLabel->m_sizeImage, CSize(32, 32));
  EXPECT_EQ(shortLabel->m_pWndParentBar, &pane);
  EXPECT_TRUE(shortLabel->m_bIsCenterText);
  EXPECT_FALSE(longLabel->m_bIsCenterText);
  // The pane's window is destroyed here while its host window still exists.
  pane.DestroyWindow();
}

}  // namespace
