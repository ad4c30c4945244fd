// A docking pane among its places: closing through its frame, and how a
// pane dragged over it would dock.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/tests/DockingTestFrame.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

constexpr DWORD kBehaviour = DOVO_CBRS_FLOAT | DOVO_CBRS_AUTOHIDE | DOVO_CBRS_RESIZE | DOVO_CBRS_CLOSE;

// A frame that answers the close question as told and notes who asked.
class ClosingFrame : public docktest::DockingTestFrame {
 public:
  // Zero lets the pane close; any other value keeps it open.
  LRESULT m_answer = 0;
  // The lParam of each question, which carries the address of the pane being closed.
  std::vector<LPARAM> m_asked;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Answered here without reaching the base class, so m_answer alone decides; other messages
    // take their usual way.
    if (message == DOVO_WM_ON_PRESS_CLOSE_BUTTON) {
      m_asked.push_back(lParam);
      return m_answer;
    }
    return docktest::DockingTestFrame::WindowProc(message, wParam, lParam);
  }
};

class DockingPaneDockingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CDovoGlyphImages::Initialize();
    m_frame = new ClosingFrame;
    ASSERT_TRUE(m_frame->CreateWithClient(CSize(600, 400)));
    ASSERT_TRUE(m_pane.Create(L"Folders", m_frame, CRect(10, 10, 210, 160), TRUE, 101,
                              WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0, kBehaviour));
  }
  void TearDown() override {
    // Takes the pane's window down with it as a child; the m_pane object itself lives until the
    // fixture is destroyed.
    if (m_frame->GetSafeHwnd() != nullptr) m_frame->DestroyWindow();
    AfxDeleteTempMaps();
  }

  // Deletes itself with its window.
  ClosingFrame* m_frame = nullptr;
  CDovoDockingControlBar m_pane;
};

TEST_F(DockingPaneDockingTest, TheDockSiteFrameMayKeepAPaneOpenWhereverItIs) {
  const struct {
    const char* name;
    bool floating;
    LRESULT answer;
    BOOL closes;
  } cases[] = {{"docked, let go", false, 0, TRUE},
               {"docked, kept", false, 1, FALSE},
               {"floating, let go", true, 0, TRUE},
               {"floating, kept", true, -1, FALSE}};
  // Both 1 and -1 appear as refusals, so the pane must test for nonzero, not for one particular
  // value.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoMiniFrameWnd* floating = nullptr;
    if (c.floating) {
      floating = new CDovoMiniFrameWnd;
      // The mini frame is created with m_frame as its parent, and the question must still reach
      // m_frame, not stop at the floating window.
      ASSERT_TRUE(floating->Create(L"", WS_VISIBLE, CRect(300, 300, 500, 450), m_frame));
      m_pane.SetParent(floating);
      floating->AddControlBar(&m_pane);
    }
    // A case that closed the pane left it hidden; without this the next visibility check would
    // start from the wrong state.
    m_pane.ShowWindow(SW_SHOW);
    m_frame->m_answer = c.answer;
    m_frame->m_asked.clear();

    EXPECT_EQ(m_pane.OnPressCloseButton(), c.closes);
    EXPECT_EQ(m_frame->m_asked, std::vector<LPARAM>{reinterpret_cast<LPARAM>(&m_pane)}) << "the frame is asked once";
    EXPECT_EQ(m_pane.IsWindowVisible() != FALSE, c.closes == FALSE);
    if (floating != nullptr) {
      // The pane goes back to the main frame before its floating parent is destroyed, or its
      // window would be destroyed too and the next case would have none.
      m_pane.SetParent(m_frame);
      floating->DestroyWindow();
    }
  }
}

TEST_F(DockingPaneDockingTest, APaneBecomesATabOverTheCaptionAndDocksBesideWithinTheBorderBand) {
  CRect window;
  m_pane.GetWindowRect(window);
  const int caption = m_pane.GetCaptionHeight();
  ASSERT_GT(caption, 0);
  // Shifted down by half the caption, this is the centre of the area below the caption, well away
  // from the bands on its edges.
  const CPoint middle = window.CenterPoint() + CPoint(0, caption / 2);
  const struct {
    const char* name;
    CPoint point;
    int sensitivity;
    DovoDockingStatus status;
  } cases[] = {
      {"caption", {window.left + 20, window.top + caption / 2}, 15, kDockingStatusTab},
      {"left band", {window.left + 14, middle.y}, 15, kDockingStatusBeside},
      {"just past the left band", {window.left + 15, middle.y}, 15, kDockingStatusNone},
      {"right band", {window.right - 15, middle.y}, 15, kDockingStatusBeside},
      {"bottom band", {middle.x, window.bottom - 5}, 15, kDockingStatusBeside},
      {"band below the caption", {middle.x, window.top + caption + 5}, 15, kDockingStatusBeside},
      {"middle", middle, 15, kDockingStatusNone},
      {"middle, anywhere inside", middle, -1, kDockingStatusBeside},
      {"outside", {window.right + 5, middle.y}, 15, kDockingStatusNone},
  };
  // With a sensitivity of 15 the left band covers offsets 0 to 14, so 14 docks beside and 15 does
  // not; on the right, right - 15 is the first pixel inside. The top band is measured from below
  // the caption, as the caption itself means a tab. A sensitivity of -1 makes the whole interior
  // count as the band.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(m_pane.GetDockingStatus(c.point, c.sensitivity), c.status);
  }
}

}  // namespace
