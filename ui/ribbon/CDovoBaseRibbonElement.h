#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include <vector>

#include "ui/foundation/CDovoBaseAccessibleObject.h"

class CDovoGridCtrl;
class CDovoGridRow;
class CDovoPopupMenu;
class CDovoRibbonBar;
class CDovoRibbonButtonsGroup;
class CDovoRibbonCategory;
class CDovoRibbonCmdUI;
class CDovoRibbonCommandsListBox;
class CDovoRibbonKeyTip;
class CDovoRibbonPanel;
class CDovoRibbonPanelMenuBar;
class CDovoRibbonQuickAccessToolbar;
class CDovoRibbonStatusBar;
class CDovoRibbonCustomElement;

// One part of a ribbon, a status bar or a popup panel. Containers never look
// inside it: they give it its parents, measure it, pick a size mode, place
// it, draw it, route input to it and let it fire its command, all through
// the virtual operations below. It owns nothing but its strings.
class CDovoBaseRibbonElement : public CDovoBaseAccessibleObject {
  DECLARE_DYNAMIC(CDovoBaseRibbonElement)
  // Builds elements from a description, setting what has no setter of its own.
  friend class CDovoRibbonConstructor;

 public:
  enum RibbonImageType { RibbonImageLarge, RibbonImageSmall };

  CDovoBaseRibbonElement() = default;
  // An open popup is told the element is gone before it is closed.
  ~CDovoBaseRibbonElement() override;
  CDovoBaseRibbonElement(const CDovoBaseRibbonElement&) = delete;
  CDovoBaseRibbonElement& operator=(const CDovoBaseRibbonElement&) = delete;

  // --- Identity and texts ---
  virtual void SetID(UINT nID) { m_nID = nID; }
  // The part after a line feed becomes the key tip; the label is trimmed.
  virtual void SetText(LPCTSTR lpszText);
  // The key tip and, for elements with a menu, the one that opens it.
  virtual void SetKeys(LPCTSTR lpszKeys, LPCTSTR lpszMenuKeys = nullptr);
  virtual void SetTextAlwaysOnRight(BOOL bSet = TRUE) { m_bTextAlwaysOnRight = bSet; }
  // The tooltip followed by the command's shortcut, empty while dropped down.
  virtual CString GetToolTipText() const;
  virtual CString GetDescription() const { return m_strDescription; }
  virtual void SetToolTipText(LPCTSTR lpszText) { m_strToolTip = lpszText != nullptr ? lpszText : _T(""); }
  virtual void SetDescription(LPCTSTR lpszText) { m_strDescription = lpszText != nullptr ? lpszText : _T(""); }
  UINT GetID() const { return m_nID; }
  CString GetText() const { return m_strText; }
  CString GetKeys() const { return m_strKeys; }
  CString GetMenuKeys() const { return m_strMenuKeys; }
  DWORD_PTR GetData() const { return m_dwData; }
  void SetData(DWORD_PTR dwData) { m_dwData = dwData; }

  // --- State ---
  virtual BOOL IsHighlighted() const { return m_bIsHighlighted; }
  virtual BOOL IsFocused() const { return m_bIsFocused; }
  virtual BOOL IsPressed() const { return m_bIsPressed; }
  virtual BOOL IsDisabled() const { return m_bIsDisabled; }
  virtual BOOL IsChecked() const { return m_bIsChecked; }
  virtual BOOL IsDroppedDown() const { return m_bIsDroppedDown; }
  virtual BOOL IsAlwaysLarge() const { return m_bIsAlwaysLarge; }
  BOOL IsVisible() const { return m_bIsVisible; }
  void SetVisible(BOOL bIsVisible) { m_bIsVisible = bIsVisible; }
  BOOL IsCompactMode() const { return m_bCompactMode; }
  BOOL IsIntermediateMode() const { return m_bIntermediateMode; }

