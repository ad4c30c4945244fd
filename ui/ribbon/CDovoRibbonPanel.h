#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include <map>
#include <memory>
#include <vector>

#include "ui/foundation/CDovoBaseAccessibleObject.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRibbonDefaultPanelButton.h"
#include "ui/ribbon/CDovoRibbonLaunchButton.h"

class CDovoRibbonBar;
class CDovoRibbonCategory;
class CDovoRibbonCustomPanel;
class CDovoRibbonPaletteButton;
class CDovoRibbonPanelMenu;
class CDovoRibbonPanelMenuBar;
class CDovoToolBarImages;

// A group of elements on a category, with its name in a caption below them.
// It offers the category a table of widths, widest first, and lays its
// elements out in the width chosen: in columns of large, intermediate and
// compact elements, or in rows for panels of button groups; when even its
// narrowest arrangement does not fit it shows as one button that opens it.
class CDovoRibbonPanel : public CDovoBaseAccessibleObject {
  DECLARE_DYNCREATE(CDovoRibbonPanel)

 public:
  // The part of the name after a line feed is the key tip of the collapsed button.
  explicit CDovoRibbonPanel(LPCTSTR lpszName = L"", CDovoRibbonCategory* pParent = nullptr);
  // The collapsed button shows the icon, destroyed with it when bAutoDestroyIcon.
  CDovoRibbonPanel(LPCTSTR lpszName, HICON hIcon, BOOL bAutoDestroyIcon = TRUE);
  // The collapsed button shows image nImageIndex of the strip, not owned.
  CDovoRibbonPanel(LPCTSTR lpszName, CDovoToolBarImages* pImages, int nImageIndex);
  // The drop-down of a gallery, not owned.
  explicit CDovoRibbonPanel(CDovoRibbonPaletteButton* pPaletteButton);
  ~CDovoRibbonPanel() override;
  // A panel made from its runtime class takes its name and collapsed image
  // here, as its constructors give them.
  void SetNameAndImage(LPCTSTR lpszName, HICON hIcon, BOOL bAutoDestroyIcon, CDovoToolBarImages* pImages,
                       int nImageIndex);
  CDovoRibbonPanel(const CDovoRibbonPanel&) = delete;
  CDovoRibbonPanel& operator=(const CDovoRibbonPanel&) = delete;

  // The name shown in the caption: the one the user gave it in the
  // customization, else its own.
  virtual CString GetDisplayName() const;
  CString GetName() const { return m_strName; }
  BOOL IsHighlighted() const { return m_bIsHighlighted; }
  // The flat look without panel backgrounds.
  BOOL IsScenicLook() const { return m_bScenicLook; }
  BOOL HasLaunchButton() const { return m_btnLaunch.m_nID != 0; }
  CDovoRibbonLaunchButton& GetLaunchButton() { return m_btnLaunch; }
  // Too narrow for its elements, it shows as one button.
  BOOL IsCollapsed() const { return m_bIsCollapsed; }
  // The button it shows while collapsed.
  CDovoRibbonDefaultPanelButton& GetDefaultButton() { return m_btnDefault; }
  const CDovoRibbonDefaultPanelButton& GetDefaultButton() const { return m_btnDefault; }
  // A panel drawn without a border of its own; plain panels have one.
  virtual BOOL IsBorderless() const { return FALSE; }
  // Where the sub-menus of its elements open, in its window's client coordinates; FALSE for below them.
  virtual BOOL GetPreferredMenuLocation(CRect& /*rect*/) const { return FALSE; }
  CDovoRibbonCategory* GetParentCategory() const { return m_pParent; }
  void SetParentCategory(CDovoRibbonCategory* pParent) { m_pParent = pParent; }
  // The menu element whose popup shows this panel, or null.
  CDovoBaseRibbonElement* GetParentMenuElement() const { return m_pParentMenuElement; }
  virtual BOOL IsMainPanel() const { return FALSE; }
  virtual BOOL IsBackstageViewPanel() const { return FALSE; }

  BOOL m_bIsHighlighted = FALSE;
  BOOL m_bScenicLook = FALSE;
  // Exactly while the collapsed button has a rectangle.
  BOOL m_bIsCollapsed = FALSE;
  // No separator after the panel in the scenic look, as for the category's last one.
  BOOL m_bNoSeparator = FALSE;
  // Not owned.
  CDovoBaseRibbonElement* m_pParentMenuElement = nullptr;

