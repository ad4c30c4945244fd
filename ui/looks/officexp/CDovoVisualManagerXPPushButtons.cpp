/*
 * Paints push buttons, calculator keys and the calculator display as a flat fill inside a
 * one-pixel frame. OnDrawPushButton reduces the button's flags to one of four looks, paints it,
 * and then derives the caption colour from the fill it used. The glass flag is shared global
 * state: GlassScope sets it for one button, and DrawFramedFace reads it to choose between
 * CDovoDrawManager and plain GDI.
 */
#include "ui/controls/CDovoButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"

namespace {

// One channel at or below 128 is enough, so RGB(255, 255, 0) counts as dark.
BOOL IsDark(COLORREF colour) {
  return GetRValue(colour) <= 128 || GetGValue(colour) <= 128 || GetBValue(colour) <= 128;
}

// The button's own glass setting holds while it is drawn.
class GlassScope {
 public:
  explicit GlassScope(BOOL onGlass) : m_old(CDovoToolBarImages::IsDrawingOnGlass()) {
    CDovoToolBarImages::SetDrawingOnGlass(onGlass);
  }
  // Restoring in the destructor covers every way out of the drawing method, so one button's
  // setting cannot leak into the next control.
  ~GlassScope() { CDovoToolBarImages::SetDrawingOnGlass(m_old); }
  // A copy would put the saved flag back a second time, so copying is ruled out.
  GlassScope(const GlassScope&) = delete;
  GlassScope& operator=(const GlassScope&) = delete;

 private:
  BOOL m_old;
};

void DrawFramedFace(CDC* pDC, const CRect& rect, COLORREF frame) {
  if (CDovoToolBarImages::IsDrawingOnGlass()) {
    CDovoDrawManager(*pDC).DrawRect(rect, dovoGlobalData.m_colorBarFace, frame);
    return;
  }
  pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
  CDovoVisualManager::DrawOnePixelFrame(pDC, rect, frame);
}

}  // namespace

BOOL CDovoVisualManagerXP::OnDrawPushButton(CDC* pDC, CRect rect, CDovoButton* pButton, COLORREF& clrText) {
  if (pButton == nullptr) return CDovoVisualManager::OnDrawPushButton(pDC, rect, pButton, clrText);
  const HWND hwnd = pButton->GetSafeHwnd();
  // A button without a window handle counts as neither disabled nor focused.
  const BOOL disabled = hwnd != nullptr && !::IsWindowEnabled(hwnd);
  const BOOL focused = hwnd != nullptr && ::GetFocus() == hwnd;
  const BOOL hot = pButton->IsHighlighted();
  // A button held down while the mouse has moved off it is not pressed here; unless it is checked
  // or focused it gets the plain face.
  const BOOL pressed = pButton->IsPushed() && hot;
  GlassScope glass(pButton->IsOnGlass());
  COLORREF fill = dovoGlobalData.m_colorBarFace;
  if (disabled) {
    DrawFramedFace(pDC, rect, dovoGlobalData.m_colorBarShadow);
  } else if (pressed || pButton->IsChecked()) {
    OnFillHighlightedArea(pDC, rect, &m_brHighlightDn, nullptr);
    DrawOnePixelFrame(pDC, rect, m_clrHighlightBorder);
    fill = m_clrHighlightDn;
  } else if (hot || focused) {
    OnFillHighlightedArea(pDC, rect, &m_brHighlight, nullptr);
    DrawOnePixelFrame(pDC, rect, m_clrHighlightBorder);
    fill = m_clrHighlight;
  } else {
    DrawFramedFace(pDC, rect, dovoGlobalData.m_colorBarDarkShadow);
  }
  // The caller's text colour stands unless the fill is dark. The disabled and the idle look are
  // both tested against the bar face colour.
  if (IsDark(fill)) clrText = RGB(255, 255, 255);
  return TRUE;
}

BOOL CDovoVisualManagerXP::OnDrawCalculatorButton(CDC* pDC, CRect rect, CWnd* /*pButton*/, int nState, int /*nCommand*/,
                                                  CDovoCalculator* /*pCalculator*/) {
  // The key's label colour is the calculator's to choose: the DC keeps its own.
  if (nState == 1) {
    OnFillHighlightedArea(pDC, rect, &m_brHighlightDn, nullptr);
  } else if (nState == 2) {
    OnFillHighlightedArea(pDC, rect, &m_brHighlight, nullptr);
  }
  // The frame is drawn in each state; a state other than 1 or 2 leaves the key's inside as it was.
  DrawOnePixelFrame(pDC, rect, m_clrHighlightBorder);
  return TRUE;
}

BOOL CDovoVisualManagerXP::OnDrawCalculatorDisplay(CDC* pDC, CRect rect, const CString& /*strText*/, BOOL /*bMem*/,
                                                   CDovoCalculator* /*pCalculator*/) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushWindow);
  DrawOnePixelFrame(pDC, rect, m_clrHighlightBorder);
  return TRUE;
}