  // --- Size modes: regular (large image and text), intermediate (small image and text), compact ---
  virtual void SetCompactMode(BOOL bCompactMode = TRUE);
  virtual BOOL CanBeCompacted() const;
  virtual void SetPadding(const CSize& sizePadding) { m_sizePadding = sizePadding; }
  // (0, 0) for a command the application does not permit.
  virtual CSize GetSize(CDC* pDC);
  virtual CSize GetRegularSize(CDC* /*pDC*/) { return CSize(0, 0); }
  virtual CSize GetCompactSize(CDC* pDC) { return GetRegularSize(pDC); }
  virtual CSize GetIntermediateSize(CDC* pDC) { return GetRegularSize(pDC); }
  virtual BOOL HasLargeMode() const { return FALSE; }
  virtual BOOL HasIntermediateMode() const { return TRUE; }
  virtual BOOL HasCompactMode() const { return FALSE; }
  // The largest mode the element has, or with bMax the smallest.
  virtual void SetInitialMode(BOOL bMax = FALSE);

  // --- Image and look ---
  virtual CSize GetImageSize(RibbonImageType /*type*/) const { return CSize(0, 0); }
  virtual BOOL IsSeparator() const { return FALSE; }
  // The customization tree draws an image or a bullet for it.
  virtual BOOL CanShowImage() const { return TRUE; }
  virtual BOOL IsTabStop() const { return TRUE; }
  virtual BOOL DrawImage(CDC* /*pDC*/, RibbonImageType /*type*/, CRect /*rectImage*/) { return FALSE; }
  virtual HICON GetIcon(BOOL /*bLarge*/ = TRUE) { return nullptr; }
  // Picks up the tooltip and description of the command's string once placed.
  virtual void OnAfterChangeRect(CDC* pDC);
  virtual void OnShow(BOOL /*bShow*/) {}
  virtual CDovoBaseRibbonElement* HitTest(CPoint /*point*/) { return this; }
  // The image a tooltip shows: the large one when there is one, else the
  // small one; nType receives which, for DrawToolTipImage.
  virtual CSize GetToolTipImageSize(int& nType) const {
    nType = GetImageSize(RibbonImageLarge) != CSize(0, 0) ? RibbonImageLarge : RibbonImageSmall;
    return GetImageSize(static_cast<RibbonImageType>(nType));
  }
  virtual void DrawToolTipImage(CDC* pDC, int nType, CRect rectImage) {
    DrawImage(pDC, static_cast<RibbonImageType>(nType), rectImage);
  }
  // Most elements drop their checked look when drawn as menu items.
  virtual BOOL IsCheckedLookInMenu() const { return FALSE; }
  // The button a collapsed panel shows in its place.
  virtual BOOL IsDefaultPanelButton() const { return FALSE; }
  // The first of the sub-items an application-menu command shows, or null.
  virtual CDovoBaseRibbonElement* GetFirstSubItem() const { return nullptr; }
  // The label of a collapsed panel's button, under its large image.
  virtual void DrawDefaultPanelText(CDC* pDC, CRect rectText) {
    pDC->DrawText(m_strText, rectText, DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  }

  // --- Parents and menus ---
  virtual CDovoRibbonPanel* GetParentPanel() const { return m_pParentPanel; }
  virtual void SetParentRibbonBar(CDovoRibbonBar* pRibbonBar);
  virtual BOOL HasMenu() const { return FALSE; }
  virtual BOOL HasPin() const { return FALSE; }
  virtual BOOL HasSubItems() const { return FALSE; }
  // Every override calls this first: the frame hears once per drop-down.
  // FALSE when the element has no ribbon window with a parent to open in.
  virtual BOOL OnShowPopupMenu();
  virtual BOOL CanBeAddedToQAT() const;
  virtual BOOL IsWholeRowHeight() const { return FALSE; }
  virtual UINT GetNotifyID() { return m_nID; }
  virtual BOOL IsAutoRepeatMode(int& /*nDelay*/) const { return FALSE; }
  virtual BOOL OnAutoRepeat() { return FALSE; }
  // In regular mode, a vertically stretchable element takes the whole height.
  virtual BOOL StretchToWholeHeight(CDC* pDC, int nHeight);
  virtual BOOL OnDrawMenuImage(CDC* pDC, CRect rect);
  virtual void SetRect(const CRect& rect) { m_rect = rect; }
  CRect GetRect() const { return m_rect; }

  // --- Copies and customization lists ---
  virtual void SetParentCategory(CDovoRibbonCategory* pParent) { m_pParentCategory = pParent; }
  virtual void CopyFrom(const CDovoBaseRibbonElement& src);
  // Fills only what this element lacks.
  virtual void CopyMissingFrom(const CDovoBaseRibbonElement& src);
  virtual void SetParentMenu(CDovoRibbonPanelMenuBar* pMenuBar) { m_pParentMenu = pMenuBar; }
  // Links to the root of src's chain of copies.
  virtual void SetOriginal(CDovoBaseRibbonElement* pOriginal);
  // The index of the added entry; -1 when the element is not listed.
  virtual int AddToListBox(CDovoRibbonCommandsListBox* pWndListBox, BOOL bDeep);
  virtual void OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                            BOOL bHighlighted);
  // A row of the customization tree, under pParentRow or at the top; the
  // row's data is the element. Null when the element is not listed or a
  // sibling row already holds its command.
  virtual CDovoGridRow* AddToTree(CDovoGridCtrl* pGrid, CDovoGridRow* pParentRow);

