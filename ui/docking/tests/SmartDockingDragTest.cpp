// A floating pane dragged by its caption over a frame in the smart docking
// mode: the marker under the cursor lights and holds the frame, the release
// docks the pane by that marker, and Escape ends the drag where it was.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/docking/CDovoTabbedControlBar.h"
#include "ui/docking/tests/SmartDockingDragTestSupport.h"

namespace {

using docktest::PumpPosted;
using docktest::WindowOf;

class SmartDockingDragTest : public docktest::SmartDockingDragFixture {
 protected:
  CDovoDockingControlBar& DockedPane(UINT id) {
    CDovoDockingControlBar& pane = MakePane(id);
    EXPECT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_LEFT));
    m_site->RecalcLayout();
    return pane;
  }
  // A pane floated and dragged by its caption over the middle of `docked`,
  // where the central group comes up; its frame.
  CDovoMiniFrameWnd* DragFloatingPaneOver(const CDovoDockingControlBar& docked, UINT id,
                                          CDovoDockingControlBar*& pane) {
    CDovoMiniFrameWnd* frame = FloatingPane(id, pane);
    if (frame == nullptr) return nullptr;
    StartDrag(*frame);
    const CPoint over = WindowOf(docked).CenterPoint();
    Send(*frame, WM_MOUSEMOVE, over);
    Send(*frame, WM_MOUSEMOVE, over + CPoint(1, 0));
    return frame;
  }
  // Moves the cursor onto a marker; the second move finds the central group
  // settled where the first put it.
  void MoveOnto(CDovoMiniFrameWnd& frame, int marker) {
    const CPoint point = MiddleOf(*markers(), marker);
    Send(frame, WM_MOUSEMOVE, point);
    Send(frame, WM_MOUSEMOVE, point + CPoint(1, 0));
  }

  static bool TabbedTogether(const CDovoDockingControlBar& pane, const CDovoDockingControlBar& other) {
    auto* tabs = dynamic_cast<CDovoBaseTabWnd*>(pane.GetParent());
    auto* tabbed = tabs != nullptr ? dynamic_cast<CDovoTabbedControlBar*>(tabs->GetParent()) : nullptr;
    return tabbed != nullptr && other.GetParent() == tabs && tabbed->GetTabsNum() == 2;
  }

  // A point on the pane's caption band, on the screen.
  static CPoint OnCaption(const CDovoDockingControlBar& pane) {
    const CRect window = WindowOf(pane);
    return CPoint(window.CenterPoint().x, window.top + pane.GetCaptionHeight() / 2);
  }
};

// The marker under the cursor lights and the frame stays where it is while
// it does, the place preview showing the side; release docks at that side.
TEST_F(SmartDockingDragTest, ReleaseOnAFrameEdgeMarkerDocksThePaneAtThatEdge) {
  const struct {
    int marker;
    DWORD side;
  } cases[] = {{0, CBRS_ALIGN_LEFT}, {1, CBRS_ALIGN_RIGHT}, {2, CBRS_ALIGN_TOP}, {3, CBRS_ALIGN_BOTTOM}};
  UINT id = 401;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.marker);
    CDovoDockingControlBar* pane = nullptr;
    CDovoMiniFrameWnd* frame = FloatingPane(id++, pane);
    ASSERT_NE(frame, nullptr);
    StartDrag(*frame);
    MoveOnto(*frame, test.marker);
    EXPECT_EQ(markers()->m_nHighlightedMarker, test.marker);
    EXPECT_TRUE(markers()->GetMarker(test.marker)->IsLit());
    const CRect held = WindowOf(*frame);
    Send(*frame, WM_MOUSEMOVE, MiddleOf(*markers(), test.marker) + CPoint(0, 1));
    EXPECT_EQ(WindowOf(*frame), held);
    CDovoSDPlaceMarkerWnd& place = markers()->GetPlaceMarker();
    ASSERT_TRUE(IsVisible(place));
    CRect outer = m_site->GetDockManager()->m_rectOuterEdgeBounds;
    m_site->ClientToScreen(outer);
    const CRect preview = WindowOf(place);
    // The preview stands against the lit edge.
    const LONG previewEdge[] = {preview.left, preview.right, preview.top, preview.bottom};
    const LONG outerEdge[] = {outer.left, outer.right, outer.top, outer.bottom};
    EXPECT_EQ(previewEdge[test.marker], outerEdge[test.marker]);

    Send(*frame, WM_LBUTTONUP, MiddleOf(*markers(), test.marker));
    PumpPosted();
    EXPECT_EQ(pane->GetParentMiniFrame(), nullptr);
    EXPECT_EQ(pane->GetCurrentAlignment(), test.side);
    EXPECT_FALSE(markers()->m_bStarted);
    m_site->RecalcLayout();
  }
}

