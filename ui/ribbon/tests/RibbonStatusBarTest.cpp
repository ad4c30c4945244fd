/*
 * Checks how the status bar docks in its frame, finds its height, places its elements and its size
 * box, and paints through the look. Most tests get frame and bar from MakeBar, add elements of
 * known size and call Place with a client size, after which the rectangles can be compared: main
 * elements run from the left, extended ones from the right. Where every case needs a frame of its
 * own, the round ends with TearDown and RemoveAll, because the bar object outlives its window and
 * would carry its elements into the next round.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "testing/win32/ui/RecordingLook.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"
#include "ui/ribbon/CDovoRibbonStatusBarPane.h"
#include "ui/ribbon/tests/RibbonStatusBarTestSupport.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using ribbontest::DpiScale;
using ribbontest::SizedElement;
using ribbontest::StatusBarFrameTest;

// Keeps the bars whose background it fills and the size boxes it draws.
class BarBackgroundLook : public wintest::RecordingLook {
 public:
  // Keeps the pointer, so that a test can tell whose background was asked for, and passes the call
  // on to the recording look.
  void OnFillBarBackground(CDC* pDC, CDovoBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                           BOOL bNCArea) override {
    m_filled.push_back(pBar);
    wintest::RecordingLook::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
  }
  void OnDrawStatusBarSizeBox(CDC* pDC, CDovoStatusBar* pStatusBar, CRect rectSizeBox) override {
    m_sizeBoxes.push_back(rectSizeBox);
    wintest::RecordingLook::OnDrawStatusBarSizeBox(pDC, pStatusBar, rectSizeBox);
  }
  std::vector<CDovoBaseControlBar*> m_filled;
  std::vector<CRect> m_sizeBoxes;
};

// Measured on the screen's device context with the library's main font. The old font is selected
// back before the context is released, so that the shared font is not left selected in it.
int MainFontHeight() {
  CWindowDC dc(nullptr);
  CFont* old = dc.SelectObject(&dovoGlobalData.m_fontMain);
  TEXTMETRIC metrics = {};
  dc.GetTextMetrics(&metrics);
  dc.SelectObject(old);
  return metrics.tmHeight;
}

using RibbonStatusBarMainWindow = StatusBarFrameTest;

// The main window's case: the frame docks the bar at its bottom, as high as
// the bar asks, and the look fills the bar's background knowing the bar.
TEST_F(RibbonStatusBarMainWindow, DocksAtTheBottomOfALibraryFrameAndPaintsThroughTheLook) {
  BarBackgroundLook look;
  MakeBar();
  // Creating the bar also makes it known to the frame, which is how the frame finds it when it
  // lays out.
  EXPECT_EQ(m_frame->m_Impl.m_pRibbonStatusBar, &m_bar);
  EXPECT_EQ(m_bar.GetDlgCtrlID(), 0xE801);
  m_frame->RecalcLayout();
  CRect client;
  m_frame->GetClientRect(client);
  CRect bar;
  m_bar.GetWindowRect(bar);
  // The bar's rectangle comes in screen coordinates and has to be in the frame's client
  // coordinates for the comparison.
  m_frame->ScreenToClient(bar);
  EXPECT_EQ(bar.bottom, client.bottom);
  EXPECT_EQ(bar.left, client.left);
  EXPECT_EQ(bar.right, client.right);
  EXPECT_EQ(bar.Height(), m_bar.CalcFixedLayout(FALSE, TRUE).cy);

  // Forgets what creation and layout have painted, so that only the redraw below counts.
  look.m_filled.clear();
  look.m_sizeBoxes.clear();
  // RDW_UPDATENOW paints within this call, so the records are complete when it returns.
  m_bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  ASSERT_FALSE(look.m_filled.empty());
  // all_of is true for an empty list too, which is why the list is first asserted to hold
  // something.
  EXPECT_TRUE(std::all_of(look.m_filled.begin(), look.m_filled.end(),
                          [this](CDovoBaseControlBar* filled) { return filled == &m_bar; }));
  ASSERT_EQ(look.m_sizeBoxes.size(), 1u);
  EXPECT_EQ(look.m_sizeBoxes[0], m_bar.GetSizeBoxRect());
}

// Under a window that is no library frame nothing would dock the bar: it
// answers FALSE and leaves no window behind.
TEST(RibbonStatusBar, UnderAPlainWindowCreateFailsAndLeavesNoWindow) {
  // An MFC frame deletes itself when its window is destroyed, so it lives on the heap and is ended
  // by DestroyWindow, not by delete.
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, L"Plain", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 440, 340)));
  CDovoRibbonStatusBar bar;
  EXPECT_FALSE(bar.Create(frame, 0x50008200, 0xE801));
  EXPECT_EQ(bar.GetSafeHwnd(), nullptr);
  // The frame must have no child of that ID either: a failed Create may not leave a window that
  // the bar no longer knows.
  EXPECT_EQ(frame->GetDlgItem(0xE801), nullptr);
  frame->DestroyWindow();
}

TEST(RibbonStatusBar, AnEmptyBarIsAsHighAsItsFontOr24ScaledPixels) {
  const int font = MainFontHeight();
  // The table rests on both bounds. Below 24, the font loses to the scaled height at scale 1.0;
  // above 12, it wins at 0.5, where 24 scales down to 12.
  ASSERT_LT(font, 24);
  ASSERT_GT(font, 12);
  const struct {
    double scale;
    int height;
  } cases[] = {{1.0, 24}, {1.25, 30}, {1.5, 36}, {2.0, 48}, {0.5, font}};
  auto* frame = new CDovoFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, L"Status", WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 340)));
  CDovoRibbonStatusBar bar;
  ASSERT_TRUE(bar.Create(frame));
  for (const auto& c : cases) {
    DpiScale scale(c.scale);
    // 32767 is the width with which MFC bars ask to be stretched along the whole edge. The height
    // is the larger of the font's and 24 times the scale, such as 30 at 1.25.
    EXPECT_EQ(bar.CalcFixedLayout(FALSE, TRUE), CSize(32767, c.height)) << c.scale;
  }
  // A taller element sets the height, one pixel above it.
  bar.AddElement(new SizedElement(CSize(10, 30)), L"tall");
  // 30 and 1 make 31, more than the 24 pixels an empty bar would ask for.
  EXPECT_EQ(bar.CalcFixedLayout(FALSE, TRUE).cy, 31);
  bar.DestroyWindow();
  frame->DestroyWindow();
}

using RibbonStatusBarSizeBox = StatusBarFrameTest;

TEST_F(RibbonStatusBarSizeBox, ShowsOnlyWhereTheFrameCanBeSizedFromIt) {
  // The box is one pixel wider than a vertical scroll bar, but never wider than the bar is high.
  // With a scroll bar of 17 it is 18 wide, and 14 in a bar 14 high.
  const int scrollWidth = ::GetSystemMetrics(SM_CXVSCROLL) + 1;
  const struct {
    const char* name;
    DWORD frameStyle;
    BOOL maximize;
    BOOL dropGrip;
    int height;
    int width;
  } cases[] = {
      {"resizable frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, FALSE, FALSE, 30, scrollWidth},
      {"bar lower than the box", WS_OVERLAPPEDWINDOW | WS_VISIBLE, FALSE, FALSE, scrollWidth - 4, scrollWidth - 4},
      {"maximized frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, TRUE, FALSE, 30, 0},
      {"frame without a sizing border", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, FALSE, FALSE, 30, 0},
      {"bar without its grip", WS_OVERLAPPEDWINDOW | WS_VISIBLE, FALSE, TRUE, 30, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MakeBar(c.frameStyle);
    if (c.maximize) m_frame->ShowWindow(SW_MAXIMIZE);
    // The style is changed on the finished bar, so the grip has to be looked up at layout and not
    // remembered from creation.
    if (c.dropGrip) m_bar.ModifyStyle(0x100 /* SBARS_SIZEGRIP */, 0);
    // The extended area starts at the box, or at the client's right edge without one.
    auto* pane = new SizedElement(CSize(20, 10));
    m_bar.AddExtendedElement(pane, L"pane");
    Place(300, c.height);
    // With a box of 18 pixels in a bar of 300, the box runs from 282 to 300 and the extended pane
    // ends at 282.
    const CRect expected = c.width == 0 ? CRect() : CRect(300 - c.width, 0, 300, c.height);
    EXPECT_EQ(m_bar.GetSizeBoxRect(), expected);
    EXPECT_EQ(pane->GetRect().right, 300 - c.width);
    TearDown();
    m_bar.RemoveAll();
  }
}

