/*
 * Hands out a ribbon bar's accessible object; the output is nulled before the bar is checked, so
 * S_FALSE comes with a null pointer.
 */
#include "ui/ribbon/RibbonAccessibleParent.h"

#include "ui/ribbon/CDovoRibbonBar.h"

HRESULT GetRibbonBarAccessibleParent(CDovoRibbonBar* pRibbonBar, IDispatch** ppdispParent) {
  if (ppdispParent == nullptr) return E_INVALIDARG;
  *ppdispParent = nullptr;
  if (pRibbonBar == nullptr || pRibbonBar->GetSafeHwnd() == nullptr) return S_FALSE;
  *ppdispParent = pRibbonBar->GetAccessibleObjectRef();
  return *ppdispParent != nullptr ? S_OK : S_FALSE;
}
