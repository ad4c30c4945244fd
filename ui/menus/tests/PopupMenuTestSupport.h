#pragma once
#include <afxwin.h>

#include <memory>

#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CDovoPopupMenu.h"

// A popup menu that fits itself into a work area the test chooses.
class PlacedPopupMenu : public CDovoPopupMenu {
 public:
  CRect GetWorkArea(CPoint /*point*/) const override { return m_workArea; }
  CRect m_workArea = CRect(0, 0, 800, 600);
};

// Gives the menu `rows` items of one row each, `width` wide, laid out top down.
inline void AddRows(CDovoPopupMenu& menu, int rows, int width) {
  const int rowHeight = menu.GetMenuBar()->GetRowHeight();
  for (int row = 0; row < rows; ++row) {
    auto item = std::make_unique<CDovoToolbarMenuButton>();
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
