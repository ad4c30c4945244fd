/*
 * Drives a tab window's OLE drop target through IDropTarget and checks what a drag does to the
 * tabs and which drags the window itself gets to see. The fixture starts OLE, creates a tab window
 * with three pages and turns client points into the screen points that OLE passes. Enter, Over and
 * Drop each offer copy and move and hand back the effect the target left. The recording window
 * logs the calls passed on to it, so a test compares three results: the effect, the log and the
 * active tab. Calls must follow OLE's order: enter, over, then drop or leave.
 */
#include <afxole.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/bars/CDovoToolBar.h"
#include "ui/frames/tests/DragDataSupport.h"
#include "ui/frames/tests/TabWndInputTestSupport.h"

namespace {

constexpr int kHeight = FixedStripTabWnd::kStripHeight;

// A tab window that notes which of its drag operations the drop target
// reached, and takes every button it is offered.
class RecordingDropTabWnd : public FixedStripTabWnd {
 public:
  // The answer is copy, so a call that gets through also shows in the effect, where a refused drag
  // leaves DROPEFFECT_NONE.
  DROPEFFECT OnDragEnter(COleDataObject* /*pDataObject*/, DWORD /*dwKeyState*/, CPoint point) override {
    m_calls.push_back(L"enter");
    m_points.push_back(point);
    return DROPEFFECT_COPY;
  }
  DROPEFFECT OnDragOver(COleDataObject* /*pDataObject*/, DWORD /*dwKeyState*/, CPoint point) override {
    m_calls.push_back(L"over");
    m_points.push_back(point);
    return DROPEFFECT_COPY;
  }
  BOOL OnDrop(COleDataObject* /*pDataObject*/, DROPEFFECT /*dropEffect*/, CPoint point) override {
    m_calls.push_back(L"drop");
    m_points.push_back(point);
    return TRUE;
  }
  // Leave carries no point, so m_points can be shorter than m_calls.
  void OnDragLeave() override { m_calls.push_back(L"leave"); }

  std::vector<CString> m_calls;
  std::vector<CPoint> m_points;
};

class TabDropTargetTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_ole.ok());
    ASSERT_TRUE(m_tabs.Create(0, CRect(0, 0, 400, 200), CWnd::FromHandle(m_parent.handle()), 1));
    for (UINT i = 0; i < 3; i++) {
      m_pages.push_back(std::make_unique<CWnd>());
      m_pages.back()->Create(_T("STATIC"), _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &m_tabs, 100 + i);
      m_tabs.AddTab(m_pages.back().get(), L"Page");
    }
    ASSERT_EQ(m_tabs.GetActiveTab(), 0);
  }
  void TearDown() override {
    // The customize flag is static and would carry over into the next test.
    CDovoToolBar::m_bCustomizeMode = FALSE;
    m_tabs.DestroyWindow();
    // CWnd::FromHandle in SetUp can leave a temporary wrapper behind; MFC clears these when its
    // message loop is idle, and no such loop runs here.
    AfxDeleteTempMaps();
  }

  POINTL Screen(CPoint client) {
    m_tabs.ClientToScreen(&client);
    return POINTL{client.x, client.y};
  }
  IDropTarget* Target() { return m_tabs.DropTarget().GetDropTarget(); }
  DWORD Enter(const DragData& data, CPoint client, DWORD keys = MK_LBUTTON) {
    // The effect goes both ways: allowed effects in, chosen effect out. Starting from copy and
    // move means a result of none was written by the target.
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    EXPECT_EQ(Target()->DragEnter(data.object(), keys, Screen(client), &effect), S_OK);
    return effect;
  }
  DWORD Over(CPoint client, DWORD keys = MK_LBUTTON) {
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    EXPECT_EQ(Target()->DragOver(keys, Screen(client), &effect), S_OK);
    return effect;
  }
  DWORD Drop(const DragData& data, CPoint client, DWORD keys = MK_LBUTTON) {
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    EXPECT_EQ(Target()->Drop(data.object(), keys, Screen(client), &effect), S_OK);
    return effect;
  }
  // Ten pixels into the tab and halfway down the strip: tab 0 gives x = 10, tab 2 gives two tab
  // steps plus 10.
  static CPoint OnTab(int tab) { return CPoint(tab * FixedStripTabWnd::kTabStep + 10, kHeight / 2); }

  // Declared before m_tabs, so OLE starts before the tab window exists and outlasts it.
  OleStarted m_ole;
  wintest::TestWindow m_parent{SIZE{420, 220},
                               [](HWND w, UINT m, WPARAM wp, LPARAM lp) { return ::DefWindowProcW(w, m, wp, lp); }};
  RecordingDropTabWnd m_tabs;
  // The tab window is given raw pointers to the pages; unique_ptr keeps their addresses fixed
  // while the vector grows.
  std::vector<std::unique_ptr<CWnd>> m_pages;
};

