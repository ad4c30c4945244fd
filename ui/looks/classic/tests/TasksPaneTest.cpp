/*
 * Checks how the classic look paints task group captions, single tasks and the expanding box. The
 * fixture's look draws on a ClassicCanvas, and the pixels are then read back. Some tests probe
 * chosen points or count pixels of one exact colour; others paint the expected picture with plain
 * GDI calls and count the pixels that differ. Text is often checked only for being there, because
 * the number of inked pixels depends on the font.
 */
#include <gtest/gtest.h>

#include "ui/docking/CDovoTasksPaneGroup.h"
#include "ui/docking/CDovoTasksPaneTask.h"
#include "ui/docking/CDovoToolBoxEx.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"

namespace {

constexpr COLORREF kOwnText = RGB(0, 0, 77);
constexpr COLORREF kOwnHot = RGB(0, 0, 88);
const CRect kCaption(0, 0, 100, 20);

using TasksPaneTest = ClassicLookTest;

// The right and bottom edges are left out, as usual for a CRect, so CRect(x, 0, x + 1, 20) counts
// one column. The match is exact: a pixel blended from text and background is not counted.
int CountColour(ClassicCanvas& canvas, const CRect& area, COLORREF colour) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) count += canvas.At(x, y) == colour ? 1 : 0;
  }
  return count;
}

// Pixels of `area` that differ between two canvases.
int Differences(ClassicCanvas& a, ClassicCanvas& b, const CRect& area) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) count += a.At(x, y) != b.At(x, y) ? 1 : 0;
  }
  return count;
}

// The group gets the pane's address, not a copy, so the pane must still exist when the group is
// drawn. Tests that need no pane settings pass null.
CDovoTasksPaneGroup Group(CDovoTasksPane* pane, LPCWSTR name) {
  CDovoTasksPaneGroup group;
  group.m_pPane = pane;
  group.m_strName = name;
  group.m_rect = kCaption;
  return group;
}

TEST_F(TasksPaneTest, CaptionTextTakesTheGroupsOwnColoursOrTheWindowColours) {
  struct Case {
    BOOL special, hot, canCollapse;
    COLORREF own, ownHot;
    COLORREF back, text;
  };
  // RGB leaves the top byte zero, so this value can't be mistaken for a real colour. It makes the
  // caption fall back to the window colours.
  const COLORREF none = static_cast<COLORREF>(-1);
  const Case cases[] = {
      {FALSE, FALSE, FALSE, none, none, kBarFace, kWindowText},
      {TRUE, FALSE, FALSE, none, none, kSelection, kWindow},
      {FALSE, FALSE, FALSE, kOwnText, kOwnHot, kBarFace, kOwnText},
      {FALSE, TRUE, TRUE, kOwnText, kOwnHot, kBarFace, kOwnHot},
      // Without collapsing, a hot caption keeps its normal colour.
      {FALSE, TRUE, FALSE, kOwnText, kOwnHot, kBarFace, kOwnText},
  };
  CDovoTasksPane pane;
  for (const Case& c : cases) {
    CDovoTasksPaneGroup group = Group(&pane, L"WWWWW");
    group.m_bIsSpecial = c.special;
    group.m_clrText = c.own;
    group.m_clrTextHot = c.ownHot;
    ClassicCanvas canvas(100, 20);
    m_look->OnDrawTasksGroupCaption(canvas.DC(), &group, c.hot, FALSE, c.canCollapse);
    EXPECT_EQ(canvas.At(1, 1), c.back) << c.special << c.hot << c.canCollapse;
    // The area begins at 13 and 7, the classic caption offsets, and stops at 80 to leave out the
    // 20-pixel square at the right end, where a collapse glyph may be drawn.
    EXPECT_GT(CountColour(canvas, CRect(13, 7, 80, 20), c.text), 0) << c.special << c.hot << c.canCollapse;
  }
}

TEST_F(TasksPaneTest, PaneOffsetsMoveTheCaptionText) {
  CDovoTasksPane pane;
  const auto firstInkedColumn = [&](int horz) {
    pane.SetGroupCaptionHorzOffset(horz);
    CDovoTasksPaneGroup group = Group(&pane, L"WWW");
    ClassicCanvas canvas(100, 20);
    m_look->OnDrawTasksGroupCaption(canvas.DC(), &group, FALSE, FALSE, FALSE);
    for (int x = 0; x < 100; ++x) {
      if (CountColour(canvas, CRect(x, 0, x + 1, 20), kWindowText) > 0) return x;
    }
    return -1;
  };
  const int lookDefault = firstInkedColumn(-1);
  ASSERT_GE(lookDefault, m_look->m_nTasksGroupCaptionHorzOffset);
  // Letters may begin a little to the right of their origin, so two drawings are compared and that
  // gap cancels out. An offset of -1 leaves the choice to the look; if that is 13, moving to 30
  // must shift the text by 17 pixels.
  EXPECT_EQ(firstInkedColumn(30) - lookDefault, 30 - m_look->m_nTasksGroupCaptionHorzOffset);
}

