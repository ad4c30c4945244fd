/*
 * Checks how long and thick auto-hide buttons are, what they draw, and which of them is hit or
 * painted first. The tests pin panes to the edges of a frame and then look at sizes, at pixels
 * rendered into a memory canvas, and at the calls kept by the recording look. Pixels are told
 * apart by exact colour, so the face, text, mark and icon each have a colour of their own. The
 * look's records pile up until Clear, which is why it comes right before the drawing that is to be
 * judged.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/docking/tests/AutoHideStripTestSupport.h"

namespace docktest {
namespace {

// Has to differ from kFace, kText and kMark of the look, or the icon could not be told from them.
constexpr COLORREF kIconColour = RGB(0x20, 0x90, 0x30);

// A small icon of one colour; destroyed with the object.
class SolidIcon {
 public:
  SolidIcon() {
    const CSize size = dovoGlobalData.m_smallIconSize;
    // A 32-bit bitmap pixel holds red in bits 16 to 23, whereas a COLORREF holds it in the lowest
    // byte, so the channels are put together anew: the colour becomes 0x00209030, not 0x00309020.
    std::vector<DWORD> pixels(static_cast<size_t>(size.cx * size.cy),
                              GetRValue(kIconColour) << 16 | GetGValue(kIconColour) << 8 | GetBValue(kIconColour));
    HBITMAP colour = ::CreateBitmap(size.cx, size.cy, 1, 32, pixels.data());
    // CreateBitmap wants each monochrome row padded to 16 bits: an icon 16 wide takes (16 + 15) /
    // 16 * 2 = 2 bytes a row. Zero bits in the mask make the icon opaque everywhere.
    std::vector<BYTE> opaque(static_cast<size_t>((size.cx + 15) / 16 * 2 * size.cy), 0);
    HBITMAP mask = ::CreateBitmap(size.cx, size.cy, 1, 1, opaque.data());
    ICONINFO info = {TRUE, 0, 0, mask, colour};
    // CreateIconIndirect copies both bitmaps, so they are still ours to delete afterwards.
    m_icon = ::CreateIconIndirect(&info);
    ::DeleteObject(colour);
    ::DeleteObject(mask);
  }
  ~SolidIcon() { ::DestroyIcon(m_icon); }
  // A copy would destroy the same icon handle a second time.
  SolidIcon(const SolidIcon&) = delete;
  SolidIcon& operator=(const SolidIcon&) = delete;
  HICON get() const { return m_icon; }

 private:
  HICON m_icon = nullptr;
};

// The bounds of the pixels in `area` that are neither the button face nor
// the icon or its placeholder: what the text drew. Empty when nothing was.
CRect InkBounds(const wintest::MemoryCanvas& canvas, const CRect& area) {
  CRect bounds;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const COLORREF pixel = canvas.pixel(x, y);
      // Whatever is not listed here counts as ink, smoothed text edges included, but so does a
      // border. Callers therefore pass an area that leaves the border out.
      if (pixel == AutoHideRecordingLook::kFace || pixel == AutoHideRecordingLook::kMark || pixel == kIconColour ||
          pixel == CLR_INVALID) {
        continue;
      }
      // The first pixel replaces the empty rectangle, since joining with it would drag the bounds
      // to 0, 0. Right and bottom are exclusive: a pixel at 5, 7 gives 5, 7, 6, 8, and another at
      // 9, 4 widens that to 5, 4, 10, 8.
      bounds = bounds.IsRectEmpty() ? CRect(x, y, x + 1, y + 1)
                                    : CRect(std::min<LONG>(bounds.left, x), std::min<LONG>(bounds.top, y),
                                            std::max<LONG>(bounds.right, x + 1), std::max<LONG>(bounds.bottom, y + 1));
    }
  }
  return bounds;
}

// The bounds of the pixels of one colour; empty when there are none.
CRect ColourBounds(const wintest::MemoryCanvas& canvas, COLORREF colour) {
  CRect bounds;
  for (int y = 0; y < canvas.size().cy; ++y) {
    for (int x = 0; x < canvas.size().cx; ++x) {
      if (canvas.pixel(x, y) != colour) continue;
      bounds = bounds.IsRectEmpty() ? CRect(x, y, x + 1, y + 1)
                                    : CRect(std::min<LONG>(bounds.left, x), std::min<LONG>(bounds.top, y),
                                            std::max<LONG>(bounds.right, x + 1), std::max<LONG>(bounds.bottom, y + 1));
    }
  }
  return bounds;
}

// How far the rectangle stands in from each edge of the canvas: left, top,
// right, bottom.
CRect Insets(const CRect& rect, const wintest::MemoryCanvas& canvas) {
  // The CRect only carries four distances and is no area. An icon spanning 3 to 19 on a canvas 22
  // wide has 3 as its left and its right inset.
  return CRect(rect.left, rect.top, canvas.size().cx - rect.right, canvas.size().cy - rect.bottom);
}

class AutoHideButtonTest : public AutoHideStripTest {
 protected:
  // Dereferences the toolbar and the button without a check, so the pane must have been pinned
  // before.
  static CDovoAutoHideButton& ButtonOf(SlideRecordingPane& pane) {
    return *pane.GetAutoHideToolBar()->ButtonFromWindow(&pane);
  }
  // The button as it draws itself, alone.
  static wintest::MemoryCanvas Draw(CDovoAutoHideButton& button) {
    // The size is asked anew on each call, so the look's answers and m_showText must be set before
    // drawing, not after.
    return wintest::renderDrawing(button.GetSize(FALSE), [&](HDC dc) { button.OnDraw(CDC::FromHandle(dc)); });
  }
  // The inner part of a button, away from its border.
  static CRect Inside(const CDovoAutoHideButton& button) {
    CRect inside(CPoint(0, 0), button.GetSize(FALSE));
    // Three pixels clear the one-pixel border, which InkBounds would otherwise take for text.
    inside.DeflateRect(3, 3);
    return inside;
  }
  // Takes the longer side, so that it serves strips of either direction.
  static int Length(const CWnd& toolBar) {
    CRect rect;
    toolBar.GetWindowRect(rect);
    return std::max(rect.Width(), rect.Height());
  }
};

TEST_F(AutoHideButtonTest, InTheDefaultLookOnlyTheActiveToolbarOfAGroupIsLongEnoughForItsText) {
  // The same caption on all three panes leaves the active state as the only reason for a
  // difference in length.
  std::vector<SlideRecordingPane*> panes = {&Pin(CBRS_ALIGN_BOTTOM, 10, L"Solution"),
                                            &Pin(CBRS_ALIGN_BOTTOM, 11, L"Solution"),
                                            &Pin(CBRS_ALIGN_BOTTOM, 12, L"Solution")};
  const std::vector<CDovoAutoHideToolBar*> group = Group(panes);
  for (size_t active = 0; active < group.size(); ++active) {
    SCOPED_TRACE(active);
    group[active]->SetActiveInGroup(TRUE);
    // Comes after SetActiveInGroup, so that m_texts holds only what the Draw calls below add.
    m_look->Clear();
    for (size_t i = 0; i < group.size(); ++i) {
      const wintest::MemoryCanvas canvas = Draw(ButtonOf(*panes[i]));
      const BOOL showsText = !InkBounds(canvas, Inside(ButtonOf(*panes[i]))).IsRectEmpty();
      EXPECT_EQ(showsText != FALSE, i == active) << i;
      if (i == active) continue;
      EXPECT_GT(Length(*group[active]), Length(*group[i]) + 20) << i;
      // An inactive button holds the icon square and its margins.
      EXPECT_EQ(Length(*group[i]), ButtonOf(*panes[i]).GetSize(TRUE).cx);
      EXPECT_LT(Length(*group[i]), dovoGlobalData.m_smallIconSize.cx + 10);
    }
    // A button gets into m_texts when it asks for its text colour. One entry means that the active
    // button asked once and the inactive ones did not ask at all.
    EXPECT_EQ(m_look->m_texts, std::vector<CDovoAutoHideButton*>{&ButtonOf(*panes[active])});
  }
}

TEST_F(AutoHideButtonTest, WhenEveryButtonShowsItsTextEachDrawsIconAndText) {
  // This flag is static and outlives the test; the destructor of the recording look sets it back
  // to TRUE.
  CDovoAutoHideButton::m_showText = FALSE;
  SolidIcon icon;
  std::vector<SlideRecordingPane*> panes = {&Pin(CBRS_ALIGN_TOP, 10, L"Solution"), &Pin(CBRS_ALIGN_TOP, 11, L"Classes"),
                                            &Pin(CBRS_ALIGN_TOP, 12, L"Properties")};
  for (SlideRecordingPane* pane : panes) pane->SetIcon(icon.get(), FALSE);
  const std::vector<CDovoAutoHideToolBar*> group = Group(panes);
  m_look->Clear();
  for (size_t i = 0; i < group.size(); ++i) {
    SCOPED_TRACE(i);
    CDovoAutoHideButton& button = ButtonOf(*panes[i]);
    EXPECT_EQ(Length(*group[i]), button.GetSize(FALSE).cx);
    EXPECT_GT(Length(*group[i]), dovoGlobalData.m_smallIconSize.cx + 30) << "long enough for the text";
    const wintest::MemoryCanvas canvas = Draw(button);
    EXPECT_GT(canvas.countPixels(kIconColour, Inside(button)), 0) << "the icon";
    EXPECT_FALSE(InkBounds(canvas, Inside(button)).IsRectEmpty()) << "the text";
  }
  // One request for the text colour from each of the three buttons, and no placeholder since each
  // pane has an icon.
  EXPECT_EQ(m_look->m_texts.size(), 3u);
  EXPECT_TRUE(m_look->m_placeholders.empty());
}

TEST_F(AutoHideButtonTest, APaneWithoutIconGetsThePlaceholderMarkOnlyWhenIconAndTextAlwaysStandSideBySide) {
  SolidIcon icon;
  // The mark is expected when the icon is missing and either activeTextOnly or overlapping is set.
  // With both off, a missing icon leaves no mark.
  const struct {
    const char* name;
    BOOL activeTextOnly;
    BOOL overlapping;
    BOOL withIcon;
    bool placeholder;
    bool iconDrawn;
  } cases[] = {
      {"full style, no icon", TRUE, FALSE, FALSE, true, false},
      {"overlapping buttons, no icon", FALSE, TRUE, FALSE, true, false},
      {"plain style, no icon", FALSE, FALSE, FALSE, false, false},
      {"full style, icon", TRUE, FALSE, TRUE, false, true},
      {"plain style, icon", FALSE, FALSE, TRUE, false, true},
  };
  SlideRecordingPane& pane = Pin(CBRS_ALIGN_BOTTOM, 10, L"Output");
  // One pane serves all the cases, so each case sets both flags and the icon again, and nothing
  // carries over from the case before.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoAutoHideButton::m_showText = test.activeTextOnly;
    m_look->m_overlapping = test.overlapping;
    pane.SetIcon(test.withIcon ? icon.get() : nullptr, FALSE);
    m_look->Clear();
    CDovoAutoHideButton& button = ButtonOf(pane);
    const wintest::MemoryCanvas canvas = Draw(button);
    EXPECT_EQ(canvas.countPixels(kIconColour, Inside(button)) > 0, test.iconDrawn);
    // An assertion that stops the test, because the first element is read below.
    ASSERT_EQ(m_look->m_placeholders.size(), test.placeholder ? 1u : 0u);
    if (!test.placeholder) continue;
    const CRect mark = m_look->m_placeholders[0];
    EXPECT_EQ(mark.Size(), dovoGlobalData.m_smallIconSize);
    // Overlapping the inner part is enough; the mark need not lie wholly within it.
    EXPECT_TRUE(CRect().IntersectRect(mark, Inside(button)));
  }
  // Without an icon or the full style the button is only as long as its
  // text; the full style makes room for the icon square before and after.
  CDovoAutoHideButton::m_showText = FALSE;
  m_look->m_overlapping = FALSE;
  pane.SetIcon(nullptr, FALSE);
  const CSize plain = ButtonOf(pane).GetSize(TRUE);
  CDovoAutoHideButton::m_showText = TRUE;
  // The caption is the same in both sizes and cancels out. For an icon 16 wide, 32 pixels remain,
  // plus the difference between the two margins.
  EXPECT_EQ(
      ButtonOf(pane).GetSize(TRUE).cx - plain.cx,
      2 * dovoGlobalData.m_smallIconSize.cx + CDovoAutoHideButton::kTextMarginFull - CDovoAutoHideButton::kMarginSize);
}

TEST_F(AutoHideButtonTest, EachSideDrawsNoBorderAgainstTheFrameEdgeAndSideButtonsStandUpright) {
  // The widths are border thicknesses in the order left, top, right, bottom. The 0 stands at the
  // side that touches the frame: a button at the bottom edge has {1, 1, 1, 0}.
  const struct {
    DWORD side;
    CRect widths;
    bool upright;
  } cases[] = {{CBRS_ALIGN_TOP, {1, 0, 1, 1}, false},
               {CBRS_ALIGN_BOTTOM, {1, 1, 1, 0}, false},
               {CBRS_ALIGN_LEFT, {0, 1, 1, 1}, true},
               {CBRS_ALIGN_RIGHT, {1, 1, 0, 1}, true}};
  UINT id = 10;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.side);
    SlideRecordingPane& pane = Pin(test.side, id++, L"Task List");
    CDovoAutoHideButton& button = ButtonOf(pane);
    // Comparing with FALSE turns the BOOL into a bool that can be matched with the table.
    EXPECT_EQ(button.IsHorizontal() == FALSE, test.upright);
    const CSize size = button.GetSize(FALSE);
    EXPECT_EQ(size.cy > size.cx, test.upright);
    m_look->Clear();
    const wintest::MemoryCanvas canvas = Draw(button);
    ASSERT_EQ(m_look->m_borders.size(), 1u);
    EXPECT_EQ(m_look->m_borders[0].widths, test.widths);
    EXPECT_EQ(m_look->m_borders[0].bounds, CRect(CPoint(0, 0), size));
    // The text runs along the button: down a side button.
    const CRect ink = InkBounds(canvas, Inside(button));
    // Empty ink has no direction to compare, so the test stops here if no text was drawn.
    ASSERT_FALSE(ink.IsRectEmpty());
    EXPECT_EQ(ink.Height() > ink.Width(), test.upright) << ink.Width() << " x " << ink.Height();
  }
}

TEST_F(AutoHideButtonTest, TheLookMayAskForUpperCaseTextAndAThickerOuterEdge) {
  SlideRecordingPane& bottom = Pin(CBRS_ALIGN_BOTTOM, 10, L"output");
  SlideRecordingPane& left = Pin(CBRS_ALIGN_LEFT, 11, L"output");
  // Both baselines are taken before the look is asked for anything, since the cases below compare
  // with them.
  const CSize bottomPlain = ButtonOf(bottom).GetSize(TRUE);
  const CSize leftPlain = ButtonOf(left).GetSize(TRUE);
  CWindowDC dc(bottom.GetAutoHideToolBar());
  CFont* old = dc.SelectObject(&dovoGlobalData.m_fontMain);
  const int upperGrowth = dc.GetTextExtent(L"OUTPUT").cx - dc.GetTextExtent(L"output").cx;
  dc.SelectObject(old);
  // If the capitals were no wider in this font, the upper case row would prove nothing.
  ASSERT_GT(upperGrowth, 0);
  const double scale = dovoGlobalData.m_dpiScale;
  const struct {
    const char* name;
    BOOL upperCase;
    int extra;
    double scale;
    int growth;
    // The extra edge grows with the display scale, 4 * 1.5 = 6. The last row shows that the scale
    // alone, with no extra asked for, changes neither length nor thickness.
    int thicker;
  } cases[] = {{"upper case", TRUE, 0, 1.0, upperGrowth, 0},
               {"extra edge", FALSE, 3, 1.0, 0, 3},
               {"extra edge at 150 %", FALSE, 4, 1.5, 0, 6},
               {"nothing asked", FALSE, 0, 1.5, 0, 0}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_look->m_upperCase = test.upperCase;
    m_look->m_extraSize = test.extra;
    dovoGlobalData.m_dpiScale = test.scale;
    const CSize bottomSize = ButtonOf(bottom).GetSize(TRUE);
    const CSize leftSize = ButtonOf(left).GetSize(TRUE);
    // Put back before the checks, because the scale is global and is shared with everything else
    // that runs in the process.
    dovoGlobalData.m_dpiScale = scale;
    // On a bottom button the length is cx and the thickness cy. On a left button the thickness is
    // cx, which is the only part compared there.
    EXPECT_EQ(bottomSize - bottomPlain, CSize(test.growth, test.thicker));
    EXPECT_EQ(leftSize.cx - leftPlain.cx, test.thicker);
  }
}

// Drawn in a look that asks for both: the label comes out upper-cased, and
// icon and label keep their distance from the inner edge while the extra
// room lies against the frame edge, on every side.
TEST_F(AutoHideButtonTest, UpperCaseLabelsAndTheThickerOuterEdgeAsDrawn) {
  SolidIcon icon;
  constexpr int kExtra = 4;
  const struct {
    DWORD side;
    // Only the inset at the frame edge may grow; the 0 on the opposite side states that the icon
    // keeps its distance from the inner edge.
    CRect moved;  // how far the icon moves from each edge
  } cases[] = {{CBRS_ALIGN_BOTTOM, {0, 0, 0, kExtra}},
               {CBRS_ALIGN_TOP, {0, kExtra, 0, 0}},
               {CBRS_ALIGN_LEFT, {kExtra, 0, 0, 0}},
               {CBRS_ALIGN_RIGHT, {0, 0, kExtra, 0}}};
  UINT id = 10;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.side);
    SlideRecordingPane& pane = Pin(test.side, id++, L"output");
    pane.SetIcon(icon.get(), FALSE);
    CDovoAutoHideButton& button = ButtonOf(pane);
    m_look->m_upperCase = FALSE;
    m_look->m_extraSize = 0;
    // The same button is drawn twice, so that nothing but the look's answers can account for a
    // difference.
    const wintest::MemoryCanvas plain = Draw(button);
    m_look->m_upperCase = TRUE;
    m_look->m_extraSize = kExtra;
    const wintest::MemoryCanvas asked = Draw(button);
    // Back to the plain answers before the next pane is pinned.
    m_look->m_upperCase = FALSE;
    m_look->m_extraSize = 0;

    const CRect plainIcon = ColourBounds(plain, kIconColour);
    const CRect askedIcon = ColourBounds(asked, kIconColour);
    // A clipped icon would give wrong insets, so its full size is made sure of first.
    ASSERT_EQ(plainIcon.Size(), dovoGlobalData.m_smallIconSize);
    ASSERT_EQ(askedIcon.Size(), dovoGlobalData.m_smallIconSize);
    const CRect plainInsets = Insets(plainIcon, plain);
    const CRect askedInsets = Insets(askedIcon, asked);
    const bool horizontal = button.IsHorizontal() != FALSE;
    // Along the button the label decides the length: only the thickness
    // is compared here.
    if (horizontal) {
      EXPECT_EQ(askedInsets.top - plainInsets.top, test.moved.top);
      EXPECT_EQ(askedInsets.bottom - plainInsets.bottom, test.moved.bottom);
      EXPECT_EQ(asked.size().cy - plain.size().cy, kExtra);
    } else {
      EXPECT_EQ(askedInsets.left - plainInsets.left, test.moved.left);
      EXPECT_EQ(askedInsets.right - plainInsets.right, test.moved.right);
      EXPECT_EQ(asked.size().cx - plain.size().cx, kExtra);
    }
    // "OUTPUT" runs longer than "output".
    CRect plainInside(CPoint(0, 0), plain.size());
    // The two canvases differ in size, so each needs an inner area of its own.
    CRect askedInside(CPoint(0, 0), asked.size());
    plainInside.DeflateRect(3, 3);
    askedInside.DeflateRect(3, 3);
    const CRect plainInk = InkBounds(plain, plainInside);
    const CRect askedInk = InkBounds(asked, askedInside);
    ASSERT_FALSE(plainInk.IsRectEmpty());
    if (horizontal) {
      // Three pixels of slack keep a mere difference in smoothing from passing as longer text.
      EXPECT_GT(askedInk.Width(), plainInk.Width() + 3);
    } else {
      EXPECT_GT(askedInk.Height(), plainInk.Height() + 3);
    }
  }
  // The strips as a person sees them in such a look.
  m_look->m_upperCase = TRUE;
  m_look->m_extraSize = kExtra;
  // Lays the strips out again, since the look now asks for thicker buttons than those on the
  // screen.
  m_frame->RecalcLayout();
  // The toolbars are child windows, hence RDW_ALLCHILDREN; RDW_UPDATENOW has them painted before
  // the capture.
  m_frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const wintest::MemoryCanvas canvas = wintest::captureClient(m_frame->GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/auto-hide-upper-case.png"));
}

TEST_F(AutoHideButtonTest, AButtonOnTopIsHitFirstAndPaintedLastAndAHiddenOneNeither) {
  SlideRecordingPane& first = Pin(CBRS_ALIGN_BOTTOM, 10, L"First");
  CDovoAutoHideToolBar& toolBar = *first.GetAutoHideToolBar();
  SlideRecordingPane& second = Pin(CBRS_ALIGN_BOTTOM, 11, L"Second", &toolBar);
  SlideRecordingPane& third = Pin(CBRS_ALIGN_BOTTOM, 12, L"Third", &toolBar);
  CDovoAutoHideButton* buttons[] = {&ButtonOf(first), &ButtonOf(second), &ButtonOf(third)};
  // The cases count on the first and the second button both covering this point, so that order
  // alone decides which is hit.
  const CPoint inside(4, 4);
  const struct {
    const char* name;
    // An index into buttons, as is hidden; -1 matches no button.
    int onTop;
    int hidden;
    CDovoAutoHideButton* hit;
    // Back to front: the button painted last lies above the others. In the last case the top
    // button is hidden, so the hit falls to the first in the list.
    std::vector<CDovoAutoHideButton*> painted;
  } cases[] = {{"in list order", -1, -1, buttons[0], {buttons[0], buttons[1], buttons[2]}},
               {"first hidden", -1, 0, buttons[1], {buttons[1], buttons[2]}},
               {"second on top", 1, -1, buttons[1], {buttons[0], buttons[2], buttons[1]}},
               {"hidden on top", 1, 1, buttons[0], {buttons[0], buttons[2]}}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    for (int i = 0; i < 3; ++i) {
      // Both states are set for each button in each case, which undoes the case before.
      buttons[i]->m_bTop = i == test.onTop;
      buttons[i]->ShowButton(i != test.hidden);
    }
    EXPECT_EQ(toolBar.ButtonFromPoint(inside), test.hit);
    EXPECT_EQ(toolBar.ButtonFromPoint(CPoint(-1, 4)), nullptr);
    // Showing and hiding comes first, so that only the rendering below is recorded.
    m_look->Clear();
    wintest::renderClient(toolBar.GetSafeHwnd());
    // The look notes a button as its background is filled, so this compares the order of painting
    // as well as the set of buttons.
    EXPECT_EQ(m_look->m_fills, test.painted);
  }
}

TEST_F(AutoHideButtonTest, StripsOfButtonsForAPersonToLookAt) {
  SolidIcon icon;
  SlideRecordingPane& alone = Pin(CBRS_ALIGN_BOTTOM, 10, L"Output");
  std::vector<SlideRecordingPane*> panes = {&Pin(CBRS_ALIGN_BOTTOM, 11, L"Solution"),
                                            &Pin(CBRS_ALIGN_BOTTOM, 12, L"Classes"),
                                            &Pin(CBRS_ALIGN_BOTTOM, 13, L"Properties")};
  SlideRecordingPane& side = Pin(CBRS_ALIGN_LEFT, 14, L"Toolbox");
  for (SlideRecordingPane* pane : {&alone, panes[0], &side}) pane->SetIcon(icon.get(), FALSE);
  const std::vector<CDovoAutoHideToolBar*> group = Group(panes);
  // Group has made the first toolbar active. Moving on to the second gives an inactive toolbar
  // with an icon and an active one without.
  group[1]->SetActiveInGroup(TRUE);

  m_frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const wintest::MemoryCanvas canvas = wintest::captureClient(m_frame->GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/auto-hide-strips.png"));
  const struct {
    const char* name;
    const CWnd* toolBar;
    bool text;
    bool icon;
  } cases[] = {{"lone toolbar", alone.GetAutoHideToolBar(), true, true},
               {"inactive with icon", group[0], false, true},
               {"active", group[1], true, false},
               {"inactive", group[2], false, false},
               {"side", side.GetAutoHideToolBar(), true, true}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CRect inside = InClient(*test.toolBar);
    inside.DeflateRect(3, 3);
    EXPECT_EQ(canvas.countPixels(kIconColour, inside) > 0, test.icon);
    // The placeholder colour does not count as ink, so a toolbar that shows only the mark is still
    // one without text.
    EXPECT_EQ(!InkBounds(canvas, inside).IsRectEmpty(), test.text);
  }
}

}  // namespace
}  // namespace docktest