using RibbonStatusBarLayout = StatusBarFrameTest;

// One row of the placing test. The elements are compared by position, so placed needs an entry for
// each one, separators and skipped elements included.
struct LayoutCase {
  const char* name;
  // Widths; 0 is a separator, a negative width an element that keeps its own height.
  std::vector<int> main;
  std::vector<int> extended;
  // The lefts and rights the elements get, main then extended; (0, 0) for an empty rect.
  std::vector<std::pair<int, int>> placed;
};

// A 150-pixel bar without a size box: the extended area takes what it can
// from the right, the main area the rest less a 10-pixel gap.
const LayoutCase kLayoutCases[] = {
    {"an extended element that does not fit is skipped", {}, {40, 200, 30}, {{80, 120}, {0, 0}, {120, 150}}},
    {"the main area ends 10 pixels left of the extended one",
     {40, 60, 15},
     {80},
     {{0, 40}, {0, 0}, {40, 55}, {70, 150}}},
    {"separator, separator, pane, separator shows only the pane", {0, 0, 20, 0}, {}, {{0, 0}, {0, 0}, {0, 20}, {0, 0}}},
    {"separators between panes stay, one of two in a row goes",
     {20, 0, 0, 20},
     {},
     {{0, 20}, {20, 24}, {0, 0}, {24, 44}}},
};

