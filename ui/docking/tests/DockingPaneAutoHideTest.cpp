// A docking pane pinned away to an auto-hide strip and back: the pin and
// Ctrl with the pin, the slide in and out in steps, and what keeps a shown
// pane out. Slide and check timers are driven by sending their WM_TIMER.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/HeldKeys.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/docking/CDovoAutoHideButton.h"
#include "ui/docking/CDovoAutoHideDockBar.h"
#include "ui/docking/CDovoAutoHideToolBar.h"
#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/docking/tests/DockingTestFrame.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"

namespace {

using B = CDovoCaptionButton;

// One test takes DOVO_CBRS_AUTOHIDE out of this mask for a pane that may not auto-hide, and
// another takes it away from a pane that is already pinned.
constexpr DWORD kBehaviour = DOVO_CBRS_FLOAT | DOVO_CBRS_AUTOHIDE | DOVO_CBRS_RESIZE | DOVO_CBRS_CLOSE;
// These ids have to match the ones the pane sets its own timers with: the tests send WM_TIMER with
// them instead of waiting, and KillTimer finds the check timer by its id.
constexpr UINT_PTR kSlideInTimer = 1;
constexpr UINT_PTR kSlideOutTimer = 2;
constexpr UINT_PTR kCheckTimer = 3;

// A pane with a face a picture shows, which may stay out of Ctrl and the pin.
class AutoHidePane : public CDovoDockingControlBar {
 public:
  // Answers from a plain member, so a test can keep one pane of a group out of Ctrl and the pin
  // after it is docked.
  BOOL IsAutoHideAllEnabled() const override { return m_joinsAll; }
  // One flat colour over the whole client area lets a test tell the pane from the strip by reading
  // a single pixel.
  void DoPaint(CDC* pDC) override {
    CRect client;
    GetClientRect(client);
    pDC->FillSolidRect(client, kFace);
  }
  // The tip of a caption button, as the mouse resting on it shows it.
  void ShowTip(BOOL show) {
    // SW_SHOWNOACTIVATE shows the tip without activating it, so the focus stays where the test put
    // it. Without a tip the call does nothing, which is why a test that needs the tip checks
    // HasTip first.
    if (m_toolTip != nullptr) m_toolTip->ShowWindow(show ? SW_SHOWNOACTIVATE : SW_HIDE);
  }
  BOOL HasTip() const { return m_toolTip != nullptr && m_toolTip->GetSafeHwnd() != nullptr; }
  static constexpr COLORREF kFace = RGB(0xD8, 0xE8, 0xF8);
  BOOL m_joinsAll = TRUE;
};

// A slider whose window cannot be made.
class UnmadeSlider : public CDovoSlider {
  DECLARE_DYNCREATE(UnmadeSlider)

 public:
  // The object itself is made through its runtime class and is a real slider; the failure comes
  // one step later, when its window is created.
  BOOL CreateEx(DWORD, DWORD, const RECT&, CWnd*, UINT, CCreateContext*) override { return FALSE; }
};
IMPLEMENT_DYNCREATE(UnmadeSlider, CDovoSlider)

// A class that makes objects, but neither sliders nor buttons.
class NeitherSliderNorButton : public CObject {
  // Creation through this runtime class succeeds, but the object is a bare CObject, so a cast to a
  // slider or a button yields null. This reaches another failure than UnmadeSlider does.
  DECLARE_DYNCREATE(NeitherSliderNorButton)
};
IMPLEMENT_DYNCREATE(NeitherSliderNorButton, CObject)

class DockingPaneAutoHideTest : public ::testing::Test {
 protected:
  // The remote session flag is saved and cleared because a remote session makes slides take one
  // step; without this the tick counts would depend on the machine that runs the tests. Strips are
  // enabled on all four sides, which Strip() relies on.
  void SetUp() override {
    CDovoGlyphImages::Initialize();
    m_remoteSession = dovoGlobalData.m_remoteSession;
    dovoGlobalData.m_remoteSession = FALSE;
    m_frame = new docktest::DockingTestFrame;
    ASSERT_TRUE(m_frame->CreateWithClient(CSize(600, 400)));
    ASSERT_TRUE(manager().EnableDocking(CBRS_ALIGN_ANY));
    ASSERT_TRUE(manager().EnableAutoHideBars(CBRS_ALIGN_ANY));
    m_frame->RecalcLayout();
  }
  void TearDown() override {
    ::ReleaseCapture();
    // These settings are static and outlive the fixture, so a value left by one test would change
    // the slides of the next.
    CDovoDockingControlBar::m_bDisableAnimation = FALSE;
    CDovoDockingControlBar::m_defaultSlideMode = 1;
    CDovoDockingControlBar::m_nSlideSteps = 12;
    CDovoDockingControlBar::m_showThroughAutoHideBar = FALSE;
    dovoGlobalData.m_remoteSession = m_remoteSession;
    // The frame goes first, while the pane objects still exist: destroying it destroys its child
    // windows, and the C++ panes are freed only afterwards. The frame object deletes itself here,
    // so m_frame must not be used below this line.
    if (m_frame->GetSafeHwnd() != nullptr) m_frame->DestroyWindow();
    m_panes.clear();
    // MFC drops its temporary window wrappers in idle processing, which a test without a message
    // loop does not reach.
    AfxDeleteTempMaps();
  }

  CDovoDockManager& manager() { return *m_frame->GetDockManager(); }
  // The result is dereferenced unchecked, so the side must have a strip. SetUp gives one to each
  // side of m_frame; frames a test makes for itself are not covered.
  CDovoAutoHideDockBar& Strip(DWORD side) {
    return *dynamic_cast<CDovoAutoHideDockBar*>(manager().FindDockBar(side, FALSE));
  }
  CRect InClient(const CWnd& window) const { return m_frame->RectInClient(window); }

