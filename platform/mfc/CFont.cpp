/*
 * Turns a size in tenths of a point into a logical height for a device context and creates the
 * font from it.
 */
#include "platform/mfc/CFont.h"

#include "platform/mfc/CDC.h"

IMPLEMENT_DYNAMIC(CFont, CGdiObject)

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC) {
  LOGFONT logFont = {};
  logFont.lfCharSet = DEFAULT_CHARSET;
  logFont.lfHeight = nPointSize;
  lstrcpyn(logFont.lfFaceName, lpszFaceName, LF_FACESIZE);
  return CreatePointFontIndirect(&logFont, pDC);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC) {
  HDC hDC = pDC != nullptr ? (pDC->m_hAttribDC != nullptr ? pDC->m_hAttribDC : pDC->m_hDC) : ::GetDC(nullptr);
  // lfHeight holds tenths of a point: through the device's resolution into
  // logical units, negative for a character height.
  LOGFONT logFont = *lpLogFont;
  // 720 is 72 points per inch times ten: 120 tenths at 96 dpi give 16 pixels.
  POINT point = {0, ::MulDiv(::GetDeviceCaps(hDC, LOGPIXELSY), logFont.lfHeight, 720)};
  ::DPtoLP(hDC, &point, 1);
  // Converting the origin too and subtracting it leaves a pure distance, whatever origins the
  // context has set.
  POINT origin = {0, 0};
  ::DPtoLP(hDC, &origin, 1);
  logFont.lfHeight = -abs(point.y - origin.y);
  if (pDC == nullptr) ::ReleaseDC(nullptr, hDC);
  return CreateFontIndirect(&logFont);
}
