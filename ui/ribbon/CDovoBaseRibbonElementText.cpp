/*
 * Draws an element's text and returns its height, through the visual manager on glass and plain
 * DrawText elsewhere. Only the plain path strips mnemonics from search results or puts tabs in
 * upper case.
 */
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"

int CDovoBaseRibbonElement::DrawRibbonText(CDC* pDC, const CString& strText, CRect rectText, UINT uiDTFlags,
                                           COLORREF clrText) {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  if (CDovoToolBarImages::IsDrawingOnGlass()) {
    look->DrawTextOnGlass(pDC, strText, rectText, uiDTFlags, m_nGlowSize, clrText);
    return pDC->GetTextExtent(strText).cy;
  }
  CString text = m_bIsSearchResult ? StripMnemonics(strText) : strText;
  if (m_bIsTabElement && look->IsTopLevelMenuItemUpperCase()) text.MakeUpper();
  const COLORREF noColour = static_cast<COLORREF>(-1);
  // A colour of -1 keeps the one the device context has; otherwise the old colour is put back
  // after drawing.
  const COLORREF oldColour = clrText != noColour ? pDC->SetTextColor(clrText) : noColour;
  const int height = pDC->DrawText(text, rectText, uiDTFlags);
  if (oldColour != noColour) pDC->SetTextColor(oldColour);
  return height;
}
