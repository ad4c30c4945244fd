#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/CDovoOleIPFrameWnd.h"

inline void PrintTo(const CRect& rect, std::ostream* out) {
  *out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

namespace {

// The window's rectangle in its parent's client coordinates.
CRect PlaceOf(const CWnd& window) {
  CRect rect;
  window.GetWindowRect(rect);
  ::MapWindowPoints(nullptr, ::GetParent(window.GetSafeHwnd()), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

TEST(DockingUtilsTest, TheDockManagerOfAWindowIsItsFramesOrItsMiniFramesOwn) {
  wintest::TestWindow frameWindow(SIZE{300, 200});
  wintest::TestWindow mdiWindow(SIZE{300, 200});
  wintest::TestWindow inPlaceWindow(SIZE{300, 200});
  wintest::TestWindow floatingWindow(frameWindow.handle(), RECT{0, 0, 80, 60}, {}, WS_POPUP);
  wintest::TestWindow ownManagerWindow(frameWindow.handle(), RECT{0, 0, 80, 60}, {}, WS_POPUP);
  wintest::TestWindow orphanWindow(SIZE{80, 60});
  wintest::TestWindow childWindow(frameWindow.handle(), RECT{0, 0, 20, 20});
  wintest::TestWindow mainDialogWindow(SIZE{100, 80});
  wintest::TestWindow dialogWindow(SIZE{100, 80});

  CDovoFrameWnd frame;
  CDovoMDIFrameWnd mdiFrame;
  CDovoOleIPFrameWnd inPlaceFrame;
  CDovoMiniFrameWnd floating;
  CDovoMiniFrameWnd ownManager;
  CDovoMiniFrameWnd orphan;
  CWnd child;
  CDialog mainDialog;
  CDialog dialog;
  CDovoDockManager elsewhere;
  ownManager.m_pDockManager = &elsewhere;
  const struct {
    CWnd* window;
    HWND handle;
  } attached[] = {{&frame, frameWindow.handle()},           {&mdiFrame, mdiWindow.handle()},
                  {&inPlaceFrame, inPlaceWindow.handle()},  {&floating, floatingWindow.handle()},
                  {&ownManager, ownManagerWindow.handle()}, {&orphan, orphanWindow.handle()},
                  {&child, childWindow.handle()},           {&mainDialog, mainDialogWindow.handle()},
                  {&dialog, dialogWindow.handle()}};
  for (const auto& a : attached) ASSERT_TRUE(a.window->Attach(a.handle));
  CWinApp app(_T("DockManagers"));
  app.m_pMainWnd = &mainDialog;

  const struct {
    const char* what;
    CWnd* window;
    CDovoDockManager* expected;
    BOOL dialogApp;
  } cases[] = {
      {"no window", nullptr, nullptr, FALSE},
      {"a frame", &frame, &frame.m_dockManager, FALSE},
      {"an MDI frame", &mdiFrame, &mdiFrame.m_dockManager, FALSE},
      {"an in-place frame", &inPlaceFrame, &inPlaceFrame.m_dockManager, FALSE},
      {"a mini frame floating over a frame", &floating, &frame.m_dockManager, FALSE},
      {"a mini frame with a manager of its own", &ownManager, &elsewhere, FALSE},
      {"a mini frame of no frame", &orphan, nullptr, FALSE},
      {"a window inside a frame", &child, nullptr, FALSE},
      {"a dialog", &dialog, nullptr, FALSE},
      {"the main window, a dialog", &mainDialog, nullptr, TRUE},
  };
  for (const auto& c : cases) {
    CDovoGlobalUtils utils;
    EXPECT_EQ(utils.GetDockManager(c.window), c.expected) << c.what;
    EXPECT_EQ(utils.m_dialogApp, c.dialogApp) << c.what;
  }

  app.m_pMainWnd = nullptr;
  for (const auto& a : attached) a.window->Detach();
}

// Visible bars move into the new parent just outside its top left corner,
// keeping their size, and are shown; hidden ones stay unless asked for; a
// slider keeps its place.
TEST(DockingUtilsTest, BarsMoveToTheNewParentOutsideItsCorner) {
  wintest::TestWindow oldParentWindow(SIZE{300, 200});
  wintest::TestWindow newParentWindow(SIZE{300, 200});
  CWnd* oldParent = CWnd::FromHandle(oldParentWindow.handle());
  CWnd* newParent = CWnd::FromHandle(newParentWindow.handle());
  for (const BOOL checkVisible : {TRUE, FALSE}) {
    CDovoControlBar shown;
    CDovoControlBar hidden;
    CDovoSlider slider;
    const CString className = AfxRegisterWndClass(0);
    ASSERT_TRUE(shown.CreateEx(0, className, L"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 70, 40), oldParent, 1));
    ASSERT_TRUE(hidden.CreateEx(0, className, L"", WS_CHILD, CRect(10, 50, 50, 80), oldParent, 2));
    ASSERT_TRUE(slider.CreateEx(0, className, L"", WS_CHILD | WS_VISIBLE, CRect(80, 10, 84, 90), oldParent, 3));
    CObList bars;
    bars.AddTail(&shown);
    bars.AddTail(&hidden);
    bars.AddTail(&slider);

    CDovoGlobalUtils().SetNewParent(bars, newParent, checkVisible);
    EXPECT_EQ(shown.GetParent()->GetSafeHwnd(), newParent->GetSafeHwnd());
    EXPECT_EQ(PlaceOf(shown), CRect(-60, -30, 0, 0));
    EXPECT_TRUE(shown.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(slider.GetParent()->GetSafeHwnd(), newParent->GetSafeHwnd());
    EXPECT_EQ(PlaceOf(slider), CRect(80, 10, 84, 90)) << "a slider only changes its parent";
    if (checkVisible) {
      EXPECT_EQ(hidden.GetParent()->GetSafeHwnd(), oldParent->GetSafeHwnd());
      EXPECT_EQ(PlaceOf(hidden), CRect(10, 50, 50, 80));
      EXPECT_FALSE(hidden.GetStyle() & WS_VISIBLE);
    } else {
      EXPECT_EQ(hidden.GetParent()->GetSafeHwnd(), newParent->GetSafeHwnd());
      EXPECT_EQ(PlaceOf(hidden), CRect(-40, -30, 0, 0));
      EXPECT_TRUE(hidden.GetStyle() & WS_VISIBLE);
    }
    shown.DestroyWindow();
    hidden.DestroyWindow();
    slider.DestroyWindow();
  }
}

}  // namespace
