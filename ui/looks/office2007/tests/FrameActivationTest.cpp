/*
 * Checks when the 2007 look draws window captions itself, and how it records and repaints a
 * frame's activation. Each test makes the blue style current through the fixture, then overrides
 * single fields of the shared global data or of the look for the length of a block. The activation
 * tests use a real window whose procedure counts WM_NCPAINT, so a repaint shows up as a message
 * and not as pixels.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/tests/CompositionOn.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

namespace {

// Changes one field of the global data for a test and puts it back.
template <typename T>
class ScopedValue {
 public:
  // The old value is copied before the body overwrites the field. The field must outlive this
  // object, because the destructor writes back through the reference.
  ScopedValue(T& field, T value) : field_(field), saved_(field) { field_ = value; }
  ~ScopedValue() { field_ = saved_; }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  T& field_;
  T saved_;
};

using FrameActivationTest = RealStyleFixture;

TEST_F(FrameActivationTest, CaptionsAreOwnerDrawnOnlyWhileTheStyleIsInForce) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(nullptr, look);
  EXPECT_TRUE(look->IsOwnerDrawCaption());
  {
    // Each block changes one condition and restores it at its closing brace, so a FALSE inside it
    // is down to that condition alone.
    ScopedValue<int> bits(dovoGlobalData.m_bitsPerPixel, 8);
    EXPECT_FALSE(look->IsOwnerDrawCaption());
  }
  {
    ScopedValue<BOOL> contrast(dovoGlobalData.m_highContrastBlack, TRUE);
    EXPECT_FALSE(look->IsOwnerDrawCaption());
  }
  {
    ScopedValue<BOOL> contrast(dovoGlobalData.m_highContrastWhite, TRUE);
    EXPECT_FALSE(look->IsOwnerDrawCaption());
  }
  {
    ScopedValue<decltype(dovoGlobalData.m_pfnDwmIsCompositionEnabled)> composition(
        dovoGlobalData.m_pfnDwmIsCompositionEnabled, &CompositionOn);
    EXPECT_FALSE(look->IsOwnerDrawCaption());
  }
  {
    ScopedValue<BOOL> loaded(look->m_bLoaded, FALSE);
    EXPECT_FALSE(look->IsOwnerDrawCaption());
  }
  EXPECT_TRUE(look->IsOwnerDrawCaption());
}

struct ActivationCase {
  const char* name;
  bool app;
  BOOL active;
  bool disabled;
  bool stayActive;
  // What IsWindowActive must answer afterwards. It departs from active in two ways: a disabled
  // window turns TRUE into FALSE, and WF_STAYACTIVE turns FALSE into TRUE.
  BOOL recorded;
};

const ActivationCase kActivationCases[] = {
    {"activated", false, TRUE, false, false, TRUE},    {"deactivated", false, FALSE, false, false, FALSE},
    {"disabled", false, TRUE, true, false, FALSE},     {"stays active", false, FALSE, false, true, TRUE},
    {"app activated", true, TRUE, false, false, TRUE}, {"app deactivated", true, FALSE, false, false, FALSE},
    {"app disabled", true, TRUE, true, false, FALSE},
};

TEST_F(FrameActivationTest, RecordsTheStateAndRepaintsTheFrameOnce) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(nullptr, look);
  for (const ActivationCase& test : kActivationCases) {
    SCOPED_TRACE(test.name);
    int ncPaints = 0;
    wintest::TestWindow window(CSize(120, 80), [&ncPaints](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
      if (message == WM_NCPAINT) ++ncPaints;
      return ::DefWindowProcW(hwnd, message, wParam, lParam);
    });
    ASSERT_NE(nullptr, window.handle());
    CWnd wnd;
    wnd.Attach(window.handle());
    if (test.disabled) wnd.EnableWindow(FALSE);
    if (test.stayActive) wnd.m_nFlags |= WF_STAYACTIVE;
    // Creating or disabling the window may already have painted its frame, so the count starts
    // again and the 1 expected below belongs to the activation call.
    ncPaints = 0;
    if (test.app) {
      look->OnActivateApp(&wnd, test.active);
    } else {
      EXPECT_TRUE(look->OnNcActivate(&wnd, test.active));
    }
    EXPECT_EQ(test.recorded, look->IsWindowActive(&wnd));
    EXPECT_EQ(1, ncPaints);
    // Without this the CWnd destructor would destroy a window that belongs to the TestWindow.
    wnd.Detach();
  }
}

TEST_F(FrameActivationTest, CompositionLeavesActivationToTheSystem) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(nullptr, look);
  int ncPaints = 0;
  wintest::TestWindow window(CSize(120, 80), [&ncPaints](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCPAINT) ++ncPaints;
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
  });
  CWnd wnd;
  wnd.Attach(window.handle());
  ncPaints = 0;
  {
    ScopedValue<decltype(dovoGlobalData.m_pfnDwmIsCompositionEnabled)> composition(
        dovoGlobalData.m_pfnDwmIsCompositionEnabled, &CompositionOn);
    EXPECT_FALSE(look->OnNcActivate(&wnd, FALSE));
    look->OnActivateApp(&wnd, FALSE);
  }
  // Nothing was recorded for this window earlier in the test, so TRUE after two calls with FALSE
  // shows that neither call recorded a state.
  EXPECT_TRUE(look->IsWindowActive(&wnd));
  EXPECT_EQ(0, ncPaints);
  // Checked outside the block, with the composition function put back, on a CWnd that has no
  // window handle.
  CWnd none;
  EXPECT_FALSE(look->OnNcActivate(&none, TRUE));
  wnd.Detach();
}

}  // namespace