TEST_F(TasksPaneTest, CollapseGlyphNeedsANameAndRoomAndIsRaisedWhenHot) {
  const CSize glyph = CDovoGlyphImages::Size();
  ASSERT_GT(glyph.cx, 0);
  const int half = (kCaption.Height() + 1) / 2;
  // The glyph is centred in a square as high as the caption, at its right end. Here half is 10, so
  // the centre is at (90, 10), and a glyph 9 pixels wide would start at 100 - 10 - 5 = 85.
  const CPoint at(kCaption.right - half - (glyph.cx + 1) / 2, kCaption.bottom - half - (glyph.cy + 1) / 2);
  const CRect box(at, glyph);
  struct Case {
    LPCWSTR name;
    BOOL collapsed, hot;
    bool glyphDrawn;
  };
  // The last group is hot and may collapse, yet its empty name is enough to suppress both the
  // glyph and the frame.
  const Case cases[] = {{L"Mail", FALSE, FALSE, true},
                        {L"Mail", TRUE, FALSE, true},
                        {L"Mail", FALSE, TRUE, true},
                        {L"", FALSE, TRUE, false}};
  for (const Case& c : cases) {
    CDovoTasksPaneGroup group = Group(nullptr, c.name);
    group.m_bIsCollapsed = c.collapsed;
    ClassicCanvas drawn(100, 20);
    m_look->OnDrawTasksGroupCaption(drawn.DC(), &group, c.hot, FALSE, TRUE);
    ClassicCanvas expected(100, 20);
    expected.DC()->FillSolidRect(kCaption, kBarFace);
    if (c.glyphDrawn) {
      if (c.hot) expected.DC()->Draw3dRect(box, kWindow, kBarShadow);
      CDovoGlyphImages::Draw(expected.DC(), c.collapsed ? 0 : 7, at);
    }
    CRect around = box;
    around.InflateRect(1, 1);
    EXPECT_EQ(Differences(drawn, expected, around), 0) << c.name << c.collapsed << c.hot;
  }
  // Too low for the glyph: neither the glyph nor its frame.
  CDovoTasksPaneGroup low = Group(nullptr, L"Mail");
  low.m_rect = CRect(0, 0, 100, glyph.cy - 1);
  ClassicCanvas drawn(100, 20);
  m_look->OnDrawTasksGroupCaption(drawn.DC(), &low, TRUE, FALSE, TRUE);
  ClassicCanvas expected(100, 20);
  expected.DC()->FillSolidRect(low.m_rect, kBarFace);
  // Only the right half is compared, because the expected canvas holds no caption text. The rows
  // below the low caption must still be paper.
  EXPECT_EQ(Differences(drawn, expected, CRect(50, 0, 100, 20)), 0);
}

TEST_F(TasksPaneTest, ToolBoxCaptionIsAShadowBarWithABoxAtTheLeftAndNoGlyph) {
  CDovoToolBoxEx toolBox;
  for (BOOL collapsed : {FALSE, TRUE}) {
    CDovoTasksPaneGroup group = Group(&toolBox, L"Mail");
    group.m_bIsCollapsed = collapsed;
    ClassicCanvas canvas(100, 20);
    m_look->OnDrawTasksGroupCaption(canvas.DC(), &group, TRUE, FALSE, TRUE);
    // The bar leaves one pixel free at the left, right and bottom but none at the top: it covers
    // columns 1 to 98 and rows 0 to 18.
    EXPECT_EQ(canvas.At(0, 5), ClassicCanvas::kPaper);
    EXPECT_EQ(canvas.At(99, 5), ClassicCanvas::kPaper);
    EXPECT_EQ(canvas.At(1, 0), kBarShadow);
    EXPECT_EQ(canvas.At(50, 19), ClassicCanvas::kPaper);
    // A 9-pixel box 6 pixels into the bar, centred: its frame, face and sign.
    const CRect box(7, 5, 16, 14);
    EXPECT_EQ(canvas.At(box.left, box.top), kBarText);
    EXPECT_EQ(canvas.At(box.right - 1, box.bottom - 1), kBarText);
    EXPECT_EQ(canvas.At(box.left + 1, box.top + 1), kBarFace);
    // The horizontal stroke lies on row (5 + 14) / 2 = 9 in both states. The next probe, at column
    // 11 and row 8, is inked only when the vertical stroke turns the minus into a plus.
    EXPECT_EQ(canvas.At(box.left + 3, (box.top + box.bottom) / 2), kBarText);
    EXPECT_EQ(canvas.At((box.left + box.right) / 2, box.top + 3) == kBarText, collapsed != FALSE);
    // Light text after the box; nothing but the bar at the right end.
    EXPECT_GT(CountColour(canvas, CRect(box.right, 0, 100, 19), kWindow), 0);
    // Columns 80 to 98 and rows 0 to 18 make 19 by 19 pixels, so a single glyph pixel would lower
    // the count.
    EXPECT_EQ(CountColour(canvas, CRect(80, 0, 99, 19), kBarShadow), 19 * 19);
  }
}