TEST_F(TabDropTargetTest, TheWindowIsADropTargetOfItsOwnOnceOleHasStarted) {
  EXPECT_EQ(m_tabs.DropTarget().GetOwner(), &m_tabs);
  // The system refuses a second target for a window that has one.
  COleDropTarget other;
  EXPECT_EQ(::RegisterDragDrop(m_tabs.GetSafeHwnd(), other.GetDropTarget()), DRAGDROP_E_ALREADYREGISTERED);

  FixedStripTabWnd withoutOle;
  AfxOleTerm();
  ASSERT_TRUE(withoutOle.Create(0, CRect(0, 0, 100, 50), CWnd::FromHandle(m_parent.handle()), 2));
  EXPECT_EQ(withoutOle.DropTarget().GetOwner(), nullptr) << "no target before the application starts OLE";
  withoutOle.DestroyWindow();
  // OLE is started again so that TearDown finds it as SetUp left it.
  ASSERT_TRUE(AfxOleInit());
}

TEST_F(TabDropTargetTest, AFileDraggedOverATabActivatesItAndIsRefused) {
  const DragData file(L"C:\\users\\mail\\inbox.eml");
  EXPECT_EQ(Enter(file, OnTab(2)), static_cast<DWORD>(DROPEFFECT_NONE));
  EXPECT_EQ(Over(OnTab(2)), static_cast<DWORD>(DROPEFFECT_NONE));
  EXPECT_EQ(m_tabs.GetActiveTab(), 2);
  EXPECT_TRUE(m_pages[2]->IsWindowVisible());
  EXPECT_EQ(Over(CPoint(200, 100)), static_cast<DWORD>(DROPEFFECT_NONE)) << "below the strip, on no tab";
  EXPECT_EQ(m_tabs.GetActiveTab(), 2);
  EXPECT_EQ(Over(OnTab(1)), static_cast<DWORD>(DROPEFFECT_NONE));
  EXPECT_EQ(m_tabs.GetActiveTab(), 1);
  EXPECT_EQ(Drop(file, OnTab(1)), static_cast<DWORD>(DROPEFFECT_NONE));
  EXPECT_EQ(m_tabs.GetActiveTab(), 1);
  // The window's own drag operations are kept for toolbar buttons; only
  // the end of a drag reaches it whatever was dragged.
  EXPECT_TRUE(m_tabs.m_calls.empty());
  // The drop ended the first drag, so leaving needs a new enter. The log was still empty after the
  // refused drop, so the one entry expected comes from DragLeave.
  Enter(file, OnTab(0));
  EXPECT_EQ(Target()->DragLeave(), S_OK);
  EXPECT_EQ(m_tabs.m_calls, std::vector<CString>({L"leave"}));
}

TEST_F(TabDropTargetTest, OnlyAButtonDraggedDuringCustomizationReachesTheWindow) {
  struct Case {
    const wchar_t* name;
    BOOL customize;
    bool button;
    DWORD effect;
    std::vector<CString> calls;
    int activeAfter;
  };
  // Three messages give four calls in the first case because MFC's Drop asks OnDragOver once more
  // before it drops. Where the window takes the button, tab 0 stays active; the refused drags
  // activate tab 2 under the mouse.
  const Case cases[] = {
      {L"a button while customizing", TRUE, true, DROPEFFECT_COPY, {L"enter", L"over", L"over", L"drop"}, 0},
      {L"a button otherwise", FALSE, true, DROPEFFECT_NONE, {}, 2},
      {L"a file while customizing", TRUE, false, DROPEFFECT_NONE, {}, 2},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // A refused case leaves tab 2 active, so each case goes back to tab 0 first.
    m_tabs.SetActiveTab(0);
    m_tabs.m_calls.clear();
    m_tabs.m_points.clear();
    CDovoToolBar::m_bCustomizeMode = test.customize;
    CDovoToolbarButton button(40001, -1, L"Dragged");
    const std::unique_ptr<DragData> data =
        test.button ? std::make_unique<DragData>(button) : std::make_unique<DragData>(L"C:\\mail.eml");
    EXPECT_EQ(Enter(*data, OnTab(2)), test.effect);
    EXPECT_EQ(Over(OnTab(2)), test.effect);
    EXPECT_EQ(Drop(*data, OnTab(2)), test.effect);
    EXPECT_EQ(m_tabs.m_calls, test.calls);
    // The points went out in screen coordinates and must come back unchanged as client ones.
    // Refused cases recorded no points, so nothing is compared for them.
    for (const CPoint& point : m_tabs.m_points) EXPECT_EQ(point, OnTab(2)) << "in the window's client coordinates";
    EXPECT_EQ(m_tabs.GetActiveTab(), test.activeAfter);
  }
}

}  // namespace