  // Creates the pane but does not dock it; DockedPane and PaneBelow do that in their own ways. The
  // side goes in as alignment bits of the window style.
  AutoHidePane& MakePane(DWORD side, UINT id) {
    m_panes.push_back(std::make_unique<AutoHidePane>());
    AutoHidePane& pane = *m_panes.back();
    EXPECT_TRUE(
        pane.Create(L"Files", m_frame, CRect(0, 0, 150, 120), TRUE, id, WS_CHILD | WS_VISIBLE | side, 0, kBehaviour));
    pane.EnableDocking(CBRS_ALIGN_ANY);
    return pane;
  }
  // A pane docked at the side in a group of its own.
  AutoHidePane& DockedPane(DWORD side, UINT id) {
    AutoHidePane& pane = MakePane(side, id);
    EXPECT_TRUE(pane.DockToFrameWindow(side));
    // Docking alone does not settle the rectangles; the layout pass does, and callers read
    // positions straight after this helper.
    m_frame->RecalcLayout();
    return pane;
  }
  // A pane docked below the target, in the target's group.
  AutoHidePane& PaneBelow(AutoHidePane& target, UINT id) {
    // The new pane takes its alignment from the target, so its style agrees with the side it ends
    // up on.
    AutoHidePane& pane = MakePane(target.GetCurrentAlignment(), id);
    EXPECT_TRUE(pane.DockToWindow(&target, CBRS_ALIGN_BOTTOM));
    m_frame->RecalcLayout();
    return pane;
  }

  // Presses and releases a caption button as the mouse does.
  static void ClickCaptionButton(CDovoDockingControlBar& pane, UINT hit) {
    CRect window;
    pane.GetWindowRect(window);
    const CDovoCaptionButton* button = pane.FindButtonByHit(hit);
    ASSERT_NE(button, nullptr);
    // The button's rectangle is relative to the pane's window, so the window's corner is added to
    // get a screen point. Tracking marks the button under the mouse; the button-down message below
    // carries position 0 and relies on that mark.
    pane.TrackCaptionButtons(window.TopLeft() + button->GetRect().CenterPoint());
    pane.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0);
    // A fatal failure returns from this helper only, not from the test that called it, and it
    // leaves before the release is sent.
    ASSERT_EQ(pane.GetPressedHit(), static_cast<int>(hit));
    pane.SendMessage(WM_LBUTTONUP, 0, 0);
  }
  static void ClickPin(CDovoDockingControlBar& pane) { ClickCaptionButton(pane, B::kHitPin); }

  // Ticks of the running slide until it ends; the ticks it took.
  static int FinishSlide(CDovoDockingControlBar& pane) {
    int ticks = 0;
    // The limit of 100 turns a slide that does not end into a failed expectation instead of a
    // hang. A pane that is not sliding gives 0 ticks, so calling this with nothing to finish is
    // harmless.
    while (pane.IsSliding() && ticks < 100) {
      // The direction is read anew for each tick, as the slide in and the slide out run on
      // different timers.
      pane.SendMessage(WM_TIMER, pane.IsNotSlidingIn() ? kSlideOutTimer : kSlideInTimer);
      ++ticks;
    }
    return ticks;
  }

  // Pinned with the pin, slid in and out again, its check timer left to
  // the test's own WM_TIMER.
  AutoHidePane& ShownAutoHiddenPane(DWORD side, UINT id) {
    AutoHidePane& pane = DockedPane(side, id);
    ClickPin(pane);
    // ClickPin only starts the slide in. ShowAgain runs it to its end before it starts the slide
    // out.
    ShowAgain(pane);
    return pane;
  }
  static void ShowAgain(CDovoDockingControlBar& pane) {
    // A slide in that is still running is finished first, so the slide out starts from a hidden
    // pane.
    FinishSlide(pane);
    pane.Slide(TRUE, TRUE);
    FinishSlide(pane);
    EXPECT_TRUE(pane.IsWindowVisible());
    // KillTimer succeeds only if the timer was set, so this line proves that the check was started
    // and also stops it. From here on the pane is checked only when a test sends the message.
    EXPECT_TRUE(::KillTimer(pane.GetSafeHwnd(), kCheckTimer)) << "the check runs once the pane is out";
  }

  // Deletes itself with its window.
  docktest::DockingTestFrame* m_frame = nullptr;
  // Panes are held by pointer because tests keep references to several of them while the vector
  // grows.
  std::vector<std::unique_ptr<AutoHidePane>> m_panes;
  BOOL m_remoteSession = FALSE;
};

// Runs one pane through pin, slide in and slide out for each setting. Animation switched off and a
// remote session are separate causes with the same effect, one tick per slide, so each is set with
// the other cleared.
TEST_F(DockingPaneAutoHideTest, ThePinSlidesThePaneBehindItsStripInStepsOrAtOnceWithoutAnimation) {
  const struct {
    const char* name;
    BOOL animationOff;
    BOOL remoteSession;
    bool oneStep;
  } cases[] = {
      {"animated", FALSE, FALSE, false}, {"animation off", TRUE, FALSE, true}, {"remote session", FALSE, TRUE, true}};
  UINT id = 100;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoDockingControlBar::m_bDisableAnimation = c.animationOff;
    dovoGlobalData.m_remoteSession = c.remoteSession;
    AutoHidePane& pane = DockedPane(CBRS_ALIGN_LEFT, ++id);
    // Kept for comparison: the pinned pane must get a slider of its own, not carry off the one of
    // the group it was docked in.
    CDovoSlider* group = pane.GetDefaultSlider();

    ClickPin(pane);
    ASSERT_TRUE(pane.IsAutoHideMode());
    CDovoAutoHideToolBar* toolBar = pane.GetAutoHideToolBar();
    ASSERT_NE(toolBar, nullptr);
    EXPECT_EQ(toolBar->GetParentDockBar(), &Strip(CBRS_ALIGN_LEFT));
    EXPECT_NE(toolBar->ButtonFromWindow(&pane), nullptr);
    ASSERT_NE(pane.GetDefaultSlider(), nullptr);
    EXPECT_NE(pane.GetDefaultSlider(), group);
    EXPECT_TRUE(pane.GetDefaultSlider()->IsAutoHideMode());
    EXPECT_EQ(manager().GetControlBars().Find(&pane), nullptr) << "the pane left the frame's layout";
    // The slide in has begun but has had no tick yet, so the direction can be checked while the
    // pane is still sliding.
    EXPECT_FALSE(pane.IsNotSlidingIn());

    const int inTicks = FinishSlide(pane);
    EXPECT_FALSE(pane.IsWindowVisible());
    EXPECT_FALSE(pane.GetDefaultSlider()->IsWindowVisible());
    EXPECT_LE(InClient(pane).right, InClient(Strip(CBRS_ALIGN_LEFT)).right) << "behind its strip";

    pane.Slide(TRUE, TRUE);
    EXPECT_TRUE(pane.IsWindowVisible());
    const int outTicks = FinishSlide(pane);
    EXPECT_EQ(InClient(pane).left, InClient(Strip(CBRS_ALIGN_LEFT)).right) << "against its strip";
    if (c.oneStep) {
      EXPECT_EQ(inTicks, 1);
      EXPECT_EQ(outTicks, 1);
    } else {
      // The step count is a lower bound, since a size it does not divide can need a further tick
      // for the rest.
      EXPECT_GE(inTicks, CDovoDockingControlBar::m_nSlideSteps);
      EXPECT_GE(outTicks, CDovoDockingControlBar::m_nSlideSteps);
    }
    // The next case pins a pane of its own to the same strip.
    pane.ToggleAutoHide();
    pane.DestroyWindow();
  }
}

