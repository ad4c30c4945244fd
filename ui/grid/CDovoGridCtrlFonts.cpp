/*
 * Builds and frees the grid's brushes, pens and fonts, and measures the in-place edit box.
 * CreateBrushesAndPens, CreateBoldFont and CreateScaledFonts first delete what they are about to
 * build, so they can be called again after a change of colour, font or scale. CreateBoldFont
 * deletes the scaled fonts as well, so CreateScaledFonts has to follow it when the grid is scaled.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

const COLORREF kNoColor = static_cast<COLORREF>(-1);

void CreateSolidBrushIfSet(CBrush& brush, COLORREF colour) {
  // With no colour set the brush stays without a handle, which a painter has to allow for.
  if (colour != kNoColor) brush.CreateSolidBrush(colour);
}

void DeleteObjectIfHeld(CGdiObject& object) {
  if (object.GetSafeHandle() != nullptr) object.DeleteObject();
}

LOGFONT FontDescription(HFONT font) {
  LOGFONT description = {};
  ::GetObject(font, sizeof description, &description);
  return description;
}

}  // namespace

HFONT CDovoGridCtrl::GetDefaultFont() { return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)); }

void CDovoGridCtrl::CreateBrushesAndPens() {
  // An MFC object must let go of its old handle before a new one can be attached.
  CleanUpBrushesAndPens();
  m_clrSortedColumn = CDovoVisualManager::GetInstance()->GetGridItemSortedColor(this);

  CreateSolidBrushIfSet(m_brBackground, m_ColorData.m_clrBackground);
  CreateSolidBrushIfSet(m_brGroupBackground, m_ColorData.m_GroupColors.m_clrBackground);
  CreateSolidBrushIfSet(m_brSelBackground, m_ColorData.m_SelColors.m_clrBackground);

  // Lines in high contrast stay visible against any scheme.
  const COLORREF line = dovoGlobalData.IsHighContrast() ? RGB(0, 0, 0) : dovoGlobalData.m_colorFace;
  m_penHLine.CreatePen(PS_SOLID, 1, m_ColorData.m_clrHorzLine != kNoColor ? m_ColorData.m_clrHorzLine : line);
  m_penVLine.CreatePen(PS_SOLID, 1, m_ColorData.m_clrVertLine != kNoColor ? m_ColorData.m_clrVertLine : line);
  m_penDrag.CreatePen(PS_SOLID, 1, dovoGlobalData.m_colorBtnText);
}

void CDovoGridCtrl::CleanUpBrushesAndPens() {
  DeleteObjectIfHeld(m_brBackground);
  DeleteObjectIfHeld(m_brGroupBackground);
  DeleteObjectIfHeld(m_brSelBackground);
  DeleteObjectIfHeld(m_penHLine);
  DeleteObjectIfHeld(m_penVLine);
  DeleteObjectIfHeld(m_penDrag);
}

void CDovoGridCtrl::CreateBoldFont() {
  DeleteFonts();
  LOGFONT description = FontDescription(m_hFont != nullptr ? m_hFont : GetDefaultFont());
  description.lfWeight = FW_BOLD;
  m_fontBold.CreateFontIndirect(&description);
}

void CDovoGridCtrl::CreateScaledFont(CFont& font, HFONT source, LONG weight) {
  LOGFONT description = FontDescription(source);
  // The sign is kept and the fraction cut: -11 at a scale of 1.25 is -13.75 and becomes -13.
  description.lfHeight = static_cast<LONG>(description.lfHeight * m_dScale);
  if (weight != 0) description.lfWeight = weight;
  font.CreateFontIndirect(&description);
}

void CDovoGridCtrl::CreateScaledFonts() {
  DeleteObjectIfHeld(m_fontScaled);
  DeleteObjectIfHeld(m_fontScaledBold);
  DeleteObjectIfHeld(m_fontScaledSecond);
  // Unscaled, the three stay without handles, and GetUnderlineFont and MeasureInplaceEdit turn to
  // the plain fonts.
  if (m_dScale == 1.0) return;
  const HFONT font = m_hFont != nullptr ? m_hFont : GetDefaultFont();
  CreateScaledFont(m_fontScaled, font, 0);
  CreateScaledFont(m_fontScaledBold, font, FW_BOLD);
  // FALSE asks for the unscaled font, so the scale is applied only once.
  CreateScaledFont(m_fontScaledSecond, static_cast<HFONT>(GetUnderlineFont(FALSE)->GetSafeHandle()), 0);
}

CFont* CDovoGridCtrl::GetUnderlineFont(BOOL scaled) {
  if (scaled && m_fontScaledSecond.GetSafeHandle() != nullptr) return &m_fontScaledSecond;
  // The grid's default font is the GUI font, so its underline form is too.
  return &dovoGlobalData.m_fontGuiUnderline;
}

void CDovoGridCtrl::DeleteFonts() {
  DeleteObjectIfHeld(m_fontBold);
  DeleteObjectIfHeld(m_fontScaled);
  DeleteObjectIfHeld(m_fontScaledBold);
  DeleteObjectIfHeld(m_fontScaledSecond);
}

void CDovoGridCtrl::MeasureInplaceEdit() {
  CEdit edit;
  // A failed Create leaves the earlier margins and offset in place.
  if (!edit.Create(WS_CHILD, CRect(0, 0, 100, m_nBaseRowHeight + 2), this, static_cast<UINT>(-1))) return;
  const HFONT font = m_fontScaled.GetSafeHandle() != nullptr ? static_cast<HFONT>(m_fontScaled.GetSafeHandle())
                                                             : reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
  edit.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  const DWORD margins = static_cast<DWORD>(edit.SendMessage(EM_GETMARGINS));
  m_nEditLeftMargin = LOWORD(margins);
  m_nEditRightMargin = HIWORD(margins);
  CRect client;
  edit.GetClientRect(client);
  // Half the spare height, with halves rounded up: a row height of 25 and a client height of 22
  // give 5, then 3. A negative result would lift the box above the row, so it becomes 0.
  const int room = m_nRowHeight - client.Height() + 2;
  m_nEditTopOffset = room < 0 ? 0 : static_cast<int>(room * 0.5 + 0.5);
  edit.DestroyWindow();
}
