#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/docking/CDovoRecentDockInfo.h"

// The base of the library's control bars that have a window of their own.
class CDovoControlBar : public CDovoBaseControlBar {
 public:
  virtual void GetMinSize(CSize& size) const { size = m_minSize; }

  // TRUE while the bar itself is dragged with the mouse; derived bars
  // override the setter to react to the start and end of a drag.
  virtual BOOL GetDragMode() const { return m_bDragMode; }
  virtual void SetDragMode(BOOL bDragMode) { m_bDragMode = bDragMode; }

  // Process-wide: bars keep to their minimum sizes, a tabbed pane to that of
  // its active tab, and a change of tab lays the frame out again.
  static inline BOOL m_handleMinSize = TRUE;

  // The smallest size the bar may be given.
  CSize m_minSize{1, 1};

  // The bar's last length while it floated or stood alone.
  int m_nMRUWidth = 32767;

  // --- State in the registry, non-client area and docking menu ---
  // Where the bar was docked or floating, its last length and pin state,
  // under "DOVOControlBar-<index>" (or "-<index><id in hex>") of the bars'
  // section; the base part's visibility follows under its own key.
  BOOL SaveState(LPCTSTR profileName = nullptr, int id = -1, UINT subId = static_cast<UINT>(-1)) override;
  BOOL LoadState(LPCTSTR profileName = nullptr, int id = -1, UINT subId = static_cast<UINT>(-1)) override;
  // The window rectangle in the dock bar's, or else the dock site's, client coordinates.
  void StoreRecentDockedRect();
  // Shrinks a rectangle to the part inside the bar's borders and gripper.
  void CalcInsideRect(CRect& rect, BOOL horizontal) const;

  // The docking menu: Floating, Docking, Tabbed Document, Auto Hide and
  // Hide; FALSE when the bar has nothing to offer or no menu can be shown.
  virtual BOOL ShowDockingContextMenu(CPoint screenPoint);
  // The last look at the menu before it shows; FALSE shows nothing.
  virtual BOOL OnBeforeShowDockingMenu(CMenu* menu) {
    (void)menu;
    return TRUE;
  }
  virtual BOOL IsDockingMenuCommandAllowed(UINT command) {
    (void)command;
    return TRUE;
  }
  // A tabbed pane asks the bar of its active tab.
  virtual BOOL LoadBarString(UINT stringId, CString& text) const;
  virtual BOOL IsAutoHideMode() const { return FALSE; }
  virtual void ToggleAutoHide() {}
  // The bar's mini frame closes, when it may.
  virtual void OnHideCommand();
  virtual BOOL CanBeTabbedDocument() const { return FALSE; }
  virtual void ConvertToTabbedDocument(BOOL activate = TRUE) { (void)activate; }
  // The bar is a document of an MDI frame with tabs.
  virtual BOOL IsMDITabbed() const;
  // Greys the item, or removes it while the menus are set to remove.
  void RemoveOrDisableMenuItem(CMenu* menu, UINT command) const;
  static inline BOOL m_removeDockingMenuItems = FALSE;

  int m_nID = 0;
  int m_nLeftBorder = 6;
  int m_nRightBorder = 6;
  int m_nTopBorder = 2;
  int m_nBottomBorder = 2;
  // The non-client area takes the parent's background.
  BOOL m_bTransparentBorders = FALSE;
  // The pin state carried between the bar and its mini frame.
  int m_nPinState = 0;
  CDovoRecentDockInfo m_recentDockInfo;
  // "RectRecentDocked" and "IsFloating" as loaded, kept for RestoreLoadedDockState.
  CRect m_rectSavedDockedRect;
  BOOL m_bRecentFloatingState = FALSE;

 protected:
  afx_msg void OnContextMenu(CWnd* window, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  BOOL m_bDragMode = FALSE;
};