TEST_F(TasksPaneTest, CaptionIconIsDrawnOnlyWhenItLeavesRoomForTheGlyphSquare) {
  ICONINFO info{};
  CBitmap colour, mask;
  CClientDC screen(nullptr);
  colour.CreateCompatibleBitmap(&screen, 16, 16);
  mask.CreateBitmap(16, 16, 1, 1, nullptr);
  {
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap* old = dc.SelectObject(&colour);
    dc.FillSolidRect(0, 0, 16, 16, RGB(0, 200, 0));
    dc.SelectObject(&mask);
    // Black in the mask makes the icon opaque everywhere, so the green shows wherever the icon is
    // drawn.
    dc.FillSolidRect(0, 0, 16, 16, RGB(0, 0, 0));
    // A bitmap can't be relied on while it is still selected into a DC, so the mask is released
    // before the icon is made from it.
    dc.SelectObject(old);
  }
  info.fIcon = TRUE;
  info.hbmColor = static_cast<HBITMAP>(colour.GetSafeHandle());
  info.hbmMask = static_cast<HBITMAP>(mask.GetSafeHandle());
  // The system copies both bitmaps into the icon, so the icon needs its own DestroyIcon while the
  // CBitmap objects free the originals.
  HICON icon = ::CreateIconIndirect(&info);
  ASSERT_NE(icon, nullptr);
  struct Case {
    int width;
    bool shown;
  };
  // The caption is 100 wide and 20 high: an icon must be narrower than 80.
  const Case cases[] = {{16, true}, {79, true}, {80, false}};
  for (const Case& c : cases) {
    CDovoTasksPaneGroup group = Group(nullptr, L"");
    group.m_hIcon = icon;
    group.m_sizeIcon = CSize(c.width, 16);
    ClassicCanvas canvas(100, 20);
    m_look->OnDrawTasksGroupCaption(canvas.DC(), &group, FALSE, FALSE, FALSE);
    // The probe is near the middle of an icon that starts 5 pixels in: column 13 for a width of
    // 16, column 44 for 79. The picture is only 16 wide, so the second case also needs it
    // stretched to m_sizeIcon.
    EXPECT_EQ(canvas.At(5 + c.width / 2, 12) == RGB(0, 200, 0), c.shown) << c.width;
  }
  ::DestroyIcon(icon);
}

TEST_F(TasksPaneTest, SeparatorTaskIsOneFaceLineAcrossItsMiddle) {
  CDovoTasksPaneTask task;
  task.m_bIsSeparator = TRUE;
  task.m_strName = L"ignored";
  task.m_rect = CRect(2, 4, 38, 11);
  ClassicCanvas canvas;
  m_look->OnDrawTask(canvas.DC(), &task, nullptr, TRUE, FALSE);
  // The task is 36 wide, and its middle row is (4 + 11) / 2 = 7. The first count finds 36 face
  // pixels in all, the second finds them all on that row.
  EXPECT_EQ(CountColour(canvas, CRect(0, 0, 40, 40), kBarFace), 36);
  EXPECT_EQ(CountColour(canvas, CRect(2, 7, 38, 8), kBarFace), 36);
}

