/*
 * Paints the calendar through one routine for both the screen and a print request. Each run asks
 * the look for its colours, fills the background, draws the months that touch the clip box and
 * ends with the two arrows. A colour still at kDefault falls back on a system colour or the
 * calendar's own.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/pickers/CDovoCalendar.h"
#include "ui/pickers/UserLocaleNames.h"

namespace {

const COLORREF kDefault = static_cast<COLORREF>(-1);
const UINT kGlyphLeft = 17;
const UINT kGlyphRight = 14;

COLORREF Chosen(COLORREF color, COLORREF fallback) { return color == kDefault ? fallback : color; }

// All three parts must reach 193: RGB(200, 200, 200) is light, pure yellow is not, as its blue is
// 0.
BOOL IsLight(COLORREF color) { return GetRValue(color) >= 193 && GetGValue(color) >= 193 && GetBValue(color) >= 193; }

}  // namespace

void CDovoCalendar::OnPaint() {
  CPaintDC dc(this);
  DoPaint(&dc);
}

LRESULT CDovoCalendar::OnPrintClient(WPARAM wParam, LPARAM lParam) {
  // Only the client area is drawn here; a request without it goes to the default handling.
  if ((lParam & PRF_CLIENT) == 0) return Default();
  DoPaint(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
  return 0;
}

void CDovoCalendar::DoPaint(CDC* pDC) {
  // Reset on every run, so that colours set by an earlier look do not survive in one that leaves
  // them alone.
  m_colors = CDovoCalendarColors();
  CDovoVisualManager::GetInstance()->GetCalendarColors(this, m_colors);
  CDovoMemDC memory(*pDC, this);
  CDC& dc = memory.GetDrawDC();
  CRect clip;
  dc.GetClipBox(clip);
  CRect client;
  GetClientRect(client);
  if (m_colors.clrBackground == kDefault) {
    dc.FillRect(client, &dovoGlobalData.m_brushWindow);
  } else {
    dc.FillSolidRect(client, m_colors.clrBackground);
  }
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(Chosen(m_colors.clrText, ::GetSysColor(COLOR_WINDOWTEXT)));
  CFont* oldFont = SelectCalendarFont(&dc, FALSE);
  for (int index = 0; index < m_layout.GetMonthCount(); ++index) {
    const CRect month = m_layout.GetMonthRect(index);
    CRect visible;
    if (visible.IntersectRect(month, clip)) DrawMonth(&dc, month, index);
  }
  // Light caption text implies a dark caption, where only white arrows stand out. A disabled
  // window is tested first and greys them on any caption.
  int variant = CDovoGlyphImages::kBase;
  if (!IsWindowEnabled()) {
    variant = CDovoGlyphImages::kLightGray;
  } else if (IsLight(Chosen(m_colors.clrCaptionText, RGB(0, 0, 0)))) {
    variant = CDovoGlyphImages::kWhite;
  }
  // Mirrored, the first caption cell points the other way.
  const BOOL rightToLeft = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
  CDovoGlyphImages::DrawCentered(&dc, rightToLeft ? kGlyphRight : kGlyphLeft, m_layout.GetPreviousButtonRect(),
                                 variant);
  CDovoGlyphImages::DrawCentered(&dc, rightToLeft ? kGlyphLeft : kGlyphRight, m_layout.GetNextButtonRect(), variant);
  dc.SelectObject(oldFont);
}