// Over a docked pane the central group stands over it: a lit side marker of
// the group docks beside the pane on that side, the centre makes a tab.
TEST_F(SmartDockingDragTest, ReleaseOnAGroupMarkerDocksBesideOrAsATabOfThePaneUnderIt) {
  const struct {
    int marker;
    bool tab;
  } cases[] = {{CDovoSmartDockingMarker::kGroupTop, false},
               {CDovoSmartDockingMarker::kGroupBottom, false},
               {CDovoSmartDockingMarker::kGroupCentre, true}};
  UINT id = 411;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.marker);
    CDovoDockingControlBar& docked = DockedPane(id++);
    CDovoDockingControlBar* pane = nullptr;
    CDovoMiniFrameWnd* frame = DragFloatingPaneOver(docked, id++, pane);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(IsVisible(markers()->GetCentralGroup()->GetWindow()));
    EXPECT_TRUE(WindowOf(docked).PtInRect(WindowOf(markers()->GetCentralGroup()->GetWindow()).CenterPoint()));
    MoveOnto(*frame, test.marker);
    EXPECT_EQ(markers()->m_nHighlightedMarker, test.marker);

    Send(*frame, WM_LBUTTONUP, MiddleOf(*markers(), test.marker));
    PumpPosted();
    EXPECT_EQ(pane->GetParentMiniFrame(), nullptr);
    if (test.tab) {
      EXPECT_TRUE(TabbedTogether(*pane, docked));
    } else {
      EXPECT_EQ(pane->GetDefaultSlider(), docked.GetDefaultSlider());
      const bool above = WindowOf(*pane).bottom <= WindowOf(docked).top;
      EXPECT_EQ(above, test.marker == CDovoSmartDockingMarker::kGroupTop);
    }
    DestroyPanes();
    m_site->RecalcLayout();
  }
}

// Over a docked pane the side marker of the group under the cursor lights
// and holds the frame, and the preview is the part of the pane the dropped
// one would take: against that side, across the whole pane, at most half of
// it the other way.
TEST_F(SmartDockingDragTest, AGroupSideMarkerLightsAndPreviewsThatSideOfThePaneUnderIt) {
  const int cases[] = {CDovoSmartDockingMarker::kGroupLeft, CDovoSmartDockingMarker::kGroupRight,
                       CDovoSmartDockingMarker::kGroupTop, CDovoSmartDockingMarker::kGroupBottom};
  UINT id = 471;
  for (const int marker : cases) {
    SCOPED_TRACE(marker);
    CDovoDockingControlBar& docked = DockedPane(id++);
    CDovoDockingControlBar* pane = nullptr;
    CDovoMiniFrameWnd* frame = DragFloatingPaneOver(docked, id++, pane);
    ASSERT_NE(frame, nullptr);
    MoveOnto(*frame, marker);
    EXPECT_EQ(markers()->m_nHighlightedMarker, marker);
    EXPECT_TRUE(markers()->GetMarker(marker)->IsLit());
    const CRect held = WindowOf(*frame);
    Send(*frame, WM_MOUSEMOVE, MiddleOf(*markers(), marker) + CPoint(0, 1));
    EXPECT_EQ(WindowOf(*frame), held);

    CDovoSDPlaceMarkerWnd& place = markers()->GetPlaceMarker();
    ASSERT_TRUE(IsVisible(place));
    EXPECT_FALSE(place.IsTabbed());
    const CRect target = WindowOf(docked);
    const CRect preview = WindowOf(place);
    const bool across = marker == CDovoSmartDockingMarker::kGroupLeft || marker == CDovoSmartDockingMarker::kGroupRight;
    if (across) {
      EXPECT_EQ(preview.top, target.top);
      EXPECT_EQ(preview.bottom, target.bottom);
      EXPECT_GT(preview.Width(), 0);
      EXPECT_LE(preview.Width(), target.Width() / 2);
    } else {
      EXPECT_EQ(preview.left, target.left);
      EXPECT_EQ(preview.right, target.right);
      EXPECT_GT(preview.Height(), 0);
      EXPECT_LE(preview.Height(), target.Height() / 2);
    }
    const LONG previewSide[] = {preview.left, preview.right, preview.top, preview.bottom};
    const LONG targetSide[] = {target.left, target.right, target.top, target.bottom};
    EXPECT_EQ(previewSide[marker - CDovoSmartDockingMarker::kGroupLeft],
              targetSide[marker - CDovoSmartDockingMarker::kGroupLeft]);

    CWnd::FromHandle(::GetCapture())->SendMessage(WM_CANCELMODE);
    EXPECT_FALSE(IsVisible(place));
    DestroyPanes();
    m_site->RecalcLayout();
  }
}

