#pragma once
#include <afxwin.h>

class CDovoRibbonBar;

// The ribbon bar's accessible object, as the parent the bar's direct parts
// announce: E_INVALIDARG for a null output, S_FALSE while the bar has no window.
HRESULT GetRibbonBarAccessibleParent(CDovoRibbonBar* pRibbonBar, IDispatch** ppdispParent);
