#pragma once
#include <memory>
#include <vector>

#include "ui/controls/CDovoScrollBar.h"
#include "ui/menus/CDovoPopupMenuBar.h"

class CDovoBaseRibbonElement;
class CDovoRibbonBar;
class CDovoRibbonButton;
class CDovoRibbonCategory;
class CDovoRibbonPaletteButton;
class CDovoRibbonPanel;

// The bar of a ribbon popup: instead of menu items it shows one ribbon panel
// that holds copies of the elements it was given, each linked to its source,
// so commands and state reach the source through the copy. What the popup
// shows decides the look of its border.
class CDovoRibbonPanelMenuBar : public CDovoPopupMenuBar {
 public:
  // An empty panel.
  CDovoRibbonPanelMenuBar();
  // A copy of the collapsed panel, shown whole.
  explicit CDovoRibbonPanelMenuBar(CDovoRibbonPanel* pPanel);
  // Copies of the elements; bAllCompact for the quick access toolbar's overflow.
  CDovoRibbonPanelMenuBar(CDovoRibbonBar* pRibbonBar, const std::vector<CDovoBaseRibbonElement*>& arElements,
                          BOOL bAllCompact = FALSE);
  // A gallery's drop-down: copies of its extra items, group captions and icons.
  explicit CDovoRibbonPanelMenuBar(CDovoRibbonPaletteButton* pPaletteButton);
  // A copy of a minimized ribbon's category, sized by the opener.
  CDovoRibbonPanelMenuBar(CDovoRibbonCategory* pCategory, CSize size);
  ~CDovoRibbonPanelMenuBar() override;

  // Empties the panel and fills it with copies of the elements.
  void AddElements(CDovoRibbonBar* pRibbonBar, const std::vector<CDovoBaseRibbonElement*>& arElements,
                   BOOL bAllCompact);
  CDovoRibbonPanel* GetPanel() const { return m_pPanel.get(); }
  // The category the popup shows instead of a panel; null for a panel.
  CDovoRibbonCategory* GetCategory() const { return m_pCategory.get(); }
  // The panel the shown one copies; null unless a collapsed panel opened the popup.
  CDovoRibbonPanel* GetSourcePanel() const { return m_pSourcePanel; }
  // The ribbon the popup opened from, through any popups between.
  CDovoRibbonBar* GetTopLevelRibbonBar() const;
  // The opener's wish; (0, 0) for the content's own size. A gallery's
  // drop-down stays wide enough for its captions and extra items.
  void SetPreferredSize(CSize size);

  CSize CalcSize(BOOL bVertical) const override;
  void AdjustLocations() override;
  // A category popup updates its elements from the frame's handlers and,
  // opened in key-tip navigation, shows its key tips at the first idle update.
  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
  void DoPaint(CDC* pDC) override;

  // A ribbon button of the popup was clicked: its command is posted and the
  // popup closes, a parent ribbon popup with it; a floaty stays open.
  void OnClickButton(CDovoRibbonButton* pButton, CPoint point);

  // The panel's highlight moved in a menu: the open sub-menu closes one
  // millisecond before the new item's opens, both after the show delay, and
  // stays when the pointer comes back first.
  void OnChangeHighlighted(CDovoBaseRibbonElement* pHot);
  void CloseDelayedSubMenu() override;
  void RestoreDelayedSubMenu() override;

  // Keys go to the panel the popup shows; TRUE when it took the key.
  // Shift+F10 and the menu key open the ribbon's context menu instead.
  BOOL OnKey(UINT nChar) override;
  // The ribbon's context menu for the element at the screen point, or for
  // the focused one at (-1, -1), unless the popup keeps it away.
  void ShowRibbonContextMenu(CPoint point);

  // The popup's tooltip names the element under the cursor; the panel pops
  // it when its hot element changes.
  CToolTipCtrl* GetRibbonToolTip() const { return m_pRibbonToolTip; }
  void PopTooltip();
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // Accessible children are the panel's visible elements, numbered from 1.
  HRESULT get_accChildCount(long* pcountChildren) override;
  HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
  BOOL SetAccData(long nChild) override;
  // The keys moved the highlight to the element: accessibility tools hear of it by its child number.
  void NotifyAccessibleFocus(CDovoBaseRibbonElement* pElement);

  // The scroll bar of the backstage view; no window elsewhere.
  CScrollBar& GetVerticalScrollBar() { return m_wndScrollBarVert; }

  // Its elements are laid out as menu items, with a column for images.
  BOOL m_bIsMenuMode = FALSE;
  BOOL m_bHasImageColumn = FALSE;
  BOOL IsMainPanel() const { return m_bMainPanel; }
  // The backstage view lays out and paints its own page.
  virtual BOOL IsBackstageView() const { return FALSE; }

