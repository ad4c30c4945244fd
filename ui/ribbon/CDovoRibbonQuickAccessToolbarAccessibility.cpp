/*
 * Answers the Active Accessibility calls for the toolbar, with its shown elements as simple
 * children. A child's number is its place in the list that VisibleElements makes anew for each
 * call, plus one, so it holds only while the same elements are shown. Details of a child pass
 * through one shared record: FillAccessibleChildData fills it and accLocation reads it straight
 * after. Elements keep their rectangles in the ribbon bar's client coordinates while callers use
 * screen coordinates, so the toolbar's position and hit points are converted through the bar's
 * window.
 */
#include <oleacc.h>

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/CDovoRibbonQuickAccessToolbar.h"
#include "ui/ribbon/RibbonAccessibleParent.h"

std::vector<CDovoBaseRibbonElement*> CDovoRibbonQuickAccessToolbar::VisibleElements() {
  std::vector<CDovoBaseRibbonElement*> visible;
  GetVisibleElements(visible);
  return visible;
}

HRESULT CDovoRibbonQuickAccessToolbar::get_accParent(IDispatch** ppdispParent) {
  return GetRibbonBarAccessibleParent(m_pParentRibbonBar, ppdispParent);
}

HRESULT CDovoRibbonQuickAccessToolbar::get_accChildCount(long* pcountChildren) {
  if (pcountChildren == nullptr) return E_INVALIDARG;
  *pcountChildren = static_cast<long>(VisibleElements().size());
  return S_OK;
}

HRESULT CDovoRibbonQuickAccessToolbar::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                                                   VARIANT varChild) {
  if (pxLeft == nullptr || pyTop == nullptr || pcxWidth == nullptr || pcyHeight == nullptr) return E_INVALIDARG;
  if (varChild.vt != VT_I4) return E_INVALIDARG;
  CRect location;
  if (varChild.lVal == CHILDID_SELF) {
    // Without a window there is nothing to convert with, so the outputs stay untouched.
    if (m_pParentRibbonBar == nullptr || m_pParentRibbonBar->GetSafeHwnd() == nullptr) return S_FALSE;
    location = m_rect;
    m_pParentRibbonBar->ClientToScreen(location);
  } else {
    // This call must come before the record is read, as the record may still describe another
    // child. It also fails for a number out of range, which becomes E_INVALIDARG.
    if (!FillAccessibleChildData(varChild.lVal)) return E_INVALIDARG;
    location = AccessibilityRecord().m_elementRect;
  }
  *pxLeft = location.left;
  *pyTop = location.top;
  *pcxWidth = location.Width();
  *pcyHeight = location.Height();
  return S_OK;
}

HRESULT CDovoRibbonQuickAccessToolbar::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) {
  if (pvarEndUpAt == nullptr || varStart.vt != VT_I4) return E_INVALIDARG;
  // Set first, so that every S_FALSE below leaves an empty result.
  pvarEndUpAt->vt = VT_EMPTY;
  const long count = static_cast<long>(VisibleElements().size());
  const long child = varStart.lVal;
  const BOOL self = child == CHILDID_SELF;
  // A next of 0 means there is no target; the range check after the switch turns it into S_FALSE.
  // First and last child make sense only from the toolbar itself, so from a child they leave 0.
  long next = 0;
  CCmdTarget* neighbour = nullptr;
  switch (navDir) {
    case NAVDIR_FIRSTCHILD:
      next = self ? 1 : 0;
      break;
    case NAVDIR_LASTCHILD:
      next = self ? count : 0;
      break;
    case NAVDIR_LEFT:
    case NAVDIR_PREVIOUS:
      if (!self) {
        next = child - 1;
      } else if (m_pParentRibbonBar != nullptr) {
        // A null button leaves neighbour null, and the call ends in S_FALSE like a missing ribbon
        // bar.
        neighbour = m_pParentRibbonBar->GetApplicationButton();
      }
      break;
    case NAVDIR_RIGHT:
    case NAVDIR_NEXT:
      if (!self) {
        next = child + 1;
      } else if (m_pParentRibbonBar != nullptr) {
        neighbour = &m_pParentRibbonBar->GetTabsGroup();
      }
      break;
    default:
      return S_FALSE;
  }
  if (neighbour != nullptr) {
    pvarEndUpAt->vt = VT_DISPATCH;
    // TRUE adds a reference, which the caller has to release.
    pvarEndUpAt->pdispVal = neighbour->GetIDispatch(TRUE);
    return S_OK;
  }
  // With 4 elements shown, right from child 4 gives 5 and left from child 1 gives 0; both end
  // here. So does the first child of an empty toolbar, as 1 is greater than a count of 0.
  if (next <= 0 || next > count) return S_FALSE;
  pvarEndUpAt->vt = VT_I4;
  pvarEndUpAt->lVal = next;
  return S_OK;
}

HRESULT CDovoRibbonQuickAccessToolbar::accHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
  if (pvarChild == nullptr) return E_INVALIDARG;
  // The toolbar itself is the answer unless an element below holds the point.
  pvarChild->vt = VT_I4;
  pvarChild->lVal = CHILDID_SELF;
  if (m_pParentRibbonBar == nullptr || m_pParentRibbonBar->GetSafeHwnd() == nullptr) return S_OK;
  CPoint point(xLeft, yTop);
  m_pParentRibbonBar->ScreenToClient(&point);
  const std::vector<CDovoBaseRibbonElement*> visible = VisibleElements();
  for (size_t index = 0; index < visible.size(); ++index) {
    if (!visible[index]->GetRect().PtInRect(point)) continue;
    const long child = static_cast<long>(index + 1);
    // Fills the shared record for the child found; the hit is reported even if that fails.
    FillAccessibleChildData(child);
    pvarChild->lVal = child;
    break;
  }
  return S_OK;
}

HRESULT CDovoRibbonQuickAccessToolbar::accDoDefaultAction(VARIANT varChild) {
  if (varChild.vt != VT_I4) return E_INVALIDARG;
  // The toolbar as a whole has no default action.
  if (varChild.lVal == CHILDID_SELF) return S_FALSE;
  const std::vector<CDovoBaseRibbonElement*> visible = VisibleElements();
  if (varChild.lVal < 1 || varChild.lVal > static_cast<long>(visible.size())) return E_INVALIDARG;
  visible[static_cast<size_t>(varChild.lVal - 1)]->DoAccessibleDefaultAction();
  return S_OK;
}

BOOL CDovoRibbonQuickAccessToolbar::FillAccessibleChildData(long nChild) {
  // Cleared before the checks, so a failed call leaves nothing of the previous child behind.
  AccessibilityRecord().Clear();
  const std::vector<CDovoBaseRibbonElement*> visible = VisibleElements();
  if (nChild < 1 || nChild > static_cast<long>(visible.size())) return FALSE;
  if (m_pParentRibbonBar == nullptr || m_pParentRibbonBar->GetSafeHwnd() == nullptr) return FALSE;
  return visible[static_cast<size_t>(nChild - 1)]->FillAccessibilityData(m_pParentRibbonBar, AccessibilityRecord());
}

BOOL CDovoRibbonQuickAccessToolbar::FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) {
  // The base fills the record first; the name, value, role and state it set are then replaced.
  CDovoBaseRibbonElement::FillAccessibilityData(pWnd, data);
  const CString name = m_strText.IsEmpty() ? CString(_T("Quick Access Toolbar")) : m_strText;
  data.m_elementName = name;
  data.m_elementValue = name;
  data.m_elementRole = ROLE_SYSTEM_TOOLBAR;
  data.m_elementState = 0;
  return TRUE;
}
