#pragma once
#include <afxwin.h>

class CDovoPopupMenu;
class CDovoRibbonButton;
class CDovoRibbonBar;
class CDovoRibbonButtonsGroup;
class CDovoRibbonCategory;
class CDovoRibbonPanel;
class CDovoRibbonStatusBar;

// One part of a ribbon, a status bar or a popup panel: it keeps its own
// layout and state and asks the current look to paint it. The bar that owns
// it sets its rectangle and its states as the mouse and keyboard move.
class CDovoBaseRibbonElement : public CObject {
  DECLARE_DYNAMIC(CDovoBaseRibbonElement)

 public:
  enum RibbonImageType { RibbonImageLarge, RibbonImageSmall };

  CDovoBaseRibbonElement() = default;
  CDovoBaseRibbonElement(const CDovoBaseRibbonElement&) = delete;
  CDovoBaseRibbonElement& operator=(const CDovoBaseRibbonElement&) = delete;
  // An open popup is closed without calling back.
  ~CDovoBaseRibbonElement() override;

  // --- Texts ---
  // A text of "label\nkeys" gives the label, trimmed, and the key tip.
  virtual void SetText(LPCTSTR lpszText);
  CString GetText() const { return m_strText; }
  virtual void SetToolTipText(LPCTSTR lpszText) { m_strToolTip = lpszText != nullptr ? lpszText : _T(""); }
  virtual void SetDescription(LPCTSTR lpszText) { m_strDescription = lpszText != nullptr ? lpszText : _T(""); }
  // Empty while the element's menu is open.
  virtual CString GetToolTipText() const;
  virtual CString GetDescription() const { return m_strDescription; }
  // A label as shown: "&&" becomes '&' and every other '&' goes.
  static CString StripAmpersands(const CString& strText);
  CString m_strToolTip;
  CString m_strDescription;

  // --- Size modes: regular (large), intermediate (small image and text), compact (small image) ---
  // The largest mode the element has; with bSmallest, or inside a buttons group, the smallest.
  virtual void SetInitialMode(BOOL bSmallest = FALSE);
  // One step smaller, or with FALSE one step back from compact.
  virtual void SetCompactMode(BOOL bCompact = TRUE);
  virtual BOOL CanBeCompacted() const;
  BOOL IsCompactMode() const { return m_bIsCompact; }
  BOOL IsIntermediateMode() const { return m_bIsIntermediate; }
  virtual BOOL IsAlwaysLarge() const { return m_bIsAlwaysLarge; }
  virtual BOOL HasLargeMode() const { return FALSE; }
  virtual BOOL HasIntermediateMode() const { return TRUE; }
  virtual BOOL HasCompactMode() const { return FALSE; }
  // The size in the current mode.
  CSize GetSize(CDC* pDC);
  // Elements that their bar draws itself, such as tabs, have no size of their own.
  virtual CSize GetRegularSize(CDC* /*pDC*/) { return CSize(0, 0); }
  virtual CSize GetCompactSize(CDC* pDC) { return GetRegularSize(pDC); }
  virtual CSize GetIntermediateSize(CDC* pDC) { return GetRegularSize(pDC); }
  // Extra size the ribbon adds to every element's own.
  virtual void SetPadding(const CSize& sizePadding) { m_sizePadding = sizePadding; }
  // Measures texts with the font the container draws with; CleanUpSizes forgets them.
  virtual void OnCalcTextSize(CDC* /*pDC*/) {}
  virtual void CleanUpSizes() {}
  // The container placed the element: it decides how to lay itself out in the rect.
  virtual void OnAfterChangeRect(CDC* /*pDC*/) {}
  virtual void OnDraw(CDC* /*pDC*/) {}
  virtual BOOL CanStretchVertically() const { return FALSE; }
  virtual BOOL IsTabStop() const { return TRUE; }
  virtual BOOL HasMenu() const { return FALSE; }
  // It became a sub-item of the button's menu.
  virtual void OnAddToParentButton(CDovoRibbonButton* /*pButton*/) {}
  // The width of the drop-down arrow glyph.
  virtual int GetDropDownImageWidth() const;
  // Draws a text of the element; the height drawn.
  virtual int DrawRibbonText(CDC* pDC, const CString& strText, CRect rectText, UINT uiDTFlags,
                             COLORREF clrText = static_cast<COLORREF>(-1));
  BOOL m_bIsCompact = FALSE;
  BOOL m_bIsIntermediate = FALSE;
  BOOL m_bIsAlwaysLarge = FALSE;
  // Large elements keep their text beside the image.
  BOOL m_bTextAlwaysOnRight = FALSE;
  // In a popup the element is drawn like a classic menu item.
  BOOL m_bMenuLook = FALSE;
  // The check is shown as a radio mark.
  BOOL m_bIsRadio = FALSE;
  CSize m_sizePadding = CSize(0, 0);

