#pragma once
#include <afxwin.h>

#include <functional>
#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoBaseTabWnd.h"

namespace tabbase {

constexpr int kTabWidth = 60;
constexpr int kTabHeight = 20;

// The simplest strip a tab window can have: tabs of one size side by side
// along the top, the active tab's window below them. It shows what the
// base does with the mouse, the tabs and the parent, apart from any look.
class StripTabWnd : public CDovoBaseTabWnd {
 public:
  BOOL Create(CWnd* parent, const CRect& rect = CRect(0, 0, 300, 200)) {
    return CWnd::Create(AfxRegisterWndClass(CS_DBLCLKS), L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, parent,
                        0x3B0);
  }

  BOOL IsPtInTabArea(CPoint point) const override {
    CRect top;
    CRect bottom;
    GetTabArea(top, bottom);
    return top.PtInRect(point);
  }
  void GetTabArea(CRect& rectTop, CRect& rectBottom) const override {
    GetClientRect(rectTop);
    rectTop.bottom = rectTop.top + kTabHeight;
    rectBottom.SetRectEmpty();
  }
  void RecalcLayout() override {
    int left = 0;
    for (int i = 0; i < m_iTabsNum; i++) {
      CDovoTabInfo& tab = *m_arTabs[i];
      tab.m_rect.SetRectEmpty();
      if (!tab.m_bVisible) continue;
      tab.m_rect = CRect(left, 0, left + kTabWidth, kTabHeight);
      left += kTabWidth;
    }
  }
  BOOL SetActiveTab(int iTab) override {
    if (iTab < 0 || iTab >= m_iTabsNum) return FALSE;
    if (FireChangingActiveTab(iTab)) return FALSE;
    if (CWnd* old = GetActiveWnd(); old != nullptr && m_bHideInactiveWindow) old->ShowWindow(SW_HIDE);
    m_iActiveTab = iTab;
    if (CWnd* active = GetActiveWnd()) active->ShowWindow(SW_SHOWNOACTIVATE);
    FireChangeActiveTab(iTab);
    return TRUE;
  }
  CWnd* FindTargetWnd(const CPoint& point) override { return GetTabFromPoint(point) >= 0 ? nullptr : GetParent(); }
  void EnableInPlaceEdit(BOOL bEnable) override { m_bIsInPlaceEdit = bEnable; }
  void CalcInPlaceEditRect(int /*iTab*/, CRect& rectEdit) override { rectEdit.DeflateRect(2, 2); }

  // The tab's centre, in client coordinates.
  CPoint TabCentre(int iTab) const { return m_arTabs[iTab]->m_rect.CenterPoint(); }

  // What the tests set and read.
  using CDovoBaseTabWnd::m_arTabs;
  using CDovoBaseTabWnd::m_bActivateOnMouseUp;
  using CDovoBaseTabWnd::m_bActivateOnRightClick;
  using CDovoBaseTabWnd::m_bEnableWrapping;
  using CDovoBaseTabWnd::m_bHighLightTabs;
  using CDovoBaseTabWnd::m_bIsMDITab;
  using CDovoBaseTabWnd::m_brActiveTab;
  using CDovoBaseTabWnd::m_bReadyToDetach;
  using CDovoBaseTabWnd::m_iHighlighted;
  using CDovoBaseTabWnd::m_iPrevActiveTab;
  using CDovoBaseTabWnd::m_pDockingBarWrapperRTC;
  using CDovoBaseTabWnd::m_pInPlaceEdit;
  using CDovoBaseTabWnd::m_pToolTip;
  using CDovoBaseTabWnd::m_pToolTipClose;
};

// A registered message the parent received.
struct Notification {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// The parent of a tab window: notes the tab window's registered messages
// and answers each through `m_answer`, else with `m_reply`.
class NotingParent {
 public:
  NotingParent()
      : m_window(SIZE{400, 300}, [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
          if (message >= 0xC000 && message <= 0xFFFF) {
            m_notes.push_back({message, wParam, lParam});
            return m_answer ? m_answer(m_notes.back()) : m_reply;
          }
          return ::DefWindowProcW(window, message, wParam, lParam);
        }) {
    // The strip forgets the mouse once another window stands under it.
    m_window.raiseAboveOthers();
  }

  CWnd* Wnd() const { return CWnd::FromHandle(m_window.handle()); }
  HWND Handle() const { return m_window.handle(); }
  std::vector<Notification> Of(UINT message) const {
    std::vector<Notification> found;
    for (const Notification& note : m_notes) {
      if (note.message == message) found.push_back(note);
    }
    return found;
  }
  void Clear() { m_notes.clear(); }

  LRESULT m_reply = 0;
  std::function<LRESULT(const Notification&)> m_answer;

 private:
  std::vector<Notification> m_notes;
  wintest::TestWindow m_window;
};

}  // namespace tabbase
