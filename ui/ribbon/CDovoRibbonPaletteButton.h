#pragma once
#include <afxwin.h>

#include <map>
#include <memory>
#include <vector>

#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/ribbon/CDovoRibbonButton.h"

class CDovoRibbonPaletteIcon;

// A gallery: a framed grid of icons shown a few rows high in its panel,
// with row up, row down and "more" buttons at its right, or, where it does
// not fit or cannot show in place, a drop-down button. Both open a popup
// with every icon, in named groups, and the gallery's extra items above or
// below them. The selection is kept per command for the whole process, so
// every copy of the gallery shows the same one.
class CDovoRibbonPaletteButton : public CDovoRibbonButton {
  DECLARE_DYNCREATE(CDovoRibbonPaletteButton)
  // Builds elements from a description, setting what has no setter of its own.
  friend class CDovoRibbonConstructor;

 public:
  CDovoRibbonPaletteButton() = default;
  // Icons from a strip of nIconWidth wide images; no strip for a resource of 0.
  CDovoRibbonPaletteButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex, int nLargeImageIndex,
                           UINT uiImagesPaletteResID, int nIconWidth);
  // Icons that a derived class draws in DrawIcon.
  CDovoRibbonPaletteButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex, int nLargeImageIndex, CSize sizeIcon,
                           int nIconsNum, BOOL bDefaultButtonStyle = TRUE);
  ~CDovoRibbonPaletteButton() override;

  // --- Settings ---
  void SetPaletteID(UINT nID) { m_nPaletteID = nID; }
  UINT GetPaletteID() const { return m_nPaletteID; }
  void SetButtonMode(BOOL bSet = TRUE) { m_bIsButtonMode = bSet; }
  void EnableMenuResize(BOOL bEnable = TRUE, BOOL bVerticalOnly = FALSE) {
    m_bMenuResize = bEnable;
    m_bMenuResizeVertical = bVerticalOnly;
  }
  BOOL IsMenuResizeEnabled() const { return m_bMenuResize; }
  BOOL IsMenuResizeVertical() const { return m_bMenuResizeVertical; }
  // Icons a row of the popup holds; below 1 picks by the icons' size.
  void SetIconsInRow(int nIconsInRow) { m_nIconsInRow = nIconsInRow; }
  int GetIconsInRow() const { return m_nIconsInRow; }
  void SetDrawDisabledItems(BOOL bSet = TRUE) { m_bDrawDisabledItems = bSet; }
  void SetItemToolTip(int nItemIndex, LPCTSTR lpszToolTip);
  int GetIconCount() const { return m_nIcons; }
  int GetSelectedItem() const { return m_nSelected; }
  // Its index among the gallery's icons; the map entry of the command follows.
  void SelectItem(int nItemIndex);

  // --- Groups and extra items ---
  // Owner-drawn galleries only: the next nItemsCount icons form a group.
  void AddGroup(LPCTSTR lpszGroupName, int nItemsCount);
  // An extra item of the popup, above the icons with bOnTop, else below them.
  void AddSubItem(std::unique_ptr<CDovoBaseRibbonElement> pSubItem, int nIndex = -1, BOOL bOnTop = FALSE);
  const std::vector<CDovoBaseRibbonElement*>& GetIcons() const { return m_arIcons; }
  // Text items only: one more icon with its label and image; the gallery owns it.
  CDovoRibbonPaletteIcon* AddTextItem(LPCTSTR lpszLabel, int nImageIndex);

  // --- Layout in place ---
  int GetColumns() const { return m_nColumns; }
  int GetRows() const { return m_nRows; }
  int GetPanelColumns() const { return m_nPanelColumns; }
  int GetFirstRow() const { return m_nScrollOffset; }
  int GetLastFirstRow() const { return m_nScrollTotal; }
  BOOL IsSmallIcons() const { return m_bSmallIcons; }
  BOOL IsCollapsed() const { return m_bIsCollapsed; }
  // The height of one row of cells; the popup scrolls by it.
  int GetMenuRowHeight() const;
  // The icons a row of the popup shows.
  int GetMenuColumns() const;

  // --- Element contract ---
  BOOL FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) override;
  CSize GetRegularSize(CDC* pDC) override;
  CSize GetCompactSize(CDC* pDC) override;
  BOOL HasLargeMode() const override;
  void SetInitialMode(BOOL bMax = FALSE) override;
  void OnAfterChangeRect(CDC* pDC) override;
  CDovoBaseRibbonElement* HitTest(CPoint point) override;
  BOOL HasMenu() const override { return !m_arIcons.empty() && !IsCommandButtonMode(); }
  BOOL HasSubItems() const override { return !m_arIcons.empty(); }
  BOOL OnShowPopupMenu() override;
  BOOL IsWholeRowHeight() const override { return m_bIsStretchInPanel; }
  UINT GetNotifyID() override;
  void SetParentCategory(CDovoRibbonCategory* pParent) override;
  void CopyFrom(const CDovoBaseRibbonElement& src) override;
  void OnDraw(CDC* pDC) override;
  BOOL CanBeReduced() const override { return !m_bIsButtonMode && !m_bIsCustom && !m_bIsCollapsed; }
  void ReduceSize(CDC* pDC) override;
  CDovoBaseRibbonElement* GetPressed() override;
  CDovoBaseRibbonElement* GetDroppedDown() override;
  CDovoBaseRibbonElement* GetHighlighted() override;
  void GetVisibleElements(std::vector<CDovoBaseRibbonElement*>& arElements) override;
  void OnRTLChanged(BOOL bIsRTL) override;
  void OnSetFocus(BOOL bSet) override;
  void OnEnable(BOOL bEnable) override;
  // Any key tip of a gallery opens its drop-down.
  BOOL OnKey(BOOL bIsMenuKey) override;
  // In place the tip hangs from the button that opens the drop-down.
  CRect GetKeyTipRect(CDC* pDC, BOOL bIsMenu) override;

  // --- Operations a derived gallery changes ---
  virtual CSize GetIconSize() const;
  // The icon, widened by a check box drawn beside it.
  virtual CSize GetItemSize() const;
  // Forgets the icons, groups, tooltips, strip and the remembered selection.
  virtual void Clear();
  // Shows as a drop-down button, not as a grid.
  virtual BOOL IsButtonMode() const;
  // FALSE cancels the click.
  virtual BOOL OnBeforeIconClick(CDovoRibbonPaletteIcon* /*pIcon*/, CPoint /*point*/) { return TRUE; }
  // Selects an item, or scrolls for a side button.
  virtual void OnClickPaletteIcon(CDovoRibbonPaletteIcon* pIcon);
  virtual void OnCheckPaletteIcon(CDovoRibbonPaletteIcon* /*pIcon*/) {}
  virtual CString GetIconToolTip(const CDovoRibbonPaletteIcon* pIcon) const;
  virtual CString GetIconDescription(const CDovoRibbonPaletteIcon* pIcon) const;
  // An extra item of the popup was clicked; TRUE when the gallery took it.
  virtual BOOL OnClickPaletteSubItem(CDovoRibbonButton* /*pButton*/, CDovoRibbonPanelMenuBar* /*pMenuBar*/) {
    return FALSE;
  }
  virtual BOOL IsLeftKeyPassedOn() const { return FALSE; }
  // Extra height of a group's caption in the popup.
  virtual int GetGroupCaptionOffset() const { return 0; }
  // The image and, for text items, the label and description of one icon.
  virtual void DrawIcon(CDC* pDC, const CRect& rectIcon, int nIconIndex, CDovoRibbonPaletteIcon* pIcon,
                        COLORREF clrText);

  // The check box state of an icon, repeated on every gallery with the command.
  void SetIconChecked(int nIconIndex, BOOL bChecked);
  BOOL HasCheckBoxes() const { return m_bHasCheckBoxes; }
  int GetCheckBoxLocation() const { return m_nCheckBoxLocation; }
  BOOL IsCheckBoxOverIcon() const { return m_bCheckBoxOverIcon; }
  void EnableCheckBoxes(BOOL bEnable = TRUE, BOOL bOverIcon = TRUE, int nLocation = 3) {
    m_bHasCheckBoxes = bEnable;
    m_bCheckBoxOverIcon = bOverIcon;
    m_nCheckBoxLocation = nLocation;
  }
  BOOL IsOwnerDraw() const { return m_bIsOwnerDraw; }
  BOOL IsDefaultButtonStyle() const { return m_bDefaultButtonStyle; }
  BOOL IsDrawDisabledItems() const { return m_bDrawDisabledItems; }
  CDovoToolBarImages& GetImages() { return m_imagesPalette; }
  void RedrawIcons();

  // Text items carry a label and a description beside the image and are added one by one.
  BOOL m_bTextItems = FALSE;
  // A control window that shows the gallery; null in a ribbon. Not owned.
  CWnd* m_pHostWnd = nullptr;
  // The next notification carries the palette ID instead of the command.
  BOOL m_bNotifyPaletteID = FALSE;

  // The remembered selection of every gallery command; tests forget it between cases.
  static void ResetSelections() { s_mapSelected.clear(); }

 protected:
  void CreateIcons();
  void RemoveAllIcons();
  // Places the ordinary icons of the visible rows and hides the others.
  void RepositionIcons();
  void PlaceSideButtons();
  UINT GetSelectionKey() const { return m_nPaletteID != 0 ? m_nPaletteID : m_nID; }
  // The ribbon's images of its category, or 16 x 16 without one.
  CSize GetCategorySmallImageSize() const;
  // The width the popup asks for.
  int GetMenuWidth(CDC* pDC) const;
  void LoadImages(UINT uiImagesPaletteResID, int nIconWidth);
  void RedrawHost();

  // Owned: the group captions, the icons in index order, last the three side buttons.
  std::vector<CDovoBaseRibbonElement*> m_arIcons;
  std::vector<CString> m_arGroupNames;
  std::vector<int> m_arGroupLen;
  std::vector<CString> m_arToolTips;
  UINT m_nPaletteID = 0;
  BOOL m_bIsButtonMode = FALSE;
  CDovoToolBarImages m_imagesPalette;
  int m_nColumns = 0;
  int m_nPanelColumns = 6;
  int m_nRows = 0;
  BOOL m_bSmallIcons = FALSE;
  int m_nScrollOffset = 0;
  int m_nScrollTotal = 0;
  int m_nSelected = 0;
  BOOL m_bMenuResize = FALSE;
  BOOL m_bMenuResizeVertical = FALSE;
  int m_nIconsInRow = -1;
  BOOL m_bIsOwnerDraw = FALSE;
  BOOL m_bDefaultButtonStyle = TRUE;
  int m_nIcons = 0;
  BOOL m_bResetColumns = FALSE;
  BOOL m_bDrawDisabledItems = FALSE;
  BOOL m_bHasCheckBoxes = FALSE;
  BOOL m_bCheckBoxOverIcon = TRUE;
  int m_nCheckBoxLocation = 3;
  BOOL m_bIsCollapsed = FALSE;
  // Set while another copy repeats a check box change here.
  BOOL m_bSynchronizing = FALSE;

 private:
  static std::map<UINT, int> s_mapSelected;
};
