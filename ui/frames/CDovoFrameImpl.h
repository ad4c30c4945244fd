#pragma once
#include <afxtempl.h>
#include <afxwin.h>

class CDovoControlBar;
class CDovoMenuBar;
class CDovoRibbonBar;

// What every library frame window embeds: its links to the bars it hosts.
class CDovoFrameImpl {
 public:
  // Set when the frame's main ribbon bar is added; the frame does not own it.
  CDovoRibbonBar* m_pRibbonBar = nullptr;
  // Set when the frame must keep no window region: the look removes any it had.
  BOOL m_bNoWindowRegion = FALSE;
  // The control IDs the frame gives to toolbars the user makes; none until
  // the application sets the range.
  UINT m_uiUserToolbarFirst = static_cast<UINT>(-1);
  UINT m_uiUserToolbarLast = static_cast<UINT>(-1);
  // The frame's menu bar, null while the frame shows its own menu; not owned.
  CDovoMenuBar* m_pMenuBar = nullptr;
  // The bar shows the frame's menu from now on, and the frame none of its own.
  void SetMenuBar(CDovoMenuBar* pMenuBar, CFrameWnd* pFrame);
  // The frame's own menu that the menu bar took over; the bar's reset
  // replaces it.
  HMENU m_hDefaultMenu = nullptr;

  // Mouse buttons pressed while a popup menu is open: a click outside the
  // menu closes it. TRUE when the message is used up.
  BOOL PreTranslateClick(const MSG& msg);
  // TRUE when the click at the screen point goes no further.
  BOOL ProcessMouseClick(UINT message, CPoint screenPoint, HWND window);

  // The bars torn off the frame's menus; not owned.
  CList<CDovoControlBar*, CDovoControlBar*> m_listTearOffToolbars;
  BOOL IsUserToolbarID(UINT id) const {
    return m_uiUserToolbarFirst != static_cast<UINT>(-1) && id >= m_uiUserToolbarFirst && id <= m_uiUserToolbarLast;
  }

  // The icon of each window-list command (one per open document window),
  // shown beside it in menus. Whoever adds an icon keeps it alive while it
  // is listed.
  static CMap<UINT, UINT, HICON, HICON>& GetWindowListIcons() {
    static CMap<UINT, UINT, HICON, HICON> icons;
    return icons;
  }
  static HICON GetWindowListIcon(UINT command) {
    HICON icon = nullptr;
    return GetWindowListIcons().Lookup(command, icon) ? icon : nullptr;
  }
};
