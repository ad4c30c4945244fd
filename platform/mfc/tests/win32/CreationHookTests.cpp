/*
 * Checks what the thread's m_pWndInit holds while MFC calls PreSubclassWindow. A window class
 * records inside that hook whether the pointer is itself; one object goes through Create and
 * another attaches to an existing button through SubclassDlgItem. Only the first may see itself
 * there, and afterwards the pointer must be null.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "platform/mfc/AfxThreadState.h"

namespace {

// Notes whether the window in creation was itself when it was subclassed.
class Watcher : public CWnd {
 public:
  bool m_bSubclassed = false;
  bool m_bWasInCreation = false;

 protected:
  void PreSubclassWindow() override {
    m_bSubclassed = true;
    // This has to be read inside the hook, since the pointer is null again by the time the test
    // looks at it.
    m_bWasInCreation = AfxGetThreadState()->m_pWndInit == this;
    CWnd::PreSubclassWindow();
  }
};

TEST(CreationHook, PreSubclassWindowSeesTheWindowInCreationOnlyDuringCreate) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, _T("parent"), WS_POPUP, 0, 0, 200, 100, nullptr, nullptr));
  // Made by plain Win32 with id 12, so the button already exists when SubclassDlgItem looks it up.
  HWND hWndButton = ::CreateWindowEx(0, _T("BUTTON"), _T("ok"), WS_CHILD, 0, 0, 50, 20, parent.m_hWnd,
                                     reinterpret_cast<HMENU>(static_cast<UINT_PTR>(12)), nullptr, nullptr);
  ASSERT_NE(hWndButton, nullptr);

  Watcher created;
  Watcher subclassed;
  const struct {
    const char* how;
    Watcher* watcher;
    bool inCreation;
  } cases[] = {
      {"Create", &created, true},
      {"SubclassDlgItem", &subclassed, false},
  };
  ASSERT_TRUE(created.Create(_T("BUTTON"), _T("new"), WS_CHILD, CRect(0, 30, 50, 50), &parent, 13));
  ASSERT_TRUE(subclassed.SubclassDlgItem(12, &parent));
  for (const auto& c : cases) {
    EXPECT_TRUE(c.watcher->m_bSubclassed) << c.how;
    EXPECT_EQ(c.watcher->m_bWasInCreation, c.inCreation) << c.how;
  }
  EXPECT_EQ(AfxGetThreadState()->m_pWndInit, nullptr) << "nothing is left in creation afterwards";
  parent.DestroyWindow();
}

}  // namespace