TEST_F(TasksPaneTest, TaskNamesStartAfterTheIconColumnAndStayOnOneLineUnlessWrapped) {
  CImageList icons;
  ASSERT_TRUE(icons.Create(12, 12, ILC_COLOR32, 0, 1));
  CDovoTasksPane pane;
  // An offset of 4 plus the 12-pixel image width puts the name at column 16, the left edge used
  // for the expected text. The image list can stay empty, since only its image size matters here.
  pane.SetTasksIconHorzOffset(4);
  CDovoTasksPaneGroup group = Group(&pane, L"Group");
  const auto drawn = [&](LPCWSTR name, BOOL wrap, CDC* pDC) {
    pane.SetWrapTasks(wrap);
    CDovoTasksPaneTask task;
    task.m_pGroup = &group;
    task.m_uiCommandID = 100;
    task.m_strName = name;
    task.m_rect = CRect(0, 0, 120, 40);
    m_look->OnDrawTask(pDC, &task, &icons, FALSE, FALSE);
  };
  const auto expected = [&](LPCWSTR name, UINT format, CDC* pDC) {
    CFont* old = pDC->SelectObject(&dovoGlobalData.m_fontMain);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(kWindowText);
    CRect rect(16, 0, 120, 40);
    pDC->DrawText(name, rect, format);
    pDC->SelectObject(old);
  };
  ClassicCanvas oneLine(120, 40), oneLineExpected(120, 40);
  drawn(L"Send\r\nmail", FALSE, oneLine.DC());
  // On one line the line break is dropped, not turned into a space, so both words run together.
  expected(L"Sendmail", DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS, oneLineExpected.DC());
  EXPECT_EQ(Differences(oneLine, oneLineExpected, CRect(0, 0, 120, 40)), 0);
  // Two blank canvases would also compare equal, so this proves that text was drawn at all.
  EXPECT_GT(CountColour(oneLine, CRect(0, 0, 120, 40), kWindowText), 0);

  ClassicCanvas wrapped(120, 40), wrappedExpected(120, 40);
  drawn(L"Send\r\nmail", TRUE, wrapped.DC());
  expected(L"Send\r\nmail", DT_WORDBREAK, wrappedExpected.DC());
  EXPECT_EQ(Differences(wrapped, wrappedExpected, CRect(0, 0, 120, 40)), 0);
  EXPECT_GT(Differences(wrapped, oneLine, CRect(0, 0, 120, 40)), 0);
}

TEST_F(TasksPaneTest, DisabledTasksAreGreyAndHotOnesTakeTheirHotColour) {
  struct Case {
    UINT command;
    BOOL enabled, hot;
    COLORREF ink;
  };
  // In the first case the task is both disabled and hot, and grey wins over the hot colour.
  const Case cases[] = {{100, FALSE, TRUE, kGrayText},
                        {100, TRUE, TRUE, kOwnHot},
                        {100, TRUE, FALSE, kOwnText},
                        // A label is never grey and never hot.
                        {0, FALSE, TRUE, kOwnText}};
  for (const Case& c : cases) {
    CDovoTasksPaneTask task;
    task.m_uiCommandID = c.command;
    task.m_bEnabled = c.enabled;
    task.m_clrText = kOwnText;
    task.m_clrTextHot = kOwnHot;
    task.m_strName = L"WWW";
    task.m_rect = CRect(0, 0, 100, 20);
    ClassicCanvas canvas(100, 20);
    m_look->OnDrawTask(canvas.DC(), &task, nullptr, c.hot, FALSE);
    EXPECT_GT(CountColour(canvas, CRect(0, 0, 100, 20), c.ink), 0) << c.command << c.enabled << c.hot;
  }
}

TEST_F(TasksPaneTest, ExpandingBoxIsAMinusWhenOpenAndAPlusWhenClosed) {
  for (BOOL open : {TRUE, FALSE}) {
    ClassicCanvas canvas;
    m_look->OnDrawExpandingBox(canvas.DC(), CRect(10, 10, 19, 19), open, RGB(0, 0, 55));
    EXPECT_EQ(canvas.At(10, 10), RGB(0, 0, 55));
    EXPECT_EQ(canvas.At(18, 18), RGB(0, 0, 55));
    EXPECT_EQ(canvas.At(12, 14), kBarText);
    EXPECT_EQ(canvas.At(16, 14), kBarText);
    // The box spans 10 to 18, so its centre is (14, 14). The minus runs along row 14; the pixel
    // two rows above the centre is inked only by the plus.
    EXPECT_EQ(canvas.At(14, 12) == kBarText, !open);
    EXPECT_EQ(canvas.At(11, 11), ClassicCanvas::kPaper);
  }
}

}  // namespace
