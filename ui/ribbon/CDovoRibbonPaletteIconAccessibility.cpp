/*
 * Fills the accessibility record for a gallery icon: the base button fills it first, then the
 * index decides whether the drop-down button, a row button or a plain item overrides the fields.
 */
#include <oleacc.h>

#include "ui/ribbon/CDovoRibbonPaletteButton.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"

namespace {

constexpr UINT kRowUpName = 17123;
constexpr UINT kRowDownName = 17124;

}  // namespace

BOOL CDovoRibbonPaletteIcon::FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) {
  if (!CDovoRibbonButton::FillAccessibilityData(pWnd, data)) return FALSE;
  if (m_nIndex == kMore) {
    data.m_elementRole = ROLE_SYSTEM_BUTTONDROPDOWNGRID;
    data.m_elementState |= STATE_SYSTEM_HASPOPUP;
    data.m_elementDefaultAction = _T("Open");
    data.m_elementName = GetToolTipText();
    if (IsDroppedDown()) {
      data.m_elementState |= STATE_SYSTEM_PRESSED;
      data.m_elementDefaultAction = _T("Close");
    }
    return TRUE;
  }
  if (IsSpecial()) {
    // The row buttons get their name from a string resource, empty if it cannot be loaded; their
    // tooltip goes into the value instead.
    if (!data.m_elementName.LoadString(m_nIndex == kRowUp ? kRowUpName : kRowDownName)) data.m_elementName.Empty();
    data.m_elementValue = GetToolTipText();
    return TRUE;
  }
  // Assigned rather than OR-ed, so state bits from the base are dropped here, while the side
  // buttons above keep them.
  data.m_elementState = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
  if (m_bIsHighlighted) data.m_elementState |= STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED;
  if (m_bIsChecked || m_bIsCheckBoxChecked) data.m_elementState |= STATE_SYSTEM_CHECKED;
  data.m_elementName = GetToolTipText();
  data.m_elementRole = ROLE_SYSTEM_LISTITEM;
  data.m_elementDefaultAction = _T("DoubleClick");
  return TRUE;
}
