/*
 * Draws the text and the etched separators of a static control itself when the look, glass or
 * backstage mode asks for it. Registered messages set the mode flags, and the style bits then
 * decide whether a paint, non-client paint or print request is drawn here or passed to Default.
 * OnDraw is the shared text path: OnPaint calls it on a buffer, OnPrint on the DC it was given. It
 * paints no background, so its caller has to provide one.
 */
#include "ui/controls/CDovoStatic.h"

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/controls/DovoControlDrawing.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_DYNAMIC(CDovoStatic, CStatic)

BEGIN_MESSAGE_MAP(CDovoStatic, CStatic)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_NCPAINT()
ON_MESSAGE(WM_PRINT, OnPrint)
ON_MESSAGE(WM_SETTEXT, OnSetText)
ON_MESSAGE(WM_ENABLE, OnEnableMessage)
ON_MESSAGE(WM_SETFONT, OnSetFont)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLAERO, OnSetControlAero)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLVMMODE, OnSetControlVMMode)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLBACKSTAGEMODE, OnSetControlBackstageMode)
END_MESSAGE_MAP()

namespace {

// Icons, bitmaps, frames, simple and no-wrap statics (bit 0x4 or 0x8, or
// both of 0x3) have drawing of their own that the class does not imitate.
BOOL IsSystemDrawnType(DWORD style) { return (style & 0x4) != 0 || (style & 0x8) != 0 || (style & 0x3) == 0x3; }

// Translates the static's style into DrawText flags. SS_LEFT needs no branch, since DT_LEFT is 0
// and thus the default.
DWORD TextFormat(DWORD style, const CString& text) {
  DWORD format = DT_WORDBREAK;
  const DWORD type = style & SS_TYPEMASK;
  if (type == SS_CENTER) {
    format |= DT_CENTER;
  } else if (type == SS_RIGHT) {
    format |= DT_RIGHT;
  }
  if ((style & SS_NOPREFIX) != 0) format |= DT_NOPREFIX;
  // DT_VCENTER works only together with DT_SINGLELINE, so a vertically centred static does not
  // wrap.
  if ((style & SS_CENTERIMAGE) != 0) format |= DT_VCENTER | DT_SINGLELINE;
  if (text.Find(L'\t') >= 0) format |= DT_EXPANDTABS | DT_TABSTOP;
  return format;
}

}  // namespace

BOOL CDovoStatic::IsTextStatic() const { return !IsSystemDrawnType(GetStyle()); }

BOOL CDovoStatic::IsOwnerDrawFrame(BOOL& bHorz) {
  const DWORD style = GetStyle();
  // The etched types are 0x10 (horizontal), 0x11 (vertical) and 0x12 (frame), so only the vertical
  // one has both bits of 0x11. bHorz is set even when the result is FALSE.
  bHorz = (style & SS_ETCHEDVERT) != SS_ETCHEDVERT;
  return (style & 0x10) != 0 && CDovoVisualManager::GetInstance()->IsOwnerDrawStaticFrame(this);
}

// The first match wins: disabled, then an explicit m_clrText, then the backstage colour, then the
// bar text colour. An explicit colour therefore does not show on a disabled static.
COLORREF CDovoStatic::TextColor() const {
  if (!IsWindowEnabled()) return CDovoVisualManager::GetInstance()->GetDisabledTextColor();
  if (m_clrText != static_cast<COLORREF>(-1)) return m_clrText;
  if (m_bBackstageMode) return CDovoVisualManager::GetInstance()->GetRibbonBackstageTextColor();
  return dovoGlobalData.m_colorBarText;
}

void CDovoStatic::OnDraw(CDC* pDC) {
  CRect rect;
  GetClientRect(rect);
  HGDIOBJ previousFont = DovoSelectControlFont(pDC, m_hFont);

  CString text;
  GetWindowText(text);
  const DWORD format = TextFormat(GetStyle(), text);
  if (m_bOnGlass) {
    // Here m_clrText goes on as it stands, -1 included, instead of being resolved by TextColor.
    const COLORREF glassColor = IsWindowEnabled() ? m_clrText : dovoGlobalData.m_colorGrayText;
    CDovoVisualManager::GetInstance()->DrawTextOnGlass(pDC, text, rect, format, 6, glassColor);
  } else {
    const COLORREF previousColor = pDC->SetTextColor(TextColor());
    pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(text, rect, format);
    pDC->SetTextColor(previousColor);
  }
  ::SelectObject(pDC->GetSafeHdc(), previousFont);
}

