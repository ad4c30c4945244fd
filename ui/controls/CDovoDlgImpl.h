#pragma once
#include <afxtempl.h>
#include <afxwin.h>
#include <uxtheme.h>

#include <vector>

class CDovoControlsLayout;
class CDovoFrameCaptionButton;
class CDovoPopupMenu;
class CDovoShadowManager;

// The library's dialog behaviour, embedded in its dialogs, property sheets,
// pages and dialog bars, which forward their messages to it: re-skinning of
// the owner's controls, control colours, glass margins, the look-drawn
// caption and frame, placement, layout and popup-menu tracking. UI thread only.
class CDovoDlgImpl {
 public:
  explicit CDovoDlgImpl(CWnd& owner);
  virtual ~CDovoDlgImpl();
  CDovoDlgImpl(const CDovoDlgImpl&) = delete;
  CDovoDlgImpl& operator=(const CDovoDlgImpl&) = delete;

  // Re-skinning, colours, glass and backstage mode.
  void EnableVisualManagerStyle(BOOL enable, BOOL nonClientArea = FALSE, const CList<UINT, UINT>* skippedIds = nullptr);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  // White was asked for, and neither a high-contrast scheme nor a dark look overrides it.
  BOOL IsWhiteBackground() const;
  BOOL EnableAero(const MARGINS& margins);
  BOOL HasAeroMargins() const;
  void ClearAeroAreas(CDC* pDC);
  void OnDWMCompositionChanged();
  void EnableBackstageMode();
  void OnDestroy();

  // The look-drawn caption and frame.
  BOOL IsOwnerDrawCaption() const;
  int GetCaptionHeight() const;
  CRect GetCaptionRect() const;
  void UpdateCaptionButtons();
  void UpdateCaptionButtonsState();
  UINT HitTest(CPoint screenPoint);
  BOOL OnNcPaint();
  BOOL OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  void OnNcActivate(BOOL& bActive);
  void OnActivate(UINT nState, CWnd* pWndOther);
  void OnWindowPosChanged(WINDOWPOS* lpwndpos);
  // The owner changed size: the drawn frame's region and caption buttons follow.
  void OnOwnerSize();
  void OnChangeVisualManager();
  void OnSysCommand(UINT nID, LPARAM lParam);
  void OnNcMouseMove(UINT nHitTest, CPoint screenPoint);
  void OnMouseMove(CPoint point);
  void OnLButtonDown(CPoint point);
  void OnLButtonUp(CPoint point);
  void UpdateShadowActive(BOOL bActive);

  // Placement, layout, size gripper and size limits.
  BOOL GetPlacementKey(LPCTSTR lpszProfileName, CString& key) const;
  BOOL LoadPlacement(LPCTSTR lpszProfileName = nullptr);
  BOOL SavePlacement(LPCTSTR lpszProfileName = nullptr);
  BOOL ApplyWindowPlacement(const WINDOWPLACEMENT& placement);
  void EnableLayout(BOOL enable = TRUE, CRuntimeClass* layoutClass = nullptr, BOOL sizeGripper = TRUE);
  int OnCreate();
  void AdjustControlsLayout();
  void DrawSizeGripper(CDC* pDC);
  void OnGetMinMaxInfo(MINMAXINFO* lpMMI);

  // Popup menus opened from the owner, and its message filter.
  void SetActiveMenu(CDovoPopupMenu* pMenu);
  BOOL ProcessMouseClick(CPoint screenPoint);
  BOOL ProcessMouseMove(CPoint screenPoint);
  BOOL PreTranslateMessage(MSG* pMsg);
  BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  // The popup-menu hook forgets its owner when that serves this one's window.
  void ReleaseMenuHookOwnership();

  CWnd& m_owner;
  BOOL m_bVisualManagerStyle = FALSE;
  BOOL m_bVisualManagerNCArea = FALSE;
  // Control objects made by re-skinning; owned, deleted on WM_DESTROY.
  CArray<CWnd*, CWnd*> m_arSubclassedCtrls;
  MARGINS m_AeroMargins = {0, 0, 0, 0};
  BOOL m_bTransparentStaticCtrls = TRUE;
  // Owned.
  CObList m_lstCaptionSysButtons;
  UINT m_nHotSysButton = 0;
  UINT m_nHitSysButton = 0;
  // The part of the frame the next non-client paint redraws; empty for all.
  CRect m_rectRedraw;
  // Guards against re-entry while the frame style or window region changes.
  BOOL m_bWindowPosChanging = FALSE;
  BOOL m_bHasWindowRegion = FALSE;
  BOOL m_bHadBorder = FALSE;
  // The owner counts as captioned even without the full WS_CAPTION, so the
  // look keeps a caption height and rounds its top corners.
  BOOL m_bHadCaption = TRUE;
  BOOL m_bIsWhiteBackground = FALSE;
  BOOL m_bDragClientArea = FALSE;
  CList<UINT, UINT> m_lstNonSubclassedItems{10};
  CStringList m_lstNonSubclassedClasses;
  // Owned.
  CDovoControlsLayout* m_pLayout = nullptr;
  // Only the minimum tracking size is used.
  MINMAXINFO m_LayoutMMI = {};
  CRect m_rectGripper;
  BOOL m_bShowSizeGripper = FALSE;
  BOOL m_bBackstageMode = FALSE;
  BOOL m_bSavePlacement = FALSE;
  BOOL m_bPlacementRestored = FALSE;
  // Owned.
  CDovoShadowManager* m_pShadow = nullptr;

 private:
  // The parts of the client area the glass margins cover: left, right, top,
  // bottom, each only when its margin is set.
  std::vector<CRect> GetAeroBands() const;
  // The owner's system menu, over the look-drawn caption's icon or title.
  BOOL TrackSystemMenu(CPoint screenPoint);
};