  // Shown as menu items; the application menu showing the backstage view.
  BOOL IsMenuMode() const { return m_bMenuMode; }
  virtual BOOL IsBackstageView() const { return m_bBackstageView; }
  // The popup bar that shows it, else the window a container gave it, else its category's ribbon.
  CWnd* GetParentWnd() const;
  CWnd* GetAccessibleParentWnd() override { return GetParentWnd(); }
  BOOL m_bMenuMode = FALSE;
  BOOL m_bBackstageView = FALSE;
  // Not owned.
  CWnd* m_pParentWnd = nullptr;
  CDovoRibbonPanelMenuBar* m_pParentMenuBar = nullptr;

  // The key tip that opens the panel while it is collapsed.
  void SetKeys(LPCTSTR lpszKeys) { m_btnDefault.SetKeys(lpszKeys); }
  CString GetKeys() const { return m_btnDefault.GetKeys(); }

  // --- Elements: the panel owns them, in the order they show ---
  virtual void Add(std::unique_ptr<CDovoBaseRibbonElement> pElement);
  // -1 appends; FALSE, with nothing changed, outside 0..count.
  BOOL Insert(std::unique_ptr<CDovoBaseRibbonElement> pElement, int nIndex);
  BOOL AddSeparator() { return InsertSeparator(GetCount()); }
  BOOL InsertSeparator(int nIndex);
  BOOL Remove(int nIndex, BOOL bDelete = TRUE);
  // Nothing the ribbon holds points at the panel's elements, its own buttons included, any more: the panel goes.
  void ForgetAllElements();
  virtual void RemoveAll();
  int GetCount() const { return static_cast<int>(m_arElements.size()); }
  CDovoBaseRibbonElement* GetElement(int nIndex) const;
  int GetIndex(const CDovoBaseRibbonElement* pElement) const;
  // The element whose popup is open; null for none.
  CDovoBaseRibbonElement* GetDroppedDown() const;
  CDovoBaseRibbonElement* GetHighlighted() const { return m_pHighlighted; }
  // The elements keyboard navigation and accessibility walk.
  void GetVisibleElements(std::vector<CDovoBaseRibbonElement*>& arElements);
  // --- Searches, each in element order, then the panel's own buttons ---
  CDovoBaseRibbonElement* FindByID(UINT uiCmdID, BOOL bNonCustom = FALSE);
  // TRUE when some element is the element or holds it.
  BOOL HasElement(const CDovoBaseRibbonElement* pElement);
  void GetElements(std::vector<CDovoBaseRibbonElement*>& arElements);
  void GetElementsByID(UINT uiCmdID, std::vector<CDovoBaseRibbonElement*>& arElements);
  void GetElementsByName(LPCTSTR lpszName, std::vector<CDovoBaseRibbonElement*>& arElements, DWORD dwFlags = 0);
  void GetItemIDsList(CList<UINT, UINT>& lstItems) const;

  // --- Properties ---
  void SetJustifyColumns(BOOL bSet = TRUE) { m_bJustifyColumns = bSet; }
  void SetCenterColumnVert(BOOL bSet = TRUE) { m_bCenterColumnVert = bSet; }
  void SetNeverCollapse(BOOL bSet = TRUE);
  void SetAlwaysCollapsed(BOOL bSet = TRUE);
  BOOL IsAlwaysCollapsed() const { return m_bAlwaysCollapsed; }
  void SetPadding(const CSize& sizePadding);
  void OnRTLChanged(BOOL bIsRTL);
  void OnChangeVisualManager();
  void CleanUpSizes();
  void OnShow(BOOL bShow);
  void OnAfterChangeRect(CDC* pDC);

  // --- Layout ---
  CRect GetRect() const { return m_rect; }
  CRect GetCaptionRect() const { return m_rectCaption; }
  // The height the elements need.
  virtual int GetHeight(CDC* pDC);
  virtual CSize GetCaptionSize(CDC* pDC);
  // The width table the category picks from, widest first; the last entry of
  // a panel that may collapse is its collapsed width.
  virtual void RecalcWidths(CDC* pDC, int nHeight);
  // Puts the application's user tools in place; FALSE when the ones there
  // already match, so that the width table still holds.
  BOOL UpdateUserTools();
  const std::vector<int>& GetWidths() const { return m_arWidths; }
  int GetCurrentStep() const { return m_nCurrWidthIndex; }
  void SetCurrentStep(int nStep) { m_nCurrWidthIndex = nStep; }
  // Lays the elements out in the rectangle; it may shrink it or collapse.
  virtual void Reposition(CDC* pDC, const CRect& rect);
  int GetMinWidth(CDC* pDC);
  // Widens the laid-out panel to the right edge, its launch button and caption with it.
  void StretchTo(int nRight);
  void ForceCollapse();
  // The next layout collapses the panel.
  void SetCollapseRequest(BOOL bSet) { m_bForceCollapse = bSet; }
  BOOL UpdateNeverCollapse();
  BOOL IsCaptionShown() const { return m_bShowCaption; }
  int GetRowCount() const { return m_nRows; }