// The same button works both ways. The pane is slid out first because its caption has to be on
// screen for the pin to be clicked.
TEST_F(DockingPaneAutoHideTest, ThePinOfAnAutoHiddenPaneDocksItAtItsEdgeAgain) {
  AutoHidePane& pane = ShownAutoHiddenPane(CBRS_ALIGN_LEFT, 100);
  ClickPin(pane);
  EXPECT_FALSE(pane.IsAutoHideMode());
  EXPECT_TRUE(pane.IsWindowVisible());
  EXPECT_EQ(pane.GetAutoHideToolBar(), nullptr);
  ASSERT_NE(pane.GetDefaultSlider(), nullptr);
  EXPECT_FALSE(pane.GetDefaultSlider()->IsAutoHideMode());
  EXPECT_EQ(pane.GetDefaultSlider()->GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_LEFT));
  EXPECT_TRUE(Strip(CBRS_ALIGN_LEFT).m_lstControlBars.IsEmpty()) << "its toolbar went with its button";
  // The manager keeps its own list of auto-hide toolbars beside the strip's list. A toolbar that
  // goes has to leave both, or one of them would keep a pointer to it.
  EXPECT_TRUE(manager().m_lstAutoHideBars.IsEmpty());
  EXPECT_NE(manager().GetControlBars().Find(&pane), nullptr);
  // Pinned again, it takes the strip's first place.
  ClickPin(pane);
  EXPECT_TRUE(pane.IsAutoHideMode());
  EXPECT_EQ(Strip(CBRS_ALIGN_LEFT).m_lstControlBars.GetCount(), 1);
}

// The pane is destroyed while still pinned, without a pin or close click to clean up first. A
// second pane on the same strip shows that only the right toolbar is removed.
TEST_F(DockingPaneAutoHideTest, ADestroyedAutoHiddenPaneTakesItsButtonOffTheStrip) {
  AutoHidePane& pane = ShownAutoHiddenPane(CBRS_ALIGN_LEFT, 100);
  AutoHidePane& other = ShownAutoHiddenPane(CBRS_ALIGN_LEFT, 101);
  ASSERT_EQ(Strip(CBRS_ALIGN_LEFT).m_lstControlBars.GetCount(), 2);
  pane.DestroyWindow();
  ASSERT_EQ(Strip(CBRS_ALIGN_LEFT).m_lstControlBars.GetCount(), 1);
  CDovoAutoHideToolBar* left = other.GetAutoHideToolBar();
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(Strip(CBRS_ALIGN_LEFT).m_lstControlBars.GetHead(), left) << "the gone pane's toolbar went";
  EXPECT_EQ(manager().m_lstAutoHideBars.GetCount(), 1);
  // The strip's buttons still answer the mouse.
  CRect strip;
  left->GetClientRect(strip);
  // The move goes to the strip after the removal, so a pointer to the destroyed pane's button that
  // was still in use would show here. Message and ButtonFromPoint both take client coordinates.
  left->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(strip.CenterPoint().x, strip.CenterPoint().y));
  EXPECT_EQ(left->ButtonFromPoint(strip.CenterPoint())->GetAutoHideWindow(), &other);
}

// Closed, an auto-hidden pane first leaves auto-hide mode: no button of it
// is left on the strip for the mouse to rest on and slide it out again.
TEST_F(DockingPaneAutoHideTest, ClosingAnAutoHiddenPaneTakesItsButtonOffTheStrip) {
  AutoHidePane& stays = DockedPane(CBRS_ALIGN_LEFT, 101);
  // ToggleAutoHide pins the pane without a click. This pane stays slid in and keeps the strip
  // alive, so there is still a toolbar to move the mouse over after the other pane is closed.
  stays.ToggleAutoHide();
  FinishSlide(stays);
  AutoHidePane& pane = ShownAutoHiddenPane(CBRS_ALIGN_LEFT, 100);
  CDovoAutoHideDockBar& strip = Strip(CBRS_ALIGN_LEFT);
  ASSERT_EQ(strip.m_lstControlBars.GetCount(), 2);

  // The click helper can fail fatally without ending the test, so the wrapper passes the failure
  // on before the checks below run.
  ASSERT_NO_FATAL_FAILURE(ClickCaptionButton(pane, B::kHitClose));
  FinishSlide(pane);

  EXPECT_FALSE(pane.IsAutoHideMode());
  EXPECT_FALSE(pane.IsWindowVisible());
  EXPECT_EQ(pane.GetAutoHideToolBar(), nullptr);
  EXPECT_EQ(manager().m_lstAutoHideBars.GetCount(), 1);
  ASSERT_EQ(strip.m_lstControlBars.GetCount(), 1) << "its toolbar went with its button";
  auto* left = dynamic_cast<CDovoAutoHideToolBar*>(strip.m_lstControlBars.GetHead());
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->ButtonFromWindow(&pane), nullptr);
  // The mouse rests on every part of the strip: only the other pane comes out.
  CRect client;
  left->GetClientRect(client);
  // Samples the strip's height every 4 pixels: a client from 0 to 100, for example, is tried at 0,
  // 4, 8 and so on up to 96.
  for (int y = client.top; y < client.bottom; y += 4) {
    CPoint point(client.CenterPoint().x, y);
    // The cursor is placed in screen coordinates while the mouse message carries client ones, so
    // both forms of the point are kept.
    CPoint screen = point;
    left->ClientToScreen(&screen);
    ::SetCursorPos(screen.x, screen.y);
    left->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    // The hover delay is not waited for; its timer message is sent directly. FinishSlide then
    // completes a slide that the hover might have started, so a pane coming out would be seen as
    // visible.
    left->SendMessage(WM_TIMER, CDovoAutoHideToolBar::kHoverTimerId);
    FinishSlide(pane);
    EXPECT_FALSE(pane.IsWindowVisible()) << y;
    EXPECT_FALSE(pane.IsAutoHideMode()) << y;
  }
}