  // --- Input and commands ---
  virtual void OnLButtonDown(CPoint /*point*/) {}
  virtual void OnLButtonUp(CPoint /*point*/) {}
  virtual void OnMouseMove(CPoint /*point*/) {}
  // Its key tip was typed (bIsMenuKey: the one that opens its menu); TRUE when it was used.
  virtual BOOL OnKey(BOOL bIsMenuKey);
  // The only way an element fires its command: a copy fires its source's.
  // WM_COMMAND goes to the window that holds the ribbon, posted with
  // bWithDelay; an MDI window item (ID 0xFF00) activates its child instead.
  virtual BOOL NotifyCommand(BOOL bWithDelay = FALSE);
  virtual UINT GetNotifyID() { return m_nID; }
  static constexpr UINT kMDIWindowItemId = 0xFF00;
  // The caller's value; for an MDI window item, the child window.
  DWORD_PTR m_dwData = 0;

  // --- The element's popup ---
  // Tells the frame once per drop-down that the menu is about to open; FALSE without a ribbon window.
  virtual BOOL OnShowPopupMenu();
  // Null when the popup closed.
  void SetDroppedDown(CDovoPopupMenu* pPopupMenu);
  virtual void ClosePopupMenu();
  BOOL m_bBeforeShowSent = FALSE;

  // --- Copies ---
  virtual void CopyFrom(const CDovoBaseRibbonElement& src);
  // A copy is linked to the root of the chain it was copied from.
  virtual void SetOriginal(CDovoBaseRibbonElement* pOriginal);
  CDovoBaseRibbonElement* GetOriginal() const { return m_pOriginal; }
  // A new element of the same class for the quick access toolbar; the caller owns it.
  virtual CDovoBaseRibbonElement* CreateQATCopy();
  // Not owned.
  CDovoBaseRibbonElement* m_pOriginal = nullptr;

  virtual BOOL IsHighlighted() const { return m_bIsHighlighted; }
  // Keyboard focus.
  virtual BOOL IsFocused() const { return m_bIsFocused; }
  virtual BOOL IsPressed() const { return m_bIsPressed; }
  virtual BOOL IsDisabled() const { return m_bIsDisabled; }
  virtual BOOL IsChecked() const { return m_bIsChecked; }
  virtual BOOL IsDroppedDown() const { return m_bIsDroppedDown; }
  // Drawn as an item of a popup menu.
  virtual BOOL IsMenuMode() const { return m_bIsMenuMode; }
  // Most elements drop their checked look when drawn as menu items.
  virtual BOOL IsCheckedLookInMenu() const { return FALSE; }
  // The button a collapsed panel shows in its place.
  virtual BOOL IsDefaultPanelButton() const { return FALSE; }
  // The first of the sub-items an application-menu command shows, or null.
  virtual CDovoBaseRibbonElement* GetFirstSubItem() const { return nullptr; }