  // --- Drawing and layout ---
  virtual void OnDraw(CDC* /*pDC*/) {}
  virtual void OnCalcTextSize(CDC* /*pDC*/) {}
  virtual void CleanUpSizes() {}
  virtual BOOL CanStretchVertically() const { return TRUE; }
  virtual BOOL CanStretchHorizontally() const { return FALSE; }
  virtual BOOL CanBeReduced() const { return FALSE; }
  virtual void ReduceSize(CDC* /*pDC*/) {}
  virtual BOOL CanBeInColumn() const { return TRUE; }
  // Closes the open popup but leaves the popup that holds the element open.
  virtual void ClosePopupMenu();

  // --- Finding and enumeration; containers answer for their children ---
  virtual CDovoBaseRibbonElement* Find(const CDovoBaseRibbonElement* pElement) {
    return pElement == this ? this : nullptr;
  }
  virtual CDovoBaseRibbonElement* FindByID(UINT uiCmdID) { return m_nID == uiCmdID ? this : nullptr; }
  virtual CDovoBaseRibbonElement* FindByIDNonCustom(UINT uiCmdID) {
    return m_nID == uiCmdID && !m_bIsCustom ? this : nullptr;
  }
  virtual CDovoBaseRibbonElement* FindByData(DWORD_PTR dwData) { return m_dwData == dwData ? this : nullptr; }
  virtual CDovoBaseRibbonElement* FindByOriginal(const CDovoBaseRibbonElement* pOriginal) {
    return pOriginal != nullptr && m_pOriginal == pOriginal ? this : nullptr;
  }
  // Takes the tooltip and description from the string named by the command.
  virtual void UpdateTooltipInfo();
  // Puts the element on the quick access toolbar (the toolbar makes the copy);
  // TRUE when the toolbar changed.
  virtual BOOL OnAddToQAToolbar(CDovoRibbonQuickAccessToolbar& toolbar);
  virtual UINT GetQATID() const { return m_nID; }
  // A copy of the element's own class, linked to the ribbon's element; null
  // for a class that cannot be created at run time.
  virtual CDovoBaseRibbonElement* CreateQATCopy();
  // An unlinked copy for the customization's own panels.
  virtual CDovoBaseRibbonElement* CreateCustomCopy();
  virtual void Redraw();
  virtual void DestroyCtrl() {}

  // --- Children in a state ---
  virtual CDovoBaseRibbonElement* GetPressed() { return m_bIsPressed ? this : nullptr; }
  virtual CDovoBaseRibbonElement* GetDroppedDown() { return m_bIsDroppedDown ? this : nullptr; }
  virtual CDovoBaseRibbonElement* GetHighlighted() { return m_bIsHighlighted ? this : nullptr; }
  virtual CDovoBaseRibbonElement* GetFocused() { return m_bIsFocused ? this : nullptr; }

  // --- Key tips ---
  virtual void OnDrawKeyTip(CDC* pDC, const CRect& rect, BOOL bIsMenu);
  virtual CSize GetKeyTipSize(CDC* pDC);
  // In the element window's client coordinates; empty for no tip.
  virtual CRect GetKeyTipRect(CDC* /*pDC*/, BOOL /*bIsMenu*/) { return CRect(0, 0, 0, 0); }
  // TRUE when the typed key tip was taken.
  virtual BOOL OnKey(BOOL bIsMenuKey);
  // Appends one key tip window, and one more for the menu key tip of an
  // element with a menu; the array owns them.
  virtual void AddToKeyList(std::vector<CDovoRibbonKeyTip*>& arElems);
  virtual BOOL OnMenuKey(UINT /*nUpperChar*/) { return FALSE; }

