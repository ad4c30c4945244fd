/*
 * Reads a scroll bar's layout from the system at construction and again in Changed, and compares
 * the two. SetArrows uses no stored picture: it reads the arrows' present states and skips the
 * call that would leave them as they are.
 */
#include "ui/grid/GridScrollBarPicture.h"

#include <algorithm>
#include <iterator>

#include "ui/controls/CDovoScrollBar.h"

// Read fills m_Info while m_bRead is initialised, so m_Info must stay declared ahead of m_bRead,
// or its own initialisation would wipe the result.
GridScrollBarPicture::GridScrollBarPicture(const CDovoScrollBar& bar)
    : m_hBar(bar.GetSafeHwnd()), m_bDrawnBySystem(bar.IsDrawnBySystem()), m_Info(), m_bRead(Read(m_hBar, m_Info)) {}

BOOL GridScrollBarPicture::Read(HWND bar, SCROLLBARINFO& info) {
  info = SCROLLBARINFO{};
  info.cbSize = sizeof info;
  return bar != nullptr && ::GetScrollBarInfo(bar, OBJID_CLIENT, &info);
}

BOOL GridScrollBarPicture::Changed() const {
  if (m_hBar == nullptr || !::IsWindow(m_hBar)) return FALSE;
  SCROLLBARINFO now;
  if (!m_bDrawnBySystem || !m_bRead || !Read(m_hBar, now)) return TRUE;
  return !::EqualRect(&now.rcScrollBar, &m_Info.rcScrollBar) || now.dxyLineButton != m_Info.dxyLineButton ||
         now.xyThumbTop != m_Info.xyThumbTop || now.xyThumbBottom != m_Info.xyThumbBottom ||
         !std::equal(std::begin(now.rgstate), std::end(now.rgstate), std::begin(m_Info.rgstate));
}

// A bar that draws itself keeps its own record of the arrows, so it always
// hears of them.
void GridScrollBarPicture::SetArrows(CDovoScrollBar& bar, UINT arrows) {
  if (bar.GetSafeHwnd() == nullptr) return;
  SCROLLBARINFO info;
  if (bar.IsDrawnBySystem() && bar.IsWindowEnabled() && Read(bar.GetSafeHwnd(), info)) {
    const bool firstOff = (info.rgstate[1] & STATE_SYSTEM_UNAVAILABLE) != 0;
    const bool secondOff = (info.rgstate[5] & STATE_SYSTEM_UNAVAILABLE) != 0;
    // ESB_DISABLE_BOTH carries both bits, so with it the call is skipped only if both arrows are
    // already unavailable.
    if (firstOff == ((arrows & ESB_DISABLE_LTUP) != 0) && secondOff == ((arrows & ESB_DISABLE_RTDN) != 0)) return;
  }
  bar.EnableScrollBar(arrows);
}