  // An element without images answers (0, 0) and draws nothing.
  virtual CSize GetImageSize(RibbonImageType /*type*/) const { return CSize(0, 0); }
  virtual BOOL DrawImage(CDC* /*pDC*/, RibbonImageType /*type*/, CRect /*rectImage*/) { return FALSE; }
  // The image a tooltip shows: the large one when there is one, else the
  // small one; nType receives which, for DrawToolTipImage.
  virtual CSize GetToolTipImageSize(int& nType) const {
    nType = GetImageSize(RibbonImageLarge) != CSize(0, 0) ? RibbonImageLarge : RibbonImageSmall;
    return GetImageSize(static_cast<RibbonImageType>(nType));
  }
  virtual void DrawToolTipImage(CDC* pDC, int nType, CRect rectImage) {
    DrawImage(pDC, static_cast<RibbonImageType>(nType), rectImage);
  }
  // The command it sends; 0 and -1 send none.
  UINT GetID() const { return m_nID; }
  // The ribbon the element belongs to, also when it shows in a popup; null for none.
  CDovoRibbonBar* GetTopLevelRibbonBar() const { return m_pRibbonBar; }
  // The label of a collapsed panel's button, under its large image.
  virtual void DrawDefaultPanelText(CDC* pDC, CRect rectText) {
    pDC->DrawText(m_strText, rectText, DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  }

  // The user highlights this row of the element's open list, -1 for none:
  // the window that holds the ribbon hears of it. That window's answer; 0
  // without a ribbon or window.
  virtual LRESULT NotifyHighlightListItem(int nIndex);

  virtual void SetRect(const CRect& rect) { m_rect = rect; }
  // Paints the element again at once in the window it shows in.
  virtual void Redraw();
  CRect GetRect() const { return m_rect; }
  // TRUE for the copy of an element shown on the quick-access toolbar.
  BOOL IsQATMode() const { return m_bQuickAccessMode; }
  // The window the element is drawn in: the ribbon bar or a popup's bar.
  CWnd* GetParentWnd() const { return m_pParentWnd; }
  CDovoRibbonCategory* GetParentCategory() const { return m_pParentCategory; }
  // The panel it sits on, or null.
  CDovoRibbonPanel* GetParentPanel() const { return m_pParentPanel; }
  CDovoRibbonButtonsGroup* GetParentGroup() const { return m_pParentGroup; }
  // The ribbon status bar it sits on, or null.
  CDovoRibbonStatusBar* GetParentStatusBar() const { return m_pParentStatusBar; }

  CRect m_rect;
  CString m_strText;
  UINT m_nID = 0;
  BOOL m_bIsHighlighted = FALSE;
  BOOL m_bIsFocused = FALSE;
  BOOL m_bIsPressed = FALSE;
  BOOL m_bIsDisabled = FALSE;
  BOOL m_bIsChecked = FALSE;
  BOOL m_bIsDroppedDown = FALSE;
  BOOL m_bIsMenuMode = FALSE;
  // A copy shown on the quick access toolbar.
  BOOL m_bQuickAccessMode = FALSE;
  // A copy shown in the application menu.
  BOOL m_bApplicationMenuCopy = FALSE;
  // One of the command buttons at the bottom of the application menu, or a
  // child of a buttons group that is one.
  BOOL m_bApplicationMenuCommand = FALSE;
  // Laid out by a buttons group, the ribbon bar or a combo box: its rectangles are drawn one pixel smaller.
  BOOL m_bCompactMode = FALSE;
  // Where it sits in its buttons group: 0 none, 1 single, 2 first, 3 last, other middle.
  int m_nGroupPosition = 0;
  // Not owned.
  CDovoRibbonButtonsGroup* m_pParentGroup = nullptr;
  CDovoRibbonCategory* m_pParentCategory = nullptr;
  CDovoRibbonPanel* m_pParentPanel = nullptr;
  CDovoRibbonStatusBar* m_pParentStatusBar = nullptr;
  CWnd* m_pParentWnd = nullptr;
  CDovoRibbonBar* m_pRibbonBar = nullptr;
  // The popup it opened while that is open; not owned.
  CDovoPopupMenu* m_pPopupMenu = nullptr;

  // A command of the backstage view's command list, and the popup option its panel copies into it at layout.
  BOOL IsBackstageViewMode() const { return m_bBackstageViewMode; }
  void SetBackstageViewMode(BOOL bSet = TRUE) { m_bBackstageViewMode = bSet; }
  BOOL HasPanelPopupOption() const { return m_bPanelPopupOption; }
  BOOL m_bBackstageViewMode = FALSE;
  BOOL m_bPanelPopupOption = FALSE;

  // The key tip shown over the element, and the one shown while it is a menu item.
  void SetKeys(LPCTSTR lpszKeys, LPCTSTR lpszMenuKeys = nullptr) {
    m_strKeys = lpszKeys != nullptr ? lpszKeys : _T("");
    m_strMenuKeys = lpszMenuKeys != nullptr ? lpszMenuKeys : _T("");
  }
  CString GetKeys() const { return m_strKeys; }
  CString GetMenuKeys() const { return m_strMenuKeys; }
  CString m_strKeys;
  CString m_strMenuKeys;
};
