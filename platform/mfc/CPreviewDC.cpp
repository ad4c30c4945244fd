/*
 * Keeps a preview's output DC in step with the printer DC that serves as its attribute DC. Mapping
 * calls go to the printer DC first; MirrorMappingMode then reads back its origins and extents,
 * applies the screen-to-printer resolution ratio and the scale ratio, and sets the result on the
 * output DC. Mirroring does nothing until both DCs are present, so scale and offset can be set
 * before either. The two save stacks may differ in depth, and an offset taken in SetOutputDC
 * translates between them, which needs the printer DC to be attached before the output DC.
 */
#include "platform/mfc/CPreviewDC.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

IMPLEMENT_DYNAMIC(CPreviewDC, CDC)

namespace {

// Larger extents lose precision in the system's own transformation.
constexpr long long kMaxExtent = 1 << 26;

CSize ScreenPixelsPerInch() {
  HDC hScreen = ::GetDC(nullptr);
  const CSize ppi(::GetDeviceCaps(hScreen, LOGPIXELSX), ::GetDeviceCaps(hScreen, LOGPIXELSY));
  ::ReleaseDC(nullptr, hScreen);
  return ppi;
}

struct Extents {
  int window;
  int viewport;
};

// Window and viewport extents for the output DC along one axis: the
// printer's ratio viewport / window times numerator / denominator.
Extents ScaleExtents(int nWindowExt, int nViewportExt, long long numerator, long long denominator) {
  // At 96 screen and 600 printer pixels per inch, scale 1:1 and MM_TEXT extents of 1, this gives
  // window 600 and viewport 96. The divisor 24 reduces them to 25 and 4: 25 logical units cover 4
  // output pixels. Signs survive because gcd is positive, so an axis that points up still does.
  long long window = static_cast<long long>(nWindowExt) * denominator;
  long long viewport = static_cast<long long>(nViewportExt) * numerator;
  const long long divisor = std::gcd(window, viewport);
  if (divisor > 1) {
    window /= divisor;
    viewport /= divisor;
  }
  // Both extents are halved together, which keeps their ratio up to rounding.
  while (std::llabs(window) > kMaxExtent || std::llabs(viewport) > kMaxExtent) {
    window /= 2;
    viewport /= 2;
  }
  // An extent halved down to 0 would make the mapping unusable, so it becomes 1 with the sign of
  // the original extent.
  return {window != 0 ? static_cast<int>(window) : (nWindowExt < 0 ? -1 : 1),
          viewport != 0 ? static_cast<int>(viewport) : (nViewportExt < 0 ? -1 : 1)};
}

}  // namespace

// The printer resolution starts out equal to the screen's, so the scale is 1 until SetAttribDC
// reads the real one. This relies on m_sizeScreenPPI being declared before m_sizePrinterPPI.
CPreviewDC::CPreviewDC()
    : m_nScaleNumerator(1),
      m_nScaleDenominator(1),
      m_sizeTopLeft(0, 0),
      m_sizeScreenPPI(ScreenPixelsPerInch()),
      m_sizePrinterPPI(m_sizeScreenPPI),
      m_nOutputBaseLevel(0),
      m_nOutputLevelOffset(0) {}

CPreviewDC::~CPreviewDC() {
  // Neither DC is ours to delete.
  ReleaseOutputDC();
  ReleaseAttribDC();
}

void CPreviewDC::SetAttribDC(HDC hDC) {
  CDC::SetAttribDC(hDC);
  if (hDC != nullptr) {
    m_sizePrinterPPI = CSize(::GetDeviceCaps(hDC, LOGPIXELSX), ::GetDeviceCaps(hDC, LOGPIXELSY));
    // The resolution ends up as a divisor in both scales, so a device that reports none is treated
    // like the screen.
    if (m_sizePrinterPPI.cx <= 0 || m_sizePrinterPPI.cy <= 0) m_sizePrinterPPI = m_sizeScreenPPI;
  }
  MirrorMappingMode();
}

// The former output DC is restored and let go first. The new one is saved before anything is
// mirrored onto it, so that ReleaseOutputDC can undo all of it, including selected objects and
// clipping.
void CPreviewDC::SetOutputDC(HDC hDC) {
  ReleaseOutputDC();
  CDC::SetOutputDC(hDC);
  if (hDC == nullptr) return;
  m_nOutputBaseLevel = ::SaveDC(hDC);
  // With a fresh output DC (base level 1) and two states already saved on the printer, the offset
  // is 1 - 2 = -1. The next SaveDC then gives level 3 on the printer and 3 - 1 = 2 on the output.
  m_nOutputLevelOffset = m_hAttribDC != nullptr ? m_nOutputBaseLevel - AttribSaveLevel() : 0;
  MirrorAttributes();
  MirrorMappingMode();
}

void CPreviewDC::ReleaseOutputDC() {
  // This must come before the base class lets go of m_hDC. Restoring the base level also drops the
  // states saved above it.
  if (m_hDC != nullptr && m_nOutputBaseLevel > 0) ::RestoreDC(m_hDC, m_nOutputBaseLevel);
  m_nOutputBaseLevel = 0;
  CDC::ReleaseOutputDC();
}

