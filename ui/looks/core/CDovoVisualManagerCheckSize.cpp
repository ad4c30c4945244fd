/*
 * Measures a check box or radio mark from the button theme if that is open, otherwise from the
 * system's menu check metrics.
 */
#include <vssym32.h>

#include "ui/looks/core/CDovoVisualManager.h"

CSize CDovoVisualManager::GetCheckRadioDefaultSize() {
  if (m_hThemeButton != nullptr && m_pfGetThemePartSize != nullptr) {
    SIZE size = {0, 0};
    m_pfGetThemePartSize(m_hThemeButton, nullptr, BP_CHECKBOX, CBS_UNCHECKEDNORMAL, nullptr, TS_TRUE, &size);
    // A 13 by 13 part gives 14 by 14; a size still at zero falls through to the metrics.
    if (size.cx != 0 || size.cy != 0) return CSize(size.cx + 1, size.cy + 1);
  }
  return CSize(::GetSystemMetrics(SM_CXMENUCHECK) + 1, ::GetSystemMetrics(SM_CYMENUCHECK) + 1);
}
