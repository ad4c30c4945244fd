#pragma once
#include <afxwin.h>

#include "ui/frames/CDovoMDITabOptions.h"
#include "ui/frames/CDovoTabWnd.h"

// The client area of a library MDI frame: the MDI client window, subclassed,
// and in the MDI tabs mode the tab window beside it that shows one tab per
// child, the children filling the client under the strip.
class CDovoMainClientAreaWnd : public CWnd {
  DECLARE_DYNAMIC(CDovoMainClientAreaWnd)

 public:
  // Switches the MDI tabs on or off with the options given.
  void EnableMDITabs(BOOL enable, const CDovoMDITabOptions& options);
  BOOL IsMDITabbedMode() const { return m_bMDITabs; }
  // Tabs follow the children: a hidden child loses its tab, a shown child
  // without one gets one at the end, labels follow the window texts.
  void UpdateTabs(BOOL setActiveTabVisible = FALSE);
  // The tab of the child becomes the active one.
  void ActivateChildTab(HWND hwndChild);
  // The tabs are off and the active child is an ordinary window.
  BOOL IsUntabbedChildActive() const;
  // Places the tab window and the client in the rectangle the docked bars
  // leave, and the tabbed children over the client.
  void CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType = adjustBorder) override;
  // Makes the tab window, hidden, beside the MDI client.
  virtual BOOL CreateTabGroup(CDovoTabWnd* tabWnd);
  // Sends WM_CLOSE to the library children of the group's tabs, last tab
  // first; with no group, to every library child of the MDI client.
  void CloseAllWindows(CDovoTabWnd* tabGroup);

  // The tab options, the tabbed mode and the documents in one registry value.
  BOOL SaveState(LPCTSTR profileName, int number);
  // Closes every child and rebuilds the windows from the saved value. A value
  // that does not hold a whole, well-formed record leaves no child open and
  // answers FALSE; a missing one changes nothing.
  BOOL LoadState(LPCTSTR profileName, int number);
  void Serialize(CArchive& ar) override;

  CDovoTabWnd m_wndTab;
  CDovoMDITabOptions m_options;
  // Tab updates and layout wait while children are being re-framed.
  BOOL m_bBlockUpdates = FALSE;

  BOOL m_bTabGroups = FALSE;
  // 0 one group, 1 groups side by side, 2 one above the other.
  int m_nGroupAlignment = 0;
  int m_nMinGroupSize = 40;
  int m_nNewGroupMarkerWidth = 40;
  // The documents a load has opened so far: another entry of one of them
  // makes a new window of it.
  CStringList m_lstOpenedDocuments;

  // Sent to the client to bring its tabs up to date.
  static constexpr UINT kUpdateTabsMessage = WM_USER + 101;

 protected:
  void PreSubclassWindow() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void ApplyMDITabOptions(CDovoTabWnd& tabWnd);
  // The frame's own layout, when the client has a frame.
  void RecalcParentLayout();
  LRESULT OnMDIDestroy(HWND child);
  // The frame, then the look, may paint the background; else the system.
  LRESULT OnEraseBackground(HDC dc);
  // The Window popup the frame copies into its menu bar's Window menu.
  LRESULT OnMDIRefreshMenu();
  // The next tab's child, wrapping at either end.
  LRESULT OnMDINext(HWND current, BOOL previous);
  // Each tabbed child's client area covers the client's client area.
  void FitTabbedChildren();

  void SerializeTabGroup(CArchive& ar, CDovoTabWnd& tabWnd, BOOL setRelation);
  void SerializeOpenChildren(CArchive& ar);
  void LoadClientRecord(CArchive& ar);

  BOOL m_bTabsOn = FALSE;
  BOOL m_bMDITabs = FALSE;
};
