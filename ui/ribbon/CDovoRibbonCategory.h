#pragma once
#include <afxwin.h>

#include <memory>
#include <vector>

#include "ui/foundation/CDovoBaseAccessibleObject.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/ribbon/CDovoRibbonCategoryScroll.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonTab.h"

class CDovoBaseRibbonElement;
class CDovoRibbonBar;
class CDovoRibbonCustomCategory;
class CDovoRibbonCmdUI;
class CDovoRibbonMainPanel;
class CDovoRibbonPanelMenu;
class CDovoRibbonPanelMenuBar;

// One page of the ribbon: its tab and its panels. A context category shows
// only while its context is current and wears its context colour.
class CDovoRibbonCategory : public CDovoBaseAccessibleObject {
  DECLARE_DYNCREATE(CDovoRibbonCategory)

 public:
  explicit CDovoRibbonCategory(CDovoRibbonBar* pParentRibbonBar = nullptr, int nContextColor = 0)
      : m_nContextColor(nContextColor), m_Tab(this), m_pParentRibbonBar(pParentRibbonBar) {
    m_Tab.m_pRibbonBar = pParentRibbonBar;
    m_ScrollLeft.SetParentCategory(this);
    m_ScrollRight.SetParentCategory(this);
  }

  // 0 none, 1 to 7 red, orange, yellow, green, blue, indigo, violet.
  int GetTabColor() const { return m_nContextColor; }
  CDovoRibbonBar* GetParentRibbonBar() const { return m_pParentRibbonBar; }
  CDovoRibbonTab& GetTab() { return m_Tab; }
  // The area of its panels.
  CRect GetRect() const { return m_rect; }
  // The menu element whose popup shows this category, or null.
  CDovoBaseRibbonElement* GetParentMenuElement() const { return m_pParentMenuElement; }
  // The popup that shows the category, or null on the ribbon itself.
  CDovoRibbonPanelMenu* GetParentMenu() const { return m_pParentMenu; }

  CRect m_rect;
  int m_nContextColor;
  // A plain gradient instead of the style's background, as for a category shown alone.
  BOOL m_bIsPlainGradient = FALSE;
  // Not owned.
  CDovoBaseRibbonElement* m_pParentMenuElement = nullptr;
  CDovoRibbonPanelMenu* m_pParentMenu = nullptr;

  // The popup bar that shows the category outside a popup menu, as the backstage view does; null otherwise.
  CDovoRibbonPanelMenuBar* GetParentMenuBar() const { return m_pParentMenuBar; }
  // Not owned.
  CDovoRibbonPanelMenuBar* m_pParentMenuBar = nullptr;