void CPreviewDC::SetScaleRatio(int nNumerator, int nDenominator) {
  // A ratio that is zero or negative is ignored and the former one stays, which keeps zero out of
  // the denominators.
  if (nNumerator <= 0 || nDenominator <= 0) return;
  m_nScaleNumerator = nNumerator;
  m_nScaleDenominator = nDenominator;
  MirrorMappingMode();
}

void CPreviewDC::SetTopLeftOffset(CSize sizeTop) {
  m_sizeTopLeft = sizeTop;
  MirrorMappingMode();
}

// The axes are kept apart because a printer's horizontal and vertical resolutions can differ. The
// products are formed in 64 bits.
CPreviewDC::Scale CPreviewDC::HorizontalScale() const {
  return {static_cast<long long>(m_sizeScreenPPI.cx) * m_nScaleNumerator,
          static_cast<long long>(m_sizePrinterPPI.cx) * m_nScaleDenominator};
}

CPreviewDC::Scale CPreviewDC::VerticalScale() const {
  return {static_cast<long long>(m_sizeScreenPPI.cy) * m_nScaleNumerator,
          static_cast<long long>(m_sizePrinterPPI.cy) * m_nScaleDenominator};
}

// Rounds to the nearest pixel: at 96 to 600 pixels per inch and scale 1:1, printer pixel 300
// becomes output pixel 48.
void CPreviewDC::PrinterDPtoScreenDP(LPPOINT lpPoint) const {
  const Scale horizontal = HorizontalScale();
  const Scale vertical = VerticalScale();
  lpPoint->x =
      static_cast<LONG>(std::llround(static_cast<double>(lpPoint->x) * horizontal.numerator / horizontal.denominator));
  lpPoint->y =
      static_cast<LONG>(std::llround(static_cast<double>(lpPoint->y) * vertical.numerator / vertical.denominator));
}

// Clip regions are in device pixels and do not follow the mapping, so scale and offset must be set
// before this call. The page is intersected with the clipping already there.
void CPreviewDC::ClipToPage() {
  if (m_hDC == nullptr || m_hAttribDC == nullptr) return;
  POINT corner = {::GetDeviceCaps(m_hAttribDC, HORZRES), ::GetDeviceCaps(m_hAttribDC, VERTRES)};
  PrinterDPtoScreenDP(&corner);
  HRGN hPage =
      ::CreateRectRgn(m_sizeTopLeft.cx, m_sizeTopLeft.cy, m_sizeTopLeft.cx + corner.x, m_sizeTopLeft.cy + corner.y);
  ::ExtSelectClipRgn(m_hDC, hPage, RGN_AND);
  ::DeleteObject(hPage);
}

void CPreviewDC::MirrorMappingMode() {
  if (m_hDC == nullptr || m_hAttribDC == nullptr) return;
  POINT windowOrg = {};
  POINT viewportOrg = {};
  SIZE windowExt = {};
  SIZE viewportExt = {};
  ::GetWindowOrgEx(m_hAttribDC, &windowOrg);
  ::GetViewportOrgEx(m_hAttribDC, &viewportOrg);
  ::GetWindowExtEx(m_hAttribDC, &windowExt);
  ::GetViewportExtEx(m_hAttribDC, &viewportExt);

  const Scale horizontal = HorizontalScale();
  const Scale vertical = VerticalScale();
  const Extents x = ScaleExtents(windowExt.cx, viewportExt.cx, horizontal.numerator, horizontal.denominator);
  const Extents y = ScaleExtents(windowExt.cy, viewportExt.cy, vertical.numerator, vertical.denominator);
  // The viewport origin is in printer pixels and has to be scaled, while the window origin is in
  // logical units and is copied as it stands. The mode is set to MM_ANISOTROPIC before the
  // extents, because GDI ignores extents in the fixed modes.
  POINT outputViewportOrg = viewportOrg;
  PrinterDPtoScreenDP(&outputViewportOrg);

  ::SetMapMode(m_hDC, MM_ANISOTROPIC);
  ::SetWindowExtEx(m_hDC, x.window, y.window, nullptr);
  ::SetViewportExtEx(m_hDC, x.viewport, y.viewport, nullptr);
  ::SetWindowOrgEx(m_hDC, windowOrg.x, windowOrg.y, nullptr);
  ::SetViewportOrgEx(m_hDC, outputViewportOrg.x + m_sizeTopLeft.cx, outputViewportOrg.y + m_sizeTopLeft.cy, nullptr);
}

