#pragma once
#include <afxwin.h>

class CDovoPopupMenu;
class CDovoRibbonBar;
class CDovoRibbonButtonsGroup;
class CDovoRibbonCategory;
class CDovoRibbonPanel;
class CDovoRibbonStatusBar;

// One part of a ribbon, a status bar or a popup panel: it keeps its own
// layout and state and asks the current look to paint it. The bar that owns
// it sets its rectangle and its states as the mouse and keyboard move.
class CDovoBaseRibbonElement : public CObject {
 public:
  enum RibbonImageType { RibbonImageLarge, RibbonImageSmall };

  ~CDovoBaseRibbonElement() override = default;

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
