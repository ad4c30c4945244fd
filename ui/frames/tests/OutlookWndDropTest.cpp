/*
 * Calls the page window's OLE drop target directly to check what a button dragged over the page
 * buttons does. Drag enters and then moves at a point worked out afresh each time, leaves again
 * without dropping, and returns the effect of both steps. An Outlook button opens the page under
 * it and is offered a move, or a copy with Ctrl held. Other buttons, and places off the page
 * buttons, get no effect and leave the active page alone.
 */
#include <afxole.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoOutlookButton.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/frames/CDovoOutlookWnd.h"
#include "ui/frames/tests/DragDataSupport.h"

namespace {

class DropOutlookWnd : public CDovoOutlookWnd {
 public:
  IDropTarget* Target() { return m_DropTarget.GetDropTarget(); }
};

// A page window of three pages, made once OLE has started, while toolbar
// customization is on; the first page is the active one.
class OutlookWndDropTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_ole.ok());
    ASSERT_TRUE(m_pages.Create(CRect(0, 0, 160, 300), CWnd::FromHandle(m_parent.handle()), 101));
    for (UINT i = 0; i < 3; i++) {
      m_windows.push_back(std::make_unique<CWnd>());
      ASSERT_TRUE(m_windows.back()->Create(_T("STATIC"), _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &m_pages,
                                           200 + i));
      m_pages.AddTab(m_windows.back().get(), L"Page");
    }
    // Adding pages leaves the first one active; the tests need this to see a change of page.
    ASSERT_EQ(m_pages.GetActiveTab(), 0);
    // The flag is static and so outlives the test, which is why TearDown clears it.
    CDovoToolBar::m_bCustomizeMode = TRUE;
  }
  void TearDown() override {
    CDovoToolBar::m_bCustomizeMode = FALSE;
    m_pages.DestroyWindow();
    // Drops the temporary CWnd that FromHandle may have made for the parent before the parent
    // window itself goes.
    AfxDeleteTempMaps();
  }

  CPoint OnButtonOf(int page) {
    CRect rect;
    EXPECT_TRUE(m_pages.GetTabRect(page, rect));
    return rect.CenterPoint();
  }
  // The effects of entering where `where` says and of moving there again
  // once the window has laid itself out anew.
  std::vector<DWORD> Drag(CDovoToolbarButton& button, const std::function<CPoint()>& where, DWORD keys) {
    // Has to live until DragLeave, since the target may use it through both steps.
    const DragData data(button);
    std::vector<DWORD> effects;
    for (int step = 0; step < 2; step++) {
      // Opening a page moves the buttons: page 2's button stands at the bottom while page 0 is
      // active and in the top stack once page 2 is. A point kept from the first step could miss
      // it.
      CPoint screen = where();
      m_pages.ClientToScreen(&screen);
      // Goes in as the effects the source allows and comes back as the one chosen, so it is set
      // again for each call.
      DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
      if (effects.empty()) {
        EXPECT_EQ(m_pages.Target()->DragEnter(data.object(), keys, POINTL{screen.x, screen.y}, &effect), S_OK);
      } else {
        EXPECT_EQ(m_pages.Target()->DragOver(keys, POINTL{screen.x, screen.y}, &effect), S_OK);
      }
      effects.push_back(effect);
    }
    m_pages.Target()->DragLeave();
    return effects;
  }

  // Declared first, so it is built before the windows and destroyed after them.
  OleStarted m_ole;
  wintest::TestWindow m_parent{SIZE{300, 320},
                               [](HWND w, UINT m, WPARAM wp, LPARAM lp) { return ::DefWindowProcW(w, m, wp, lp); }};
  DropOutlookWnd m_pages;
  std::vector<std::unique_ptr<CWnd>> m_windows;
};

TEST_F(OutlookWndDropTest, AnOutlookButtonOverAPageButtonOpensThePageToTakeIt) {
  CDovoOutlookButton shortcut;
  shortcut.m_nID = 40002;
  shortcut.m_strText = L"Inbox";
  const std::vector<DWORD> moved = Drag(
      shortcut, [this] { return OnButtonOf(2); }, MK_LBUTTON);
  EXPECT_EQ(moved, std::vector<DWORD>({DROPEFFECT_MOVE, DROPEFFECT_MOVE}));
  EXPECT_EQ(m_pages.GetActiveTab(), 2);
  EXPECT_TRUE(m_windows[2]->IsWindowVisible());
  EXPECT_FALSE(m_windows[0]->IsWindowVisible());

  // Starts with page 2 active from the drag before, so page 1 has to open anew.
  const std::vector<DWORD> copied = Drag(
      shortcut, [this] { return OnButtonOf(1); }, MK_LBUTTON | MK_CONTROL);
  EXPECT_EQ(copied, std::vector<DWORD>({DROPEFFECT_COPY, DROPEFFECT_COPY}));
  EXPECT_EQ(m_pages.GetActiveTab(), 1);
}

TEST_F(OutlookWndDropTest, AnOtherButtonOrAPlaceOffThePageButtonsIsRefused) {
  CDovoToolbarButton plain(40001, -1, L"Plain");
  EXPECT_EQ(Drag(
                plain, [this] { return OnButtonOf(2); }, MK_LBUTTON),
            std::vector<DWORD>({DROPEFFECT_NONE, DROPEFFECT_NONE}));
  EXPECT_EQ(m_pages.GetActiveTab(), 0) << "only an Outlook button opens a page";

  CDovoOutlookButton shortcut;
  shortcut.m_nID = 40002;
  CRect area;
  m_pages.GetWndArea(area);
  // An empty area would have no centre that is surely on the page.
  ASSERT_FALSE(area.IsRectEmpty());
  EXPECT_EQ(Drag(
                shortcut, [&area] { return area.CenterPoint(); }, MK_LBUTTON),
            std::vector<DWORD>({DROPEFFECT_NONE, DROPEFFECT_NONE}));
  EXPECT_EQ(m_pages.GetActiveTab(), 0);
}

}  // namespace