// Fonts, pens and brushes may be selected into two DCs at once, so the handles are shared rather
// than copied. A bitmap may not, and is left out.
void CPreviewDC::MirrorAttributes() {
  if (m_hDC == nullptr || m_hAttribDC == nullptr) return;
  ::SelectObject(m_hDC, ::GetCurrentObject(m_hAttribDC, OBJ_FONT));
  ::SelectObject(m_hDC, ::GetCurrentObject(m_hAttribDC, OBJ_PEN));
  ::SelectObject(m_hDC, ::GetCurrentObject(m_hAttribDC, OBJ_BRUSH));
  ::SetTextColor(m_hDC, ::GetTextColor(m_hAttribDC));
  ::SetBkColor(m_hDC, ::GetBkColor(m_hAttribDC));
  ::SetBkMode(m_hDC, ::GetBkMode(m_hAttribDC));
  ::SetTextAlign(m_hDC, ::GetTextAlign(m_hAttribDC));
  ::SetROP2(m_hDC, ::GetROP2(m_hAttribDC));
  ::SetPolyFillMode(m_hDC, ::GetPolyFillMode(m_hAttribDC));
  ::SetStretchBltMode(m_hDC, ::GetStretchBltMode(m_hAttribDC));
  ::SetTextCharacterExtra(m_hDC, ::GetTextCharacterExtra(m_hAttribDC));
}

// GDI has no query for the depth of the save stack, so a state is saved to learn its level and
// dropped at once.
int CPreviewDC::AttribSaveLevel() const {
  const int nLevel = ::SaveDC(m_hAttribDC) - 1;
  ::RestoreDC(m_hAttribDC, -1);
  return nLevel;
}

// The level returned is the printer's. RestoreDC expects that number and works out the output's
// level from it.
int CPreviewDC::SaveDC() {
  if (m_hAttribDC == nullptr) return 0;
  const int nSaved = ::SaveDC(m_hAttribDC);
  if (m_hDC != nullptr) ::SaveDC(m_hDC);
  return nSaved;
}

BOOL CPreviewDC::RestoreDC(int nSavedDC) {
  if (m_hAttribDC == nullptr) return FALSE;
  // A relative level is made absolute, since the two stacks can differ in depth: with three states
  // saved, -1 becomes 3 - 1 + 1 = 3. Zero becomes a level that does not exist, and the restore
  // fails.
  const int nLevel = nSavedDC > 0 ? nSavedDC : AttribSaveLevel() + nSavedDC + 1;
  if (!::RestoreDC(m_hAttribDC, nLevel)) return FALSE;
  // States saved before the output DC came are not in its stack; the
  // output then only follows the printer.
  const int nOutputLevel = nLevel + m_nOutputLevelOffset;
  if (m_hDC != nullptr && nOutputLevel > m_nOutputBaseLevel) ::RestoreDC(m_hDC, nOutputLevel);
  MirrorAttributes();
  MirrorMappingMode();
  return TRUE;
}

// The mode returned is the printer's former one, so the view does not see the output's
// MM_ANISOTROPIC.
int CPreviewDC::SetMapMode(int nMapMode) {
  if (m_hAttribDC == nullptr) return 0;
  const int nOldMapMode = ::SetMapMode(m_hAttribDC, nMapMode);
  MirrorMappingMode();
  return nOldMapMode;
}

CPoint CPreviewDC::SetViewportOrg(int x, int y) {
  POINT point = {};
  if (m_hAttribDC != nullptr) ::SetViewportOrgEx(m_hAttribDC, x, y, &point);
  MirrorMappingMode();
  return point;
}

CPoint CPreviewDC::OffsetViewportOrg(int nWidth, int nHeight) {
  POINT point = {};
  if (m_hAttribDC != nullptr) ::OffsetViewportOrgEx(m_hAttribDC, nWidth, nHeight, &point);
  MirrorMappingMode();
  return point;
}

// MirrorMappingMode reads the extents back instead of using cx and cy, because the printer DC
// ignores them in fixed modes and adjusts them in MM_ISOTROPIC.
CSize CPreviewDC::SetViewportExt(int cx, int cy) {
  SIZE size = {};
  if (m_hAttribDC != nullptr) ::SetViewportExtEx(m_hAttribDC, cx, cy, &size);
  MirrorMappingMode();
  return size;
}

CPoint CPreviewDC::SetWindowOrg(int x, int y) {
  POINT point = {};
  if (m_hAttribDC != nullptr) ::SetWindowOrgEx(m_hAttribDC, x, y, &point);
  MirrorMappingMode();
  return point;
}

CPoint CPreviewDC::OffsetWindowOrg(int nWidth, int nHeight) {
  POINT point = {};
  if (m_hAttribDC != nullptr) ::OffsetWindowOrgEx(m_hAttribDC, nWidth, nHeight, &point);
  MirrorMappingMode();
  return point;
}

CSize CPreviewDC::SetWindowExt(int cx, int cy) {
  SIZE size = {};
  if (m_hAttribDC != nullptr) ::SetWindowExtEx(m_hAttribDC, cx, cy, &size);
  MirrorMappingMode();
  return size;
}

int CPreviewDC::Escape(int nEscape, int nCount, LPCSTR lpszInData, LPVOID lpOutData) {
  return m_hAttribDC != nullptr ? ::Escape(m_hAttribDC, nEscape, nCount, lpszInData, lpOutData) : 0;
}
