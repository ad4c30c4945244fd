/*
 * Draws a caption's title and document name as two adjoining parts, each in its own colour, cut
 * off with an ellipsis where room runs out. Widths come from the font selected in the DC, so the
 * caller must select it first. The caller's rect is used as working space and comes back changed.
 */
#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

void CDovoVisualManager2007::DrawNcText(CDC* pDC, CRect& rect, const CString& strTitle, const CString& strDocument,
                                        BOOL bPrefix, BOOL bActive, BOOL bRTL, BOOL bCenter, BOOL bGlass, int nGlowSize,
                                        COLORREF clrText) {
  if ((strTitle.IsEmpty() && strDocument.IsEmpty()) || rect.Width() <= 0) return;
  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  const COLORREF oldColour = pDC->GetTextColor();
  const UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | (bRTL ? DT_RTLREADING : 0);
  auto drawPart = [&](const CString& text, COLORREF colour) {
    if (bGlass) {
      // On glass both parts take clrText, and the colour chosen for the part is ignored.
      DrawTextOnGlass(pDC, text, rect, format, nGlowSize, clrText);
      return;
    }
    pDC->SetTextColor(colour);
    CRect drawn = rect;
    pDC->DrawText(text, &drawn, format);
  };
  const COLORREF titleColour = GetRibbonCaptionTextColor(bActive, TRUE);
  const COLORREF documentColour = GetRibbonCaptionTextColor(bActive, FALSE);
  if (strDocument.IsEmpty()) {
    const int width = pDC->GetTextExtent(strTitle).cx;
    // Centred only if the text fits; longer text starts at the left edge so that its beginning
    // stays visible.
    if (bCenter && width < rect.Width()) rect.left += (rect.Width() - width) / 2;
    rect.right = std::min(rect.right, rect.left + width);
    if (rect.left < rect.right) drawPart(strTitle, titleColour);
  } else {
    const CString& first = bPrefix ? strDocument : strTitle;
    const CString& second = bPrefix ? strTitle : strDocument;
    const int firstWidth = pDC->GetTextExtent(first).cx;
    const int secondWidth = pDC->GetTextExtent(second).cx;
    const int sum = firstWidth + secondWidth;
    if (bCenter && sum < rect.Width()) rect.left += (rect.Width() - sum) / 2;
    rect.right = std::min(rect.right, rect.left + sum);
    const int savedLeft = rect.left;
    // Right to left, the first part reads first from the right.
    if (bRTL) {
      // With 60 and 30 pixel parts in 0 to 90, the first part takes 30 to 90 and the second 0 to
      // 30. In 0 to 70 the first keeps its 60 at the right, and the second is squeezed into 0 to
      // 10.
      if (rect.Width() >= sum) {
        rect.left += secondWidth;
      } else if (rect.Width() > firstWidth) {
        rect.left += std::max(0, rect.Width() - firstWidth);
      }
    }
    drawPart(first, bPrefix ? documentColour : titleColour);
    if (!bRTL) {
      rect.left += firstWidth;
    } else if (rect.right - savedLeft < sum) {
      rect.left = savedLeft;
      rect.right -= firstWidth;
    } else {
      rect.right = rect.left;
      rect.left -= secondWidth;
    }
    // Nothing is left for the second part when the first used up the width.
    if (rect.left < rect.right) drawPart(second, bPrefix ? titleColour : documentColour);
  }
  pDC->SetTextColor(oldColour);
  pDC->SetBkMode(oldMode);
}