  // The application menu.
  BOOL m_bMainPanel = FALSE;
  // A category of the minimized ribbon.
  BOOL m_bCategoryPopup = FALSE;
  // A collapsed panel.
  BOOL m_bPanelPopup = FALSE;
  // The quick access toolbar's elements that do not fit on it.
  BOOL m_bQATPopup = FALSE;
  // The floating mini toolbar.
  BOOL m_bFloaty = FALSE;
  // Right clicks and Shift+F10 open the ribbon's context menu.
  BOOL m_bContextMenuAllowed = TRUE;
  // The customize menu of the quick access toolbar or, with m_bStatusBarMenu, of the status bar.
  BOOL m_bCustomizeMenu = FALSE;
  BOOL m_bStatusBarMenu = FALSE;
  // The bar whose font, tooltips and key tips the popup uses; not owned.
  CDovoRibbonBar* m_pTopLevelRibbonBar = nullptr;

  // Where the bar reads the cursor; tests put a still or moving cursor in.
  static inline BOOL(WINAPI* m_pfnGetCursorPos)(LPPOINT) = ::GetCursorPos;
  // A popup opened under the cursor lights nothing up until it moves this far.
  static constexpr int kStillCursorSlack = 10;
  // Where the bar starts and stops its timers; tests record them and send WM_TIMER themselves.
  static inline UINT_PTR(WINAPI* m_pfnSetTimer)(HWND, UINT_PTR, UINT, TIMERPROC) = ::SetTimer;
  static inline BOOL(WINAPI* m_pfnKillTimer)(HWND, UINT_PTR) = ::KillTimer;
  static constexpr UINT_PTR kOpenTimer = 1;
  static constexpr UINT_PTR kCloseTimer = 2;
  // Repeats the step of a held element, such as a gallery's row buttons.
  static constexpr UINT_PTR kRepeatTimer = 3;
  static constexpr int kDefaultRepeatDelay = 100;
  // Tells accessibility tools of the element under a resting pointer.
  static constexpr UINT_PTR kAccFocusTimer = 20;
  static constexpr UINT kAccFocusDelay = 500;

 protected:
  // Off-screen, with the ribbon's font: the category, or the bar's
  // background and the panel.
  void PaintShown(CDC* pDC, CDovoRibbonPanel* pPanel);
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnMouseLeave();
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
  afx_msg void OnDestroy();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg BOOL OnNeedToolTipText(UINT nId, NMHDR* pNMH, LRESULT* pResult);
  afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void CommonConstruct();
  // Lays the panel out for its popup and answers its size.
  CSize CalcPanelSize(CDC* pDC) const;

  std::unique_ptr<CDovoRibbonPanel> m_pPanel;
  std::unique_ptr<CDovoRibbonCategory> m_pCategory;
  CSize m_sizeCategory{0, 0};
  // The category's share of layout, painting and input.
  void LayOutCategory(CDC* pDC, const CRect& client);
  void DrawCategory(CDC* pDC, const CRect& client);
  // The tab that opened the category is no longer shown pressed, and the
  // ribbon's key tips no longer stand on the category's elements.
  void ReleaseCategoryTab();
  BOOL m_bKeyTipsPending = FALSE;
  // What the popup shows: its category's elements, else its panel's.
  CDovoBaseRibbonElement* ShownElementAt(CPoint point) const;
  std::vector<CDovoBaseRibbonElement*> ShownVisibleElements() const;
  CDovoBaseRibbonElement* ShownFocused() const;
  // A gallery's rows or the backstage view's lines scroll with it.
  CDovoScrollBar m_wndScrollBarVert;
  CDovoRibbonPanel* m_pSourcePanel = nullptr;
  BOOL m_bElementListMode = FALSE;
  CSize m_sizePreferred{0, 0};
  // The cursor when the window was made, (-1, -1) once it moved away.
  CPoint m_ptStartCursor{-1, -1};
  BOOL m_bTracked = FALSE;
  // The elements whose sub-menus close and open when timers 2 and 1 fire; not owned.
  CDovoRibbonButton* m_pClosingElement = nullptr;
  CDovoRibbonButton* m_pOpeningElement = nullptr;
  BOOL CursorIn(const CRect& rect) const;
  // The element held down while its step repeats, and where it was then; not owned.
  CDovoBaseRibbonElement* m_pRepeatElement = nullptr;
  CRect m_rectRepeat;
  void StopRepeat();
  void OnRepeatTimer();
  // The panel index of the element last under the pointer, for timer 20.
  int m_nAccHitIndex = -1;
  void OnAccFocusTimer();
  // One tool over the whole client area; created and deleted with the window.
  void CreateRibbonToolTip();
  CToolTipCtrl* m_pRibbonToolTip = nullptr;
};
