/*
 * Paints a gallery shown in place: the border first, then the elements of m_arIcons, which draw
 * themselves, the ordinary icons calling back into DrawIcon for image and text. In button mode the
 * base button does the painting instead. The image strip is prepared once around the whole loop
 * and released after it.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoImageDrawRecord.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonPaletteButton.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"

void CDovoRibbonPaletteButton::OnDraw(CDC* pDC) {
  if (IsButtonMode()) {
    CDovoRibbonButton::OnDraw(pDC);
    return;
  }
  CRect frame = m_rect;
  frame.DeflateRect(1, 3);
  frame.right -= 2;
  CDovoVisualManager::GetInstance()->OnDrawRibbonPaletteBorder(pDC, this, frame);
  CDovoImageDrawRecord record;
  const BOOL strip = m_imagesPalette.GetCount() > 0;
  if (strip) {
    m_imagesPalette.SetTransparentColor(dovoGlobalData.m_colorFace);
    m_imagesPalette.PrepareDrawImage(record, GetIconSize());
  }
  for (CDovoBaseRibbonElement* icon : m_arIcons) icon->OnDraw(pDC);
  if (strip) m_imagesPalette.EndDrawImage(record);
}

void CDovoRibbonPaletteButton::DrawIcon(CDC* pDC, const CRect& rectIcon, int nIconIndex, CDovoRibbonPaletteIcon* pIcon,
                                        COLORREF clrText) {
  if (m_bIsOwnerDraw) return;
  CRect rect = rectIcon;
  // Large cells are 4 pixels wider than the item on each side, so the image starts inside that
  // margin.
  if (!m_bSmallIcons) rect.DeflateRect(4, 4);
  if (nIconIndex >= 0 && nIconIndex < m_imagesPalette.GetCount()) {
    m_imagesPalette.Draw(pDC, rect.left, rect.top, nIconIndex, FALSE, m_bIsDisabled);
  }
  if (!m_bTextItems || pIcon == nullptr) return;
  CRect text = rect;
  text.left += GetIconSize().cx + pIcon->GetMargin().cx;
  // A clrText of -1 means no colour was chosen; the current one is then only read, and the restore
  // at the end changes nothing.
  const COLORREF old = clrText != static_cast<COLORREF>(-1) ? pDC->SetTextColor(clrText) : pDC->GetTextColor();
  const CString description = pIcon->m_strDescription;
  if (description.IsEmpty()) {
    pDC->DrawText(pIcon->GetText(), text, DT_SINGLELINE | DT_VCENTER);
  } else {
    CFont* font = pDC->SelectObject(&dovoGlobalData.m_fontMainBold);
    const int height = pDC->DrawText(pIcon->GetText(), text, DT_SINGLELINE);
    pDC->SelectObject(font);
    text.top += height + pIcon->GetMargin().cy;
    pDC->DrawText(description, text, DT_SINGLELINE);
  }
  pDC->SetTextColor(old);
}
