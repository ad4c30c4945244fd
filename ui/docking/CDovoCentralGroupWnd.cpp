/*
 * Gives the central docking group's window its two brushes and hands its painting to the group.
 * Erasing is suppressed, so the background is left to the group's own drawing.
 */
#include "ui/docking/CDovoCentralGroupWnd.h"

#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoSDCentralGroup.h"
#include "ui/docking/CDovoSmartDockingParams.h"
#include "ui/looks/core/CDovoVisualManager.h"

void CDovoCentralGroupWnd::CreateBrushes(int theme) {
  const CDovoSmartDockingParams& params = CDovoDockManager::GetSmartDockingParams();
  COLORREF background = 0;
  COLORREF border = 0;
  CDovoVisualManager::GetInstance()->GetSmartDockingBaseMarkerColors(background, border);
  // The backdrops of themes 3 and 4 are drawn for a white group.
  if (theme == 3 || theme == 4) background = RGB(255, 255, 255);
  const COLORREF none = static_cast<COLORREF>(-1);
  // A brush object must be empty before CreateSolidBrush, so these calls let the method run more
  // than once.
  m_brushBackground.DeleteObject();
  m_brushBorder.DeleteObject();
  // A colour set in the parameters wins even over the white of themes 3 and 4.
  m_brushBackground.CreateSolidBrush(params.m_clrBaseBackground != none ? params.m_clrBaseBackground : background);
  m_brushBorder.CreateSolidBrush(params.m_clrBaseBorder != none ? params.m_clrBaseBorder : border);
}

LRESULT CDovoCentralGroupWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      // Runs even in alpha mode, where nothing is drawn: it validates the window, without which
      // WM_PAINT would keep coming.
      CDC* dc = BeginPaint(&paint);
      if (m_pCentralGroup != nullptr && !m_pCentralGroup->IsAlphaMode()) m_pCentralGroup->PaintTo(*dc);
      EndPaint(&paint);
      return 0;
    }
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}