  // A category made from its runtime class takes its bar, name and images
  // here; a resource ID of 0 loads no strip.
  void CommonConstruct(CDovoRibbonBar* pParentRibbonBar, LPCTSTR lpszName, UINT uiSmallImagesResID,
                       UINT uiLargeImagesResID, CSize sizeSmallImage, CSize sizeLargeImage);
  // The name its tab shows.
  CString GetName() const { return m_Tab.m_strText; }
  // Each '&' goes and the character after it joins the tab's key tip; a
  // line break instead gives the key tip the text after it.
  void SetName(LPCTSTR lpszName);
  // The name the user gave it in the customization, else its own; a single
  // space for none, so that a tab and caption always have a height. With
  // bUpperCase in capitals when the look shows tab names so.
  CString GetDisplayName(BOOL bUpperCase = FALSE) const;
  BOOL IsVisible() const { return m_bIsVisible; }
  BOOL m_bIsVisible = TRUE;
  // The bar's own category of the print preview's commands; it stays out of
  // the order the user gives the categories.
  BOOL m_bIsPrintPreview = FALSE;
  // Its identity for the user's customization, given by the bar from its
  // running counter from 1 on; 0 or less takes no part.
  int m_nKey = -1;
  // The context it belongs to; 0 for an ordinary category.
  UINT m_uiContextID = 0;
  // The user made it in the customization.
  BOOL m_bIsCustom = FALSE;
  // Added while the customize dialog is open, which may still take it back;
  // removed there, it goes when the customization is applied.
  BOOL m_bIsNew = FALSE;
  BOOL m_bPendingDelete = FALSE;
  // A category the bar makes for itself keeps its panels in their own order.
  BOOL m_bFixedOrder = FALSE;
  // An editable copy made for the customization pages.
  BOOL IsCustomCopy() const { return m_bIsCustomCopy; }
  BOOL m_bIsCustomCopy = FALSE;
  // The category owns its panels, left to right; nInsertAt -1 appends. A
  // panel takes the next panel ID of the bar. With a runtime class that is
  // not a panel's, nothing is added and the result is null.
  CDovoRibbonPanel* AddPanel(LPCTSTR lpszName, HICON hIcon = nullptr, CRuntimeClass* pRTI = nullptr,
                             BOOL bAutoDestroyIcon = TRUE, int nInsertAt = -1);
  // The collapsed button shows image nImageIndex of the strip, not owned.
  CDovoRibbonPanel* AddPanel(LPCTSTR lpszName, CDovoToolBarImages* pImages, int nImageIndex,
                             CRuntimeClass* pRTI = nullptr, int nInsertAt = -1);
  // A panel made elsewhere; it takes a panel ID unless it is a copy of
  // another panel or has one already, and is marked nothing.
  CDovoRibbonPanel* AttachPanel(std::unique_ptr<CDovoRibbonPanel> pPanel, int nInsertAt = -1);
  // The first copy of the original not marked removed; null for none.
  CDovoRibbonPanel* FindCustomPanel(const CDovoRibbonPanel* pOriginal) const;
  // The application menu's panel when it is the category's only one; null otherwise.
  CDovoRibbonMainPanel* GetMainPanel() const;
  int GetPanelCount() const { return static_cast<int>(m_arPanels.size()); }
  CDovoRibbonPanel* GetPanel(int nIndex) const;
  // -1 when the panel is not one of its own.
  int GetPanelIndex(const CDovoRibbonPanel* pPanel) const;
  // Deletes the panel; FALSE for an index outside the list.
  BOOL RemovePanel(int nIndex);
  // Every element of its panels, in panel order.
  std::vector<CDovoBaseRibbonElement*> GetElements() const;
  // The first hidden element that sends the command, unless bSkipHidden, then
  // the first answer of its panels, their launch and default buttons included.
  CDovoBaseRibbonElement* FindByID(UINT uiCmdID, BOOL bSkipHidden = FALSE, BOOL bNonCustom = FALSE) const;
  // The panels' matches, then the hidden elements'.
  void GetElementsByID(UINT uiCmdID, std::vector<CDovoBaseRibbonElement*>& arElements) const;
  void GetElementsByName(LPCTSTR lpszName, std::vector<CDovoBaseRibbonElement*>& arElements, DWORD dwFlags = 0) const;
  void GetVisibleElements(std::vector<CDovoBaseRibbonElement*>& arElements) const;
  void GetItemIDsList(CList<UINT, UINT>& lstItems, BOOL bHiddenOnly = FALSE) const;
  CDovoRibbonPanel* FindPanelWithElem(const CDovoBaseRibbonElement* pElement) const;
  // An element that belongs to the category without standing in a panel, as
  // a command kept for the quick access toolbar. The category owns it.
  void AddHidden(std::unique_ptr<CDovoBaseRibbonElement> pElement);
  // Scrolls the panels until the element shows.
  void EnsureVisible(CDovoBaseRibbonElement* pElement);
  // The element of its panels whose popup is open; null for none.
  CDovoBaseRibbonElement* GetDroppedDown() const;
  // The strip its buttons take their small images from; panels size their rows by it.
  CDovoToolBarImages& GetSmallImages() { return m_SmallImages; }
  CSize GetSmallImageSize() const { return m_SmallImages.GetImageSize(); }
  CDovoToolBarImages& GetLargeImages() { return m_LargeImages; }
  CSize GetImageSize(BOOL bIsLarge) const { return (bIsLarge ? m_LargeImages : m_SmallImages).GetImageSize(); }
  // Draws one image of a strip for the element, disabled with it; FALSE for an index past the strip's end.
  BOOL DrawImage(CDC* pDC, CRect rect, const CDovoBaseRibbonElement& element, BOOL bIsLargeImage, int nImageIndex,
                 BOOL bCenter = FALSE);
  // --- Layout: the panels share the width by stepping down their width tables ---
  // The height panels are measured for: the tallest panel and the caption.
  int GetMaxHeight(CDC* pDC);
  void RecalcLayout(CDC* pDC);
  // The width at which every panel shows collapsed.
  int GetMinWidth(CDC* pDC);
  // Indexes of panels reduced first; an index followed by -1 collapses that panel at once.
  void SetCollapseOrder(const std::vector<int>& arCollapseOrder) { m_arCollapseOrder = arCollapseOrder; }
  // Shifts the panels by nPixels (0: 50); TRUE when they moved.
  BOOL Scroll(BOOL bLeft, int nPixels = 0);
  int GetScrollOffset() const { return m_nScrollOffset; }
  CDovoRibbonCategoryScroll& GetScrollLeft() { return m_ScrollLeft; }
  CDovoRibbonCategoryScroll& GetScrollRight() { return m_ScrollRight; }
  // Every panel builds its width table again at the next layout.
  void CleanUpSizes();
  // Passed to the panels and the hidden elements.
  void OnChangeVisualManager();
  // Passed to the panels and the hidden elements; the next layout starts afresh.
  virtual void OnRTLChanged(BOOL bIsRTL);
  // Added to the regular size of the tab, of every element and of the panels' own buttons.
  void SetPadding(const CSize& sizePadding);
  // The panels one below another across the full width, none collapsed.
  void SetStackedLayout(BOOL bStacked = TRUE) { m_bStackedLayout = bStacked; }
  BOOL IsStackedLayout() const { return m_bStackedLayout; }
  // The copy the customization pages edit: the panels and tab, without the images.
  CDovoRibbonCategory* CreateCustomCopy();
  // The panels, tab, key tip, both image strips, identity and state of src.
  void CopyFrom(const CDovoRibbonCategory& src);
  // Takes the user's record of a category: its context and the panels the
  // user made; those without a record, or marked for deletion, go.
  void ApplyCustomization(const CDovoRibbonCustomCategory& customCategory);
  // Ends the customization pages' editing: panels and elements they added
  // stay and lose their mark when bKeep, else they go.
  void ResolveCustomItems(BOOL bKeep);
  // Ends a mouse capture: the panels drop their pressed, hot and highlighted elements.
  void OnCancelMode();
  // FALSE minimizes the ribbon to its tabs; TRUE shows the panels again.
  void ShowElements(BOOL bShow = TRUE);
  // --- The popup of a minimized ribbon ---
  // Keeps the rect's left and right (screen) on the work area of the monitor
  // nearest the bar's top-left corner.
  static void ClampToWorkArea(const CDovoRibbonBar& ribbonBar, CRect& rect);
  // A minimized ribbon shows a copy of the category in a popup over the rect
  // (screen), opened from its tab; null while the panels show on the bar.
  CDovoRibbonPanelMenu* ShowInPopup(const CRect& rect);
  // The look's background over the rect, then the panels and arrows.
  void OnDraw(CDC* pDC);
  // The panels, kept off the scroll arrows while these show, and the arrows,
  // over a background already drawn.
  void DrawPanelsAndArrows(CDC* pDC);
  // --- Activation ---
  BOOL IsActive() const { return m_bIsActive; }
  // Shows or hides the panels' windows and records when the category became active.
  void SetActive(BOOL bIsActive = TRUE);
  // GetTickCount at the last activation; the tab ignores a double click that
  // follows it within the double-click time.
  DWORD GetActivationTime() const { return m_dwActivationTime; }
  // --- Mouse, in the bar's client coordinates ---
  // The arrow under the point, or the element of the panel under it.
  CDovoBaseRibbonElement* HitTest(CPoint point, BOOL bCheckPanelCaption = FALSE) const;
  CDovoRibbonCategoryScroll* HitTestScrollButtons(CPoint point);
  CDovoRibbonPanel* GetPanelFromPoint(CPoint point) const;
  // An arrow scrolls at once and is returned only while it can scroll on, so
  // that auto-repeat stops at the end.
  CDovoBaseRibbonElement* OnLButtonDown(CPoint point);
  void OnLButtonUp(CPoint point);
  void OnMouseMove(CPoint point);
  // --- Commands: the panels' elements and launch buttons, in panel order ---
  virtual void OnUpdateCmdUI(CDovoRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHndler);
  // TRUE at the first element that takes the control's notification.
  virtual BOOL NotifyControlCommand(BOOL bAccelerator, int nNotifyCode, WPARAM wParam, LPARAM lParam);
  // Moves the highlight to the panel; returns the panel highlighted before.
  CDovoRibbonPanel* HighlightPanel(CDovoRibbonPanel* pHighlighted, CPoint point);
  // --- Keyboard, in key-tip mode and in the minimized popup ---
  // Where the focus lands at either end: the first panel after scrolling back
  // to the start, or the last after scrolling to the end; a collapsed panel
  // gives its default button.
  CDovoBaseRibbonElement* GetFirstVisibleElement();
  CDovoBaseRibbonElement* GetLastVisibleElement();
  // The element of its panels that has the keyboard focus; null for none.
  CDovoBaseRibbonElement* GetFocused() const;
  // Tab and the arrows move the focus, scrolling at the ends; Enter and Space
  // press the focused element. TRUE when the key was used.
  virtual BOOL OnKey(UINT nChar);
  // --- Accessibility: a toolbar whose children are its panels ---
  HRESULT get_accParent(IDispatch** ppdispParent) override;
  HRESULT get_accChildCount(long* pcountChildren) override;
  HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
  HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
  HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
  HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
  CWnd* GetAccessibleParentWnd() override;
  BOOL FillAccessibleChildData(long nChild) override;
  BOOL FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) override;

 protected:
  // The panels side by side, scrolled by the offset.
  virtual void ReposPanels(CDC* pDC);
  // The panels one below another across the full width.
  virtual void ReposPanelsStacked(CDC* pDC);

  CDovoRibbonTab m_Tab;
  CDovoRibbonBar* m_pParentRibbonBar;
  std::vector<std::unique_ptr<CDovoRibbonPanel>> m_arPanels;
  CDovoToolBarImages m_SmallImages;
  CDovoToolBarImages m_LargeImages;
  std::vector<std::unique_ptr<CDovoBaseRibbonElement>> m_arHiddenElements;

 private:
  // Resized by the screen's scale, over the button face as every strip of the ribbon draws.
  static void ScaleForDPI(CDovoToolBarImages& strip);
  BOOL PanelsFit(int nWidth);
  void ResetSteps();
  void ReduceDefault(int nWidth);
  // FALSE when the order was used up or abandoned before the panels fit.
  BOOL ReduceInOrder(int nWidth);
  // The panels in the order they show: the user's, unless the category keeps its own.
  std::vector<CDovoRibbonPanel*> PanelsInShownOrder() const;
  // The user's customization hides the panel.
  BOOL IsPanelHidden(const CDovoRibbonPanel& panel) const;
  // The panel's width at its current step.
  static int StepWidth(const CDovoRibbonPanel& panel);
  // Attaches a panel AddPanel made; a customization copy marks it and its elements the user's.
  CDovoRibbonPanel* InsertPanel(std::unique_ptr<CDovoRibbonPanel> pPanel, int nInsertAt);
  void UpdateScrollButtons();
  CRect InnerRect() const;
  int PanelGap() const;
  // The tab and arrows of src, acting on this category.
  void CopyTabAndArrows(const CDovoRibbonCategory& src);

  CString m_strName;
  CDovoRibbonCategoryScroll m_ScrollLeft{TRUE};
  CDovoRibbonCategoryScroll m_ScrollRight{FALSE};
  std::vector<int> m_arCollapseOrder;
  int m_nScrollOffset = 0;
  int m_nLastCategoryWidth = -1;
  int m_nLastCategoryOffsetY = 0;
  int m_nMinWidth = -1;
  BOOL m_bStackedLayout = FALSE;
  BOOL m_bIsActive = FALSE;
  BOOL m_bMouseIsCaptured = FALSE;
  DWORD m_dwActivationTime = 0;
};
