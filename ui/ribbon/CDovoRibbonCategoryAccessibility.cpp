/*
 * Answers accessibility queries about a ribbon category, whose panels are its children, numbered
 * from 1, with CHILDID_SELF standing for the category itself. A child is described through the
 * record behind AccessibilityRecord(), which FillAccessibleChildData clears and refills on each
 * call, so its content lasts only until the next child query. Rectangles are kept in the bar's
 * client coordinates and turned into screen ones on the way out; screen points are turned back
 * before panels are hit-tested.
 */
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/RibbonAccessibleParent.h"

CWnd* CDovoRibbonCategory::GetAccessibleParentWnd() { return m_pParentRibbonBar; }

HRESULT CDovoRibbonCategory::get_accParent(IDispatch** ppdispParent) {
  return GetRibbonBarAccessibleParent(m_pParentRibbonBar, ppdispParent);
}

HRESULT CDovoRibbonCategory::get_accChildCount(long* pcountChildren) {
  if (pcountChildren == nullptr) return E_INVALIDARG;
  *pcountChildren = GetPanelCount();
  return S_OK;
}

HRESULT CDovoRibbonCategory::get_accChild(VARIANT varChild, IDispatch** ppdispChild) {
  if (ppdispChild == nullptr || varChild.vt != VT_I4) return E_INVALIDARG;
  *ppdispChild = nullptr;
  // Child numbers start at 1 and panel indexes at 0: with three panels, child 3 is panel 2, while
  // 0 and 4 are refused. The output is already null by then, so a refused caller finds no stale
  // pointer.
  if (varChild.lVal < 1 || varChild.lVal > GetPanelCount()) return E_INVALIDARG;
  *ppdispChild = GetPanel(varChild.lVal - 1)->GetIDispatch(TRUE);
  return *ppdispChild != nullptr ? S_OK : S_FALSE;
}

HRESULT CDovoRibbonCategory::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) {
  if (pxLeft == nullptr || pyTop == nullptr || pcxWidth == nullptr || pcyHeight == nullptr) return E_INVALIDARG;
  if (varChild.vt != VT_I4) return E_INVALIDARG;
  CRect location;
  if (varChild.lVal == CHILDID_SELF) {
    // Without the bar's window m_rect has no screen position, so the four outputs stay unwritten.
    if (m_pParentRibbonBar == nullptr || m_pParentRibbonBar->GetSafeHwnd() == nullptr) return S_FALSE;
    location = m_rect;
    m_pParentRibbonBar->ClientToScreen(location);
  } else if (FillAccessibleChildData(varChild.lVal)) {
    location = AccessibilityRecord().m_elementRect;
  }
  *pxLeft = location.left;
  *pyTop = location.top;
  *pcxWidth = location.Width();
  *pcyHeight = location.Height();
  return S_OK;
}

HRESULT CDovoRibbonCategory::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) {
  if (pvarEndUpAt == nullptr || varStart.vt != VT_I4) return E_INVALIDARG;
  long target = 0;
  const long start = varStart.lVal;
  switch (navDir) {
    case NAVDIR_FIRSTCHILD:
      if (start == CHILDID_SELF) target = 1;
      break;
    case NAVDIR_LASTCHILD:
      if (start == CHILDID_SELF) target = GetPanelCount();
      break;
    case NAVDIR_LEFT:
    case NAVDIR_PREVIOUS:
      if (start > 0) target = start - 1;
      break;
    case NAVDIR_RIGHT:
    case NAVDIR_NEXT:
      if (start > 0 && start < GetPanelCount()) target = start + 1;
      break;
    default:
      break;
  }
  // A target of 0 means there is nowhere to go: with three panels, previous from 1 gives 0 and
  // next from 3 fails its bound. pvarEndUpAt is then left untouched.
  if (target <= 0) return S_FALSE;
  pvarEndUpAt->vt = VT_I4;
  pvarEndUpAt->lVal = target;
  return S_OK;
}

HRESULT CDovoRibbonCategory::accHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
  if (pvarChild == nullptr) return E_INVALIDARG;
  pvarChild->vt = VT_EMPTY;
  if (m_pParentRibbonBar == nullptr || m_pParentRibbonBar->GetSafeHwnd() == nullptr) return S_FALSE;
  CPoint point(xLeft, yTop);
  // Panel rectangles are in the bar's client coordinates, so an unconverted screen point would
  // find the wrong panel or none.
  m_pParentRibbonBar->ScreenToClient(&point);
  CDovoRibbonPanel* panel = GetPanelFromPoint(point);
  if (panel == nullptr) return S_FALSE;
  CDovoAccessibilityRecord data;
  panel->FillAccessibilityData(m_pParentRibbonBar, data);
  pvarChild->vt = VT_DISPATCH;
  pvarChild->pdispVal = panel->GetIDispatch(TRUE);
  return S_OK;
}

BOOL CDovoRibbonCategory::FillAccessibleChildData(long nChild) {
  // Cleared before the range check, so that a bad number leaves an empty record and not the
  // previous child's data.
  AccessibilityRecord().Clear();
  if (nChild < 1 || nChild > GetPanelCount()) return FALSE;
  return GetPanel(nChild - 1)->FillAccessibilityData(m_pParentRibbonBar, AccessibilityRecord());
}

BOOL CDovoRibbonCategory::FillAccessibilityData(CWnd* /*pWnd*/, CDovoAccessibilityRecord& data) {
  data.Clear();
  data.m_elementFilled = 1;
  data.m_elementName = GetName();
  data.m_elementValue = _T("Group");
  data.m_elementRole = ROLE_SYSTEM_TOOLBAR;
  CRect location = m_rect;
  if (m_pParentRibbonBar != nullptr && m_pParentRibbonBar->GetSafeHwnd() != nullptr) {
    m_pParentRibbonBar->ClientToScreen(location);
  }
  data.m_elementRect = location;
  data.m_elementState = 0;
  return TRUE;
}
