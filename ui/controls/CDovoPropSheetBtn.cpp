/*
 * Draws the wizard's Back button as a single glyph picked by its state. Both WM_PAINT and owner
 * drawing end in DrawGlyph, which takes the strips from the parent sheet, so the button keeps no
 * images itself.
 */
#include "ui/controls/CDovoPropSheetBtn.h"

#include "ui/controls/CDovoPropertySheet.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/foundation/CDovoToolBarImages.h"

BEGIN_MESSAGE_MAP(CDovoPropSheetBtn, CDovoButton)
ON_WM_PAINT()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

int CDovoPropSheetBtn::GetGlyphState() const {
  // The order sets the priority: a disabled button shows glyph 0 even if pressed, and a pressed
  // one shows 3 even if it also has the focus.
  if (!IsWindowEnabled()) return 0;
  if (IsPressed()) return 3;
  return IsHighlighted() || ::GetFocus() == GetSafeHwnd() ? 2 : 1;
}

CDovoToolBarImages& CDovoPropSheetBtn::SelectGlyphs(CDovoToolBarImages& glyphs32, CDovoToolBarImages& glyphs16) {
  const BOOL poorDisplay = dovoGlobalData.m_bitsPerPixel <= 8 || dovoGlobalData.IsHighContrast();
  // An empty 16-colour strip falls back to the 32-bit one, so a glyph can still be drawn.
  return poorDisplay && glyphs16.GetCount() > 0 ? glyphs16 : glyphs32;
}

void CDovoPropSheetBtn::OnPaint() {
  CPaintDC paintDC(this);
  CDovoMemDC memDC(paintDC, this);
  DrawGlyph(memDC.GetDrawDC());
}

void CDovoPropSheetBtn::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
  CDovoMemDC memDC(*CDC::FromHandle(lpDIS->hDC), CRect(lpDIS->rcItem));
  DrawGlyph(memDC.GetDrawDC());
}

void CDovoPropSheetBtn::DrawGlyph(CDC& dc) {
  CRect client;
  GetClientRect(client);
  dovoGlobalData.DrawParentBackground(this, &dc);
  auto* sheet = dynamic_cast<CDovoPropertySheet*>(GetParent());
  // Under a parent of another type only the background is painted.
  if (sheet == nullptr) return;
  CDovoToolBarImages& glyphs = SelectGlyphs(sheet->m_backGlyphs, sheet->m_backGlyphs16);
  glyphs.DrawEx(&dc, client, GetGlyphState(), 1, 1);
}

void CDovoPropSheetBtn::OnSetFocus(CWnd* pOldWnd) {
  CDovoButton::OnSetFocus(pOldWnd);
  // The focused button shows its hot glyph.
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}
