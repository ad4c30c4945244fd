// Bars put at the outer edge go before every pane, panes that cannot float
// included: an outer-edge pane lies outside them, and edge strips made later
// are listed before them as before panes that float.
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/docking/CDovoAutoHideDockBar.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/docking/tests/DockedPaneTest.h"

namespace {

// DOVO_CBRS_FLOAT is left out of the mask, which is why the pane answers FALSE to CanFloat.
// FixedPaneAtLeft checks that before it docks the pane.
constexpr DWORD kFixedPaneBehaviour = DOVO_CBRS_RESIZE | DOVO_CBRS_CLOSE;

class DockingOuterEdgeTest : public docktest::DockedPaneTest {
 protected:
  // A pane docked at the left that the user cannot float.
  CDovoDockingControlBar& FixedPaneAtLeft(UINT id) {
    // The fixture's vector owns the pane through a unique_ptr, so the returned reference stays
    // valid when a later pane makes the vector grow.
    m_panes.push_back(std::make_unique<CDovoDockingControlBar>());
    CDovoDockingControlBar& pane = *m_panes.back();
    EXPECT_TRUE(pane.Create(L"Fixed", m_frame, CRect(0, 0, 120, 200), TRUE, id, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0,
                            kFixedPaneBehaviour));
    pane.EnableDocking(CBRS_ALIGN_ANY);
    EXPECT_FALSE(pane.CanFloat());
    EXPECT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_LEFT));
    m_frame->RecalcLayout();
    return pane;
  }

  // Picks the strip by its dynamic type and its side, because the manager keeps strips, sliders
  // and panes in one list. Returns null when the side has no strip.
  const CWnd* StripAt(DWORD side) {
    const CDovoDockManager::BarList& bars = manager().GetControlBars();
    for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
      const CDovoBaseControlBar* bar = bars.GetNext(position);
      if (dynamic_cast<const CDovoAutoHideDockBar*>(bar) != nullptr && bar->GetCurrentAlignment() == side) return bar;
    }
    return nullptr;
  }

  // The index goes up in the loop header, after the comparison, so the head of the list is 0. A
  // bar that is not listed gives -1.
  int IndexOf(const CWnd* bar) {
    int index = 0;
    const CDovoDockManager::BarList& bars = manager().GetControlBars();
    for (POSITION position = bars.GetHeadPosition(); position != nullptr; ++index) {
      if (bars.GetNext(position) == bar) return index;
    }
    return -1;
  }
};

TEST_F(DockingOuterEdgeTest, APaneDockedAtTheOuterEdgeLiesOutsideAPaneThatCannotFloat) {
  CDovoDockingControlBar& fixed = FixedPaneAtLeft(601);
  CDovoDockingControlBar& outer = NewPane(602, L"Outer");
  ASSERT_TRUE(outer.DockToFrameWindow(CBRS_ALIGN_LEFT, nullptr, 1, nullptr, -1, TRUE));
  m_frame->RecalcLayout();

  const CRect fixedRect = m_frame->RectInClient(fixed);
  const CRect outerRect = m_frame->RectInClient(outer);
  EXPECT_EQ(outerRect.left, 0) << "against the frame's edge";
  EXPECT_GE(fixedRect.left, outerRect.right) << "the pane that was there moved inside";
  EXPECT_LT(IndexOf(outer.GetDefaultSlider()), IndexOf(fixed.GetDefaultSlider()));
}

TEST_F(DockingOuterEdgeTest, EdgeStripsMadeAfterAPaneAreListedBeforeItWhetherItCanFloatOrNot) {
  ASSERT_TRUE(manager().EnableDocking(CBRS_ALIGN_ANY));
  // The floating case uses the top and the fixed case the bottom, so the strip of each pass is new
  // and is made after the pane it is compared with.
  for (const bool floats : {true, false}) {
    SCOPED_TRACE(floats ? "pane that floats" : "pane that cannot float");
    CDovoDockingControlBar& pane = floats ? DockedPane(CBRS_ALIGN_LEFT, 611) : FixedPaneAtLeft(612);
    const DWORD side = floats ? CBRS_ALIGN_TOP : CBRS_ALIGN_BOTTOM;
    ASSERT_TRUE(manager().EnableAutoHideBars(side));
    const int stripAt = IndexOf(StripAt(side));
    // A missing strip gives -1, which would pass both less-than checks below, so it has to stop
    // the test here.
    ASSERT_GE(stripAt, 0);
    EXPECT_LT(stripAt, IndexOf(&pane));
    EXPECT_LT(stripAt, IndexOf(pane.GetDefaultSlider()));
  }
}

}  // namespace
