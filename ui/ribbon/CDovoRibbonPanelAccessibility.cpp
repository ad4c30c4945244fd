/*
 * Answers accessibility queries about a ribbon panel, where child 0 is the panel itself and
 * children from 1 up are its visible elements in the order GetVisibleElements lists them. The
 * child queries build that list afresh on each call, so a child number holds only until the layout
 * or the collapsed state changes. Details of a single child travel through the record behind
 * AccessibilityRecord(), which FillAccessibleChildData refills and accLocation then reads.
 */
#include "ui/bars/CDovoToolBar.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

// Appends without clearing, so callers pass an empty vector. The order sets the child numbers and
// is also what NextFocused searches: elements, the attached element, the default button of a
// collapsed panel, then the launcher.
void CDovoRibbonPanel::GetVisibleElements(std::vector<CDovoBaseRibbonElement*>& arElements) {
  CDovoBaseRibbonElement* attached = nullptr;
  for (const auto& element : m_arElements) {
    element->GetVisibleElements(arElements);
    CDovoBaseRibbonElement* candidate = element->GetAttachedElement();
    // A later candidate replaces an earlier one, so at most one attached element is listed, after
    // the panel's own elements.
    if (candidate != nullptr && !candidate->GetRect().IsRectEmpty()) attached = candidate;
  }
  if (attached != nullptr) attached->GetVisibleElements(arElements);
  if (m_bIsCollapsed) arElements.push_back(&m_btnDefault);
  // The launcher counts while it has a command, also when the collapsed panel does not place it.
  if (HasLaunchButton() && CDovoToolBar::IsCommandPermitted(m_btnLaunch.m_nID)) arElements.push_back(&m_btnLaunch);
}

HRESULT CDovoRibbonPanel::get_accChildCount(long* pcountChildren) {
  if (pcountChildren == nullptr) return E_INVALIDARG;
  std::vector<CDovoBaseRibbonElement*> visible;
  GetVisibleElements(visible);
  *pcountChildren = static_cast<long>(visible.size());
  return S_OK;
}

HRESULT CDovoRibbonPanel::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) {
  if (pxLeft == nullptr || pyTop == nullptr || pcxWidth == nullptr || pcyHeight == nullptr) return E_INVALIDARG;
  if (varChild.vt != VT_I4) return E_INVALIDARG;
  CRect location;
  if (varChild.lVal == 0) {
    CWnd* wnd = GetParentWnd();
    // Screen coordinates need a window; without one the out values stay untouched.
    if (wnd == nullptr || wnd->GetSafeHwnd() == nullptr) return S_FALSE;
    location = m_rect;
    wnd->ClientToScreen(location);
  } else {
    if (!FillAccessibleChildData(varChild.lVal)) return E_INVALIDARG;
    location = AccessibilityRecord().m_elementRect;
  }
  *pxLeft = location.left;
  *pyTop = location.top;
  *pcxWidth = location.Width();
  *pcyHeight = location.Height();
  return S_OK;
}

HRESULT CDovoRibbonPanel::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) {
  if (pvarEndUpAt == nullptr || varStart.vt != VT_I4) return E_INVALIDARG;
  // Set before any S_FALSE return, so the caller then sees no target.
  pvarEndUpAt->vt = VT_EMPTY;
  long count = 0;
  get_accChildCount(&count);
  const long child = varStart.lVal;
  long next = 0;
  switch (navDir) {
    case NAVDIR_LEFT:
    case NAVDIR_PREVIOUS:
      next = child - 1;
      break;
    case NAVDIR_RIGHT:
    case NAVDIR_NEXT:
      next = child + 1;
      break;
    case NAVDIR_FIRSTCHILD:
      // Only the panel itself has a first or last child; asked of a child, next is 0 and is
      // refused below.
      next = child == 0 ? 1 : 0;
      break;
    case NAVDIR_LASTCHILD:
      next = child == 0 ? count : 0;
      break;
    default:
      return S_FALSE;
  }
  if (child == 0 && navDir != NAVDIR_FIRSTCHILD && navDir != NAVDIR_LASTCHILD) return S_FALSE;
  // With 3 children, going right from 3 gives 4 and going left from 1 gives 0; both end here.
  if (next <= 0 || next > count) return S_FALSE;
  pvarEndUpAt->vt = VT_I4;
  pvarEndUpAt->lVal = next;
  return S_OK;
}

HRESULT CDovoRibbonPanel::accDoDefaultAction(VARIANT varChild) {
  if (varChild.vt != VT_I4) return E_INVALIDARG;
  if (varChild.lVal == 0) return S_FALSE;
  std::vector<CDovoBaseRibbonElement*> visible;
  GetVisibleElements(visible);
  if (varChild.lVal < 1 || varChild.lVal > static_cast<long>(visible.size())) return E_INVALIDARG;
  visible[static_cast<size_t>(varChild.lVal - 1)]->DoAccessibleDefaultAction();
  return S_OK;
}

BOOL CDovoRibbonPanel::FillAccessibleChildData(long nChild) {
  // Cleared before the checks, so a failed lookup leaves nothing of the previous child behind.
  AccessibilityRecord().Clear();
  std::vector<CDovoBaseRibbonElement*> visible;
  GetVisibleElements(visible);
  CWnd* wnd = GetParentWnd();
  if (nChild < 1 || nChild > static_cast<long>(visible.size()) || wnd == nullptr) return FALSE;
  return visible[static_cast<size_t>(nChild - 1)]->FillAccessibilityData(wnd, AccessibilityRecord());
}

BOOL CDovoRibbonPanel::FillAccessibilityData(CWnd* /*pWnd*/, CDovoAccessibilityRecord& data) {
  data.Clear();
  data.m_elementFilled = 1;
  data.m_elementName = m_strName;
  data.m_elementRole = ROLE_SYSTEM_TOOLBAR;
  data.m_elementValue = _T("Group");
  CRect location = m_rect;
  CWnd* bar = m_pParent != nullptr ? m_pParent->GetParentRibbonBar() : nullptr;
  // Without a bar window the rectangle stays in client coordinates.
  if (bar != nullptr && bar->GetSafeHwnd() != nullptr) bar->ClientToScreen(location);
  data.m_elementRect = location;
  data.m_elementState = 0;
  return TRUE;
}