// Three panes share one group on the left, and one of them stays out of the joint pin. A fourth
// pane, pinned on the right beforehand, shows that bringing the left edge back does not touch
// another edge.
TEST_F(DockingPaneAutoHideTest, CtrlAndThePinPinTheWholeGroupAwayAtOnceAndBringTheWholeEdgeBack) {
  AutoHidePane& top = DockedPane(CBRS_ALIGN_LEFT, 100);
  AutoHidePane& middle = PaneBelow(top, 101);
  AutoHidePane& stays = PaneBelow(middle, 102);
  stays.m_joinsAll = FALSE;
  AutoHidePane& right = DockedPane(CBRS_ALIGN_RIGHT, 103);
  right.ToggleAutoHide();
  FinishSlide(right);
  ASSERT_TRUE(right.IsAutoHideMode());

  {
    // The inner block limits how long Ctrl is held, so it is down for this click and up again for
    // what follows.
    wintest::HeldKeys ctrl(false, true);
    ClickPin(top);
  }
  for (AutoHidePane* pane : {&top, &middle}) {
    EXPECT_TRUE(pane->IsAutoHideMode());
    EXPECT_FALSE(pane->IsSliding()) << "no animation";
    EXPECT_FALSE(pane->IsWindowVisible());
  }
  EXPECT_FALSE(stays.IsAutoHideMode());
  EXPECT_TRUE(stays.IsWindowVisible());
  // The two pinned panes have a toolbar each; the pane that stayed docked adds none.
  EXPECT_EQ(Strip(CBRS_ALIGN_LEFT).m_lstControlBars.GetCount(), 2);

  // Only the top pane is slid out, to make its pin clickable. The middle one is still hidden when
  // Ctrl and the pin are used, and has to come back all the same.
  top.Slide(TRUE, TRUE);
  FinishSlide(top);
  {
    wintest::HeldKeys ctrl(false, true);
    ClickPin(top);
  }
  for (AutoHidePane* pane : {&top, &middle}) {
    EXPECT_FALSE(pane->IsAutoHideMode());
    EXPECT_TRUE(pane->IsWindowVisible());
    ASSERT_NE(pane->GetDefaultSlider(), nullptr);
    EXPECT_FALSE(pane->GetDefaultSlider()->IsAutoHideMode());
  }
  EXPECT_TRUE(Strip(CBRS_ALIGN_LEFT).m_lstControlBars.IsEmpty());
  EXPECT_TRUE(right.IsAutoHideMode()) << "another edge keeps its panes";
}

// The check timer's message is sent by hand once per case, with one thing holding the pane at a
// time. The last case has nothing to hold it and must be the one that starts the slide in.
TEST_F(DockingPaneAutoHideTest, AShownPaneStaysOutWhileSomethingHoldsItAndSlidesInOnceNothingDoes) {
  AutoHidePane& pane = ShownAutoHiddenPane(CBRS_ALIGN_LEFT, 100);
  CRect paneRect;
  // These rectangles are taken in screen coordinates while the pane is fully out, and serve as
  // cursor positions for the cases below.
  pane.GetWindowRect(paneRect);
  CRect sliderRect;
  pane.GetDefaultSlider()->GetWindowRect(sliderRect);
  CRect buttonRect;
  pane.GetAutoHideToolBar()->GetWindowRect(buttonRect);
  CRect frameClient;
  m_frame->GetClientRect(frameClient);
  m_frame->ClientToScreen(frameClient);
  // A point 40 pixels in from the frame's lower right corner, far from the left strip and its
  // pane, so the cursor holds nothing there.
  const CPoint away(frameClient.right - 40, frameClient.bottom - 40);

  // An in-place tip of some control, away from the pane.
  CWnd tip;
  const CString tipClass = dovoGlobalData.RegisterWindowClass(L"DOVOInplaceToolTip");
  // The tip's corner lies 20 pixels left of and 10 above the cursor point, and its size is 60 by
  // 20, so the cursor is inside it once it is shown. It is created without WS_VISIBLE and stays
  // out of the other cases.
  ASSERT_TRUE(tip.CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, tipClass, L"", WS_POPUP,
                           CRect(away - CSize(20, 10), CSize(60, 20)), m_frame, 0));

  // Without a tip window ShowTip does nothing, and the caption tip case would have nothing to
  // test.
  ASSERT_TRUE(pane.HasTip());

  enum Hold { kCursor, kTip, kCaptionTip, kFocus, kKeepShown, kNothing };
  const struct {
    const char* name;
    Hold hold;
    CPoint cursor;
    bool staysOut;
  } cases[] = {
      {"cursor over the pane", kCursor, paneRect.CenterPoint(), true},
      {"cursor over its slider", kCursor, sliderRect.CenterPoint(), true},
      {"cursor over its button", kCursor, buttonRect.CenterPoint(), true},
      {"cursor over an in-place tip", kTip, away, true},
      {"a caption button's tip shown", kCaptionTip, away, true},
      {"focus in the pane", kFocus, away, true},
      {"kept shown", kKeepShown, away, true},
      {"nothing", kNothing, away, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A case that let the pane go would leave it sliding in; it is brought out again so that the
    // next case starts from a shown pane.
    if (pane.IsSliding()) ShowAgain(pane);
    ASSERT_TRUE(pane.IsWindowVisible());
    // Each case begins with the focus on the frame. Otherwise the focus given to the pane in one
    // case would still hold it in the next.
    m_frame->SetFocus();
    if (c.hold == kTip) tip.ShowWindow(SW_SHOWNOACTIVATE);
    pane.ShowTip(c.hold == kCaptionTip);
    if (c.hold == kFocus) pane.SetFocus();
    pane.SetKeepShown(c.hold == kKeepShown);
    ::SetCursorPos(c.cursor.x, c.cursor.y);

    pane.SendMessage(WM_TIMER, kCheckTimer);
    // The BOOL results are compared with FALSE to get a bool that matches staysOut. Both questions
    // are asked because a pane that stays must be at rest and also not be on its way in.
    EXPECT_EQ(pane.IsSliding() == FALSE, c.staysOut);
    EXPECT_EQ(pane.IsNotSlidingIn() != FALSE, c.staysOut);
    tip.ShowWindow(SW_HIDE);
    pane.SetKeepShown(FALSE);
  }
  EXPECT_FALSE(::KillTimer(pane.GetSafeHwnd(), kCheckTimer)) << "no check while it slides in";
  FinishSlide(pane);
  EXPECT_FALSE(pane.IsWindowVisible());
  tip.DestroyWindow();
}

