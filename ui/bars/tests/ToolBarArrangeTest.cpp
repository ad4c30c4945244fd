/*
 * Checks how a toolbar arranges its buttons and what size its window takes as a result. The
 * fixture puts a bar without edges into a frame; the tests add buttons, set off a layout directly
 * or through a new text, a resize, a settings message or a container, and compare rectangles in
 * exact pixels. The same arithmetic runs through them: one pixel at the left, 23 for a button
 * without text, 8 for a separator. The later tests move the bar into a rebar, a tab window and a
 * dock bar, and check that bar and container agree on the size.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "ui/bars/COldToolCmdUI.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/bars/CDovoReBar.h"
#include "ui/bars/tests/ToolBarTestSupport.h"
#include "ui/frames/CDovoTabWnd.h"

namespace {

using bartest::ToolBarTest;

// A dynamic bar across the top of a frame; the frame deletes itself with
// its window.
class ToolBarArrangeTest : public ToolBarTest {
 protected:
  void SetUp() override {
    m_frame = new CFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 240)));
    create(m_frame, CRect(0, 0, 300, 60));
    m_bar.m_dwBarStyle = CBRS_ALIGN_TOP | CBRS_SIZE_DYNAMIC;
    // A bar without edges: what is measured here is the buttons'
    // arrangement; the edges have tests of their own.
    m_bar.SetBorders(0, 0, 0, 0);
    // SWP_FRAMECHANGED makes Windows work out the client area again, so the borders just set to
    // zero take effect although neither place nor size changes.
    m_bar.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  }
  void TearDown() override {
    ToolBarTest::TearDown();
    // The frame goes last, since destroying it also destroys its child windows and frees the
    // object; m_frame must not be used after this.
    m_frame->DestroyWindow();
  }
  // A row is as high as a button, 22, unless the font is taller: a text height of 16 gives 22, one
  // of 25 gives 25.
  int rowHeight() const { return std::max<int>(22, dovoGlobalData.m_textHeight); }
  // The bar's buttons 101, a separator and 102 in a band of a new rebar
  // that asks for 5 x 5.
  void BandInRebar(CDovoReBar& rebar) {
    ASSERT_TRUE(rebar.Create(m_frame));
    add(101, L"", 0, 0);
    add(0);
    add(102, L"", 0, 0);
    REBARBANDINFO band = {};
    // The rebar control checks cbSize against the structure sizes it knows, so the size comes from
    // the library's own helper and not from sizeof.
    band.cbSize = dovoGlobalData.GetRebarBandInfoSize();
    band.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE;
    band.hwndChild = m_bar.GetSafeHwnd();
    // 5 x 5 is smaller than a single button, so the sizes expected later can only come from the
    // bar.
    band.cxMinChild = 5;
    band.cyMinChild = 5;
    ASSERT_TRUE(rebar.SendMessage(RB_INSERTBAND, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&band)));
  }
  // The band holds the bar at one button's width, a row's height and the
  // bar's whole length, with the buttons laid out.
  void ExpectBandFitsTheBar(CDovoReBar& rebar) {
    REBARBANDINFO after = {};
    after.cbSize = dovoGlobalData.GetRebarBandInfoSize();
    after.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_IDEALSIZE;
    ASSERT_TRUE(rebar.SendMessage(RB_GETBANDINFO, 0, reinterpret_cast<LPARAM>(&after)));
    const CRect borders = m_bar.GetNonClientBorders();
    EXPECT_EQ(after.hwndChild, m_bar.GetSafeHwnd());
    EXPECT_EQ(static_cast<int>(after.cxMinChild), 23) << "one button";
    EXPECT_EQ(static_cast<int>(after.cyMinChild), rowHeight() + borders.top + borders.bottom);
    // The ideal length ends where the last button ends: 1 + 23 + 8 + 23 = 55, the right edge of
    // the rectangle checked below, plus the borders.
    EXPECT_EQ(static_cast<int>(after.cxIdeal), 1 + 23 + 8 + 23 + borders.left + borders.right);
    EXPECT_EQ(m_bar.GetButton(2)->m_rect, CRect(32, 0, 55, 22));
  }
  CSize windowSize() const {
    CRect window;
    m_bar.GetWindowRect(window);
    return window.Size();
  }

  CFrameWnd* m_frame = nullptr;
};

TEST_F(ToolBarArrangeTest, AStretchedHorizontalBarSpansItsParentOneRowHigh) {
  add(101, L"", 0, 0);
  add(0);
  add(102, L"", 0, 0);
  // The first argument asks for stretching and the second for a horizontal bar. Stretched, the
  // width is 32767, more than a parent offers; AdjustLayout cuts it to the frame's client width in
  // the next test.
  EXPECT_EQ(m_bar.CalcFixedLayout(TRUE, TRUE), CSize(32767, rowHeight()));
  EXPECT_EQ(m_bar.CalcFixedLayout(FALSE, TRUE), CSize(1 + 23 + 8 + 23, rowHeight()));
}

TEST_F(ToolBarArrangeTest, AdjustLayoutFitsTheBarAndPlacesItsButtons) {
  add(101, L"", 0, 0);
  add(0);
  add(102, L"", 0, 0);
  m_bar.AdjustLayout();
  CRect client;
  m_frame->GetClientRect(client);
  EXPECT_EQ(windowSize(), CSize(client.Width(), rowHeight()));
  // The pixel at the left puts the first button at 1 to 24, the separator at 24 to 32 and the
  // second button at 32 to 55. The separator fills the height of the row, while the buttons keep
  // their 22.
  const CRect expected[] = {CRect(1, 0, 24, 22), CRect(24, 0, 32, rowHeight()), CRect(32, 0, 55, 22)};
  for (int index = 0; index < 3; ++index) {
    EXPECT_EQ(m_bar.GetButton(index)->m_rect, expected[index]) << index;
    EXPECT_FALSE(m_bar.GetButton(index)->m_bIsHidden) << index;
  }
}

TEST_F(ToolBarArrangeTest, ABarOfSeparatorsOnlyShowsNone) {
  add(0);
  add(0);
  m_bar.AdjustLocations();
  for (int index = 0; index < 2; ++index) {
    EXPECT_TRUE(m_bar.GetButton(index)->m_bIsHidden) << index;
    EXPECT_TRUE(m_bar.GetButton(index)->m_rect.IsRectEmpty()) << index;
  }
}

TEST_F(ToolBarArrangeTest, TextLabelsMakeOneTallerRowUnderTheImages) {
  add(101, L"Open", 0, 0);
  add(0);
  add(102, L"Save as", 0, 0);
  // No AdjustLayout follows: switching the labels on or off has to lay the bar out by itself.
  m_bar.EnableTextLabels(TRUE);
  EXPECT_TRUE(m_bar.GetButton(0)->m_bTextBelow);
  EXPECT_FALSE(m_bar.GetButton(1)->m_bTextBelow);
  EXPECT_TRUE(m_bar.m_bLabelRowValid);
  const int labelled = m_bar.m_nLabelRowHeight;
  EXPECT_GT(labelled, 22);
  EXPECT_EQ(windowSize().cy, labelled);
  EXPECT_EQ(m_bar.GetButton(0)->m_rect.Height(), labelled);
  EXPECT_GT(m_bar.GetButton(2)->m_rect.Width(), m_bar.GetButton(0)->m_rect.Width()) << "the longer label";

  m_bar.EnableTextLabels(FALSE);
  EXPECT_FALSE(m_bar.m_bLabelRowValid);
  EXPECT_EQ(windowSize().cy, rowHeight());
  EXPECT_EQ(m_bar.GetButton(2)->m_rect.Width(), 23);
}

TEST_F(ToolBarArrangeTest, ANewTextFromTheUpdateHandlerLaysTheBarOutAgain) {
  CDovoToolbarButton& send = add(101, L"Send");
  send.m_bText = TRUE;
  m_bar.AdjustLayout();
  const int before = send.m_rect.Width();
  COldToolCmdUI update(m_bar);
  // The index picks the button to update. The part of the text after the tab is a shortcut and
  // must not reach the button; the width has to grow without a layout call from the test.
  update.m_nIndex = 0;
  update.m_nID = 101;
  update.SetText(L"Send and receive\tF9");
  EXPECT_EQ(send.m_strText, L"Send and receive");
  EXPECT_GT(send.m_rect.Width(), before);
}

TEST_F(ToolBarArrangeTest, ResizingTheBarPlacesItsButtonsAgain) {
  add(101, L"", 0, 0);
  add(102, L"", 0, 0);
  // Emptied by hand, so that only a new layout can bring the rectangle back, here to 1 + 23 = 24
  // as its left edge.
  m_bar.GetButton(1)->m_rect.SetRectEmpty();
  m_bar.SetWindowPos(nullptr, 0, 0, 200, 30, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
  EXPECT_EQ(m_bar.GetButton(1)->m_rect, CRect(24, 0, 47, 22));
  m_bar.m_bSuspendRelayoutOnSize = TRUE;
  m_bar.GetButton(1)->m_rect.SetRectEmpty();
  // The width goes from 200 to 220 because Windows sends no WM_SIZE for an unchanged size, and the
  // test would then pass without reaching the flag.
  m_bar.SetWindowPos(nullptr, 0, 0, 220, 30, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
  EXPECT_TRUE(m_bar.GetButton(1)->m_rect.IsRectEmpty());
}

TEST_F(ToolBarArrangeTest, ANewSystemFontFitsTheBarAgain) {
  const struct {
    const char* name;
    UINT setting;
    BOOL fitted;
  } cases[] = {
      {"non-client metrics", SPI_SETNONCLIENTMETRICS, TRUE},
      {"work area", SPI_SETWORKAREA, TRUE},
      {"icon title font", SPI_SETICONTITLELOGFONT, TRUE},
      {"another setting", SPI_SETBEEP, FALSE},
  };
  add(101, L"", 0, 0);
  add(102, L"", 0, 0);
  for (const auto& test : cases) {
    // Each round squeezes the bar to a height of 5 first. A setting that matters brings it back to
    // a row's height; for the others it stays at 5.
    m_bar.SetWindowPos(nullptr, 0, 0, 100, 5, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    m_bar.SendMessage(WM_SETTINGCHANGE, test.setting, 0);
    EXPECT_EQ(windowSize().cy, test.fitted ? rowHeight() : 5) << test.name;
  }
}

TEST_F(ToolBarArrangeTest, ABarInARebarGivesItsBandItsSize) {
  CDovoReBar rebar;
  BandInRebar(rebar);

  m_bar.AdjustLayout();

  ExpectBandFitsTheBar(rebar);
  rebar.DestroyWindow();
}

// The rebar places its bars itself, when a band comes and when it moves;
// the bar lays itself out on the way and gives its band its size.
TEST_F(ToolBarArrangeTest, ABarThatItsRebarPlacesFitsItsBand) {
  CDovoReBar rebar;
  BandInRebar(rebar);
  // The test makes no AdjustLayout call here; the resized rebar places its band, and that alone
  // must lay out the bar.
  rebar.MoveWindow(0, 0, 380, 80);

  ExpectBandFitsTheBar(rebar);
  rebar.DestroyWindow();
}

TEST_F(ToolBarArrangeTest, ABarInATabWindowTakesTheSizeOfTheTabArea) {
  CDovoTabWnd tabs;
  ASSERT_TRUE(tabs.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 100), m_frame, 5));
  // From 10 to 210 and from 2 to 26 makes 200 x 24, the size the bar must take; the area's corner
  // at (10, 2) is not taken over.
  tabs.SetTabsAreaRect(CRect(10, 2, 210, 26));
  m_bar.SetParent(&tabs);
  add(101, L"", 0, 0);
  add(102, L"", 0, 0);
  m_bar.AdjustLayout();
  EXPECT_EQ(windowSize(), CSize(200, 24));
  CRect window;
  m_bar.GetWindowRect(window);
  tabs.ScreenToClient(window);
  EXPECT_EQ(window.TopLeft(), CPoint(0, 0)) << "the bar stays where it was";
  // Back to the frame first: destroying the tab window would destroy the bar's window with it
  // while it is still a child.
  m_bar.SetParent(m_frame);
  tabs.DestroyWindow();
}

TEST_F(ToolBarArrangeTest, ADockedBarMakesItsRowAsThickAsItself) {
  CDovoDockBar dockBar;
  dockBar.m_dwBarStyle = CBRS_ALIGN_TOP;
  ASSERT_TRUE(dockBar.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 0), m_frame, 7));
  CDovoDockBarRow* row = dockBar.AddRow(nullptr, 10);
  CDovoDockBarRow* next = dockBar.AddRow(nullptr, 30);
  m_bar.SetParent(&dockBar);
  // The row learns of the bar only through this list; SetParent alone does not enter it there.
  row->m_lstControlBars.AddTail(&m_bar);
  add(101, L"", 0, 0);
  add(102, L"", 0, 0);

  m_bar.AdjustLayout();

  EXPECT_EQ(row->GetExtent(), rowHeight());
  EXPECT_EQ(next->GetOffset(), rowHeight()) << "the next row moves with it";
  CRect window;
  dockBar.GetWindowRect(window);
  // The first row grows from 10 to the bar's height and the second keeps its 30, so with a row
  // height of 22 the dock bar is 52 high.
  EXPECT_EQ(window.Height(), rowHeight() + 30);
  EXPECT_EQ(dockBar.ResizeRow(row, 5), 0) << "never thinner than its bar";
  EXPECT_EQ(row->GetExtent(), rowHeight());
  m_bar.SetParent(m_frame);
  dockBar.DestroyWindow();
}

}  // namespace
