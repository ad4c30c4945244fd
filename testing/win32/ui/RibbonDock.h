#pragma once
#include <afxwin.h>

#include <vector>

#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace wintest {

// A frame with update handlers that enable the commands in its range, as a
// program's frame answers the commands it offers; a command outside the
// range has no handler and goes grey wherever such commands do.
template <class Frame>
class CommandOfferingFrame : public Frame {
 public:
  static constexpr UINT kFirstOffered = 0x9000;
  static constexpr UINT kLastOffered = 0x91FF;

  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
    if (nCode == static_cast<int>(CN_UPDATE_COMMAND_UI) && pHandlerInfo == nullptr && nID >= kFirstOffered &&
        nID <= kLastOffered) {
      static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
      return TRUE;
    }
    return Frame::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
  }
};

// A frame that keeps the commands its ribbon's elements send it, counts
// the element menus it is told of before they open and keeps the rows of
// open lists it hears highlighted.
template <class Frame>
class RibbonRecordingFrame : public Frame {
 public:
  std::vector<UINT> m_commands;
  int m_menusAnnounced = 0;
  std::vector<int> m_listItemsHighlighted;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND && lParam == 0) {
      m_commands.push_back(LOWORD(wParam));
      return 0;
    }
    if (message == DOVO_WM_ON_BEFORE_SHOW_RIBBON_ITEM_MENU) ++m_menusAnnounced;
    if (message == DOVO_WM_ON_HIGHLIGHT_RIBBON_LIST_ITEM) m_listItemsHighlighted.push_back(static_cast<int>(wParam));
    return Frame::WindowProc(message, wParam, lParam);
  }
};

// Makes the ribbon's window as a child of the parent; the library makes no
// top-of-frame ribbon window, so every test makes its ribbon here.
BOOL CreateRibbonWindow(CDovoRibbonBar& ribbon, CWnd* pParent, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                        UINT nID = CDovoRibbonBar::kRibbonBarId);

// A shown library frame with a ribbon bar docked at its top and a ribbon
// status bar at its bottom, as a program's main window holds them. The
// bars are the caller's; the frame deletes itself with its window, which the
// dock destroys when it goes.
class RibbonDock {
 public:
  RibbonDock(CDovoRibbonBar& ribbon, CDovoRibbonStatusBar& statusBar) : m_ribbon(ribbon), m_statusBar(statusBar) {}
  ~RibbonDock();
  RibbonDock(const RibbonDock&) = delete;
  RibbonDock& operator=(const RibbonDock&) = delete;

  // Shows the frame (a new CDovoFrameWnd when null), docks both bars and
  // lays the frame out; FALSE when a window could not be made.
  BOOL Create(CDovoFrameWnd* pFrame = nullptr, LPCTSTR lpszTitle = L"Ribbon Frame",
              const CRect& rect = CRect(40, 40, 640, 480));

  CDovoFrameWnd* frame() const { return m_frame; }
  HWND window() const { return m_window; }

 private:
  CDovoRibbonBar& m_ribbon;
  CDovoRibbonStatusBar& m_statusBar;
  CDovoFrameWnd* m_frame = nullptr;
  HWND m_window = nullptr;
};

}  // namespace wintest