  // --- Enumeration ---
  virtual void GetElementsByID(UINT uiCmdID, std::vector<CDovoBaseRibbonElement*>& arElements);
  virtual void GetVisibleElements(std::vector<CDovoBaseRibbonElement*>& arElements);
  virtual void GetElementsByName(LPCTSTR lpszName, std::vector<CDovoBaseRibbonElement*>& arElements, DWORD dwFlags = 0);
  virtual void GetElements(std::vector<CDovoBaseRibbonElement*>& arElements) { arElements.push_back(this); }
  virtual void OnRTLChanged(BOOL /*bIsRTL*/) {}
  virtual void OnAddToParentButton(CDovoBaseRibbonElement* /*pButton*/) {}
  virtual BOOL IsWithoutParentBar() const { return m_pRibbonBar == nullptr; }
  // The keys moved the highlight of the popup this element opened to pHighlighted.
  virtual void OnHighlightMenuItem(CDovoBaseRibbonElement* /*pHighlighted*/) {}
  // The user highlights this row of the element's open list, -1 for none:
  // the frame hears of it. Its answer; 0 without a ribbon or frame.
  virtual LRESULT NotifyHighlightListItem(int nIndex);
  virtual BOOL HandlesHorizontalKeys() const { return FALSE; }
  // It lies in a popup bar but reaches above or below that bar's client area.
  virtual BOOL IsScrolledOut() const;
  virtual CDovoBaseRibbonElement* GetFirstTabStop();
  virtual CDovoBaseRibbonElement* GetLastTabStop();
  virtual void GetItemIDsList(CList<UINT, UINT>& lstItems) const;

  // --- Command-button mode: a command of the application menu or of the backstage view's list ---
  virtual BOOL IsCommandButtonMode() const { return m_bIsCommandButtonMode; }
  virtual void SetCommandButtonMode(BOOL bSet = TRUE) { m_bIsCommandButtonMode = bSet; }
  // The page a backstage command shows instead of firing; null for none.
  virtual CDovoBaseRibbonElement* GetAttachedElement() const { return nullptr; }

  // --- Notification target ---
  // The explicit receiver, else the frame that holds the ribbon.
  virtual CWnd* GetNotifyWnd() const;
  virtual BOOL AllowsNeverCollapse() const { return TRUE; }
  void SetNotifyWnd(CWnd* pWnd) { m_pNotifyWnd = pWnd; }

  // --- Input ---
  // Closes the popups of the other elements of the panel, ribbon and category.
  virtual void OnLButtonDown(CPoint point);
  virtual void OnLButtonUp(CPoint /*point*/) {}
  virtual void OnMouseMove(CPoint /*point*/) {}
  virtual void OnLButtonDblClk(CPoint /*point*/) {}
  virtual void OnHighlight(BOOL /*bHighlight*/) {}
  virtual void OnSetFocus(BOOL /*bSet*/) {}

  // --- Command UI ---
  virtual void OnUpdateCmdUI(CDovoRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHndler);
  virtual BOOL NotifyControlCommand(BOOL /*bAccelerator*/, int /*nNotifyCode*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return FALSE;
  }
  virtual CDovoBaseRibbonElement* ReplaceByID(UINT /*uiCmdID*/, CDovoBaseRibbonElement* /*pElem*/) { return nullptr; }
  virtual BOOL ReplaceSubitemByID(UINT /*uiCmdID*/, CDovoBaseRibbonElement* /*pElem*/, BOOL /*bCopyContent*/) {
    return FALSE;
  }
  virtual void OnEnable(BOOL /*bEnable*/) {}
  virtual void OnCheck(BOOL /*bCheck*/) {}

