/*
 * Fills the accessibility record of a page from its current name and reports success each time.
 */
#include "ui/docking/CDovoTasksPanePage.h"

#include <oleacc.h>

IMPLEMENT_DYNAMIC(CDovoTasksPanePage, CObject)

BOOL CDovoTasksPanePage::GetAccessibleData(CDovoAccessibilityRecord& data) const {
  data.m_elementName = m_strName;
  data.m_elementRole = ROLE_SYSTEM_PAGETAB;
  data.m_elementState = STATE_SYSTEM_DEFAULT;
  // As a bar button marks its record.
  data.m_elementFilled = 1;
  return TRUE;
}