// Without a lit marker the frame follows the cursor and nothing docks.
TEST_F(SmartDockingDragTest, AwayFromTheMarkersTheFrameMovesAndStaysFloating) {
  CDovoDockingControlBar* pane = nullptr;
  CDovoMiniFrameWnd* frame = FloatingPane(421, pane);
  ASSERT_NE(frame, nullptr);
  StartDrag(*frame);
  const CRect before = WindowOf(*frame);
  const CPoint away = WindowOf(*m_site).BottomRight() + CPoint(60, 60);
  Send(*frame, WM_MOUSEMOVE, away);
  EXPECT_EQ(markers()->m_nHighlightedMarker, CDovoSmartDockingManager::kNoMarker);
  EXPECT_NE(WindowOf(*frame), before);
  Send(*frame, WM_LBUTTONUP, away);
  PumpPosted();
  EXPECT_EQ(pane->GetParentMiniFrame(), frame);
}

// Escape at the dock site while a marker is lit ends the drag of the frame
// the markers serve, even when another window has taken the mouse: the
// markers go and the pane still floats where it was.
TEST_F(SmartDockingDragTest, EscapeAtTheSiteCancelsTheDragThroughTheMarkers) {
  UINT id = 431;
  for (const bool siteHoldsMouse : {false, true}) {
    SCOPED_TRACE(siteHoldsMouse);
    CDovoDockingControlBar* pane = nullptr;
    CDovoMiniFrameWnd* frame = FloatingPane(id++, pane);
    ASSERT_NE(frame, nullptr);
    StartDrag(*frame);
    MoveOnto(*frame, 0);
    ASSERT_EQ(markers()->m_nHighlightedMarker, 0);
    if (siteHoldsMouse) m_site->SetCapture();
    MSG escape = {};
    escape.hwnd = frame->GetSafeHwnd();
    escape.message = WM_KEYDOWN;
    escape.wParam = VK_ESCAPE;
    m_site->PreTranslateMessage(&escape);
    EXPECT_FALSE(markers()->m_bStarted);
    EXPECT_FALSE(frame->IsCaptured());
    ::ReleaseCapture();
    const CRect where = WindowOf(*frame);
    Send(*frame, WM_LBUTTONUP, MiddleOf(*markers(), 0));
    PumpPosted();
    EXPECT_EQ(pane->GetParentMiniFrame(), frame);
    EXPECT_EQ(WindowOf(*frame), where);
    // The next frame starts where this one stands, and this one's caption
    // would be a tab target there.
    pane->DestroyWindow();
    PumpPosted();
  }
}

// The held frame's preview is the place the dock manager itself expects
// for the cursor, the place the release docks to.
TEST_F(SmartDockingDragTest, AHeldFramePreviewsThePlaceTheDockManagerExpects) {
  UINT id = 441;
  for (int marker = 0; marker <= 3; ++marker) {
    SCOPED_TRACE(marker);
    CDovoDockingControlBar* pane = nullptr;
    CDovoMiniFrameWnd* frame = FloatingPane(id++, pane);
    ASSERT_NE(frame, nullptr);
    StartDrag(*frame);
    MoveOnto(*frame, marker);
    ASSERT_EQ(markers()->m_nHighlightedMarker, marker);
    CPoint cursor;
    ::GetCursorPos(&cursor);
    CRect expected;
    BOOL asTab = TRUE;
    m_site->GetDockManager()->CalcExpectedDockedRect(frame, cursor, expected, asTab, nullptr);
    ASSERT_FALSE(expected.IsRectEmpty());
    EXPECT_FALSE(asTab);
    CDovoSDPlaceMarkerWnd& place = markers()->GetPlaceMarker();
    ASSERT_TRUE(IsVisible(place));
    EXPECT_FALSE(place.IsTabbed());
    EXPECT_EQ(WindowOf(place), expected);
    CWnd::FromHandle(::GetCapture())->SendMessage(WM_CANCELMODE);
    EXPECT_FALSE(IsVisible(place));
    ::ReleaseCapture();
    pane->DestroyWindow();
    PumpPosted();
  }
}

