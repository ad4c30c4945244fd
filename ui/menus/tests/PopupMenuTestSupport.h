#pragma once
#include <afxwin.h>

#include <memory>
#include <vector>

#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

// A popup menu that fits itself into a work area the test chooses.
class PlacedPopupMenu : public CDovoPopupMenu {
 public:
  CRect GetWorkArea(CPoint /*point*/) const override { return m_workArea; }
  CRect m_workArea = CRect(0, 0, 800, 600);
};

// Gives the menu `rows` items of one row each, `width` wide, laid out top down.
// An item that measures the size it was given, whatever its text.
class FixedSizeMenuItem : public CDovoToolbarMenuButton {
 public:
  explicit FixedSizeMenuItem(CSize size) : m_size(size) {}
  CSize OnCalculateSize(CDC* /*pDC*/, const CSize& /*sizeDefault*/, BOOL /*bHorz*/) override { return m_size; }

 private:
  CSize m_size;
};

// The items bar's own frame: a pixel on each side of its items.
constexpr int kItemsBarFrame = 2;

inline void AddRows(CDovoPopupMenu& menu, int rows, int width) {
  const int rowHeight = menu.GetMenuBar()->GetRowHeight();
  for (int row = 0; row < rows; ++row) {
    auto item = std::make_unique<FixedSizeMenuItem>(CSize(width, rowHeight));
    item->m_rect = CRect(0, row * rowHeight, width, (row + 1) * rowHeight);
    menu.GetMenuBar()->AddItem(std::move(item));
  }
}

inline CRect WindowRectOf(const CWnd& window) {
  CRect rect;
  window.GetWindowRect(rect);
  return rect;
}

// The process-wide settings a popup menu reads, put back after each test:
// no animation, shadows on, a screen of 32 bits per pixel.
class PopupMenuSettings {
 public:
  PopupMenuSettings()
      : m_animationType(CDovoPopupMenu::m_AnimationType),
        m_shadows(CDovoPopupMenu::m_bMenuShadows),
        m_bitsPerPixel(dovoGlobalData.m_bitsPerPixel),
        m_remoteSession(dovoGlobalData.m_remoteSession) {
    ResetPopupMenuAnimationGlobals();
    CDovoPopupMenu::m_AnimationType = CDovoPopupMenu::kAnimationNone;
    dovoGlobalData.m_bitsPerPixel = 32;
    dovoGlobalData.m_remoteSession = FALSE;
  }
  ~PopupMenuSettings() {
    ResetPopupMenuAnimationGlobals();
    CDovoPopupMenu::m_AnimationType = m_animationType;
    CDovoPopupMenu::m_bMenuShadows = m_shadows;
    dovoGlobalData.m_bitsPerPixel = m_bitsPerPixel;
    dovoGlobalData.m_remoteSession = m_remoteSession;
  }
  PopupMenuSettings(const PopupMenuSettings&) = delete;
  PopupMenuSettings& operator=(const PopupMenuSettings&) = delete;

 private:
  int m_animationType;
  BOOL m_shadows;
  int m_bitsPerPixel;
  BOOL m_remoteSession;
};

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
