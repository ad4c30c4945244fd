/*
 * Checks the tool tips that CWnd supplies from mouse messages, and the search for parent frames.
 * The fixture builds a frame with two buttons and a window that does its own hit testing, then
 * feeds made-up mouse moves to a thread's PreTranslateMessage, where tool tips are driven from.
 * The tests look at the tool tip control kept in the thread state, which holds at most one tool
 * here: the one under the mouse. The last test needs no fixture and walks a chain of nested
 * windows instead.
 */
#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "../FrameResourceIds.h"
#include "platform/mfc/AfxThreadState.h"

namespace {

// A window whose left half is one tool with a text of its own, made anew
// by every hit test as the protocol has it; the right half is no tool.
class HalfTipWnd : public CWnd {
 public:
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override {
    CRect client;
    GetClientRect(&client);
    CRect left(client);
    left.right = client.Width() / 2;
    // With a client width of 100 the tool covers x from 0 to 49, since PtInRect leaves out the
    // right edge. Returning -1 says that no tool is here.
    if (!left.PtInRect(point)) return -1;
    pTI->hwnd = m_hWnd;
    pTI->uId = 7;
    pTI->rect = left;
    // Has to come from the C heap, because the framework frees the text once it has handed it to
    // the control.
    pTI->lpszText = _wcsdup(L"Left half");
    return 7;
  }
};

class ToolTips : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_pFrame->Create(nullptr, L"Tips", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
    m_pFrame->ShowWindow(SW_SHOWNOACTIVATE);
    ASSERT_TRUE(m_shared.Create(L"Shared", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 110, 40), m_pFrame,
                                ID_ROUTE_SHARED));
    ASSERT_TRUE(m_nowhere.Create(L"Nowhere", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 60, 110, 90), m_pFrame,
                                 ID_ROUTE_NOWHERE));
    ASSERT_TRUE(m_halves.CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(200, 10, 300, 60), m_pFrame, 50));
    // PreTranslateMessage offers a message to the target window and then to its parents up to the
    // main window, which is how the frame sees moves over its buttons.
    m_thread.m_pMainWnd = m_pFrame;
  }
  void TearDown() override {
    // The frame deletes itself along with its window, so the thread must not keep pointing to it.
    m_thread.m_pMainWnd = nullptr;
    // Null when the test has already destroyed the frame.
    if (m_pFrame != nullptr) m_pFrame->DestroyWindow();
  }

  // The mouse moving over a point of `wnd`, as the message loop hands it on.
  void MoveMouse(CWnd& wnd, CPoint point) {
    MSG msg = {};
    msg.hwnd = wnd.m_hWnd;
    msg.message = WM_MOUSEMOVE;
    msg.lParam = MAKELPARAM(point.x, point.y);
    // The message carries the point twice: in client coordinates in lParam and in screen
    // coordinates in pt, hence the conversion.
    msg.pt = point;
    wnd.ClientToScreen(&msg.pt);
    msg.time = ::GetTickCount();
    m_thread.PreTranslateMessage(&msg);
  }

  static CToolTipCtrl* ThreadToolTip() { return AfxGetThreadState()->m_pToolTip; }

  // The one tool the control has now, with its text as the control gets it.
  static bool CurrentTool(TOOLINFO& info, std::wstring& text) {
    CToolTipCtrl* pToolTip = ThreadToolTip();
    // Fails for a missing control as well as for any count other than one, so a successful call
    // also proves that the previous tool was removed.
    if (pToolTip == nullptr || pToolTip->GetToolCount() != 1) return false;
    info = {};
    info.cbSize = sizeof(info);
    if (!pToolTip->SendMessage(TTM_ENUMTOOLS, 0, reinterpret_cast<LPARAM>(&info))) return false;
    wchar_t buffer[1024] = {};
    // Works on a copy so that the caller's info keeps what the enumeration returned. The text is
    // asked for separately because a tool may supply it through a callback to its window.
    TOOLINFO query = info;
    query.lpszText = buffer;
    pToolTip->SendMessage(TTM_GETTEXT, std::size(buffer), reinterpret_cast<LPARAM>(&query));
    text = buffer;
    return true;
  }

  CWinThread m_thread;
  CFrameWnd* m_pFrame = new CFrameWnd;  // deletes itself with its window
  CButton m_shared;
  CButton m_nowhere;
  HalfTipWnd m_halves;
};

TEST_F(ToolTips, FrameAnswersControlsWithTheCommandsTip) {
  m_pFrame->EnableToolTips(TRUE);
  MoveMouse(m_shared, CPoint(5, 5));
  ASSERT_NE(ThreadToolTip(), nullptr);
  TOOLINFO info;
  std::wstring text;
  ASSERT_TRUE(CurrentTool(info, text));
  EXPECT_EQ(info.hwnd, m_pFrame->m_hWnd);
  // For a child control the tool's id is the window handle itself, marked by TTF_IDISHWND, and the
  // frame is the window that answers for it.
  EXPECT_EQ(info.uId, reinterpret_cast<UINT_PTR>(m_shared.m_hWnd));
  EXPECT_TRUE(info.uFlags & TTF_IDISHWND);
  EXPECT_EQ(text, L"Shared") << "the part of the string after its line feed";

  MoveMouse(m_shared, CPoint(50, 20));
  EXPECT_EQ(ThreadToolTip()->GetToolCount(), 1) << "moving within the tool keeps it";

  MoveMouse(m_nowhere, CPoint(5, 5));
  ASSERT_TRUE(CurrentTool(info, text));
  EXPECT_EQ(info.uId, reinterpret_cast<UINT_PTR>(m_nowhere.m_hWnd));
  EXPECT_EQ(text, L"") << "a string without a tip line gives no tip";

  // The buttons end at y 90 and the half-tip window at y 60, so this point is on the bare frame.
  MoveMouse(*m_pFrame, CPoint(150, 200));
  EXPECT_EQ(ThreadToolTip()->GetToolCount(), 0) << "off every tool, no tool is left";
}