  // --- Input ---
  CDovoBaseRibbonElement* HitTest(CPoint point, BOOL bCheckPanelCaption = FALSE);
  int HitTestEx(CPoint point) const;
  void MouseMove(BOOL bInside, CPoint point);
  // The hot element, or null when it had none or its click closed the popup.
  CDovoBaseRibbonElement* MouseButtonDown(CPoint point);
  void MouseButtonUp(CPoint point);
  void OnCancelMode();
  // TRUE when the key was used.
  virtual BOOL OnKey(UINT nChar);
  // A command of the panel was chosen for the page it carries; only a
  // backstage view has pages to show.
  virtual void OnSelectElement(CDovoBaseRibbonElement* /*pElement*/) {}
  void RedrawElement(CDovoBaseRibbonElement* pElement);
  CDovoBaseRibbonElement* GetFirstTabStop();
  CDovoBaseRibbonElement* GetLastTabStop();
  // The popup of the collapsed panel under the element, null meaning the collapsed button.
  CDovoRibbonPanelMenu* ShowPopup(CDovoBaseRibbonElement* pElement = nullptr);
  virtual void OnDraw(CDC* pDC);

  // --- Customization copies ---
  virtual void CopyFrom(const CDovoRibbonPanel& src);
  // A copy for the customization pages, without the user tools' buttons.
  CDovoRibbonPanel* CreateCustomCopy(CDovoRibbonCategory* pCategory);
  CDovoRibbonPanel* GetSourcePanel() const { return m_pSourcePanel; }
  // Ends the customization pages' editing: their new elements stay and lose
  // their mark when bKeep, else they go.
  void ResolveCustomItems(BOOL bKeep);
  // A panel the user made takes the elements its record lists, in place of
  // its own; an item whose command the ribbon lacks is left out. Other panels stay.
  void ApplyCustomization(const CDovoRibbonBar& ribbonBar, const CDovoRibbonCustomPanel& customPanel);

