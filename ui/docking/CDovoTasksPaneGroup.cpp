/*
 * Describes a group's caption to accessibility clients as a push button whose state and default
 * action follow the collapsed flag: a collapsed group offers Expand.
 */
#include "ui/docking/CDovoTasksPaneGroup.h"

#include <oleacc.h>

#include "ui/docking/CDovoTasksPaneTask.h"

BOOL CDovoTasksPaneGroup::GetAccessibleData(CDovoAccessibilityRecord& data) const {
  data.m_elementName = m_strName;
  data.m_elementRole = ROLE_SYSTEM_PUSHBUTTON;
  data.m_elementState = m_bIsCollapsed ? STATE_SYSTEM_COLLAPSED : STATE_SYSTEM_EXPANDED;
  data.m_elementDefaultAction = m_bIsCollapsed ? _T("Expand") : _T("Collapse");
  return TRUE;
}