  // --- Misc ---
  virtual int GetDropDownImageWidth() const;
  virtual BOOL OnProcessKey(UINT /*nChar*/) { return FALSE; }
  virtual BOOL IsEditing() const { return FALSE; }
  virtual BOOL DoAccessibleDefaultAction() { return NotifyCommand(TRUE); }
  // The height of the drawn text.
  virtual int DrawRibbonText(CDC* pDC, const CString& strText, CRect rectText, UINT uiDTFlags,
                             COLORREF clrText = static_cast<COLORREF>(-1));
  virtual BOOL CanDrawGroupSeparator() const { return TRUE; }
  virtual BOOL CanChangeImage() const { return TRUE; }
  virtual void OnChangeVisualManager() {}
  virtual BOOL IsCaptionButton() const { return FALSE; }
  // The only way the element fires its command; a copy fires its source's.
  // FALSE when nothing was sent.
  virtual BOOL NotifyCommand(BOOL bWithDelay = FALSE);
  // The command of a window list's items; m_dwData holds the MDI child.
  static constexpr UINT kMDIWindowItemId = 0xFF00;
  virtual void SetCustom() { m_bIsCustom = TRUE; }
  virtual void ApplyCustomElement(const CDovoRibbonCustomElement& item);

  // --- Accessibility ---
  HRESULT get_accParent(IDispatch** ppdispParent) override;
  HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
  HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
  // A tab-row element leads left and right to its neighbours in its group.
  HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
  HRESULT accDoDefaultAction(VARIANT varChild) override;
  CWnd* GetAccessibleParentWnd() override { return GetParentWnd(); }
  BOOL FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) override;

  // --- Parents ---
  // The ribbon the element belongs to, also when it shows in a popup; null for none.
  CDovoRibbonBar* GetTopLevelRibbonBar() const;
  // The window the element is drawn in: its ribbon bar, else its popup's bar,
  // else its category's ribbon bar.
  CWnd* GetParentWnd() const;
  CDovoRibbonCategory* GetParentCategory() const { return m_pParentCategory; }
  CDovoRibbonButtonsGroup* GetParentGroup() const { return m_pParentGroup; }
  CDovoRibbonPanelMenuBar* GetParentMenuBar() const { return m_pParentMenu; }
  CDovoRibbonBar* GetParentRibbonBar() const { return m_pRibbonBar; }
  CDovoRibbonStatusBar* GetParentStatusBar() const { return m_pParentStatusBar; }
  // Drawn as an item of a popup menu: set by the container, or by a popup panel in menu mode.
  BOOL IsMenuMode() const;
  // Opened (pPopupMenu) or closed (null) its popup.
  void SetDroppedDown(CDovoPopupMenu* pPopupMenu);
  void OnClosePopupMenu();
  CDovoBaseRibbonElement* GetOriginal() const { return m_pOriginal; }
  BOOL IsQATMode() const { return m_bQuickAccessMode; }
  BOOL IsCustom() const { return m_bIsCustom; }
  int GetCustomImageIndex() const { return m_nCustomImageIndex; }
  BOOL IsTabRowElement() const { return m_bIsTabElement; }
  // The popup menu bar that held the last popup whose sub-menu closed; the
  // button closes a stale one before opening another.
  static CWnd* GetLastClosedPopupHolder() { return s_pLastClosedPopupHolder; }
  static void ResetLastClosedPopupHolder() { s_pLastClosedPopupHolder = nullptr; }

  // The popup option its panel copies into it at layout.
  BOOL HasPanelPopupOption() const { return m_bPanelPopupOption; }

  // Text without mnemonic marks: "&&" stays as one '&', single ones go.
  static CString StripMnemonics(const CString& strText);

  // Set by the buttons group's layout: 0 not in a group, 1 alone, 2 first, 3 last, 4 in the middle.
  int m_nGroupPosition = 0;
  // 0 and -1 mean no command.
  UINT m_nID = 0;
  // For the MDI window items, the child window.
  DWORD_PTR m_dwData = 0;
  CString m_strText;
  CString m_strKeys;
  CString m_strMenuKeys;
  BOOL m_bTextAlwaysOnRight = FALSE;
  // In the client coordinates of the window that shows it; empty while not shown.
  CRect m_rect;
  // Parents, not owned.
  CDovoRibbonCategory* m_pParentCategory = nullptr;
  CDovoRibbonButtonsGroup* m_pParentGroup = nullptr;
  CDovoRibbonPanelMenuBar* m_pParentMenu = nullptr;
  CDovoRibbonBar* m_pRibbonBar = nullptr;
  CDovoRibbonPanel* m_pParentPanel = nullptr;
  CDovoRibbonStatusBar* m_pParentStatusBar = nullptr;
  // A window a container shows the element in when it has none of the parents above.
  CWnd* m_pParentWnd = nullptr;
  // Laid out small image only, or small image and text.
  BOOL m_bCompactMode = FALSE;
  BOOL m_bIntermediateMode = FALSE;
  // It stands in a panel whose elements all show compact.
  BOOL m_bAllCompactMode = FALSE;
  // A copy shown on the quick access toolbar.
  BOOL m_bQuickAccessMode = FALSE;
  BOOL m_bIsOnStatusBar = FALSE;
  // A copy listed among the search box's results.
  BOOL m_bIsSearchResult = FALSE;
  BOOL m_bIsHighlighted = FALSE;
  BOOL m_bIsFocused = FALSE;
  BOOL m_bIsPressed = FALSE;
  BOOL m_bIsDisabled = FALSE;
  BOOL m_bIsChecked = FALSE;
  BOOL m_bIsRadio = FALSE;
  BOOL m_bIsDroppedDown = FALSE;
  // For a copy, the ribbon's element it was made from; not owned.
  CDovoBaseRibbonElement* m_pOriginal = nullptr;
  CString m_strToolTip;
  CString m_strDescription;
  // The panel layout's row of the element: -1 not placed, 999 full height.
  int m_nRow = -1;
  // Set while the element passes its value on to elements with its ID.
  BOOL m_bDontNotify = FALSE;
  // The popup it opened while that is open; not owned.
  CDovoPopupMenu* m_pPopupMenu = nullptr;
  // Above 0, where a popup's menu layout starts the text.
  int m_nTextOffset = 0;
  BOOL m_bShowGroupBorder = FALSE;
  BOOL m_bIsVisible = TRUE;
  // Drawn like a classic menu item inside a popup.
  BOOL m_bIsMenuMode = FALSE;
  BOOL m_bIsAlwaysLarge = FALSE;
  BOOL m_bDrawDefaultIcon = TRUE;
  // A customization list draws the element's image in the disabled state.
  BOOL m_bIsListGrey = FALSE;
  BOOL m_bOnBeforeShowItemMenuIsSent = FALSE;
  BOOL m_bIsTabElement = FALSE;
  BOOL m_bIsStretchInPanel = FALSE;
  int m_nGlowSize = 10;
  BOOL m_bIsCommandButtonMode = FALSE;
  // Added to the horizontal margin in command-button mode; the application menu sets it for commands with sub-items.
  int m_nCommandButtonMargin = 0;
  // Not owned.
  CWnd* m_pNotifyWnd = nullptr;
  BOOL m_bIsCustom = FALSE;
  int m_nCustomImageIndex = -1;
  // Deleted when the customization is cancelled, kept when it is applied.
  BOOL m_bIsNew = FALSE;
  BOOL m_bIsDisabledInList = FALSE;
  // Added by the subclasses to the sizes they compute.
  CSize m_sizePadding{0, 0};
  // A copy shown in the application menu.
  BOOL m_bApplicationMenuCopy = FALSE;
  // One of the command buttons at the bottom of the application menu, or a
  // child of a buttons group that is one.
  BOOL m_bApplicationMenuCommand = FALSE;
  BOOL m_bPanelPopupOption = FALSE;
  // An extra item of a gallery's popup that stands above its icons.
  BOOL m_bIsOnPaletteTop = FALSE;

 protected:
  // A customization list row's text: after the image column, 3 pixels in from either side.
  static void DrawListRowText(CDC* pDC, const CString& strText, int nTextOffset, CRect rect);
  // The shortcut of the command in the frame's accelerators; empty for none.
  CString FindShortcutText() const;
  // The key tip a popup menu item shows: its mnemonic when its own tip is shorter than two.
  CString MenuAwareKeyTip() const;
  // The window the element's rectangle is drawn in, for Redraw.
  CWnd* GetRedrawWnd() const;

 private:
  static CWnd* s_pLastClosedPopupHolder;
};