  // --- Accessibility ---
  HRESULT get_accChildCount(long* pcountChildren) override;
  HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
  HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
  HRESULT accDoDefaultAction(VARIANT varChild) override;
  BOOL FillAccessibleChildData(long nChild) override;
  BOOL FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) override;

  // Space left and right of the elements, and above them.
  int m_nXMargin = 4;
  int m_nYMargin = 2;
  // How many small elements a column holds, and the most rows of the row layout.
  int m_nMaxRows = 3;
  // The panel's own key within its category, its identity for the user's
  // customization, given by the bar's running counter from 1 on; 0 or less
  // takes no part.
  int m_nID = -1;
  // The key of the record of a panel the user made; -1 for every other panel.
  int m_nCustomKey = -1;
  BOOL m_bIsUserCreated = FALSE;
  // The user's customization dropped the panel; it goes when the customization is applied.
  BOOL m_bPendingDelete = FALSE;
  // Added in the customization dialog and not applied yet.
  BOOL m_bIsNew = FALSE;
  // Every element compact, no caption: the quick access toolbar's overflow.
  BOOL m_bAllCompactMode = FALSE;
  // One row layout at the work area's width, the last element as tall as its row.
  BOOL m_bIsQATPopup = FALSE;
  BOOL m_bMenuImageColumn = FALSE;
  // The keys move only among the search's results that the application menu lists.
  BOOL m_bNavigateSearchResults = FALSE;
  // In a popup's menu list: the first element shown, whether the list is
  // longer than the popup, and the width of the widest element.
  int m_nScrollPosition = 0;
  BOOL m_bNeedsScrolling = FALSE;
  int m_nContentWidth = 0;

  // --- A gallery's drop-down ---
  CDovoRibbonPaletteButton* GetPaletteButton() const { return m_pPaletteButton; }
  // Where the icons scroll: the panel less the extra items above and below them.
  CRect GetGalleryArea() const;
  // The smallest a gallery's drop-down may be resized to; (-1, -1) without a gallery.
  CSize GetPaletteMenuSize();
  // Moves the captions and icons, not the extra items: down by nOffset when
  // bRelative, else so that the grid starts nOffset pixels into its rows.
  void ScrollGallery(int nOffset, BOOL bRelative = FALSE);
  // Scrolls an icon into the gallery area, back to the top for the first tab
  // stop, and moves the scroll bar along when bUpdateScrollBar.
  void EnsureGalleryItemVisible(CDovoBaseRibbonElement* pElement, BOOL bUpdateScrollBar = TRUE);
  // Not owned; set by the popup bar that shows the panel.
  CScrollBar* m_pScrollBar = nullptr;
  // The user is resizing the popup: the layout keeps the size given.
  BOOL m_bSizeIsLocked = FALSE;
  CRect m_rectMenuAreaTop;
  CRect m_rectMenuAreaBottom;

 protected:
  void CommonInit(LPCTSTR lpszName, HICON hIcon, BOOL bAutoDestroyIcon, CDovoToolBarImages* pImages, int nImageIndex);
  void Collapse(CDC* pDC);
  // FALSE when the layout collapsed the panel.
  BOOL RepositionColumns(CDC* pDC, const CRect& rect, int nAvailWidth, int nAvailHeight);
  BOOL ReduceOneStep(CDC* pDC, const std::map<int, int>& columnCounts);
  BOOL RepositionRows(CDC* pDC, const CRect& rect, int nAvailWidth, int& nAvailHeight, int nCaptionHeight);
  void BalanceRows(std::vector<int>& rowWidths);
  void FinishLayout(const CSize& caption, int nCollapsedWidth);
  // Every element on a line of its own; an empty rectangle measures the list.
  void RepositionMenu(CDC* pDC, const CRect& rect);
  // The extra items above and below a grid of icons that wraps to the rectangle's width.
  void RepositionPalette(CDC* pDC, const CRect& rect);
  // Each icon learns on which sides no icon lies next to it.
  void MarkIconNeighbours();
  // The grid clipped between the extra items, which stand on the menu's background under separators.
  void DrawPalette(CDC* pDC);
  void FillGalleryMenuArea(CDC* pDC, const CRect& rectArea);
  // Fits the scroll bar beside the icons; its arrows go dead when every row shows.
  void UpdateGalleryScrollBar(int nWidth, const CRect& rectIcons, BOOL bHasTop, BOOL bHasBottom, int nLastBottom,
                              BOOL bAutoHeight);
  void ForEachColumn(void (CDovoRibbonPanel::*pfnColumn)(int, int, int), int nCaptionHeight);
  void CenterColumn(int nFirst, int nLast, int nCaptionHeight);
  void JustifyColumn(int nFirst, int nLast, int nCaptionHeight);
  // Nothing the ribbon holds points at the element any more.
  void ForgetElement(CDovoBaseRibbonElement* pElement);
  BOOL IsColumnRefusal(int nIgnore) const;
  void SetHot(CDovoBaseRibbonElement* pElement);
  // Scrolls the popup that shows the panel until the element is inside it, as far as it scrolls.
  void ScrollPopupTo(CDovoBaseRibbonElement* pElement);
  // Where Tab or an arrow takes the focus from the hot element among the visible elements; null for nowhere.
  CDovoBaseRibbonElement* NextFocused(UINT nChar);
  // Left in a sub-menu's list closes that sub-menu; FALSE elsewhere.
  BOOL CloseSubMenuByKey();
  // Up or Down on an icon at the edge of the gallery area scrolls one icon height first.
  void ScrollGalleryByKey(UINT nChar);

  CString m_strName;
  CDovoRibbonLaunchButton m_btnLaunch;
  CDovoRibbonDefaultPanelButton m_btnDefault;
  CDovoRibbonCategory* m_pParent = nullptr;
  CDovoRibbonPanel* m_pSourcePanel = nullptr;
  CDovoRibbonPaletteButton* m_pPaletteButton = nullptr;
  std::vector<std::unique_ptr<CDovoBaseRibbonElement>> m_arElements;
  CRect m_rect;
  CRect m_rectCaption;
  std::vector<int> m_arWidths;
  // Row layout: a recorded width plus the margin, to the available width that gave it.
  std::map<int, int> m_mapWidths;
  int m_nCurrWidthIndex = 0;
  int m_nFullWidth = 0;
  int m_nRows = 0;
  BOOL m_bShowCaption = FALSE;
  BOOL m_bForceCollapse = FALSE;
  BOOL m_bNeverCollapse = FALSE;
  BOOL m_bAlwaysCollapsed = FALSE;
  BOOL m_bIsCalcWidth = FALSE;
  BOOL m_bAlignByColumn = TRUE;
  BOOL m_bCenterColumnVert = FALSE;
  BOOL m_bJustifyColumns = FALSE;
  BOOL m_bMouseIsDown = FALSE;
  CDovoBaseRibbonElement* m_pHighlighted = nullptr;
  CSize m_sizePadding{0, 0};
};
