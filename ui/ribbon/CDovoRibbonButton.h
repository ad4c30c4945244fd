#pragma once
#include <afxwin.h>

#include <memory>
#include <vector>

#include "ui/ribbon/CDovoBaseRibbonElement.h"

// A ribbon button: a large image above a text that wraps onto two lines, a
// small image beside its text, or a small image alone. With a menu of
// sub-items and a command it splits into a command part and a menu part
// beside or below it.
class CDovoRibbonButton : public CDovoBaseRibbonElement {
  DECLARE_DYNCREATE(CDovoRibbonButton)
  // Builds elements from a description, setting what has no setter of its own.
  friend class CDovoRibbonConstructor;

 public:
  CDovoRibbonButton() = default;
  // Image indexes are of the category's strips; -1 for none.
  CDovoRibbonButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex = -1, int nLargeImageIndex = -1,
                    BOOL bAlwaysShowDescription = FALSE);
  // Its own icons: the large one, and a small one or null to shrink the large.
  CDovoRibbonButton(UINT nID, LPCTSTR lpszText, HICON hIcon, BOOL bAlwaysShowDescription = FALSE,
                    HICON hIconSmall = nullptr, BOOL bAutoDestroyIcon = FALSE, BOOL bAlphaBlendIcon = FALSE);
  // A small icon only: the button never shows large.
  CDovoRibbonButton(UINT nID, HICON hIconSmall, LPCTSTR lpszText, BOOL bAutoDestroyIcon = FALSE,
                    BOOL bAlphaBlendIcon = FALSE);
  ~CDovoRibbonButton() override;

  // A button with a menu is a drop-down button that opens and closes it.
  BOOL FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) override;

  // --- Texts ---
  void SetText(LPCTSTR lpszText) override;
  void SetDescription(LPCTSTR lpszText) override;
  CString GetToolTipText() const override;
  // The label as drawn: without its mnemonic ampersands.
  CString GetDisplayText() const { return StripMnemonics(m_strText); }

  // --- Images ---
  // The index of its image in the category's large or small strip.
  int GetImageIndex(BOOL bLargeImage) const { return bLargeImage ? m_nLargeImageIndex : m_nSmallImageIndex; }
  void SetImageIndex(int nIndex, BOOL bLargeImage) { (bLargeImage ? m_nLargeImageIndex : m_nSmallImageIndex) = nIndex; }
  CSize GetImageSize(RibbonImageType type) const override;
  BOOL DrawImage(CDC* pDC, RibbonImageType type, CRect rectImage) override;
  virtual BOOL HasImage(RibbonImageType type) const;
  // A copy of its icon that the caller destroys; null without one.
  HICON GetIcon(BOOL bLargeIcon = TRUE) const;
  int m_nSmallImageIndex = -1;
  int m_nLargeImageIndex = -1;

  // --- Sizes ---
  BOOL IsAlwaysLarge() const override;
  BOOL HasLargeMode() const override;
  BOOL HasIntermediateMode() const override { return !m_strText.IsEmpty(); }
  BOOL HasCompactMode() const override { return GetImageSize(RibbonImageSmall) != CSize(0, 0); }
  BOOL CanStretchVertically() const override { return GetImageSize(RibbonImageLarge) != CSize(0, 0); }
  void SetPadding(const CSize& sizePadding) override;
  CSize GetRegularSize(CDC* pDC) override;
  CSize GetIntermediateSize(CDC* pDC) override;
  CSize GetCompactSize(CDC* pDC) override;
  void OnCalcTextSize(CDC* pDC) override;
  void CleanUpSizes() override;
  // Decides whether the large image shows above the text in the rect given.
  void OnAfterChangeRect(CDC* pDC) override;
  BOOL IsLargeLayout() const { return m_bIsLargeImage; }
  // Where a two-line text breaks: the index of the blank, -1 for one line.
  int GetLineBreak() const { return m_nWrapIndex; }
  virtual int GetTextOffset() const { return IsCommandButtonMode() ? m_szMargin.cx / 3 : m_szMargin.cx; }
  virtual void SetMargin(const CSize& sizeMargin) { m_szMargin = sizeMargin; }
  CSize GetMargin() const { return m_szMargin; }

  // --- Kinds ---
  // The application button.
  virtual BOOL IsMainButton() const { return FALSE; }
  // Shown in a classic menu with an image column.
  virtual BOOL HasMenuImage() const { return TRUE; }
  // Its drop-down may keep the classic menu's image column.
  virtual BOOL CanUseDefaultMenuLook() const { return TRUE; }

  // --- Sub-items and the menu ---
  // Application-menu commands open their sub-items as a panel, not a menu;
  // a backstage command's one sub-item is the page it shows.
  BOOL HasMenu() const override {
    return (m_hMenu != nullptr || !m_arSubItems.empty()) && !m_bApplicationMenuCommand && !IsCommandButtonMode();
  }
  BOOL HasSubItems() const override { return !m_arSubItems.empty(); }
  CDovoBaseRibbonElement* GetFirstSubItem() const override {
    return m_arSubItems.empty() ? nullptr : m_arSubItems.front().get();
  }
  // At nIndex, or at the end for -1.
  void AddSubItem(std::unique_ptr<CDovoBaseRibbonElement> item, int nIndex = -1);
  void RemoveAllSubItems() { m_arSubItems.clear(); }
  int GetSubItemCount() const { return static_cast<int>(m_arSubItems.size()); }
  CDovoBaseRibbonElement* GetSubItem(int nIndex) const { return m_arSubItems[nIndex].get(); }
  // The first sub-item with the command, at any depth, gives its place to
  // pElem, which copies it whole (bCopyContent) or takes what it lacks; the
  // old one is deleted and the button owns pElem. FALSE when none matched.
  BOOL ReplaceSubitemByID(UINT uiCmdID, CDovoBaseRibbonElement* pElem, BOOL bCopyContent) override;
  // The sub-items hear what the button hears, and searches look through them after the button.
  void SetParentCategory(CDovoRibbonCategory* pParent) override;
  void SetParentRibbonBar(CDovoRibbonBar* pRibbonBar) override;
  void SetParentMenu(CDovoRibbonPanelMenuBar* pMenuBar) override;
  void SetCustom() override;
  void OnChangeVisualManager() override;
  // With bDeep the sub-items that send a command are listed after the button.
  int AddToListBox(CDovoRibbonCommandsListBox* pWndListBox, BOOL bDeep) override;
  // Under a parent row its sub-items' rows go under its own row, which starts collapsed.
  CDovoGridRow* AddToTree(CDovoGridCtrl* pGrid, CDovoGridRow* pParentRow) override;
  void GetElementsByID(UINT uiCmdID, std::vector<CDovoBaseRibbonElement*>& arElements) override;
  void GetElementsByName(LPCTSTR lpszName, std::vector<CDovoBaseRibbonElement*>& arElements,
                         DWORD dwFlags = 0) override;
  void GetElements(std::vector<CDovoBaseRibbonElement*>& arElements) override;
  void GetItemIDsList(CList<UINT, UINT>& lstItems) const override;
  CDovoBaseRibbonElement* FindByID(UINT uiCmdID) override;
  CDovoBaseRibbonElement* FindByIDNonCustom(UINT uiCmdID) override;
  CDovoBaseRibbonElement* FindByData(DWORD_PTR dwData) override;
  // A command and a menu make two parts.
  BOOL IsSplit() const;
  BOOL OnShowPopupMenu() override;
  void ClosePopupMenu() override;
  // The menu lists the frame's MDI child windows after the fixed sub-items.
  void SetWindowsMenu(BOOL bSet = TRUE) { m_bIsWindowsMenu = bSet; }
  static constexpr int kMaxWindowItems = 9;

  // --- Drawing ---
  void OnDraw(CDC* pDC) override;
  // The look fills the background; the text colour, or -1.
  virtual COLORREF OnFillBackground(CDC* pDC);
  virtual void OnDrawBorder(CDC* pDC);
  virtual void OnDrawMenuArrow(CDC* pDC, const CRect& rectMenuArrow);

  // --- Input ---
  void OnLButtonDown(CPoint point) override;
  void OnLButtonUp(CPoint point) override;
  void OnMouseMove(CPoint point) override;
  BOOL OnKey(BOOL bIsMenuKey) override;
  // Posts the command; a button without one opens its menu.
  BOOL DoAccessibleDefaultAction() override;
  // Below the button: centred under a large one, under the arrow for the menu's tip.
  CRect GetKeyTipRect(CDC* pDC, BOOL bIsMenu) override;
  virtual void OnClick(CPoint point);

  // --- Copies ---
  void CopyFrom(const CDovoBaseRibbonElement& src) override;
  // Takes what it lacks, and the source's images when it has none; it keeps no icons.
  void CopyMissingFrom(const CDovoBaseRibbonElement& src) override;
  void SetOriginal(CDovoBaseRibbonElement* pOriginal) override;
  // The kind of its quick-access copy: 0 a button, 1 a check box, 2 a radio button.
  CDovoBaseRibbonElement* CreateQATCopy() override;
  int m_nQATType = 0;

  // Empty for a button without a menu part.
  CRect GetCommandRect() const { return m_rectCommand; }
  CRect GetMenuRect() const { return m_rectMenu; }
  BOOL IsMenuOnBottom() const { return m_bMenuOnBottom; }
  // Which part of a highlighted split button the mouse is over.
  BOOL IsCommandAreaHighlighted() const { return m_bIsCommandHighlighted; }
  BOOL IsMenuAreaHighlighted() const { return m_bIsMenuHighlighted; }

  // Not owned.
  HMENU m_hMenu = nullptr;
  CRect m_rectCommand;
  CRect m_rectMenu;
  // The menu part lies below the image of a large split button.
  BOOL m_bMenuOnBottom = FALSE;
  BOOL m_bIsCommandHighlighted = FALSE;
  BOOL m_bIsMenuHighlighted = FALSE;
  // A split button fires its command from the command part; FALSE makes the whole button open the menu.
  BOOL m_bIsDefaultCommand = TRUE;
  // Between the text and the menu arrow and around the arrow.
  int m_nMenuArrowMargin = 2;
  // Set while its sub-menu closes: drawn as not dropped down.
  BOOL m_bToBeClosed = FALSE;
  BOOL m_bAlwaysShowDescription = FALSE;

  // The page a backstage command opens: its first sub-item, or null.
  CDovoBaseRibbonElement* GetAttachedElement() const override {
    return IsCommandButtonMode() && !m_arSubItems.empty() ? m_arSubItems.front().get() : nullptr;
  }

 protected:
  // The extra width a buttons group gives its first, middle and last buttons.
  int GetGroupExtraWidth() const;
  // The margins beside a small image; a command button's are wider.
  CSize GetSmallLayoutMargin() const;
  BOOL HasIcons() const { return m_hIcon != nullptr || m_hIconSmall != nullptr; }
  // The size an own icon is drawn at.
  CSize GetNominalIconSize(BOOL bLarge) const;
  void DestroyIcons();
  // The image from the group's strip, or else from the category's.
  BOOL DrawStripImage(CDC* pDC, RibbonImageType type, const CRect& rectImage);
  CSize MeasureTwoLineText(CDC* pDC, const CString& strText);
  // A backstage command with a page speaks in the look's font for it: the
  // font it replaced, null when the DC's font stays.
  CFont* SelectBackstageCommandFont(CDC* pDC) const;
  // The large image the two-line text stands under: the category's, or the
  // customization's for the customization's buttons; (0, 0) for one line.
  CSize GetTextBlockImageSize() const;
  // Where the image goes in the rect, shrunk by the margins.
  CRect PlaceImage(CSize sizeImage, BOOL bLarge, BOOL bDrawText) const;
  void DrawTwoLineText(CDC* pDC);
  void DrawTextBesideImage(CDC* pDC, const CRect& rectImage, CSize sizeImage, CRect& rectMenuArrow);
  void DrawAsMenuItem(CDC* pDC);
  // The window items at the end of the sub-items, made again before each drop-down.
  void RebuildWindowItems();

  CSize m_sizeTextRight;
  CSize m_sizeTextBottom;
  CSize m_szMargin = CSize(3, 3);
  // Owned when m_bAutoDestroyIcon.
  HICON m_hIcon = nullptr;
  HICON m_hIconSmall = nullptr;
  BOOL m_bAutoDestroyIcon = FALSE;
  BOOL m_bAlphaBlendIcon = FALSE;
  BOOL m_bSmallIconMode = FALSE;
  // The large image shows above the text.
  BOOL m_bIsLargeImage = FALSE;
  BOOL m_bIsWindowsMenu = FALSE;
  int m_nWindowsMenuItems = 0;
  // Where the blanks of the text are, and the one a two-line text breaks at.
  std::vector<int> m_arWordIndexes;
  int m_nWrapIndex = -1;
  std::vector<std::unique_ptr<CDovoBaseRibbonElement>> m_arSubItems;
};
