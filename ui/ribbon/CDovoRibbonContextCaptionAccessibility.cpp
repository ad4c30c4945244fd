/*
 * Presents the caption to accessibility clients as a push button whose children are the visible
 * tabs of its context. Child numbers are not stored: each request rebuilds the list through
 * GetVisibleCategories, so a number holds only until a tab is shown or hidden. Navigation has two
 * levels, among the child tabs by number and from the caption itself to neighbouring objects,
 * which are found by GetCaptionIndex positions.
 */
#include <vector>

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonContextCaption.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/RibbonAccessibleParent.h"

namespace {

// The caption shown at position index, null when there is none.
CDovoRibbonContextCaption* ShownCaption(const CDovoRibbonBar& bar, int index) {
  // Needed because GetCaptionIndex answers -1 for a caption that is not shown: a search to the
  // left of position 0 would otherwise match such a caption.
  if (index < 0) return nullptr;
  for (int category = 0; category < bar.GetCategoryCount(); ++category) {
    const UINT context = bar.GetCategory(category)->m_uiContextID;
    CDovoRibbonContextCaption* caption = context != 0 ? bar.FindContextCaption(context) : nullptr;
    if (caption != nullptr && caption->GetCaptionIndex() == index) return caption;
  }
  return nullptr;
}

// GetIDispatch(TRUE) adds a reference, which passes to the caller with the VARIANT.
HRESULT GiveObject(CCmdTarget& target, VARIANT* pvarEndUpAt) {
  pvarEndUpAt->vt = VT_DISPATCH;
  pvarEndUpAt->pdispVal = target.GetIDispatch(TRUE);
  return S_OK;
}

// The range check also covers a caption without tabs: with count 0, both a first child of 1 and a
// last child of 0 give S_FALSE.
HRESULT GiveChild(long child, long count, VARIANT* pvarEndUpAt) {
  if (child < 1 || child > count) return S_FALSE;
  pvarEndUpAt->vt = VT_I4;
  pvarEndUpAt->lVal = child;
  return S_OK;
}

}  // namespace

HRESULT CDovoRibbonContextCaption::get_accParent(IDispatch** ppdispParent) {
  return GetRibbonBarAccessibleParent(m_pRibbonBar, ppdispParent);
}

HRESULT CDovoRibbonContextCaption::get_accChildCount(long* pcountChildren) {
  if (pcountChildren == nullptr) return E_INVALIDARG;
  std::vector<CDovoRibbonCategory*> children;
  GetVisibleCategories(children);
  *pcountChildren = static_cast<long>(children.size());
  return S_OK;
}

BOOL CDovoRibbonContextCaption::FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) {
  if (!CDovoBaseRibbonElement::FillAccessibilityData(pWnd, data)) return FALSE;
  // Set after the base call so that this role and state replace whatever it filled in.
  data.m_elementRole = ROLE_SYSTEM_PUSHBUTTON;
  data.m_elementState = 0;
  return TRUE;
}

BOOL CDovoRibbonContextCaption::GetAccChildData(int nIndex, CDovoAccessibilityRecord& data) {
  std::vector<CDovoRibbonCategory*> children;
  GetVisibleCategories(children);
  if (nIndex < 1 || nIndex > static_cast<int>(children.size())) return FALSE;
  return children[static_cast<size_t>(nIndex - 1)]->GetTab().FillAccessibilityData(m_pRibbonBar, data);
}

HRESULT CDovoRibbonContextCaption::accDoDefaultAction(VARIANT varChild) {
  if (varChild.vt != VT_I4) return E_INVALIDARG;
  std::vector<CDovoRibbonCategory*> children;
  GetVisibleCategories(children);
  // The caption's own action goes to its first visible tab, while OnLButtonUp takes the context's
  // first category without checking visibility.
  if (varChild.lVal == CHILDID_SELF) {
    if (children.empty()) return S_FALSE;
    children.front()->GetTab().DoAccessibleDefaultAction();
    return S_OK;
  }
  if (varChild.lVal < 1 || varChild.lVal > static_cast<long>(children.size())) return E_INVALIDARG;
  children[static_cast<size_t>(varChild.lVal - 1)]->GetTab().DoAccessibleDefaultAction();
  return S_OK;
}

// Between its own tabs by number; from itself to its neighbours in the tab
// row: the captions beside it, then the quick access toolbar or the
// application button on the left and the tabs on the right.
HRESULT CDovoRibbonContextCaption::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) {
  if (pvarEndUpAt == nullptr || varStart.vt != VT_I4) return E_INVALIDARG;
  // Emptied before the remaining exits, so every S_FALSE below leaves an empty result.
  pvarEndUpAt->vt = VT_EMPTY;
  if (m_pRibbonBar == nullptr || m_pRibbonBar->GetSafeHwnd() == nullptr) return S_FALSE;
  // The NAVDIR values run from left to last child without a gap, with up and down below them, so
  // this turns away vertical moves.
  if (navDir < NAVDIR_LEFT || navDir > NAVDIR_LASTCHILD) return S_FALSE;
  long count = 0;
  get_accChildCount(&count);
  const long child = varStart.lVal;
  const BOOL previous = navDir == NAVDIR_LEFT || navDir == NAVDIR_PREVIOUS;
  const BOOL next = navDir == NAVDIR_RIGHT || navDir == NAVDIR_NEXT;
  if (child != CHILDID_SELF) {
    // Stepping past either end stops there: with three tabs, next from 3 tries 4 and previous from
    // 1 tries 0, and both give S_FALSE.
    if (previous) return GiveChild(child - 1, count, pvarEndUpAt);
    if (next) return GiveChild(child + 1, count, pvarEndUpAt);
    return S_FALSE;
  }
  if (navDir == NAVDIR_FIRSTCHILD) return GiveChild(1, count, pvarEndUpAt);
  if (navDir == NAVDIR_LASTCHILD) return GiveChild(count, count, pvarEndUpAt);
  const int index = GetCaptionIndex();
  if (next) {
    CDovoRibbonContextCaption* caption = ShownCaption(*m_pRibbonBar, index + 1);
    if (caption != nullptr) return GiveObject(*caption, pvarEndUpAt);
    return GiveObject(m_pRibbonBar->GetTabsGroup(), pvarEndUpAt);
  }
  // Only left and previous get this far, as the other directions have returned above.
  if (CDovoRibbonContextCaption* caption = ShownCaption(*m_pRibbonBar, index - 1)) {
    return GiveObject(*caption, pvarEndUpAt);
  }
  CDovoRibbonQuickAccessToolbar& toolbar = m_pRibbonBar->GetQuickAccessToolbar();
  if (toolbar.IsVisible()) return GiveObject(toolbar, pvarEndUpAt);
  if (CDovoRibbonMainButton* button = m_pRibbonBar->GetApplicationButton()) return GiveObject(*button, pvarEndUpAt);
  return S_FALSE;
}