// Reads the pane's height after every tick instead of just counting ticks, so an overshoot at
// either end would show. The later parts stop, hide or pin back the pane at partial heights and
// check that its full height is remembered.
TEST_F(DockingPaneAutoHideTest, APaneThatGrowsOutOfTheTopStripStopsAtItsFullHeightAndAtNothing) {
  // In mode 2 the pane changes its height at the strip, where mode 1, which TearDown restores,
  // moves the whole pane. It is set before the pane is made, and the pane is then asked for the
  // mode it took.
  CDovoDockingControlBar::m_defaultSlideMode = 2;
  // Steps that do not divide the height: the last one would overshoot.
  CDovoDockingControlBar::m_nSlideSteps = 7;
  AutoHidePane& pane = DockedPane(CBRS_ALIGN_TOP, 100);
  ASSERT_EQ(pane.GetSlideMode(), 2);
  ClickPin(pane);
  // No tick has been sent since the click, so the pane still has its full size here.
  const CRect full = InClient(pane);
  // More pixels than steps makes the quotient on the next line at least 1, so the remainder can be
  // computed.
  ASSERT_GT(full.Height(), CDovoDockingControlBar::m_nSlideSteps);
  // Makes sure the uneven case is really tested. With a height of 120, for example, 120 / 7 gives
  // steps of 17, and 120 % 17 leaves 1 pixel for a last, shorter step.
  ASSERT_NE(full.Height() % (full.Height() / CDovoDockingControlBar::m_nSlideSteps), 0);
  EXPECT_EQ(pane.GetFullRect().Height(), full.Height());

  std::vector<int> heights;
  while (pane.IsSliding() && heights.size() < 100) {
    pane.SendMessage(WM_TIMER, kSlideInTimer);
    heights.push_back(InClient(pane).Height());
    EXPECT_EQ(InClient(pane).top, full.top) << "the edge at the strip stays";
    // The slider sits at the pane's moving edge, so it has to move in the same tick or a gap would
    // open between them.
    EXPECT_EQ(InClient(*pane.GetDefaultSlider()).top, InClient(pane).bottom) << "the slider follows";
  }
  ASSERT_GE(heights.size(), 2u);
  EXPECT_EQ(heights.back(), 0);
  // The last height but one must still be above 0: the slide ends on the very tick that reaches 0,
  // with no idle tick after it.
  EXPECT_GT(heights[heights.size() - 2], 0) << "it stops at nothing, not later";
  EXPECT_FALSE(pane.IsWindowVisible());

  pane.Slide(TRUE, TRUE);
  heights.clear();
  while (pane.IsSliding() && heights.size() < 100) {
    pane.SendMessage(WM_TIMER, kSlideOutTimer);
    heights.push_back(InClient(pane).Height());
    EXPECT_LE(heights.back(), full.Height());
  }
  ASSERT_GE(heights.size(), 2u);
  EXPECT_EQ(heights.back(), full.Height());
  EXPECT_LT(heights[heights.size() - 2], full.Height()) << "it stops at its full height, not later";
  EXPECT_TRUE(pane.IsWindowVisible());

  // Hidden at once halfway out, it still grows to its full height later.
  pane.Slide(FALSE, TRUE);
  FinishSlide(pane);
  pane.Slide(TRUE, TRUE);
  // A single tick leaves the pane partly out, which the assertion below confirms before it is
  // hidden.
  pane.SendMessage(WM_TIMER, kSlideOutTimer);
  ASSERT_LT(InClient(pane).Height(), full.Height());
  manager().HideAutoHidePanes(nullptr, TRUE);
  EXPECT_FALSE(pane.IsWindowVisible());
  pane.Slide(TRUE, TRUE);
  FinishSlide(pane);
  // Had the partial height been taken for the full one when the pane was hidden, the slide out
  // would stop short here.
  EXPECT_EQ(InClient(pane).Height(), full.Height());

  // Pinned back while shrunk to nothing, it docks at its full height.
  pane.Slide(FALSE, TRUE);
  FinishSlide(pane);
  pane.ToggleAutoHide();
  EXPECT_FALSE(pane.IsAutoHideMode());
  EXPECT_EQ(InClient(pane).Height(), full.Height());
}

// Each case makes the slider fail at a different point, and the pin must then leave no trace: same
// slider, same rectangle, still in the frame's layout and nothing on the strip.
TEST_F(DockingPaneAutoHideTest, APaneWhoseSliderCannotBeMadeStaysDocked) {
  const struct {
    const char* name;
    CRuntimeClass* sliderClass;
  } cases[] = {{"its window cannot be made", RUNTIME_CLASS(UnmadeSlider)},
               {"the class makes no slider", RUNTIME_CLASS(NeitherSliderNorButton)}};
  UINT id = 100;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AutoHidePane& pane = DockedPane(CBRS_ALIGN_LEFT, id++);
    CDovoSlider* group = pane.GetDefaultSlider();
    const CRect docked = InClient(pane);
    // The slider class is a global that other panes use too, so it is swapped for the one click
    // and put back before the checks.
    CRuntimeClass* const sliderClass = g_pSliderClass;
    g_pSliderClass = c.sliderClass;
    ClickPin(pane);
    g_pSliderClass = sliderClass;

    EXPECT_FALSE(pane.IsAutoHideMode());
    EXPECT_EQ(pane.GetDefaultSlider(), group);
    EXPECT_EQ(InClient(pane), docked);
    EXPECT_TRUE(pane.IsWindowVisible());
    EXPECT_NE(manager().GetControlBars().Find(&pane), nullptr);
    EXPECT_TRUE(Strip(CBRS_ALIGN_LEFT).m_lstControlBars.IsEmpty());
  }
}

