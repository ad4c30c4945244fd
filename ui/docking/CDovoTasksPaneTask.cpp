/*
 * Describes one task to accessibility clients, choosing its role, default action and state from
 * the task's own fields.
 */
#include "ui/docking/CDovoTasksPaneTask.h"

#include <oleacc.h>

BOOL CDovoTasksPaneTask::GetAccessibleData(CDovoAccessibilityRecord& data) const {
  data.m_elementName = m_strName;
  if (m_bIsSeparator) {
    data.m_elementRole = ROLE_SYSTEM_SEPARATOR;
  } else if (m_uiCommandID == 0) {
    data.m_elementRole = ROLE_SYSTEM_STATICTEXT;
  } else {
    data.m_elementRole = ROLE_SYSTEM_LINK;
    data.m_elementDefaultAction = _T("Click");
  }
  data.m_elementState = m_bEnabled ? STATE_SYSTEM_FOCUSABLE : STATE_SYSTEM_UNAVAILABLE;
  // The empty rectangle alone decides invisibility; m_bVisible is not consulted.
  if (m_rect.IsRectEmpty()) data.m_elementState |= STATE_SYSTEM_INVISIBLE;
  return TRUE;
}
