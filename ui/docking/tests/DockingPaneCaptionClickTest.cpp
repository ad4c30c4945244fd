// Clicks on a docking pane's caption buttons and right clicks on the pane:
// what each button does when released over itself, and when the pane's
// docking menu shows.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/tests/DockingTestFrame.h"
#include "ui/foundation/CDovoGlyphImages.h"

namespace {

using B = CDovoCaptionButton;

constexpr DWORD kBehaviour = DOVO_CBRS_FLOAT | DOVO_CBRS_AUTOHIDE | DOVO_CBRS_RESIZE | DOVO_CBRS_CLOSE;

// A pane that notes the buttons it is told of, its docking menus and the
// state of its menu button while a menu shows, instead of showing one.
class ClickPane : public CDovoDockingControlBar {
 public:
  BOOL ShowDockingContextMenu(CPoint screenPoint) override {
    m_menuPoints.push_back(screenPoint);
    const CDovoCaptionButton* menu = FindButtonByHit(B::kHitMenu);
    m_droppedWhileShown = menu != nullptr && menu->m_bDroppedDown;
    return TRUE;
  }
  void OnPressCaptionButton(UINT nHit) override { m_pressed.push_back(nHit); }
  void ToggleAutoHide() override { ++m_toggles; }
  // Docked nowhere, it may still auto-hide by its style: its pin is what
  // these tests press.
  BOOL CanAutoHide() const override { return (GetBehaviourStyle() & DOVO_CBRS_AUTOHIDE) != 0; }

  std::vector<CPoint> m_menuPoints;
  BOOL m_droppedWhileShown = FALSE;
  std::vector<UINT> m_pressed;
  int m_toggles = 0;
};

class DockingPaneCaptionClickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CDovoGlyphImages::Initialize();
    CDovoDockingControlBar::m_captionMenuButton = TRUE;
    m_frame = new docktest::DockingTestFrame;
    ASSERT_TRUE(m_frame->CreateWithClient(CSize(600, 400)));
    ASSERT_TRUE(m_pane.Create(L"Folders", m_frame, CRect(10, 10, 210, 160), TRUE, 101,
                              WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0, kBehaviour));
  }
  void TearDown() override {
    ::ReleaseCapture();
    CDovoDockingControlBar::m_captionMenuButton = FALSE;
    if (m_frame->GetSafeHwnd() != nullptr) m_frame->DestroyWindow();
    AfxDeleteTempMaps();
  }

  // The centre of a caption button, on the screen.
  CPoint ButtonCentre(UINT hit) const {
    CRect window;
    m_pane.GetWindowRect(window);
    return window.TopLeft() + m_pane.FindButtonByHit(hit)->GetRect().CenterPoint();
  }

  // Presses the button as the mouse would, and releases the mouse over
  // `releaseAt` (screen).
  void Click(UINT hit, CPoint releaseAt) {
    m_pane.TrackCaptionButtons(ButtonCentre(hit));
    m_pane.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0);
    ASSERT_EQ(m_pane.GetPressedHit(), static_cast<int>(hit));
    m_pane.TrackCaptionButtons(releaseAt);
    m_pane.SendMessage(WM_LBUTTONUP, 0, 0);
  }

  CPoint InClient() const {
    CRect window;
    m_pane.GetWindowRect(window);
    return CPoint(window.left + 20, window.top + m_pane.GetCaptionHeight() + 20);
  }

  // Deletes itself with its window.
  docktest::DockingTestFrame* m_frame = nullptr;
  ClickPane m_pane;
};

TEST_F(DockingPaneCaptionClickTest, TheCloseButtonHidesThePaneOnlyWhenReleasedOverItself) {
  for (const bool over : {false, true}) {
    SCOPED_TRACE(over ? "released over close" : "released in the client");
    m_pane.ShowWindow(SW_SHOW);
    Click(B::kHitClose, over ? ButtonCentre(B::kHitClose) : InClient());
    EXPECT_EQ(m_pane.IsWindowVisible() == FALSE, over);
    EXPECT_EQ(m_pane.GetPressedHit(), 0);
    EXPECT_FALSE(m_pane.FindButtonByHit(B::kHitClose)->m_bPushed);
    EXPECT_NE(::GetCapture(), m_pane.GetSafeHwnd());
  }
}

TEST_F(DockingPaneCaptionClickTest, TheMenuButtonDropsTheDockingMenuBelowItselfAndRisesAgain) {
  Click(B::kHitMenu, ButtonCentre(B::kHitMenu));
  CRect window;
  m_pane.GetWindowRect(window);
  const CRect button = m_pane.FindButtonByHit(B::kHitMenu)->GetRect() + window.TopLeft();
  ASSERT_EQ(m_pane.m_menuPoints.size(), 1u);
  EXPECT_EQ(m_pane.m_menuPoints[0], CPoint(button.left, button.bottom + 1));
  EXPECT_TRUE(m_pane.m_droppedWhileShown);
  EXPECT_FALSE(m_pane.FindButtonByHit(B::kHitMenu)->m_bDroppedDown);
  EXPECT_TRUE(m_pane.m_pressed.empty());
}

TEST_F(DockingPaneCaptionClickTest, ThePinTogglesAutoHideAndNoOtherButtonHearsOfIt) {
  Click(B::kHitPin, ButtonCentre(B::kHitPin));
  EXPECT_EQ(m_pane.m_toggles, 1);
  EXPECT_TRUE(m_pane.m_pressed.empty());
  EXPECT_TRUE(m_pane.IsWindowVisible());
  Click(B::kHitPin, InClient());
  EXPECT_EQ(m_pane.m_toggles, 1);
}

TEST_F(DockingPaneCaptionClickTest, ARightClickMenuWaitsForNoDragAndEndsTheButtonsHotState) {
  // A press that may still become a drag keeps the menu away.
  ::SetCursorPos(InClient().x, InClient().y);
  m_pane.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
  const CPoint at = InClient();
  m_pane.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_pane.GetSafeHwnd()), MAKELPARAM(at.x, at.y));
  EXPECT_TRUE(m_pane.m_menuPoints.empty());
  m_pane.SendMessage(WM_CANCELMODE);
  ::ReleaseCapture();

  m_pane.TrackCaptionButtons(ButtonCentre(B::kHitClose));
  ASSERT_EQ(::GetCapture(), m_pane.GetSafeHwnd());
  m_pane.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_pane.GetSafeHwnd()), MAKELPARAM(at.x, at.y));
  ASSERT_EQ(m_pane.m_menuPoints.size(), 1u);
  EXPECT_EQ(m_pane.m_menuPoints[0], at);
  EXPECT_EQ(m_pane.GetHotHit(), 0);
  EXPECT_FALSE(m_pane.FindButtonByHit(B::kHitClose)->m_bFocused);
  EXPECT_NE(::GetCapture(), m_pane.GetSafeHwnd());
}

TEST_F(DockingPaneCaptionClickTest, ARightPressTakesTheFocus) {
  m_frame->SetFocus();
  ASSERT_NE(::GetFocus(), m_pane.GetSafeHwnd());
  m_pane.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 20));
  EXPECT_EQ(::GetFocus(), m_pane.GetSafeHwnd());
}

}  // namespace