TEST_F(ToolTips, WindowsWithoutToolTipsLeaveTheMouseAlone) {
  MoveMouse(m_shared, CPoint(5, 5));
  // Both outcomes are fine: the control may not have been made yet, or it exists without tools.
  EXPECT_TRUE(ThreadToolTip() == nullptr || ThreadToolTip()->GetToolCount() == 0);

  m_pFrame->EnableToolTips(TRUE);
  MoveMouse(m_shared, CPoint(5, 5));
  ASSERT_EQ(ThreadToolTip()->GetToolCount(), 1);
  EXPECT_TRUE(m_pFrame->EnableToolTips(FALSE)) << "they were on";
  EXPECT_EQ(ThreadToolTip()->GetToolCount(), 0) << "turning them off takes the window's tool away";
  MoveMouse(m_shared, CPoint(5, 5));
  EXPECT_EQ(ThreadToolTip()->GetToolCount(), 0);
}

TEST_F(ToolTips, HitTestNamesRectangleToolsWithTextsOfTheirOwn) {
  // Tool tips are turned on for this window and not for the frame, so its own hit test supplies
  // the tool.
  m_halves.EnableToolTips(TRUE);
  MoveMouse(m_halves, CPoint(10, 10));
  TOOLINFO info;
  std::wstring text;
  ASSERT_TRUE(CurrentTool(info, text));
  EXPECT_EQ(info.hwnd, m_halves.m_hWnd);
  EXPECT_EQ(info.uId, 7u);
  // The window is 100 by 50 without borders, and the tool is its left half.
  EXPECT_EQ(CRect(info.rect), CRect(0, 0, 50, 50));
  EXPECT_EQ(text, L"Left half");

  MoveMouse(m_halves, CPoint(80, 10));
  EXPECT_EQ(ThreadToolTip()->GetToolCount(), 0);
}

TEST_F(ToolTips, ControlGoesWithItsOwner) {
  m_pFrame->EnableToolTips(TRUE);
  MoveMouse(m_shared, CPoint(5, 5));
  CToolTipCtrl* pToolTip = ThreadToolTip();
  ASSERT_NE(pToolTip, nullptr);
  // The handle is saved because the control object cannot be used once the frame has taken it
  // down.
  const HWND hWndToolTip = pToolTip->m_hWnd;
  EXPECT_EQ(::GetWindow(hWndToolTip, GW_OWNER), m_pFrame->m_hWnd);
  m_pFrame->DestroyWindow();
  // Keeps TearDown from destroying a frame that has already deleted itself.
  m_pFrame = nullptr;
  EXPECT_FALSE(::IsWindow(hWndToolTip));
  EXPECT_EQ(ThreadToolTip(), nullptr);
}

TEST(ParentFrames, ChildrenFindTheirFrameAndTheOutermostOne) {
  auto* pOuter = new CFrameWnd;  // deletes itself with its window
  CFrameWnd& outer = *pOuter;
  ASSERT_TRUE(outer.Create(nullptr, L"Outer", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
  CFrameWnd* pInner = new CFrameWnd;  // deletes itself with its window
  ASSERT_TRUE(pInner->Create(nullptr, L"Inner", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &outer));
  CWnd pane;
  ASSERT_TRUE(pane.CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), pInner, 1));
  CWnd control;
  ASSERT_TRUE(control.CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &pane, 2));

  // The chain runs from control to pane to inner to outer. The nearest frame above the control is
  // the inner one, and the top-level search goes on to the outermost.
  EXPECT_EQ(control.GetParentFrame(), pInner);
  EXPECT_EQ(control.GetTopLevelFrame(), &outer);
  EXPECT_EQ(pInner->GetParentFrame(), &outer);
  EXPECT_EQ(pInner->GetTopLevelFrame(), &outer);
  // The search starts at the parent, so a frame does not count as its own parent frame, though it
  // can be its own top-level frame.
  EXPECT_EQ(outer.GetParentFrame(), nullptr);
  EXPECT_EQ(outer.GetTopLevelFrame(), &outer) << "a frame is its own top-level frame";
  CWnd unattached;
  EXPECT_EQ(unattached.GetParentFrame(), nullptr);
  EXPECT_EQ(unattached.GetTopLevelFrame(), nullptr);
  // Destroys the nested windows too; both frames then delete themselves, while pane and control
  // are stack objects that merely lose their windows.
  outer.DestroyWindow();
}

}  // namespace
