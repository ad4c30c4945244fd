#include "ui/bars/CDovoToolBar.h"
#include "ui/frames/CDovoFrameWnd.h"

BOOL CDovoFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Help on the ribbon element with the keyboard focus, rather than on the frame.
  if (LOWORD(wParam) == ID_HELP && m_Impl.ShowRibbonElementHelp()) return TRUE;
  if (m_Impl.RouteShortcutCommand(wParam)) return TRUE;
  // The commands of customized buttons do not run while they are customized.
  if (CDovoToolBar::IsCustomizeMode()) return FALSE;
  return CFrameWnd::OnCommand(wParam, lParam);
}
