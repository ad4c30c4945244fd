#pragma once
#include <afxwin.h>

#include <memory>
#include <vector>

#include "ui/frames/CDovoFrameWnd.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace popuptest {

// A frame that notes the menus it is asked to show and close, and refuses
// menus or torn-off bars when told to. It deletes itself with its window.
class RecordingFrame : public CDovoFrameWnd {
 public:
  BOOL OnShowPopupMenu(CDovoPopupMenu* pMenuPopup) override {
    m_shown.push_back(pMenuPopup);
    return !m_refuseMenus;
  }
  void OnClosePopupMenu(CDovoPopupMenu* pMenuPopup) override { m_closed.push_back(pMenuPopup); }
  BOOL OnTearOffMenu(CDovoPopupMenu* /*pMenuPopup*/, CDovoControlBar* pBar) override {
    m_tornOff.push_back(pBar);
    m_tornOffWindows.push_back(pBar->GetSafeHwnd());
    return !m_refuseTearOff;
  }

  BOOL m_refuseMenus = FALSE;
  BOOL m_refuseTearOff = FALSE;
  std::vector<CDovoPopupMenu*> m_shown;
  std::vector<CDovoPopupMenu*> m_closed;
  std::vector<CDovoControlBar*> m_tornOff;
  std::vector<HWND> m_tornOffWindows;
};

// A shown frame at (0, 0), and the class-wide menu settings put back
// before and after each test.
class FrameFixture {
 public:
  FrameFixture() {
    CDovoPopupMenu::ResetClassSettings();
    m_frame = new RecordingFrame;
    m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300));
    m_frameWindow = m_frame->GetSafeHwnd();
  }
  ~FrameFixture() {
    if (::IsWindow(m_frameWindow)) m_frame->DestroyWindow();
    CDovoPopupMenu::ResetClassSettings();
  }
  FrameFixture(const FrameFixture&) = delete;
  FrameFixture& operator=(const FrameFixture&) = delete;

  RecordingFrame& frame() { return *m_frame; }

 private:
  RecordingFrame* m_frame;
  HWND m_frameWindow = nullptr;
};

// A menu with the given item texts: "-" is a separator, a text starting
// with ">" holds a sub-menu of two commands.
inline HMENU MakeMenu(const std::vector<const wchar_t*>& texts, UINT firstCommand = 100) {
  HMENU menu = ::CreatePopupMenu();
  UINT command = firstCommand;
  for (const wchar_t* text : texts) {
    if (text[0] == L'-') {
      ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    } else if (text[0] == L'>') {
      HMENU subMenu = ::CreatePopupMenu();
      ::AppendMenuW(subMenu, MF_STRING, command + 50, L"Sub one");
      ::AppendMenuW(subMenu, MF_STRING, command + 51, L"Sub two");
      ::AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(subMenu), text + 1);
    } else {
      ::AppendMenuW(menu, MF_STRING, command++, text);
    }
  }
  return menu;
}

// A self-deleting menu opened at the point from the window.
inline CDovoPopupMenu* OpenMenu(CWnd* parent, HMENU menu, CPoint point = CPoint(50, 50),
                                CDovoToolbarMenuButton* parentButton = nullptr) {
  auto* popup = new CDovoPopupMenu;
  popup->m_bAutoDelete = TRUE;
  popup->m_pParentBtn = parentButton;
  if (parentButton != nullptr) parentButton->m_pPopupMenu = popup;
  return popup->Create(parent, point.x, point.y, menu) ? popup : nullptr;
}

}  // namespace popuptest