TEST_F(RibbonStatusBarLayout, PlacesTheAreasFromBothEnds) {
  // In the second row, the extended 80 takes 70 to 150, so the main area ends at 60. The 40 goes
  // to 0 to 40, the 60 no longer fits and is skipped, and the 15 still follows at 40 to 55. In the
  // first row, the extended elements are placed from the last one backwards: 30 at 120, 200
  // skipped, 40 at 80.
  for (const LayoutCase& c : kLayoutCases) {
    SCOPED_TRACE(c.name);
    // A frame without a sizing border gives the bar no size box, so all 150 pixels go to the
    // elements.
    MakeBar(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
    std::vector<CDovoBaseRibbonElement*> elements;
    for (const int width : c.main) {
      if (width == 0) {
        m_bar.AddSeparator();
      } else {
        m_bar.AddElement(new SizedElement(CSize(width, 10)), L"main");
      }
      // Read back from the end of the main list, so that separators, which the bar makes itself,
      // are collected as well.
      elements.push_back(m_bar.GetElement(m_bar.GetCount() - 1));
    }
    for (const int width : c.extended) {
      m_bar.AddExtendedElement(new SizedElement(CSize(width, 10)), L"extended");
      elements.push_back(m_bar.GetExElement(m_bar.GetExCount() - 1));
    }
    Place(150, 22);
    // Guards the indexing of placed in the loop below.
    ASSERT_EQ(elements.size(), c.placed.size());
    for (size_t i = 0; i < elements.size(); ++i) {
      const CRect rect = elements[i]->GetRect();
      // An element without a place may have an empty rectangle anywhere, so all of them are turned
      // into (0, 0).
      const std::pair<int, int> placed =
          rect.IsRectEmpty() ? std::make_pair(0, 0) : std::make_pair<int, int>(rect.left, rect.right);
      EXPECT_EQ(placed, c.placed[i]) << "element " << i;
    }
    TearDown();
    m_bar.RemoveAll();
  }
}

TEST_F(RibbonStatusBarLayout, ElementsTakeTheRowLessTwoPixelsOrSitCentredInIt) {
  MakeBar(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
  auto* stretching = new SizedElement(CSize(20, 10), TRUE);
  auto* centred = new SizedElement(CSize(20, 10), FALSE);
  auto* tall = new SizedElement(CSize(20, 40), FALSE);
  auto* hidden = new SizedElement(CSize(20, 10));
  m_bar.AddElement(stretching, L"a");
  m_bar.AddElement(centred, L"b");
  m_bar.AddElement(tall, L"c");
  m_bar.AddElement(hidden, L"d", FALSE);
  Place(300, 24);
  // In a bar 24 high, the row runs from 2 to 22. A stretching element fills it; a centred one of
  // 10 starts at (24 - 10) / 2 = 7; one of 40 is cut to the row instead of reaching out of the
  // bar.
  EXPECT_EQ(stretching->GetRect(), CRect(0, 2, 20, 22));
  EXPECT_EQ(centred->GetRect(), CRect(20, 7, 40, 17));
  EXPECT_EQ(tall->GetRect(), CRect(40, 2, 60, 22)) << "cut to the row";
  EXPECT_TRUE(hidden->GetRect().IsRectEmpty());
}

TEST_F(RibbonStatusBarLayout, InformationTextTakesTheMainAreasPlace) {
  MakeBar(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
  auto* main = new SizedElement(CSize(20, 10));
  auto* extended = new SizedElement(CSize(30, 10));
  m_bar.AddElement(main, L"main");
  m_bar.AddExtendedElement(extended, L"extended");
  Place(150, 22);
  // No Place follows: setting the text has to lay the bar out by itself.
  m_bar.SetInformation(L"Loading");
  EXPECT_TRUE(main->GetRect().IsRectEmpty());
  // The extended element starts at 120 and the gap is 10, so the text gets 0 to 110, just as the
  // main elements would.
  EXPECT_EQ(m_bar.GetInformationRect(), CRect(0, 2, 110, 20));
  EXPECT_EQ(extended->GetRect(), CRect(120, 2, 150, 20));
  CRect area;
  ASSERT_TRUE(m_bar.GetExtendedArea(area));
  // The area starts 5 pixels left of its first element, in the middle of the gap, and takes the
  // bar's full height.
  EXPECT_EQ(area, CRect(115, 0, 150, 22));
  // A null text ends the information and gives the main elements their places back.
  m_bar.SetInformation(nullptr);
  EXPECT_EQ(main->GetRect(), CRect(0, 2, 20, 20));
  EXPECT_TRUE(m_bar.GetInformationRect().IsRectEmpty());
}

using RibbonStatusBarElements = StatusBarFrameTest;

TEST_F(RibbonStatusBarElements, TheBarOwnsItsElementsAndKnowsWhichAreExtended) {
  MakeBar();
  auto* pane = new CDovoRibbonStatusBarPane(101, L"Ready");
  auto* extendedPane = new CDovoRibbonStatusBarPane(102, L"100%");
  m_bar.AddElement(pane, L"Status");
  m_bar.AddExtendedElement(extendedPane, L"Zoom");
  EXPECT_EQ(pane->GetParentStatusBar(), &m_bar);
  EXPECT_FALSE(pane->IsExtended());
  EXPECT_TRUE(extendedPane->IsExtended());
  EXPECT_FALSE(m_bar.IsExtendedElement(pane));
  EXPECT_TRUE(m_bar.IsExtendedElement(extendedPane));
  // The two areas are indexed apart, so index 1 is past the end of the main one although the bar
  // holds two elements. An index outside the range gives null.
  EXPECT_EQ(m_bar.GetElement(1), nullptr);
  EXPECT_EQ(m_bar.GetExElement(-1), nullptr);
  Place(300, 24);
  EXPECT_EQ(m_bar.HitTest(pane->GetRect().CenterPoint()), pane);
  EXPECT_EQ(m_bar.HitTest(extendedPane->GetRect().CenterPoint()), extendedPane);
  std::vector<CDovoBaseRibbonElement*> visible;
  m_bar.GetVisibleElements(visible);
  // The main area's elements come first, then the extended ones.
  EXPECT_EQ(visible, (std::vector<CDovoBaseRibbonElement*>{pane, extendedPane}));
  // Deletes the elements, so neither pane pointer may be used after this.
  m_bar.RemoveAll();
  EXPECT_EQ(m_bar.GetCount(), 0);
  EXPECT_EQ(m_bar.GetExCount(), 0);
  EXPECT_EQ(m_bar.GetCustomizeItems().size(), 1u) << "the title alone";
}

// Padding widens every element by 24 pixels and heightens it by 10; the
// frame gives the bar the height its tallest element now asks for.
TEST_F(RibbonStatusBarElements, PaddingGrowsEveryElementAndTheBarWithThem) {
  MakeBar();
  auto* pane = new CDovoRibbonStatusBarPane(101, L"Ready");
  auto* extendedPane = new CDovoRibbonStatusBarPane(102, L"100%");
  m_bar.AddElement(pane, L"Status");
  m_bar.AddExtendedElement(extendedPane, L"Zoom");
  m_frame->RecalcLayout();
  const int width = pane->GetRect().Width();
  const int extendedWidth = extendedPane->GetRect().Width();
  CRect unpadded;
  m_bar.GetClientRect(unpadded);
  ASSERT_GT(width, 0);

  // The test asks for no layout itself: switching the padding has to reach the frame, which sets
  // the bar's new height, and then the elements.
  m_bar.EnablePadding();
  EXPECT_EQ(pane->GetRect().Width(), width + 24);
  EXPECT_EQ(extendedPane->GetRect().Width(), extendedWidth + 24);
  CRect padded;
  m_bar.GetClientRect(padded);
  EXPECT_EQ(padded.Height(), m_bar.CalcFixedLayout(FALSE, TRUE).cy) << "the frame laid the bar out again";
  EXPECT_GT(padded.Height(), unpadded.Height());
  // The row leaves 2 pixels free at the top and 2 at the bottom.
  EXPECT_EQ(pane->GetRect().Height(), padded.Height() - 4) << "and the bar its elements";

  // The sizes have to return exactly, so the padding may not add up over repeated switches.
  m_bar.EnablePadding(FALSE);
  EXPECT_EQ(pane->GetRect().Width(), width);
  EXPECT_EQ(extendedPane->GetRect().Width(), extendedWidth);
  CRect restored;
  m_bar.GetClientRect(restored);
  EXPECT_EQ(restored.Height(), unpadded.Height());
}

// Keeps the reading orders it is told.
class DirectionElement : public SizedElement {
 public:
  DirectionElement() : SizedElement(CSize(20, 10)) {}
  void OnRTLChanged(BOOL bIsRTL) override { m_told.push_back(bIsRTL); }
  std::vector<BOOL> m_told;
};

TEST_F(RibbonStatusBarElements, ElementsOfBothAreasFollowTheBarsReadingOrder) {
  MakeBar();
  auto* main = new DirectionElement;
  auto* extended = new DirectionElement;
  m_bar.AddElement(main, L"main");
  m_bar.AddExtendedElement(extended, L"extended");
  // Changing the extended style is all that happens here; the bar has to notice it and tell its
  // elements.
  m_bar.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
  m_bar.ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
  const std::vector<BOOL> told = {TRUE, FALSE};
  // Comparing the whole list also catches an element that is told twice or in the wrong order.
  EXPECT_EQ(main->m_told, told);
  EXPECT_EQ(extended->m_told, told);
}

// A drag of the size box sizes the frame: the bar answers as its corner.
TEST_F(RibbonStatusBarElements, TheSizeBoxIsTheFramesCorner) {
  MakeBar();
  m_frame->RecalcLayout();
  CRect box = m_bar.GetSizeBoxRect();
  ASSERT_FALSE(box.IsRectEmpty());
  // WM_NCHITTEST takes its point in screen coordinates.
  m_bar.ClientToScreen(box);
  const CPoint inside = box.CenterPoint();
  // With the answer HTBOTTOMRIGHT, Windows treats a press there as a drag of the corner. Sending
  // the message only asks for the answer and starts no drag.
  EXPECT_EQ(m_bar.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(inside.x, inside.y)), HTBOTTOMRIGHT);
  // 20 pixels left of the box, the bar is ordinary client area again.
  EXPECT_EQ(m_bar.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(box.left - 20, inside.y)), HTCLIENT);
}

}  // namespace