// Over the centre of the group standing on a docked pane, the preview is
// the pane with a tab along its strip side: one window, cut to that shape.
TEST_F(SmartDockingDragTest, OnTheCentreMarkerThePreviewIsTheTargetWithATab) {
  const BOOL tabsOnTop = CDovoTabbedControlBar::m_tabsOnTop;
  UINT id = 451;
  for (const BOOL onTop : {FALSE, TRUE}) {
    SCOPED_TRACE(onTop);
    CDovoTabbedControlBar::m_tabsOnTop = onTop;
    CDovoDockingControlBar& docked = DockedPane(id++);
    CDovoDockingControlBar* pane = nullptr;
    CDovoMiniFrameWnd* frame = DragFloatingPaneOver(docked, id++, pane);
    ASSERT_NE(frame, nullptr);
    MoveOnto(*frame, CDovoSmartDockingMarker::kGroupCentre);
    ASSERT_EQ(markers()->m_nHighlightedMarker, CDovoSmartDockingMarker::kGroupCentre);
    CDovoSDPlaceMarkerWnd& place = markers()->GetPlaceMarker();
    ASSERT_TRUE(IsVisible(place));
    EXPECT_TRUE(place.IsTabbed());
    const CRect target = WindowOf(docked);
    EXPECT_EQ(WindowOf(place), target);
    // The tab stands 10 pixels in along the strip side; the rest of the
    // strip's row is not the preview's.
    CRgn shape;
    shape.CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(::GetWindowRgn(place.GetSafeHwnd(), shape), ERROR);
    const int row = onTop ? 2 : target.Height() - 3;
    EXPECT_TRUE(shape.PtInRegion(15, row));
    EXPECT_FALSE(shape.PtInRegion(target.Width() - 3, row));
    EXPECT_TRUE(shape.PtInRegion(target.Width() - 3, target.Height() / 2));

    Send(*frame, WM_LBUTTONUP, MiddleOf(*markers(), CDovoSmartDockingMarker::kGroupCentre));
    PumpPosted();
    EXPECT_TRUE(TabbedTogether(*pane, docked));
    DestroyPanes();
    m_site->RecalcLayout();
  }
  CDovoTabbedControlBar::m_tabsOnTop = tabsOnTop;
}

// On a docked pane's caption the markers step aside for the tab the pane
// would become: the frame rests, and the release makes the two one tabbed
// pane. Off the caption again the frame follows the cursor.
TEST_F(SmartDockingDragTest, OnAPanesCaptionTheFrameRestsOverItsTabAndJoinsIt) {
  CDovoDockingControlBar& docked = DockedPane(461);
  CDovoDockingControlBar* pane = nullptr;
  CDovoMiniFrameWnd* frame = FloatingPane(462, pane);
  ASSERT_NE(frame, nullptr);
  StartDrag(*frame);
  Send(*frame, WM_MOUSEMOVE, OnCaption(docked));
  EXPECT_FALSE(markers()->IsShown());
  CDovoSDPlaceMarkerWnd& place = markers()->GetPlaceMarker();
  ASSERT_TRUE(IsVisible(place));
  EXPECT_TRUE(place.IsTabbed());
  EXPECT_EQ(WindowOf(place), WindowOf(docked));
  const CRect held = WindowOf(*frame);
  Send(*frame, WM_MOUSEMOVE, OnCaption(docked) + CPoint(3, 0));
  EXPECT_EQ(WindowOf(*frame), held);

  Send(*frame, WM_LBUTTONUP, OnCaption(docked) + CPoint(3, 0));
  PumpPosted();
  EXPECT_TRUE(TabbedTogether(*pane, docked));
  EXPECT_FALSE(markers()->m_bStarted);
}

