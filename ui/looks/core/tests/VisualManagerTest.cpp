/*
 * Pins down who owns the current look and when it changes. A look is created on first use from the
 * default class; one the application makes with new becomes current but stays the application's to
 * delete, and a temporary one leaves the current look alone. This state is shared by the process,
 * so the fixture's TearDown puts the look and the colours back after each test. The later tests
 * cover highlight colours, window activation, frame notices and the base look's answers.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/docking/CDovoDockManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/foundation/DovoUILibraryCleanUps.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/looks/core/CDovoVisualManager.h"

// A look that the library cannot create by class.
class UncreatableLook : public CDovoVisualManager {
  // DECLARE_DYNAMIC gives a runtime class without a creation function, so CreateObject on it
  // returns null.
  DECLARE_DYNAMIC(UncreatableLook)
};
IMPLEMENT_DYNAMIC(UncreatableLook, CDovoVisualManager)

namespace {

class CountedLook : public CDovoVisualManager {
  DECLARE_DYNCREATE(CountedLook)

 public:
  // The default argument also makes this the default constructor that DECLARE_DYNCREATE needs, so
  // a look created by class is not temporary.
  explicit CountedLook(BOOL bTemporary = FALSE) : CDovoVisualManager(bTemporary) { ++alive; }
  ~CountedLook() override { --alive; }
  // While the base constructor runs, virtual calls do not reach this override, so the count shows
  // only updates made after that.
  void OnUpdateSystemColors() override {
    CDovoVisualManager::OnUpdateSystemColors();
    ++updates;
  }

  static int alive;
  int updates = 0;
};
int CountedLook::alive = 0;
IMPLEMENT_DYNCREATE(CountedLook, CDovoVisualManager)

// Exposes the activation record that derived looks keep.
class RecordingLook : public CDovoVisualManager {
 public:
  RecordingLook() : CDovoVisualManager(TRUE) {}
  BOOL OnNcActivate(CWnd* pWnd, BOOL bActive) override {
    SetWindowActive(pWnd, bActive);
    return TRUE;
  }
  INT_PTR Records() const { return GetActivationRecordCount(); }
};

class VisualManagerTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // DestroyInstance(FALSE) also lets go of a look the application made, without deleting it. The
    // default class then goes back to the classic look, and the second call drops any look made
    // during the switch. The colour update comes last because a test writes its own colours into
    // the global data.
    CDovoVisualManager::DestroyInstance(FALSE);
    CDovoVisualManager::SetDefaultManager(nullptr);
    CDovoVisualManager::DestroyInstance(FALSE);
    dovoGlobalData.UpdateSysColors();
  }
};

TEST_F(VisualManagerTest, FirstUseCreatesOneClassicLookOwnedByTheLibrary) {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->GetRuntimeClass(), RUNTIME_CLASS(CDovoVisualManager));
  EXPECT_TRUE(look->IsAutoDestroy());
  EXPECT_FALSE(look->IsTemporary());
  EXPECT_EQ(CDovoVisualManager::GetInstance(), look);
}

TEST_F(VisualManagerTest, SwitchingDeletesTheLibrarysLookAndTheNextUseMakesTheNewOne) {
  CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(CountedLook));
  CDovoVisualManager* counted = CDovoVisualManager::GetInstance();
  ASSERT_TRUE(counted->IsKindOf(RUNTIME_CLASS(CountedLook)));
  EXPECT_EQ(CountedLook::alive, 1);
  // The derived look's own colour update runs once it is created.
  EXPECT_EQ(static_cast<CountedLook*>(counted)->updates, 1);

  CDovoDockManager::SetDockMode(CDovoDockManager::kSmartDocking, 3);
  CDovoVisualManager::SetDefaultManager(nullptr);
  EXPECT_EQ(CountedLook::alive, 0);
  EXPECT_EQ(CDovoVisualManager::GetInstance()->GetRuntimeClass(), RUNTIME_CLASS(CDovoVisualManager));
  // The new look starts with plain docking; the application picks again.
  // The marker theme chosen with smart docking stays stored for its return.
  EXPECT_EQ(CDovoDockManager::GetDockMode(), 2);
  EXPECT_EQ(CDovoDockManager::GetSmartDockingTheme(), 3);
  // Mode 2 alone would leave marker theme 3 stored, as checked above, so a smart docking call
  // stores theme 0 first.
  CDovoDockManager::SetDockMode(CDovoDockManager::kSmartDocking, 0);
  CDovoDockManager::SetDockMode(2);
}

TEST_F(VisualManagerTest, AClassThatIsNoLookChangesNothing) {
  CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(CountedLook));
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  CDovoDockManager::SetDockMode(CDovoDockManager::kSmartDocking, 3);
  // CWnd has a runtime class but does not derive from the look class. The dock mode is checked
  // too, because an accepted switch would have reset it to 2.
  CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(CWnd));
  EXPECT_EQ(CountedLook::alive, 1);
  EXPECT_EQ(CDovoDockManager::GetDockMode(), CDovoDockManager::kSmartDocking | CDovoDockManager::kImmediate);
  EXPECT_EQ(CDovoVisualManager::GetInstance(), look);
}

TEST_F(VisualManagerTest, ALookThatCannotBeCreatedFallsBackToTheClassicLook) {
  CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(UncreatableLook));
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->GetRuntimeClass(), RUNTIME_CLASS(CDovoVisualManager));
}

TEST_F(VisualManagerTest, TemporaryLooksNeitherBecomeNorClearTheCurrentOne) {
  {
    CountedLook lonely(TRUE);
    // The only look alive is temporary, so the library makes one of its own and that becomes
    // current.
    CDovoVisualManager* made = CDovoVisualManager::GetInstance();
    EXPECT_NE(made, &lonely);
    EXPECT_TRUE(made->IsAutoDestroy());
  }
  CDovoVisualManager* current = CDovoVisualManager::GetInstance();
  {
    CountedLook temporary(TRUE);
    EXPECT_EQ(CDovoVisualManager::GetInstance(), current);
  }
  EXPECT_EQ(CDovoVisualManager::GetInstance(), current);
}

TEST_F(VisualManagerTest, TheApplicationsOwnLookSurvivesSwitchingAndExitCleanUp) {
  // A look made with new and not marked temporary becomes current on construction, with no
  // SetDefaultManager call.
  auto* own = new CountedLook;
  EXPECT_EQ(CDovoVisualManager::GetInstance(), own);
  EXPECT_FALSE(own->IsAutoDestroy());

  // With TRUE, a look that is not marked for automatic destruction stays current.
  CDovoVisualManager::DestroyInstance(TRUE);
  EXPECT_EQ(CDovoVisualManager::GetInstance(), own);

  CDovoVisualManager::SetDefaultManager(nullptr);
  EXPECT_EQ(CountedLook::alive, 1);
  CDovoVisualManager* replacement = CDovoVisualManager::GetInstance();
  EXPECT_NE(replacement, own);

  // Deleting the old look leaves the new current one in place.
  delete own;
  EXPECT_EQ(CountedLook::alive, 0);
  EXPECT_EQ(CDovoVisualManager::GetInstance(), replacement);

  auto* second = new CountedLook;
  CDovoVisualManager::DestroyInstance(FALSE);
  EXPECT_EQ(CountedLook::alive, 1);
  EXPECT_NE(CDovoVisualManager::GetInstance(), second);
  delete second;
}

TEST_F(VisualManagerTest, TheLibrarysExitCleanUpDeletesOnlyTheLookItMade) {
  CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(CountedLook));
  CDovoVisualManager::GetInstance();
  DovoRunUILibraryCleanUps(DovoUILibraryCleanUpStep::kLook);
  EXPECT_EQ(CountedLook::alive, 0);

  auto* own = new CountedLook;
  DovoRunUILibraryCleanUps(DovoUILibraryCleanUpStep::kLook);
  EXPECT_EQ(CountedLook::alive, 1);
  EXPECT_EQ(CDovoVisualManager::GetInstance(), own);
  delete own;
}

// Each channel grows by a tenth and stops at 255: 250 + 25 is capped at 255, 100 + 10 gives 110
// and 0 stays 0. At 8 bits per pixel or in high contrast the text colour is kept.
TEST_F(VisualManagerTest, ABrighterHighlightTextGrowsByATenthPerChannelAboveEightBits) {
  const struct {
    int bitsPerPixel;
    BOOL highContrast;
    COLORREF text, light;
  } cases[] = {
      {32, FALSE, RGB(250, 100, 0), RGB(255, 110, 0)},
      {8, FALSE, RGB(250, 100, 0), RGB(250, 100, 0)},
      {32, TRUE, RGB(250, 100, 0), RGB(250, 100, 0)},
  };
  for (const auto& c : cases) {
    // These fields are set before the look is made because its constructor derives the colours
    // from them.
    dovoGlobalData.m_bitsPerPixel = c.bitsPerPixel;
    dovoGlobalData.m_highContrastBlack = c.highContrast;
    dovoGlobalData.m_colorSelectionText = c.text;
    dovoGlobalData.m_colorSelection = RGB(10, 36, 106);
    CDovoVisualManager look(TRUE);
    EXPECT_EQ(look.m_clrHighlightTextLight, c.light) << c.bitsPerPixel;
    EXPECT_EQ(look.m_clrHighlightText, c.text);
    if (c.bitsPerPixel <= 8 || c.highContrast)
      EXPECT_EQ(look.m_clrHighlightLight, look.m_clrHighlight);
    else
      EXPECT_NE(look.m_clrHighlightLight, look.m_clrHighlight);
  }
}

TEST_F(VisualManagerTest, ActivationIsRecordedPerWindowAndForgottenWithTheWindow) {
  RecordingLook look;
  EXPECT_FALSE(look.IsWindowActive(nullptr));
  CWnd first, second;
  ASSERT_TRUE(first.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  ASSERT_TRUE(second.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  // A window with no record counts as active, while a null window does not.
  EXPECT_TRUE(look.IsWindowActive(&first));
  look.OnNcActivate(&first, FALSE);
  EXPECT_FALSE(look.IsWindowActive(&first));
  EXPECT_TRUE(look.IsWindowActive(&second));

  first.DestroyWindow();
  look.OnNcActivate(&second, FALSE);
  // Only the second window is recorded; a record left from the destroyed first one would make this
  // 2.
  EXPECT_EQ(look.Records(), 1);
  EXPECT_FALSE(look.IsWindowActive(&second));
  second.DestroyWindow();
}

// Counts the switch notices and the paints the switch causes.
class CountingFrame : public CDovoFrameWnd {
 public:
  int notices = 0;
  int paints = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == DOVO_WM_CHANGEVISUALMANAGER && wParam == 0 && lParam == 0) ++notices;
    if (message == WM_PAINT) ++paints;
    return CDovoFrameWnd::WindowProc(message, wParam, lParam);
  }
};

TEST_F(VisualManagerTest, EveryFrameIsToldOfTheSwitchAndRedrawnOnceEvenWhenItIsTheMainWindow) {
  CWinApp app(L"LookSwitchTest");
  // Allocated with new and not deleted here, since an MFC frame deletes itself when its window is
  // destroyed.
  CountingFrame* frames[] = {new CountingFrame, new CountingFrame};
  for (CountingFrame* frame : frames) {
    ASSERT_TRUE(frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 150)));
    frame->UpdateWindow();
  }
  // The main window could be reached both as a frame and as the application's window, which would
  // show as two notices or two paints.
  app.m_pMainWnd = frames[0];
  for (CountingFrame* frame : frames) frame->paints = 0;

  CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(CountedLook));
  for (CountingFrame* frame : frames) {
    EXPECT_EQ(frame->notices, 1);
    // No message loop runs here, so this paint must have been sent during the switch itself.
    EXPECT_EQ(frame->paints, 1);
  }
  // MFC posts a quit message when the thread's main window is destroyed, so the pointer is cleared
  // first.
  app.m_pMainWnd = nullptr;
  for (CountingFrame* frame : frames) frame->DestroyWindow();
}

// A look whose disabled text has a colour of its own.
class GreyedLook : public CDovoVisualManager {
 public:
  GreyedLook() : CDovoVisualManager(TRUE) {}
  COLORREF GetDisabledTextColor() override { return RGB(1, 2, 3); }
};

// Both ribbon text getters answer -1 as a COLORREF when the item is enabled. When it is disabled
// they follow the virtual GetDisabledTextColor, so the derived look answers RGB(1, 2, 3) and the
// base look the global grey.
TEST_F(VisualManagerTest, RibbonTextIsTheLooksDisabledColourOnlyWhenDisabled) {
  GreyedLook greyed;
  CDovoVisualManager classic(TRUE);
  const struct {
    CDovoVisualManager* look;
    BOOL disabled;
    COLORREF expected;
  } cases[] = {
      {&greyed, TRUE, RGB(1, 2, 3)},
      {&greyed, FALSE, static_cast<COLORREF>(-1)},
      {&classic, TRUE, dovoGlobalData.m_colorGrayText},
      {&classic, FALSE, static_cast<COLORREF>(-1)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.look->GetRibbonTabTextColor(c.disabled), c.expected) << c.disabled;
    EXPECT_EQ(c.look->GetRibbonButtonTextColor(c.disabled), c.expected) << c.disabled;
  }
}

TEST_F(VisualManagerTest, ThePlannerColoursComeFromTheColourUpdate) {
  CDovoVisualManager look(TRUE);
  // Overwrites what the constructor set, so the expected values can come only from the explicit
  // update.
  look.m_clrPlannerDefault = RGB(9, 9, 9);
  look.m_clrPlannerGrey = RGB(8, 8, 8);
  look.OnUpdateSystemColors();
  EXPECT_EQ(look.GetPlannerDefaultColor(), RGB(255, 255, 0));
  EXPECT_EQ(look.GetPlannerGreyColor(), RGB(128, 128, 128));
}

// The options no look of this system changes: the tasks-group caption
// follows its field, the property list has none, and the planner option and
// the quick access separator of an element draw nothing.
TEST_F(VisualManagerTest, TheOptionOperationsGiveTheBaseAnswersAndDrawNothing) {
  CDovoVisualManager look(TRUE);
  EXPECT_FALSE(look.IsTasksGroupCaptionOption());
  look.m_bTasksGroupCaptionOption = TRUE;
  EXPECT_TRUE(look.IsTasksGroupCaptionOption());
  EXPECT_EQ(look.GetPropListOption(nullptr), -1);
  constexpr COLORREF kPaper = RGB(250, 251, 252);
  wintest::MemoryCanvas canvas(SIZE{40, 30});
  CDC* dc = CDC::FromHandle(canvas.dc());
  dc->FillSolidRect(0, 0, 40, 30, kPaper);
  look.OnDrawPlannerOption(dc, nullptr, CRect(0, 0, 40, 30));
  look.OnDrawRibbonQATSeparator(dc, nullptr, CRect(18, 2, 20, 28));
  EXPECT_EQ(canvas.countPixels(kPaper, RECT{0, 0, 40, 30}), 40 * 30);
}

// What frames and the docking framework ask of the look: the base look has
// no caption button size of its own (the frame takes the system's), and its
// auto-hide buttons neither overlap nor grow at their outer edge.
TEST_F(VisualManagerTest, TheBaseLookLeavesCaptionButtonsAndAutoHideButtonsAsTheyAre) {
  CDovoVisualManager look(TRUE);
  EXPECT_EQ(look.GetNcBtnSize(FALSE), CSize(0, 0));
  EXPECT_EQ(look.GetNcBtnSize(TRUE), CSize(0, 0));
  EXPECT_FALSE(look.HasOverlappedAutoHideButtons());
  EXPECT_EQ(look.GetAutoHideButtonTextOffset(), 0);
}

TEST_F(VisualManagerTest, PopupMenusHaveATwoPixelFrameAndTheShadowRenderersOwnColour) {
  CDovoVisualManager look(TRUE);
  EXPECT_EQ(look.GetPopupMenuBorderSize(), 2);
  // No RGB value equals -1, so a caller can tell this answer from a real colour.
  EXPECT_EQ(look.GetMenuShadowColor(), static_cast<COLORREF>(-1));
}

}  // namespace
