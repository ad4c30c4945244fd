// How the calculator's keys and display are drawn: faces by the look, key
// images from the strip tinted in the look's key text colours, else labels.
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/pickers/CCalculatorButton.h"
#include "ui/pickers/CCalculatorDisplay.h"
#include "ui/pickers/CDovoCalculator.h"

// The look draws the key's face. A FALSE result stops DrawKey there, so neither image nor label
// goes on top.
BOOL CDovoCalculator::OnDrawKey(CDC* pDC, CRect rect, CCalculatorButton* /*pKey*/, int nState, UINT nKeyId) {
  return CDovoVisualManager::GetInstance()->OnDrawCalculatorButton(pDC, rect, this, nState, static_cast<int>(nKeyId),
                                                                   this);
}

BOOL CDovoCalculator::OnDrawDisplay(CDC* pDC, CRect rect, const CString& strText, BOOL bMemory) {
  return CDovoVisualManager::GetInstance()->OnDrawCalculatorDisplay(pDC, rect, strText, bMemory, this);
}

// A checked or pressed key gets state 1 even while highlighted; highlighting alone gives 2. In
// customize mode the state stays 0.
void CDovoCalculator::DrawKey(CDC& dc, CCalculatorButton& key, const CRect& rect, BOOL bCustomizeMode,
                              BOOL bHighlight) {
  int state = 0;
  if (!bCustomizeMode) {
    if ((key.m_nStyle & (TBBS_CHECKED | TBBS_PRESSED)) != 0) {
      state = 1;
    } else if (bHighlight) {
      state = 2;
    }
  }
  if (!OnDrawKey(&dc, rect, &key, state, key.m_nKeyId)) return;

  // The extra-text test comes first, so such a key takes its own tint whatever its ID.
  CDovoToolBarImages& tinted = key.m_bExtraText ? m_imagesExtraText
                               : key.m_nKeyId == DovoCalculatorKey::kDigit || key.m_nKeyId == DovoCalculatorKey::kPoint
                                   ? m_imagesDigits
                                   : m_imagesOperations;
  const BOOL highContrast = dovoGlobalData.m_highContrastBlack || dovoGlobalData.m_highContrastWhite;
  // The label replaces the image whenever one condition fails. With 10 tinted images, index 9 can
  // be drawn and index 10 falls back to the text.
  if (key.m_nKeyImage >= 0 && m_images.GetCount() > 0 && tinted.GetCount() > key.m_nKeyImage &&
      dovoGlobalData.m_bitsPerPixel > 8 && !highContrast) {
    CRect image = rect;
    // An odd height loses its bottom row, 23 becoming 22, in a copy that leaves the key's
    // rectangle alone.
    if (image.Height() % 2 != 0) image.bottom--;
    tinted.DrawEx(&dc, image, key.m_nKeyImage, 1, 1);
    return;
  }
  dc.SetTextColor(CDovoVisualManager::GetInstance()->GetCalculatorButtonTextColor(key.m_bExtraText,
                                                                                  static_cast<int>(key.m_nKeyId)));
  CRect text = rect;
  dc.DrawText(key.m_strText, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CDovoCalculator::DrawDisplay(CDC& dc, CCalculatorDisplay& display, const CRect& rect) {
  // As with the keys, FALSE from the look ends the drawing.
  if (!OnDrawDisplay(&dc, rect, display.m_strText, display.m_bMemory)) return;
  const COLORREF color = CDovoVisualManager::GetInstance()->GetCalculatorDisplayTextColor();
  // A colour of -1 keeps the one already in the DC. Either way oldColor holds the colour to put
  // back at the end.
  const COLORREF oldColor = color != static_cast<COLORREF>(-1) ? dc.SetTextColor(color) : dc.GetTextColor();
  CRect rectText = rect;
  // Room for the memory mark is taken off the number's left side. In a display from 0 to 100 with
  // an M 10 wide, the number gets 14 to 96 and the mark starts at 4.
  if (display.m_bMemory) rectText.left += dc.GetTextExtent(L"M").cx;
  rectText.DeflateRect(4, 2);
  dc.DrawText(display.m_strText, rectText, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
  if (display.m_bMemory) {
    CRect rectMemory = rect;
    rectMemory.DeflateRect(4, 2);
    dc.DrawText(L"M", rectMemory, DT_LEFT | DT_TOP | DT_SINGLELINE);
  }
  dc.SetTextColor(oldColor);
}
