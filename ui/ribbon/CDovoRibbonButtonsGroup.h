#pragma once
#include <algorithm>
#include <afxtempl.h>

#include <memory>
#include <vector>

#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"

class CDovoRibbonBar;

// A row of elements laid out, drawn and asked as one element: a row of small
// buttons in a panel, the elements at the right end of the tab row, or a
// block of panes on the status bar. Its children draw the block's pieces
// from the positions the layout gives them.
class CDovoRibbonButtonsGroup : public CDovoBaseRibbonElement {
  DECLARE_DYNCREATE(CDovoRibbonButtonsGroup)
  // Builds elements from a description, setting what has no setter of its own.
  friend class CDovoRibbonConstructor;

 public:
  explicit CDovoRibbonButtonsGroup(CDovoRibbonBar* pParentRibbonBar = nullptr) : m_pParentRibbonBar(pParentRibbonBar) {}

  // The ribbon the group sits on, or null for a group not yet placed.
  CDovoRibbonBar* GetParentRibbonBar() const { return m_pParentRibbonBar; }
  // The group owns its children; each takes the group's category and command-button mode.
  void AddButton(std::unique_ptr<CDovoBaseRibbonElement> button);
  virtual void RemoveAll() { m_arButtons.clear(); }
  // The last nCount buttons go; all of them when there are fewer.
  void RemoveLast(int nCount) {
    const size_t count = std::min(m_arButtons.size(), static_cast<size_t>(std::max(nCount, 0)));
    m_arButtons.resize(m_arButtons.size() - count);
  }
  int GetCount() const { return static_cast<int>(m_arButtons.size()); }
  CDovoBaseRibbonElement* GetButton(int i) const { return m_arButtons[i].get(); }
  // -1 for an element that is not a child.
  int GetButtonIndex(const CDovoBaseRibbonElement* pButton) const;
  // One image of the normal strip; (0, 0) while it is empty.
  CSize GetGroupImageSize() const;
  // Draws the child's image from the group's strips, for children that take their images from it.
  virtual void DrawGroupImage(CDC* pDC, const CRect& rect, const CDovoBaseRibbonElement& element, int nImageIndex);
  virtual BOOL IsQuickAccessToolbar() const { return FALSE; }

  // --- The element contract, answered for the children ---
  void SetPadding(const CSize& sizePadding) override;
  CSize GetRegularSize(CDC* pDC) override;
  void OnAfterChangeRect(CDC* pDC) override;
  void OnShow(BOOL bShow) override;
  CDovoBaseRibbonElement* HitTest(CPoint point) override;
  void SetParentRibbonBar(CDovoRibbonBar* pRibbonBar) override;
  void SetParentCategory(CDovoRibbonCategory* pParent) override;
  void CopyFrom(const CDovoBaseRibbonElement& src) override;
  void SetParentMenu(CDovoRibbonPanelMenuBar* pMenuBar) override;
  void SetOriginal(CDovoBaseRibbonElement* pOriginal) override;
  void OnDraw(CDC* pDC) override;
  void CleanUpSizes() override;
  BOOL CanStretchVertically() const override { return FALSE; }
  BOOL CanBeInColumn() const override { return FALSE; }
  CDovoBaseRibbonElement* Find(const CDovoBaseRibbonElement* pElement) override;
  CDovoBaseRibbonElement* FindByID(UINT uiCmdID) override;
  CDovoBaseRibbonElement* FindByIDNonCustom(UINT uiCmdID) override;
  CDovoBaseRibbonElement* FindByData(DWORD_PTR dwData) override;
  CDovoBaseRibbonElement* FindByOriginal(const CDovoBaseRibbonElement* pOriginal) override;
  CDovoBaseRibbonElement* GetPressed() override;
  CDovoBaseRibbonElement* GetDroppedDown() override;
  CDovoBaseRibbonElement* GetHighlighted() override;
  CDovoBaseRibbonElement* GetFocused() override;
  void AddToKeyList(std::vector<CDovoRibbonKeyTip*>& arElems) override;
  void GetElementsByID(UINT uiCmdID, std::vector<CDovoBaseRibbonElement*>& arElements) override;
  void GetVisibleElements(std::vector<CDovoBaseRibbonElement*>& arElements) override;
  void GetElementsByName(LPCTSTR lpszName, std::vector<CDovoBaseRibbonElement*>& arElements,
                         DWORD dwFlags = 0) override;
  void OnRTLChanged(BOOL bIsRTL) override;
  CDovoBaseRibbonElement* GetFirstTabStop() override;
  CDovoBaseRibbonElement* GetLastTabStop() override;
  void GetItemIDsList(CList<UINT, UINT>& lstItems) const override;
  void SetCommandButtonMode(BOOL bSet = TRUE) override;
  BOOL AllowsNeverCollapse() const override;
  void OnUpdateCmdUI(CDovoRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
  BOOL CanDrawGroupSeparator() const override;
  void OnChangeVisualManager() override;
  void SetCustom() override;

  // The strips the children that take their images from the group draw from; filled by the group's owner.
  CDovoToolBarImages m_Images;
  CDovoToolBarImages m_HotImages;
  CDovoToolBarImages m_DisabledImages;
  // Every child is drawn disabled while the ribbon shows its backstage view.
  BOOL m_bDimInBackstage = FALSE;

 protected:
  // The first non-null answer of the children, in order.
  template <class Query>
  CDovoBaseRibbonElement* FirstAnswer(Query query) const {
    for (const auto& button : m_arButtons) {
      if (CDovoBaseRibbonElement* answer = query(*button)) return answer;
    }
    return nullptr;
  }
  BOOL IsOnStatusBar() const { return GetParentStatusBar() != nullptr; }

  CDovoRibbonBar* m_pParentRibbonBar;
  std::vector<std::unique_ptr<CDovoBaseRibbonElement>> m_arButtons;
};