// Pinning needs a button as well as a slider. When the button fails, the pane has to stay docked
// and a toolbar made for it must not stay behind in the strip's or the manager's list.
TEST_F(DockingPaneAutoHideTest, APaneWhoseButtonCannotBeMadeStaysDockedAndLeavesNoToolbar) {
  AutoHidePane& pane = DockedPane(CBRS_ALIGN_LEFT, 100);
  // This class is a static member shared by all toolbars, so it is replaced only around the click.
  CRuntimeClass* const buttonClass = CDovoAutoHideToolBar::m_pAutoHideButtonRTC;
  CDovoAutoHideToolBar::m_pAutoHideButtonRTC = RUNTIME_CLASS(NeitherSliderNorButton);
  ClickPin(pane);
  CDovoAutoHideToolBar::m_pAutoHideButtonRTC = buttonClass;

  EXPECT_FALSE(pane.IsAutoHideMode());
  EXPECT_EQ(pane.GetAutoHideToolBar(), nullptr);
  EXPECT_NE(pane.GetDefaultSlider(), nullptr);
  EXPECT_TRUE(pane.IsWindowVisible());
  EXPECT_NE(manager().GetControlBars().Find(&pane), nullptr);
  EXPECT_TRUE(Strip(CBRS_ALIGN_LEFT).m_lstControlBars.IsEmpty()) << "no empty toolbar is left on the strip";
  EXPECT_TRUE(manager().m_lstAutoHideBars.IsEmpty());
}

// Uses a frame of its own, because SetUp gives m_frame strips on all sides. Docking is enabled
// here, but EnableAutoHideBars is not called.
TEST_F(DockingPaneAutoHideTest, APaneAtASideWithoutAStripStaysDocked) {
  // Made with new because the frame deletes itself when its window is destroyed.
  auto* bare = new docktest::DockingTestFrame;
  ASSERT_TRUE(bare->CreateWithClient(CSize(400, 300)));
  CDovoDockManager& bareManager = *bare->GetDockManager();
  ASSERT_TRUE(bareManager.EnableDocking(CBRS_ALIGN_ANY));
  AutoHidePane pane;
  ASSERT_TRUE(
      pane.Create(L"Files", bare, CRect(0, 0, 150, 120), TRUE, 100, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0, kBehaviour));
  ASSERT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_LEFT));
  CDovoSlider* group = pane.GetDefaultSlider();

  // The mode change is called directly, so the refusal comes from the method itself and not from a
  // missing pin. It reports the refusal by returning null instead of a toolbar.
  EXPECT_EQ(pane.ChangeAutoHideMode(TRUE, CBRS_ALIGN_LEFT, nullptr, FALSE), nullptr);
  EXPECT_FALSE(pane.IsAutoHideMode());
  EXPECT_EQ(pane.GetDefaultSlider(), group);
  EXPECT_TRUE(pane.IsWindowVisible());
  EXPECT_NE(bareManager.GetControlBars().Find(&pane), nullptr);
  // The pane is a local object, so the frame's windows are destroyed while it still exists.
  bare->DestroyWindow();
}

