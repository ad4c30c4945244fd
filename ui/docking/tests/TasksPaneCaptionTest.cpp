/*
 * Checks the caption of a tasks pane, docked in a frame and floating in a mini frame: which
 * navigation buttons it shows and enables, their tips, and the state they are drawn in. The
 * fixture docks one pane at the left of a test frame. Buttons take their state when the caption is
 * painted, so a test changes the pages, sends WM_NCPAINT and only then reads the buttons. Tips are
 * fetched by sending the notification a tooltip would send. For the drawn state a visual manager
 * that records instead of drawing replaces the current one.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoTaskPaneMiniFrameWnd.h"
#include "ui/docking/CDovoTasksPane.h"
#include "ui/docking/tests/DockingTestFrame.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "testing/win32/win32/MemoryCanvas.h"

namespace {

constexpr DWORD kAllBehaviour = DOVO_CBRS_FLOAT | DOVO_CBRS_AUTOHIDE | DOVO_CBRS_RESIZE | DOVO_CBRS_CLOSE;

// A tasks pane whose caption tips a test can ask for.
class TipPane : public CDovoTasksPane {
 public:
  // Plays the part of the pane's tooltip by sending TTN_NEEDTEXTW with its handle, or null when
  // there is no tooltip. The answer is copied into a string before the structure goes out of
  // scope, and no answer gives an empty string.
  std::wstring TipOf(UINT tool) {
    NMTTDISPINFOW info = {};
    info.hdr.hwndFrom = m_toolTip != nullptr ? m_toolTip->GetSafeHwnd() : nullptr;
    info.hdr.idFrom = tool;
    info.hdr.code = TTN_NEEDTEXTW;
    SendMessage(WM_NOTIFY, tool, reinterpret_cast<LPARAM>(&info));
    return info.lpszText != nullptr ? info.lpszText : L"";
  }
};

// The same request to a floating frame, but with no sender handle filled in.
std::wstring FrameTipOf(CWnd& frame, UINT tool) {
  NMTTDISPINFOW info = {};
  info.hdr.idFrom = tool;
  info.hdr.code = TTN_NEEDTEXTW;
  frame.SendMessage(WM_NOTIFY, tool, reinterpret_cast<LPARAM>(&info));
  return info.lpszText != nullptr ? info.lpszText : L"";
}

// The classic look, current for its span, noting the active state each
// caption button is drawn with.
class ButtonStateLook : public CDovoVisualManager {
 public:
  ButtonStateLook() : CDovoVisualManager(WithoutCurrentLook()) { OnUpdateSystemColors(); }
  ~ButtonStateLook() override { CDovoVisualManager::DestroyInstance(FALSE); }
  // Draws nothing and only notes the button's hit code and active flag, in the order of the calls.
  void OnDrawCaptionButton(CDC*, CDovoCaptionButton* pButton, BOOL bActive, BOOL, BOOL, BOOL, int) override {
    m_drawn.push_back({pButton->m_nHit, bActive});
  }
  struct Drawn {
    UINT hit;
    BOOL active;
  };
  std::vector<Drawn> m_drawn;

 private:
  // Runs as the argument of the base constructor, so the current look is destroyed before the base
  // part of the new one is built.
  static BOOL WithoutCurrentLook() {
    CDovoVisualManager::DestroyInstance(FALSE);
    return FALSE;
  }
};

class TasksPaneCaptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CDovoGlyphImages::Initialize();
    m_frame = new docktest::DockingTestFrame;
    ASSERT_TRUE(m_frame->CreateWithClient(CSize(600, 400)));
    ASSERT_TRUE(m_frame->GetDockManager()->EnableDocking(CBRS_ALIGN_ANY));
    ASSERT_TRUE(m_pane.Create(L"Tasks", m_frame, CRect(0, 0, 200, 300), TRUE, 101, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0,
                              kAllBehaviour));
    m_pane.EnableDocking(CBRS_ALIGN_ANY);
    ASSERT_TRUE(m_pane.DockToFrameWindow(CBRS_ALIGN_LEFT));
    m_frame->RecalcLayout();
  }
  void TearDown() override {
    // The pane goes before the frame that is its parent. TearDown also runs when SetUp stopped at
    // a failed assertion, so either window may not exist yet.
    if (m_pane.GetSafeHwnd() != nullptr) m_pane.DestroyWindow();
    if (m_frame->GetSafeHwnd() != nullptr) m_frame->DestroyWindow();
    AfxDeleteTempMaps();
  }
  // The caption draws, and with it the buttons take their state.
  void DrawCaption() { m_pane.SendMessage(WM_NCPAINT); }

  docktest::DockingTestFrame* m_frame = nullptr;
  TipPane m_pane;
};

TEST_F(TasksPaneCaptionTest, OnePageHidesTheNavigationButtonsAndASecondShowsThem) {
  DrawCaption();
  // The buttons are hidden, not removed: they must be found even with a single page, and the
  // assertion guards the pointer used on the next line.
  for (UINT hit : {23u, 24u, 25u}) {
    ASSERT_NE(nullptr, m_pane.FindButtonByHit(hit)) << hit;
    EXPECT_TRUE(m_pane.FindButtonByHit(hit)->m_bHidden) << hit;
  }
  m_pane.AddPage(L"Search");
  DrawCaption();
  for (UINT hit : {23u, 24u, 25u}) EXPECT_FALSE(m_pane.FindButtonByHit(hit)->m_bHidden) << hit;
  // A second page makes the buttons visible, but no page has been left yet, so there is nothing to
  // go back or forward to. Going to page 1 then enables 23, the way back to page 0.
  EXPECT_FALSE(m_pane.FindButtonByHit(23)->m_bEnabled);
  EXPECT_FALSE(m_pane.FindButtonByHit(24)->m_bEnabled);
  m_pane.SetActivePage(1);
  DrawCaption();
  EXPECT_TRUE(m_pane.FindButtonByHit(23)->m_bEnabled);
  CString text;
  m_pane.GetWindowText(text);
  EXPECT_STREQ(L"Tasks", static_cast<LPCWSTR>(text));
}

TEST_F(TasksPaneCaptionTest, TheDockedPanesTipsNameItsNavigation) {
  // The docked pane numbers these tools 4 to 6 in the order back, forward, pages. The floating
  // frame has its own numbers, with the pages button at 1 and forward at 2.
  EXPECT_EQ(L"Back", m_pane.TipOf(4));
  EXPECT_EQ(L"Forward", m_pane.TipOf(5));
  EXPECT_EQ(L"Other Task Panes", m_pane.TipOf(6));
}

TEST_F(TasksPaneCaptionTest, AFloatingPaneKeepsItsNavigationInTheFramesCaption) {
  ASSERT_TRUE(m_pane.FloatControlBar(CRect(300, 200, 500, 450), DM_UNKNOWN));
  auto* frame = dynamic_cast<CDovoTaskPaneMiniFrameWnd*>(m_pane.GetParentMiniFrame());
  ASSERT_NE(nullptr, frame);
  frame->SendMessage(WM_NCPAINT);
  for (UINT hit : {23u, 24u, 25u}) {
    ASSERT_NE(nullptr, frame->FindButton(hit)) << hit;
    EXPECT_TRUE(frame->FindButton(hit)->m_bHidden) << hit;
  }
  m_pane.AddPage(L"Search");
  frame->SendMessage(WM_NCPAINT);
  for (UINT hit : {23u, 24u, 25u}) EXPECT_FALSE(frame->FindButton(hit)->m_bHidden) << hit;
  EXPECT_FALSE(frame->FindButton(23)->m_bEnabled);
  // The pages button was added last, at the front of the list.
  EXPECT_EQ(L"Other Tasks Pane", FrameTipOf(*frame, 1));
  EXPECT_EQ(L"Forward", FrameTipOf(*frame, 2));

  // With no page to go forward to, the press has to leave page 0 active. After the move to page 1,
  // back returns to page 0.
  frame->OnPressButtons(CDovoTaskPaneMiniFrameWnd::kHitForward);
  EXPECT_EQ(0, m_pane.GetActivePage());
  m_pane.SetActivePage(1);
  frame->OnPressButtons(CDovoTaskPaneMiniFrameWnd::kHitBack);
  EXPECT_EQ(0, m_pane.GetActivePage());

  CRect borders;
  frame->CalcBorderSize(borders);
  EXPECT_EQ(CRect(3, 3, 3, 3), borders);
}

TEST_F(TasksPaneCaptionTest, TheFloatingFramesButtonsLookInactiveOnAnActiveCaption) {
  m_pane.AddPage(L"Search");
  ASSERT_TRUE(m_pane.FloatControlBar(CRect(300, 200, 500, 450), DM_UNKNOWN));
  auto* frame = dynamic_cast<CDovoTaskPaneMiniFrameWnd*>(m_pane.GetParentMiniFrame());
  ASSERT_NE(nullptr, frame);
  frame->SendMessage(WM_NCPAINT);
  // Set by hand after the paint, so that the result does not depend on whether the window really
  // is the active one.
  frame->m_bActiveCaption = TRUE;
  wintest::MemoryCanvas canvas(CSize(200, 40));
  // Made after the frame was painted, so the list holds only the buttons of the direct call that
  // follows.
  ButtonStateLook look;
  frame->OnDrawCaptionButtons(CDC::FromHandle(canvas.dc()));
  std::vector<UINT> navigation;
  for (const ButtonStateLook::Drawn& drawn : look.m_drawn) {
    EXPECT_FALSE(drawn.active) << drawn.hit;
    // The caption may hold other buttons as well. The range picks out the navigation ones by their
    // hit codes, and exactly three must have been drawn.
    if (drawn.hit >= CDovoTaskPaneMiniFrameWnd::kHitBack && drawn.hit <= CDovoTaskPaneMiniFrameWnd::kHitPages) {
      navigation.push_back(drawn.hit);
    }
  }
  EXPECT_EQ(3u, navigation.size());
  // An ordinary floating frame shows the same caption as active.
  look.m_drawn.clear();
  // The qualified name skips the override and runs the base drawing on the same frame with the
  // same active flag. This shows that the inactive look comes from the override and not from the
  // frame's state.
  frame->CDovoMiniFrameWnd::OnDrawCaptionButtons(CDC::FromHandle(canvas.dc()));
  ASSERT_FALSE(look.m_drawn.empty());
  EXPECT_TRUE(look.m_drawn.front().active);
}

TEST_F(TasksPaneCaptionTest, ATasksPaneDocksAtOnceWhateverItsOwnMode) {
  // The mode set here does not stick: after 2 is given, the pane still answers 1.
  m_pane.SetDockMode(2);
  EXPECT_EQ(1, m_pane.GetDockMode());
}

}  // namespace
