/*
 * Draws one image from the category's large or small strip for a ribbon element, centered on
 * request, and returns FALSE when it draws nothing.
 */
#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoImageDrawRecord.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRibbonCategory.h"

BOOL CDovoRibbonCategory::DrawImage(CDC* pDC, CRect rect, const CDovoBaseRibbonElement& element, BOOL bIsLargeImage,
                                    int nImageIndex, BOOL bCenter) {
  CDovoToolBarImages& strip = bIsLargeImage ? m_LargeImages : m_SmallImages;
  if (nImageIndex < 0 || nImageIndex >= strip.GetCount()) return FALSE;
  const CSize size = strip.GetImageSize();
  if (bCenter) {
    // A 16 wide image moves 12 in a 40 wide rectangle; in one 10 wide it moves 0, as a negative
    // offset would push it out to the left.
    rect.OffsetRect(std::max<int>(0, (rect.Width() - size.cx) / 2), std::max<int>(0, (rect.Height() - size.cy) / 2));
  }
  strip.SetTransparentColor(dovoGlobalData.m_colorFace);
  CDovoImageDrawRecord record;
  if (!strip.PrepareDrawImage(record)) return FALSE;
  strip.Draw(pDC, rect.left, rect.top, nImageIndex, FALSE, element.IsDisabled());
  strip.EndDrawImage(record);
  return TRUE;
}