// On the tabs of a tabbed pane the preview is a real tab labelled as the
// dragged pane, standing in for the frame, which hides meanwhile; the
// release puts the pane in its place.
TEST_F(SmartDockingDragTest, OnATabbedPanesTabsAPlaceholderTabStandsInForTheFrame) {
  CDovoDockingControlBar& first = DockedPane(465);
  CDovoDockingControlBar& second = MakePane(466);
  second.AttachToTabWnd(&first, DM_MOUSE);
  ASSERT_TRUE(TabbedTogether(second, first));
  auto* tabbed = dynamic_cast<CDovoTabbedControlBar*>(first.GetParent()->GetParent());
  ASSERT_NE(tabbed, nullptr);
  m_site->RecalcLayout();
  ASSERT_EQ(tabbed->GetVisibleTabsNum(), 2);
  CDovoDockingControlBar* pane = nullptr;
  CDovoMiniFrameWnd* frame = FloatingPane(467, pane);
  ASSERT_NE(frame, nullptr);
  StartDrag(*frame);
  CRect tabsTop;
  CRect tabsBottom;
  tabbed->GetTabArea(tabsTop, tabsBottom);
  const CRect tabs = tabsTop.IsRectEmpty() ? tabsBottom : tabsTop;
  ASSERT_FALSE(tabs.IsRectEmpty());
  const CPoint onTabs(tabs.right - 5, tabs.CenterPoint().y);
  Send(*frame, WM_MOUSEMOVE, onTabs);
  EXPECT_EQ(tabbed->GetTabsNum(), 3);
  EXPECT_FALSE(IsVisible(*frame));
  Send(*frame, WM_LBUTTONUP, onTabs);
  PumpPosted();
  EXPECT_EQ(tabbed->GetTabsNum(), 3);
  EXPECT_EQ(pane->GetParent(), first.GetParent()) << "the pane is one of the tabs";
  EXPECT_FALSE(markers()->m_bStarted);
}

TEST_F(SmartDockingDragTest, OffThePanesCaptionAgainTheTabGoesAndTheFrameMoves) {
  CDovoDockingControlBar& docked = DockedPane(471);
  CDovoDockingControlBar* pane = nullptr;
  CDovoMiniFrameWnd* frame = FloatingPane(472, pane);
  ASSERT_NE(frame, nullptr);
  StartDrag(*frame);
  Send(*frame, WM_MOUSEMOVE, OnCaption(docked));
  ASSERT_TRUE(markers()->GetPlaceMarker().IsTabbed());
  const CRect held = WindowOf(*frame);
  const CPoint away = WindowOf(*m_site).BottomRight() + CPoint(60, 60);
  Send(*frame, WM_MOUSEMOVE, away);
  EXPECT_FALSE(IsVisible(markers()->GetPlaceMarker()));
  EXPECT_TRUE(IsVisible(*frame));
  EXPECT_NE(WindowOf(*frame), held);
  Send(*frame, WM_LBUTTONUP, away);
  PumpPosted();
  EXPECT_EQ(pane->GetParentMiniFrame(), frame);
}

// Another window taking the mouse ends the drag as a cancel would: the
// markers and the preview go, and a later button-up docks nothing.
TEST_F(SmartDockingDragTest, LosingTheMouseToAnotherWindowEndsTheDrag) {
  CDovoDockingControlBar* pane = nullptr;
  CDovoMiniFrameWnd* frame = FloatingPane(481, pane);
  ASSERT_NE(frame, nullptr);
  StartDrag(*frame);
  MoveOnto(*frame, 0);
  ASSERT_TRUE(IsVisible(markers()->GetPlaceMarker()));
  m_site->SetCapture();
  EXPECT_FALSE(markers()->m_bStarted);
  EXPECT_FALSE(IsVisible(markers()->GetPlaceMarker()));
  EXPECT_FALSE(frame->IsCaptured());
  ::ReleaseCapture();
  Send(*frame, WM_LBUTTONUP, MiddleOf(*markers(), 0));
  PumpPosted();
  EXPECT_EQ(pane->GetParentMiniFrame(), frame);
}

// A look or colour change marks the markers stale: the next drag builds
// them anew, in the theme in force now.
TEST_F(SmartDockingDragTest, MarkersMarkedStaleAreBuiltAnewByTheNextDrag) {
  CDovoDockingControlBar* pane = nullptr;
  CDovoMiniFrameWnd* frame = FloatingPane(491, pane);
  ASSERT_NE(frame, nullptr);
  StartDrag(*frame);
  const int theme1Width = WindowOf(markers()->GetMarker(0)->GetWindow()).Width();
  Send(*frame, WM_LBUTTONUP, WindowOf(*m_site).BottomRight() + CPoint(60, 60));
  PumpPosted();
  UseTheme(3);
  for (const BOOL stale : {FALSE, TRUE}) {
    SCOPED_TRACE(stale);
    CDovoDockManager::m_refreshSmartDocking = stale;
    StartDrag(*frame);
    const int width = WindowOf(markers()->GetMarker(0)->GetWindow()).Width();
    EXPECT_EQ(width != theme1Width, stale != FALSE);
    EXPECT_FALSE(CDovoDockManager::m_refreshSmartDocking);
    Send(*frame, WM_LBUTTONUP, WindowOf(*m_site).BottomRight() + CPoint(60, 60));
    PumpPosted();
  }
}

}  // namespace
