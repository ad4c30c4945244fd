/*
 * Drives a CDovoSmartDockingManager by direct calls, with no mouse messages, and checks which
 * markers show, light up and accept a point. A phase opens with Start for a dragged window and
 * closes with Stop; between them UpdateHighlight picks the lit marker from a screen point, and
 * ShowPlaceAt depends on that choice. Markers go by index: 0 to 3 are the left, right, top and
 * bottom edges of the site, 4 to 7 the same sides of the central group, and 8 its centre. Dragged
 * windows are real, either a floating pane's frame or a bare popup, and outlive the phase they
 * serve.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/docking/CDovoSDCentralGroupMarker.h"
#include "ui/docking/tests/SmartDockingTestSupport.h"

namespace {

using docktest::FloatingPane;
using docktest::SmartDockingTest;

const int kNone = CDovoSmartDockingManager::kNoMarker;

// Counts the cancels a dragged window gets.
class CancelCountingWindow : public CWnd {
 public:
  int m_cancels = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The message still goes on to CWnd, so counting does not change how the window handles a
    // cancel.
    if (message == WM_CANCELMODE) ++m_cancels;
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST_F(SmartDockingTest, APaneShowsTheSideMarkersOfTheSidesItMayDockAtOnly) {
  UseTheme(1);
  CDovoSmartDockingManager& manager = MakeManager();
  const struct {
    const char* name;
    DWORD alignment;
    bool shown[4];  // left, right, top, bottom
  } cases[] = {
      {"left and right", CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT, {true, true, false, false}},
      {"top only", CBRS_ALIGN_TOP, {false, false, true, false}},
      {"any side", CBRS_ALIGN_ANY, {true, true, true, true}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The pane lives for one pass of the loop while the manager serves them all, so Stop has to
    // come before the pass ends and the pane goes.
    FloatingPane pane(m_site, test.alignment);
    manager.Start(pane.frame());
    ASSERT_TRUE(manager.m_bStarted);
    EXPECT_EQ(manager.GetAllowedSides(), test.alignment);
    for (int side = 0; side < 4; ++side) {
      EXPECT_EQ(IsVisible(manager.GetMarker(side)->GetWindow()) != FALSE, test.shown[side]) << "side " << side;
    }
    manager.ShowMarkers(FALSE);
    for (int side = 0; side < 4; ++side) EXPECT_FALSE(IsVisible(manager.GetMarker(side)->GetWindow()));
    // Hiding does not end the phase: showing again must bring back just the allowed sides, so a
    // pane limited to the top gets marker 2 and not all four.
    manager.ShowMarkers(TRUE);
    for (int side = 0; side < 4; ++side) {
      EXPECT_EQ(IsVisible(manager.GetMarker(side)->GetWindow()) != FALSE, test.shown[side]) << "shown again " << side;
    }
    manager.Stop();
    for (int side = 0; side < 4; ++side) EXPECT_FALSE(IsVisible(manager.GetMarker(side)->GetWindow()));
  }
}

TEST_F(SmartDockingTest, SideMarkersStandSixteenPixelsInsideTheMiddleOfEachEdge) {
  UseTheme(1);
  CDovoSmartDockingManager& manager = MakeManager();
  CWnd dragged;
  // A bare popup, not a pane's frame, so the manager finds no pane to take a dock alignment from.
  // It is created without WS_VISIBLE and never appears.
  ASSERT_TRUE(dragged.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 10, 10), m_site, 0));
  manager.Start(&dragged);
  EXPECT_EQ(manager.GetAllowedSides(), CBRS_ALIGN_ANY) << "a window that holds no pane may dock anywhere";
  const CRect outer = SiteOnScreen();
  EXPECT_EQ(manager.GetOuterRect(), outer) << "given in client coordinates, kept on the screen";
  CRect window[4];
  for (int side = 0; side < 4; ++side) manager.GetMarker(side)->GetWindow().GetWindowRect(window[side]);
  EXPECT_EQ(window[0].left, outer.left + 16);
  EXPECT_EQ(window[1].right, outer.right - 16);
  EXPECT_EQ(window[2].top, outer.top + 16);
  EXPECT_EQ(window[3].bottom, outer.bottom - 16);
  // The halves are whole-number divisions: a side marker 29 high starts 29 / 2 = 14 pixels above
  // the middle line, and a top marker 29 wide starts 14 pixels left of it.
  EXPECT_EQ(window[0].top, outer.CenterPoint().y - window[0].Height() / 2);
  EXPECT_EQ(window[2].left, outer.CenterPoint().x - window[2].Width() / 2);
  EXPECT_EQ(window[0].Size(), CSize(31, 29)) << "theme 1's side images";
  EXPECT_EQ(window[2].Size(), CSize(29, 31));
  manager.Stop();
  dragged.DestroyWindow();
}

TEST_F(SmartDockingTest, TheMarkerUnderTheCursorLightsAndAGroupMarkerWinsOverASideMarker) {
  UseTheme(1);
  CDovoSmartDockingManager& manager = MakeManager();
  FloatingPane pane(m_site, CBRS_ALIGN_ANY);
  manager.Start(pane.frame());
  const CRect site = SiteOnScreen();
  // Half of 200 by 160 is taken off the site's centre, so the target is centred on the site.
  const CRect target(site.CenterPoint() - CSize(100, 80), CSize(200, 160));
  manager.MoveCentralGroup(target, 0, CBRS_ALIGN_ANY);
  manager.ShowCentralGroup(TRUE);
  ASSERT_TRUE(IsVisible(manager.GetCentralGroup()->GetWindow()));
  // The middles are read after the group has been moved, since those of 4 to 8 travel with it.
  // This one stays good for the later move to the same target.
  const CPoint centre = MiddleOf(manager, 8);
  const struct {
    const char* name;
    CPoint point;
    int lit;
  } cases[] = {
      {"left edge marker", MiddleOf(manager, 0), 0},
      {"bottom edge marker", MiddleOf(manager, 3), 3},
      {"group's left marker", MiddleOf(manager, 4), 4},
      {"group's bottom marker", MiddleOf(manager, 7), 7},
      {"centre while the centre marker is off", centre, kNone},
      {"far from any marker", site.TopLeft() + CSize(5, 5), kNone},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    manager.UpdateHighlight(test.point.x, test.point.y);
    EXPECT_EQ(manager.m_nHighlightedMarker, test.lit);
    // All markers are checked, not just the expected one, so that the one lit by the case before
    // is seen to go out. After the group's bottom marker, the centre case must put out 7 with
    // nothing to replace it.
    for (int i = 0; i < CDovoSmartDockingManager::kMarkerCount; ++i) {
      EXPECT_EQ(manager.GetMarker(i)->IsLit() != FALSE, i == test.lit) << "marker " << i;
    }
  }
  manager.MoveCentralGroup(target, 1, CBRS_ALIGN_ANY);
  manager.UpdateHighlight(centre.x, centre.y);
  EXPECT_EQ(manager.m_nHighlightedMarker, 8) << "the centre marker, once on";

  // The group over the left edge marker: its own left marker takes the point.
  const CPoint edge = MiddleOf(manager, 0);
  const CPoint groupLeft = MiddleOf(manager, 4);
  CRect moved = target;
  // Shifting the target shifts the group by the same amount. With the edge marker's middle at (40,
  // 300) and the group's left one at (360, 300), the shift is (-320, 0) and the two middles meet.
  moved.OffsetRect(edge - groupLeft);
  manager.MoveCentralGroup(moved, -1, CBRS_ALIGN_ANY);
  EXPECT_EQ(manager.m_nHighlightedMarker, kNone) << "moving the group clears the highlight";
  ASSERT_EQ(MiddleOf(manager, 4), edge);
  // The point now lies on markers 0 and 4 at once, and the move left nothing lit, so the result
  // comes from this call alone.
  manager.UpdateHighlight(edge.x, edge.y);
  EXPECT_EQ(manager.m_nHighlightedMarker, 4);
  EXPECT_FALSE(manager.GetMarker(0)->IsLit());
  manager.Stop();
  EXPECT_EQ(manager.m_nHighlightedMarker, kNone);
  EXPECT_FALSE(IsVisible(manager.GetCentralGroup()->GetWindow()));
}

TEST_F(SmartDockingTest, ADisabledGroupMarkerAcceptsNoPointAndIsNotDrawn) {
  UseTheme(1);
  CDovoSmartDockingManager& manager = MakeManager();
  FloatingPane pane(m_site, CBRS_ALIGN_ANY);
  manager.Start(pane.frame());
  const CRect target(SiteOnScreen().CenterPoint() - CSize(100, 80), CSize(200, 160));
  // The mask turns on 4 (left) and 6 (top) and leaves 5 and 7 off. The centre marker, 8, is not
  // part of the mask; the 1 turns it on.
  manager.MoveCentralGroup(target, 1, CBRS_ALIGN_LEFT | CBRS_ALIGN_TOP);
  manager.ShowCentralGroup(TRUE, CBRS_ALIGN_LEFT | CBRS_ALIGN_TOP);
  CDovoSDCentralGroup& group = *manager.GetCentralGroup();
  const struct {
    int type;
    bool enabled;
  } cases[] = {{4, true}, {5, false}, {6, true}, {7, false}, {8, true}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.type);
    CDovoSDCentralGroupMarker& marker = *group.GetMarker(test.type);
    EXPECT_EQ(marker.IsEnabled() != FALSE, test.enabled);
    // A disabled marker still has a place in the group, so the point is where it would stand and
    // the refusal comes from its state, not from a miss.
    const CPoint middle = MiddleOf(manager, test.type);
    EXPECT_EQ(marker.HitTest(middle) != FALSE, test.enabled);
    manager.UpdateHighlight(middle.x, middle.y);
    EXPECT_EQ(manager.m_nHighlightedMarker, test.enabled ? test.type : kNone);
  }
  // A disabled marker leaves the backdrop where it would stand.
  CWindowDC screen(nullptr);
  CDC dc;
  dc.CreateCompatibleDC(&screen);
  CBitmap bitmap;
  // Made to match the screen and not the new memory DC, which starts with a monochrome bitmap and
  // would give one without colours.
  bitmap.CreateCompatibleBitmap(&screen, group.GetSize().cx, group.GetSize().cy);
  CBitmap* previous = dc.SelectObject(&bitmap);
  group.PaintTo(dc);
  // Each probe lies on the marker's outer end, outside the diamond.
  const CSize size = group.GetMarker(5)->GetSize();
  // Offsets count from the group's corner, as the painted bitmap does. For a marker 31 by 29 at
  // (60, 30) the probe is (60 + 27, 30 + 14) = (87, 44).
  const CPoint right = group.GetMarker(5)->GetOffset() + CSize(size.cx - 4, size.cy / 2);
  // The height is marker 5's, so this probe relies on the left and right markers being equally
  // tall.
  const CPoint left = group.GetMarker(4)->GetOffset() + CSize(4, size.cy / 2);
  EXPECT_EQ(dc.GetPixel(right), CDovoDockManager::GetSmartDockingParams().m_clrTransparent) << "right: not drawn";
  EXPECT_NE(dc.GetPixel(left), CDovoDockManager::GetSmartDockingParams().m_clrTransparent) << "left: drawn";
  // The bitmap is destroyed before the DC, being declared after it, and GDI does not delete a
  // bitmap that is still selected.
  dc.SelectObject(previous);
  manager.Stop();
}

TEST_F(SmartDockingTest, ThePlacePreviewShowsOnlyWhileAMarkerIsLit) {
  UseTheme(1);
  CDovoSmartDockingManager& manager = MakeManager();
  FloatingPane pane(m_site, CBRS_ALIGN_ANY);
  const CRect place(SiteOnScreen().TopLeft(), CSize(150, 300));
  CDovoSDPlaceMarkerWnd& preview = manager.GetPlaceMarker();
  manager.ShowPlaceAt(place);
  EXPECT_FALSE(IsVisible(preview)) << "no marker phase";
  manager.Start(pane.frame());
  manager.ShowPlaceAt(place);
  EXPECT_FALSE(IsVisible(preview)) << "nothing lit";
  const CPoint left = MiddleOf(manager, 0);
  manager.UpdateHighlight(left.x, left.y);
  ASSERT_EQ(manager.m_nHighlightedMarker, 0);
  manager.ShowPlaceAt(place);
  ASSERT_TRUE(IsVisible(preview));
  CRect shown;
  preview.GetWindowRect(shown);
  EXPECT_EQ(shown, place);
  manager.ShowMarkers(FALSE);
  EXPECT_FALSE(IsVisible(preview)) << "hidden with the markers";
  manager.ShowMarkers(TRUE);
  // No UpdateHighlight comes before this call, so the marker must still count as lit after being
  // hidden and shown.
  manager.ShowPlaceAt(place);
  EXPECT_TRUE(IsVisible(preview));
  manager.Stop();
  EXPECT_FALSE(IsVisible(preview));
}

TEST_F(SmartDockingTest, CancelDragReachesTheDraggedWindowOnlyDuringAMarkerPhase) {
  UseTheme(1);
  CDovoSmartDockingManager& manager = MakeManager();
  CancelCountingWindow dragged;
  ASSERT_TRUE(dragged.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 10, 10), m_site, 0));
  manager.CancelDrag();
  EXPECT_EQ(dragged.m_cancels, 0) << "before the phase";
  manager.Start(&dragged);
  manager.CancelDrag();
  EXPECT_EQ(dragged.m_cancels, 1) << "during the phase";
  // The window only counts the cancel and does not call the manager back, so the test closes the
  // phase itself.
  manager.Stop();
  // The window still exists here, so an unchanged count shows that the manager no longer sends to
  // it, not that there was nothing to receive the message.
  manager.CancelDrag();
  EXPECT_EQ(dragged.m_cancels, 1) << "after the phase";
  dragged.DestroyWindow();
}

TEST_F(SmartDockingTest, MarkerClassesThatDoNotDeriveFromTheLibrarysAreRefused) {
  UseTheme(1);
  m_manager = std::make_unique<CDovoSmartDockingManager>();
  // The two refused calls each pass the other kind's class: a group where a marker class belongs,
  // then a marker where a group class belongs.
  EXPECT_FALSE(m_manager->Create(m_site, RUNTIME_CLASS(CDovoSDCentralGroup)));
  EXPECT_FALSE(m_manager->IsCreated());
  EXPECT_FALSE(m_manager->Create(m_site, nullptr, RUNTIME_CLASS(CDovoSmartDockingMarker)));
  CWnd dragged;
  ASSERT_TRUE(dragged.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 10, 10), m_site, 0));
  m_manager->Start(&dragged);
  EXPECT_FALSE(m_manager->m_bStarted) << "no phase without markers";
  // The same manager is used again, so a refused Create must leave it fit for a later one. The
  // library's own classes pass, as MFC counts a class as derived from itself.
  EXPECT_TRUE(m_manager->Create(m_site, RUNTIME_CLASS(CDovoSmartDockingMarker), RUNTIME_CLASS(CDovoSDCentralGroup)));
  m_manager->Start(&dragged);
  EXPECT_TRUE(m_manager->m_bStarted);
  m_manager->Stop();
  dragged.DestroyWindow();
}

}  // namespace