TEST_F(DockingPaneAutoHideTest, APaneSlidOutOverTheFrameForAPersonToLookAt) {
  AutoHidePane& pane = ShownAutoHiddenPane(CBRS_ALIGN_LEFT, 100);
  // RDW_UPDATENOW with RDW_ALLCHILDREN paints the frame and its children before the call returns;
  // the capture that follows would otherwise depend on paint messages no one dispatches.
  m_frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const wintest::MemoryCanvas canvas = wintest::captureClient(m_frame->GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  const CRect shown = InClient(pane);
  const CRect strip = InClient(Strip(CBRS_ALIGN_LEFT));
  // Both samples are taken 5 pixels above the bottom edge. The pane must show its flat colour
  // there and the strip must not, which tells that the pane lies beside the strip and not over it.
  EXPECT_EQ(canvas.pixel(shown.CenterPoint().x, shown.bottom - 5), AutoHidePane::kFace);
  EXPECT_NE(canvas.pixel(strip.CenterPoint().x, strip.bottom - 5), AutoHidePane::kFace);
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/docking-pane-slid-out.png"));
}

// The pane returns to the group it left, which still exists because the pane above it stayed
// docked. Another pinned pane gives the strip a toolbar that has to survive.
TEST_F(DockingPaneAutoHideTest, APinnedBackPaneDocksWhereItWasAndItsToolbarLeavesTheStrip) {
  AutoHidePane& top = DockedPane(CBRS_ALIGN_LEFT, 100);
  AutoHidePane& below = PaneBelow(top, 101);
  AutoHidePane& other = DockedPane(CBRS_ALIGN_LEFT, 102);
  CDovoSlider* group = below.GetDefaultSlider();
  ASSERT_EQ(group, top.GetDefaultSlider());
  other.ToggleAutoHide();
  FinishSlide(other);
  m_frame->RecalcLayout();
  // Measured after the other pane has left the layout. Taken earlier, the rectangle would include
  // the effect of that pane's space and could not be compared with the one after pinning back.
  const CRect docked = InClient(below);
  ClickPin(below);
  FinishSlide(below);
  ASSERT_EQ(Strip(CBRS_ALIGN_LEFT).m_lstControlBars.GetCount(), 2);

  ShowAgain(below);
  ClickPin(below);
  m_frame->RecalcLayout();
  EXPECT_FALSE(below.IsAutoHideMode());
  EXPECT_TRUE(below.IsWindowVisible());
  EXPECT_EQ(below.GetDefaultSlider(), group) << "back in the group it left";
  EXPECT_EQ(InClient(below).top, docked.top);
  EXPECT_EQ(InClient(below).left, docked.left);
  EXPECT_GE(InClient(below).top, InClient(top).bottom) << "below the pane it was below";
  ASSERT_EQ(Strip(CBRS_ALIGN_LEFT).m_lstControlBars.GetCount(), 1) << "its toolbar went, the other stays";
  EXPECT_EQ(Strip(CBRS_ALIGN_LEFT).m_lstControlBars.GetHead(), other.GetAutoHideToolBar());
  EXPECT_TRUE(other.IsAutoHideMode());
}

// Pins the panes one by one, joins three of their toolbars into a group by hand and toggles one
// pane of it. The keeper stays docked to hold the group's place, and a fourth pinned pane outside
// the group must stay pinned.
TEST_F(DockingPaneAutoHideTest, PinningBackAPaneOfAGroupDocksTheFirstAndTabsTheOthersIntoIt) {
  AutoHidePane& keeper = DockedPane(CBRS_ALIGN_LEFT, 100);
  AutoHidePane& first = PaneBelow(keeper, 101);
  AutoHidePane& second = PaneBelow(first, 102);
  AutoHidePane& third = PaneBelow(second, 103);
  AutoHidePane& alone = DockedPane(CBRS_ALIGN_LEFT, 104);
  for (AutoHidePane* pane : {&first, &second, &third, &alone}) {
    pane->ToggleAutoHide();
    FinishSlide(*pane);
    ASSERT_TRUE(pane->IsAutoHideMode());
  }
  // Three touching toolbars of one group, as the panes of a tabbed pane
  // leave it; the middle one showed last.
  CDovoAutoHideToolBar* toolBars[] = {first.GetAutoHideToolBar(), second.GetAutoHideToolBar(),
                                      third.GetAutoHideToolBar()};
  // Sets the marks that bound a group: the first toolbar gets only the first mark, the second
  // neither, the third only the last one. The toolbars between the two marks belong together.
  for (int i = 0; i < 3; ++i) {
    toolBars[i]->m_bFirstInGroup = i == 0;
    toolBars[i]->m_bLastInGroup = i == 2;
  }
  // Making one toolbar active takes the mark from the others of the group, as the next line checks
  // on the first.
  toolBars[1]->SetActiveInGroup(TRUE);
  ASSERT_FALSE(toolBars[0]->IsActiveInGroup());
  ASSERT_EQ(Strip(CBRS_ALIGN_LEFT).m_lstControlBars.GetCount(), 4);

  // The last pane is toggled, neither the first nor the active one, to show that the whole group
  // comes back whichever pane is used.
  third.ToggleAutoHide();
  m_frame->RecalcLayout();

  for (AutoHidePane* pane : {&first, &second, &third}) {
    EXPECT_FALSE(pane->IsAutoHideMode());
    EXPECT_TRUE(pane->IsTabbed());
  }
  CDovoBaseTabbedBar* tabbed = first.GetParentTabbedBar();
  ASSERT_NE(tabbed, nullptr);
  EXPECT_EQ(second.GetParentTabbedBar(), tabbed);
  EXPECT_EQ(third.GetParentTabbedBar(), tabbed);
  EXPECT_EQ(tabbed->GetTabsNum(), 3);
  // Compares tab indexes, looking the pane up by its window, so the check does not depend on the
  // order of the tabs.
  EXPECT_EQ(tabbed->GetUnderlyingTabWnd()->GetActiveTab(),
            tabbed->GetUnderlyingTabWnd()->GetTabFromHwnd(second.GetSafeHwnd()))
      << "the pane that showed last is the active tab";
  EXPECT_TRUE(tabbed->IsWindowVisible());
  EXPECT_EQ(tabbed->GetDefaultSlider(), keeper.GetDefaultSlider()) << "the first pane's place";
  EXPECT_GE(InClient(*tabbed).top, InClient(keeper).bottom);
  ASSERT_EQ(Strip(CBRS_ALIGN_LEFT).m_lstControlBars.GetCount(), 1) << "the group's toolbars went";
  EXPECT_EQ(Strip(CBRS_ALIGN_LEFT).m_lstControlBars.GetHead(), alone.GetAutoHideToolBar());
  EXPECT_TRUE(alone.IsAutoHideMode()) << "a group of its own stays";
  m_frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const wintest::MemoryCanvas canvas = wintest::captureClient(m_frame->GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/auto-hide-group-pinned-back.png"));
}

// With the strip setting at its default, showing and hiding a pinned pane act on the slide alone;
// the pane stays pinned and its button stays on the strip.
TEST_F(DockingPaneAutoHideTest, ShowingAnAutoHiddenPaneSlidesItOutAndHidingSlidesItIn) {
  AutoHidePane& pane = DockedPane(CBRS_ALIGN_LEFT, 100);
  pane.ToggleAutoHide();
  FinishSlide(pane);
  // The focus is put on the frame first, so that finding it in the pane later can only come from
  // showing the pane.
  m_frame->SetFocus();
  ASSERT_FALSE(pane.IsWindowVisible());
  ASSERT_FALSE(pane.IsActive());

  pane.ShowControlBar(TRUE, FALSE, TRUE);
  EXPECT_TRUE(pane.IsSliding());
  FinishSlide(pane);
  EXPECT_TRUE(pane.IsWindowVisible());
  EXPECT_EQ(InClient(pane).left, InClient(Strip(CBRS_ALIGN_LEFT)).right) << "out against its strip";
  EXPECT_EQ(CWnd::GetFocus(), &pane);
  EXPECT_TRUE(pane.IsActive());
  EXPECT_TRUE(pane.GetAutoHideToolBar()->IsActiveInGroup());

  m_frame->SetFocus();
  pane.ShowControlBar(FALSE, FALSE, FALSE);
  // Checked before a tick is sent: hiding has to start a slide in, not hide the window at once.
  EXPECT_FALSE(pane.IsNotSlidingIn());
  FinishSlide(pane);
  EXPECT_FALSE(pane.IsWindowVisible());
  EXPECT_TRUE(pane.IsAutoHideMode());
  CDovoAutoHideToolBar* toolBar = pane.GetAutoHideToolBar();
  EXPECT_TRUE(toolBar->ButtonFromWindow(&pane)->IsVisible()) << "its button stays on the strip";
  EXPECT_TRUE(toolBar->IsWindowVisible());
}

// With this setting, showing and hiding act on the strip button. The second pinned pane is there
// to show that only the hidden pane's toolbar disappears.
TEST_F(DockingPaneAutoHideTest, APaneShownThroughItsStripHidesAndShowsWithItsButton) {
  CDovoDockingControlBar::m_showThroughAutoHideBar = TRUE;
  AutoHidePane& pane = ShownAutoHiddenPane(CBRS_ALIGN_LEFT, 100);
  AutoHidePane& other = DockedPane(CBRS_ALIGN_LEFT, 101);
  other.ToggleAutoHide();
  FinishSlide(other);
  // The pointer is used again after the pane is hidden, which works because the toolbar is hidden
  // with its last button but not removed.
  CDovoAutoHideToolBar* toolBar = pane.GetAutoHideToolBar();
  ASSERT_TRUE(pane.IsVisible());

  pane.ShowControlBar(FALSE, FALSE, FALSE);
  FinishSlide(pane);
  EXPECT_FALSE(pane.IsWindowVisible()) << "slid in before its button went";
  EXPECT_FALSE(toolBar->ButtonFromWindow(&pane)->IsVisible());
  EXPECT_FALSE(toolBar->IsWindowVisible()) << "no button left to show";
  EXPECT_FALSE(pane.IsVisible());
  EXPECT_TRUE(pane.IsAutoHideMode());
  EXPECT_TRUE(other.GetAutoHideToolBar()->IsWindowVisible());

  pane.ShowControlBar(TRUE, FALSE, TRUE);
  EXPECT_TRUE(toolBar->ButtonFromWindow(&pane)->IsVisible());
  EXPECT_TRUE(toolBar->IsWindowVisible());
  // IsVisible follows the button here, while IsWindowVisible tells whether the pane itself is slid
  // out. The two differ at this point: the button is back and the pane is still in.
  EXPECT_TRUE(pane.IsVisible());
  EXPECT_FALSE(pane.IsWindowVisible()) << "it slides out from its button, as ever";
  CDovoDockingControlBar::m_showThroughAutoHideBar = FALSE;
}

// Each case changes one condition against the first one, which meets them all. CanAutoHide, the
// pin's hidden flag and ToggleAutoHide itself must then give the same answer.
TEST_F(DockingPaneAutoHideTest, OnlyAPaneDockedAlongASideWithAStripCanAutoHideAndShowsItsPin) {
  auto* leftOnly = new docktest::DockingTestFrame;
  ASSERT_TRUE(leftOnly->CreateWithClient(CSize(500, 300)));
  ASSERT_TRUE(leftOnly->GetDockManager()->EnableDocking(CBRS_ALIGN_ANY));
  // Only the left side gets a strip, so docking at the right makes a pane that may auto-hide but
  // has nowhere to go.
  ASSERT_TRUE(leftOnly->GetDockManager()->EnableAutoHideBars(CBRS_ALIGN_LEFT));
  enum Place { kDocked, kFloating, kNeverDocked };
  const struct {
    const char* name;
    DWORD behaviour;
    DWORD side;
    Place place;
    bool canAutoHide;
  } cases[] = {
      {"docked at the strip's side", kBehaviour, CBRS_ALIGN_LEFT, kDocked, true},
      {"not allowed to", kBehaviour & ~DOVO_CBRS_AUTOHIDE, CBRS_ALIGN_LEFT, kDocked, false},
      {"docked at a side without a strip", kBehaviour, CBRS_ALIGN_RIGHT, kDocked, false},
      {"floating", kBehaviour, CBRS_ALIGN_LEFT, kFloating, false},
      {"never docked", kBehaviour, CBRS_ALIGN_LEFT, kNeverDocked, false},
  };
  UINT id = 100;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_panes.push_back(std::make_unique<AutoHidePane>());
    AutoHidePane& pane = *m_panes.back();
    ASSERT_TRUE(pane.Create(L"Files", leftOnly, CRect(0, 0, 150, 120), TRUE, ++id, WS_CHILD | WS_VISIBLE | c.side, 0,
                            c.behaviour));
    pane.EnableDocking(CBRS_ALIGN_ANY);
    if (c.place == kDocked) {
      ASSERT_TRUE(pane.DockToFrameWindow(c.side));
    }
    if (c.place == kFloating) {
      ASSERT_TRUE(pane.FloatControlBar(CRect(300, 300, 500, 450), DM_UNKNOWN));
    }
    leftOnly->RecalcLayout();
    EXPECT_EQ(pane.CanAutoHide() != FALSE, c.canAutoHide);
    if (c.place == kDocked) {
      // Nothing moves or resizes; SWP_FRAMECHANGED makes Windows send WM_NCCALCSIZE, so the
      // caption is worked out again before the pin's state is read.
      pane.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
      EXPECT_EQ(pane.FindButtonByHit(B::kHitPin)->m_bHidden == FALSE, c.canAutoHide);
    }
    // Toggled even when the pin is hidden, since the refusal must not depend on the button being
    // out of reach.
    pane.ToggleAutoHide();
    EXPECT_EQ(pane.IsAutoHideMode() != FALSE, c.canAutoHide);
    // The pane leaves the frame before the next case, which therefore starts with an empty layout.
    pane.DestroyWindow();
  }
  leftOnly->DestroyWindow();
}

// The pane is pinned while that is still allowed and loses the right afterwards. Leaving auto-hide
// mode must work without that right, or its button would stay on the strip while the pane floats.
TEST_F(DockingPaneAutoHideTest, ALoadedFloatingFrameTakesInAnAutoHiddenPaneThatMayNoLongerAutoHide) {
  AutoHidePane& pane = DockedPane(CBRS_ALIGN_LEFT, 100);
  pane.ToggleAutoHide();
  FinishSlide(pane);
  ASSERT_TRUE(pane.IsAutoHideMode());
  // The program no longer lets the pane auto-hide; a layout saved before
  // still floats it.
  pane.SetBehaviourStyle(kBehaviour & ~DOVO_CBRS_AUTOHIDE);
  auto* loaded = new CDovoMiniFrameWnd;
  ASSERT_TRUE(loaded->Create(L"", WS_VISIBLE, CRect(300, 200, 500, 350), m_frame));
  // This is the id the pane was created with; SetDockState uses it to find the pane through the
  // manager and take it in.
  loaded->m_nLoadedBarID = 100;
  loaded->SetDockState(&manager());

  EXPECT_FALSE(pane.IsAutoHideMode());
  // The pane's parent is now the floating frame, so it has really been moved and not just taken
  // out of auto-hide mode.
  EXPECT_EQ(pane.GetParent(), loaded);
  EXPECT_EQ(pane.GetAutoHideToolBar(), nullptr);
  EXPECT_TRUE(Strip(CBRS_ALIGN_LEFT).m_lstControlBars.IsEmpty()) << "no button is left for it";
  loaded->DestroyWindow();
}

}  // namespace
