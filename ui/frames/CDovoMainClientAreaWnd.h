#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include <map>
#include <memory>
#include <vector>

#include "ui/frames/CDovoMDITabOptions.h"
#include "ui/frames/CDovoTabWnd.h"

class CDovoMDIChildWnd;

// The client area of a library MDI frame: the MDI client window, subclassed,
// and in the MDI tabs mode the tab window beside it that shows one tab per
// child, the children filling the client under the strip. In the tab groups
// mode the client holds several tab windows side by side or one above the
// other, each showing its own children over its windows area.
class CDovoMainClientAreaWnd : public CWnd {
  DECLARE_DYNAMIC(CDovoMainClientAreaWnd)

 public:
  ~CDovoMainClientAreaWnd() override;

  // Switches the MDI tabs on or off with the options given.
  void EnableMDITabs(BOOL enable, const CDovoMDITabOptions& options);
  BOOL IsMDITabbedMode() const { return m_bMDITabs; }
  // The MDI tabs step aside while a print preview fills the frame, and come
  // back after it.
  void SetPrintPreviewMode(BOOL preview);
  // Tabs follow the children: a hidden child loses its tab, a shown child
  // without one gets one at the end, labels follow the window texts.
  void UpdateTabs(BOOL setActiveTabVisible = FALSE);
  // Set while a tab gets its child's label: the child keeps its own title.
  BOOL IsLabellingTabs() const { return m_bLabellingTabs; }
  // The tab of the child becomes the active one.
  void ActivateChildTab(HWND hwndChild);
  // The tabs are off and the active child is an ordinary window.
  BOOL IsUntabbedChildActive() const;
  // Places the tab window and the client in the rectangle the docked bars
  // leave, and the tabbed children over the client.
  void CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType = adjustBorder) override;
  // Prepares a tab window for the current mode: the MDI tab window given,
  // beside the MDI client, or with null a new group inside it (a removed
  // one again when reuse is on). Null when its window cannot be made.
  virtual CDovoTabWnd* CreateTabGroup(CDovoTabWnd* tabWnd);
  // The child after `child` in tab order (the groups' in their order) that
  // has a taskbar tab; null when none, or when `child` has no tab yet.
  CDovoMDIChildWnd* GetNextTaskbarChild(CDovoMDIChildWnd* child);
  // Sends WM_CLOSE to the library children of the group's tabs, last tab
  // first; with no group, to every library child of the MDI client.
  void CloseAllWindows(CDovoTabWnd* tabGroup);

  // --- Tab groups ---
  // Switches the tab groups on or off with the options given; switching
  // them on switches the MDI tabs off.
  void EnableMDITabbedGroups(BOOL enable, const CDovoMDITabOptions& options);
  BOOL IsMDITabbedGroup() const { return m_bTabGroups; }
  // Every shown library child gets a tab in a group, a hidden one loses its
  // tab, labels follow the window texts; an emptied group goes.
  void UpdateTabGroups(BOOL setActiveTabVisible);
  // Places the MDI client on the rectangle and shares its length among the
  // groups by their current sizes, none smaller than m_nMinGroupSize.
  void AdjustTabGroups(const CRect& rect);
  // The group's children cover its windows area.
  void AdjustGroupChildren(CDovoTabWnd* group);
  // Splits `after`: the new group takes `rect` (screen coordinates) from its
  // right side (vertical) or bottom. Null when `after` is no group.
  CDovoTabWnd* CreateNewTabGroup(CDovoTabWnd* after, CRect rect, BOOL vertical);
  // An empty group leaves the layout, its space to its neighbour, and is
  // kept hidden for reuse.
  void RemoveTabGroup(CDovoTabWnd* group);
  // Moves one tab (-1 the source's active one) with its child; TRUE when moved.
  BOOL MoveTabToGroup(CDovoTabWnd* source, CDovoTabWnd* target, int tab = -1);
  // What the active group's tab context menu may offer (kNewVerticalGroup...).
  DWORD GetMDITabsContextMenuAllowedItems();
  CDovoTabWnd* FindTabGroupByChild(HWND hwnd, int& tab);
  // The group holding the active MDI child.
  CDovoTabWnd* FindActiveTabGroup();
  // The first group marked as the active one.
  CDovoTabWnd* GetActiveTabGroup();
  BOOL IsMDITabGroup(CWnd* window) const;
  // Null for the last group and for a window that is no group.
  CDovoTabWnd* GetNextTabGroup(CDovoTabWnd* group);
  // The first group whose window holds the screen point.
  CDovoTabWnd* TabGroupFromPoint(CPoint point);
  // The group's active tab is drawn again, as the active group's or not.
  static void RepaintActiveTab(CDovoTabWnd& group);
  const CList<CDovoTabWnd*, CDovoTabWnd*>& GetMDITabGroups() const { return m_lstTabGroups; }

  // The bits of GetMDITabsContextMenuAllowedItems.
  static constexpr DWORD kNewVerticalGroup = 0x1;
  static constexpr DWORD kNewHorizontalGroup = 0x2;
  static constexpr DWORD kMoveToPreviousGroup = 0x4;
  static constexpr DWORD kMoveToNextGroup = 0x8;
  static constexpr DWORD kTabbedDocumentToBar = 0x10;

  // The groups in display order, left to right or top to bottom; owned.
  CList<CDovoTabWnd*, CDovoTabWnd*> m_lstTabGroups{10};
  // Emptied groups, hidden; owned, and taken again with reuse on.
  CList<CDovoTabWnd*, CDovoTabWnd*> m_lstRemovedTabGroups{10};
  // Set while a splitter resizes two groups: layout requests wait.
  BOOL m_bResizingGroups = FALSE;
  // The focus is in the MDI area; the tab windows draw their active tab for it.
  BOOL m_bFocused = FALSE;
  // Where a dragged tab would go, in screen coordinates; empty for nowhere.
  CRect m_rectTabMoveMarker;
  BOOL m_bMarkerVertical = FALSE;

  // The tab options, the tabbed mode and the documents in one registry value.
  BOOL SaveState(LPCTSTR profileName, int number);
  // Closes every child and rebuilds the windows from the saved value. A value
  // that does not hold a whole, well-formed record leaves no child open and
  // answers FALSE; a missing one changes nothing.
  BOOL LoadState(LPCTSTR profileName, int number);
  void Serialize(CArchive& ar) override;

  CDovoTabWnd m_wndTab;
  CDovoMDITabOptions m_options;
  // Closing the active child activates the one active before it; the
  // application sets it before it switches a tabbed mode on.
  BOOL m_bActivatePrevTabOnClose = FALSE;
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

  // The MDI client posts itself this to fit its scroll bars to its children.
  static constexpr UINT kCalcChildScroll = 0x003F;
  // Sent to the client to bring its tabs up to date.
  static constexpr UINT kUpdateTabsMessage = WM_USER + 101;

 protected:
  void PreSubclassWindow() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void ApplyMDITabOptions(CDovoTabWnd& tabWnd);
  // After a tabbed mode: the scroll bars show where the children need them.
  void RestoreScrollBars();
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
  // Minimized plain children keep their distance to the client's bottom,
  // never going above its top.
  void MoveMinimizedChildren(int heightChange);

  std::vector<CDovoTabWnd*> TabGroups() const;
  void DeleteTabGroups();
  // The group's own tabs, or the MDI tab window's, hold the child.
  void ActivateGroupChildTab(HWND hwndChild);
  void RemoveChildFromGroup(HWND child, HWND& activateNext, BOOL& relayout);
  LRESULT OnGroupMDINext(HWND current, BOOL previous);
  void UpdateFocus();
  void HideGroupsAndFrameChildren();
  // The splitter between a group and the next one.
  LRESULT OnGetDragBounds(CDovoTabWnd* group, RECT* bounds);
  LRESULT OnDragComplete(CDovoTabWnd* group, const RECT* rect);
  LRESULT OnTabGroupMouseMove(CPoint point);
  LRESULT OnMoveTabComplete(CDovoTabWnd* source, CPoint point);
  // A group's newly active child moves its taskbar tab back into group order.
  LRESULT OnGroupActiveTabChanged(CWnd* tabWnd);
  void MoveTabMarker(const CRect& marker);
  // The group a tab dropped without a marker goes to; null for none.
  CDovoTabWnd* DropTargetWithoutMarker(CDovoTabWnd* source, CDovoTabWnd* target);

  void SerializeTabGroup(CArchive& ar, CDovoTabWnd& tabWnd, BOOL setRelation);
  void SerializeOpenChildren(CArchive& ar);
  void LoadClientRecord(CArchive& ar);

  // What a child's tab shows.
  struct ChildTab {
    CString label;
    UINT image = static_cast<UINT>(-1);
    COLORREF background = static_cast<COLORREF>(-1);
    COLORREF text = static_cast<COLORREF>(-1);
  };
  // The label, colours and, with the tab icons on, the image of the child's
  // tab; a library child's taskbar tab gets the icon meanwhile.
  ChildTab TabOfChild(CWnd& child, CDovoMDIChildWnd* libraryChild);
  void ApplyChildColours(int tab, const ChildTab& wanted);
  static HICON SmallIconOf(HWND window);
  // Without tab icons a taskbar tab still shows one: the child's, else the frame's.
  HICON TaskbarIconWithoutTabIcons(CDovoMDIChildWnd& child);
  // The icon's image in m_TabIcons, added the first time it is seen.
  UINT TabIconIndex(HICON icon);
  void ClearTabIcons();

  BOOL m_bTabsOn = FALSE;
  BOOL m_bMDITabs = FALSE;
  BOOL m_bLabellingTabs = FALSE;
  // The MDI tab window's images: one per distinct icon, found by its handle.
  CImageList m_TabIcons;
  CMap<HICON, HICON, int, int> m_mapIcons{10};
  // A tab group's own images, made with the group in the groups mode.
  struct GroupIcons {
    CImageList images;
    CMap<HICON, HICON, int, int> indexes{10};
  };
  std::map<HWND, std::unique_ptr<GroupIcons>> m_mapGroupIcons;
  void MakeGroupIcons(CDovoTabWnd& group);
  // The child's icon on its tab in the group, from the group's own images;
  // TRUE when the tab's image changed.
  BOOL UpdateGroupTabIcon(CDovoTabWnd& group, int tab, CDovoMDIChildWnd& child);
};
