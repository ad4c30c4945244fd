/*
 * Creates the tooltip of the tear-off strip on the first call; later calls only move its tool to
 * the strip's current place.
 */
#include <afxcmn.h>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

// "Drag to make this menu float".
constexpr UINT kTearOffTipId = 16028;
// The one tool of the tear-off tooltip.
constexpr UINT_PTR kTearOffToolId = 1;

}  // namespace

void CDovoPopupMenu::ShowTearOffToolTip() {
  if (m_wndTearOffToolTip.GetSafeHwnd() == nullptr) {
    if (!m_wndTearOffToolTip.Create(this)) return;
    m_wndTearOffToolTip.Activate(TRUE);
    // A width of -1 leaves the tooltip's own limit alone.
    if (dovoGlobalData.m_maxTipWidth != -1) m_wndTearOffToolTip.SetMaxTipWidth(dovoGlobalData.m_maxTipWidth);
    CString tip;
    tip.LoadString(kTearOffTipId);
    m_wndTearOffToolTip.AddTool(this, tip, m_rectTearOff, kTearOffToolId);
    return;
  }
  // The ID must match the one given to AddTool, or the tool would not be found.
  m_wndTearOffToolTip.SetToolRect(this, kTearOffToolId, m_rectTearOff);
}