BOOL CDovoStatic::OnEraseBkgnd(CDC* pDC) {
  if (m_bOnGlass) return TRUE;
  return CStatic::OnEraseBkgnd(pDC);
}

void CDovoStatic::OnPaint() {
  if (!(m_bVisualManagerStyle || m_bOnGlass) || !IsTextStatic()) {
    // Handing over must come before CPaintDC, whose BeginPaint would validate the region the
    // system is about to paint.
    Default();
    return;
  }
  CPaintDC dc(this);
  CDovoMemDC memDC(dc, this);
  CDC& drawDC = memDC.GetDrawDC();
  // The text is drawn with a transparent background, so the parent's background has to be in the
  // buffer first.
  dovoGlobalData.DrawParentBackground(this, &drawDC);
  OnDraw(&drawDC);
}

void CDovoStatic::OnNcPaint() {
  BOOL horizontal = TRUE;
  if (!IsOwnerDrawFrame(horizontal)) {
    Default();
    return;
  }
  CWindowDC dc(this);
  CRect window;
  GetWindowRect(window);
  // A window DC has its origin at the window's corner, so the screen rectangle is moved to 0, 0:
  // (300, 50, 420, 52) becomes (0, 0, 120, 2).
  CDovoVisualManager::GetInstance()->OnDrawEtchedSeparator(&dc, this, CRect(CPoint(0, 0), window.Size()), horizontal);
}

LRESULT CDovoStatic::OnPrint(WPARAM wParam, LPARAM lParam) {
  if (IsSystemDrawnType(GetStyle())) return Default();
  CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
  BOOL horizontal = TRUE;
  const BOOL ownerDrawFrame = IsOwnerDrawFrame(horizontal);
  // Backstage text is complete after OnDraw and skips Default, which would print the system's
  // version over it. Separators go on below, where Default still runs after the look.
  if (m_bBackstageMode && !ownerDrawFrame) {
    if ((lParam & PRF_CLIENT) != 0) OnDraw(pDC);
    return 0;
  }
  if ((lParam & PRF_NONCLIENT) != 0 && ownerDrawFrame) {
    CRect window;
    GetWindowRect(window);
    CDovoVisualManager::GetInstance()->OnDrawEtchedSeparator(pDC, this, CRect(CPoint(0, 0), window.Size()), horizontal);
  }
  return Default();
}

LRESULT CDovoStatic::OnSetText(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  const BOOL quiet = m_bBackstageMode && !dovoGlobalData.IsHighContrast();
  // With redraw off the system cannot paint the new text itself during Default. What was held back
  // is not painted later by itself, hence the explicit RedrawWindow once redraw is on again.
  if (quiet) SetRedraw(FALSE);
  const LRESULT result = Default();
  if (quiet) {
    SetRedraw(TRUE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
  DovoRedrawInParent(this, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  return result;
}

LRESULT CDovoStatic::OnEnableMessage(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  Default();
  DovoRedrawInParent(this, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  return 0;
}

LRESULT CDovoStatic::OnSetFont(WPARAM wParam, LPARAM /*lParam*/) {
  // Kept because OnDraw selects the font itself. The handle still belongs to the sender and must
  // stay valid while the control uses it.
  m_hFont = reinterpret_cast<HFONT>(wParam);
  return Default();
}

LRESULT CDovoStatic::OnSetControlAero(WPARAM wParam, LPARAM /*lParam*/) {
  // Only the flag changes; nothing is repainted here, so the new mode shows at the next paint.
  m_bOnGlass = static_cast<BOOL>(wParam);
  return 0;
}

LRESULT CDovoStatic::OnSetControlVMMode(WPARAM wParam, LPARAM /*lParam*/) {
  m_bVisualManagerStyle = static_cast<BOOL>(wParam);
  return 0;
}

LRESULT CDovoStatic::OnSetControlBackstageMode(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  // wParam is not read: this message can only turn the mode on.
  m_bBackstageMode = TRUE;
  return 0;
}
