#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include <memory>

#include "ui/foundation/CDovoShadowManager.h"
#include "ui/frames/CDovoFrameCaptionButton.h"

class CDovoControlBar;
class CDovoMenuBar;
class CDovoRibbonBar;

// What every library frame window embeds: its links to the bars it hosts.
class CDovoFrameImpl {
 public:
  explicit CDovoFrameImpl(CFrameWnd* pFrame = nullptr) : m_pFrame(pFrame) {}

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

  // Caption, borders, caption buttons, window region and shadow of a frame
  // whose look draws its caption.
  // The frame that embeds this object; not owned.
  CFrameWnd* m_pFrame = nullptr;
  // Made on first layout.
  CDovoFrameCaptionButtonList m_lstCaptionSysButtons;
  UINT m_nHotSysButton = 0;
  UINT m_nPressedSysButton = 0;
  // The one button being repainted; empty while the whole frame paints.
  CRect m_rectRedraw;
  BOOL m_bWindowRegionSet = FALSE;
  // The frame's WS_BORDER bit and whether it had any WS_CAPTION bit, at creation.
  BOOL m_bHasBorder = FALSE;
  BOOL m_bHasCaption = TRUE;
  BOOL m_bIsMDIChild = FALSE;
  BOOL m_bIsOleInPlaceActive = FALSE;
  // Raised while the frame's style or region changes, so that the frame's
  // own resulting messages leave the region alone.
  BOOL m_bRegionUpdateRunning = FALSE;
  BOOL m_bHasWindowsMenu = FALSE;
  std::unique_ptr<CDovoShadowManager> m_pShadow;

  BOOL UsesOwnerDrawnCaption() const;
  // In the frame's window coordinates, taken from its visible top-left
  // corner while maximized.
  CRect CalcCaptionRect() const;
  // A caption button's code, HTSYSMENU, HTCAPTION, or 0 off the caption.
  UINT CaptionHitTest(CPoint screenPoint) const;
  void LayoutCaptionButtons();
  void NcMouseMoved(CPoint screenPoint);
  void ClientMouseMoved(CPoint clientPoint);
  void CaptionButtonPressed();
  void CaptionButtonReleased();
  // Maximize and Restore of the system menu as the frame's state allows them.
  void UpdateSystemMenuState();
  UINT OnNcHitTest(CPoint screenPoint) const;
  BOOL CalcNonClientSize(NCCALCSIZE_PARAMS* params);
  BOOL PaintNonClient();
  BOOL NonClientActivated(BOOL active);
  void UpdateFrameRegion(const WINDOWPOS& position);
  void CalcMaximizedRect(CRect& rect) const;
  void FillMinMaxInfo(MINMAXINFO* info) const;
  void LimitMaximizedSize(int& cx, int& cy) const;
  void ApplyVisualManager();
  void AppActivated(BOOL active);
  void UpdateShadow(BOOL active);
  void SysCommandShadow(UINT command);
  // The frame's window procedure hands every message here first; TRUE when
  // the message is answered in `result` without the frame's own handling.
  BOOL ProcessCaptionMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // And here after the frame's own handling, which answered `result`.
  void AfterCaptionMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
};
