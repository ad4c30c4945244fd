/*
 * Paints the inside of a tab: its background, colour bar, close button, image and label, and also
 * the tab buttons and the coloured contents area. OnDrawTabContent works by narrowing one
 * rectangle: the colour bar takes a strip off it, the close button cuts its right end, and the
 * image and label share what is left. That order matters, because each step measures the space the
 * step before left over. A tab colour of kNoColour means the tab has none, and the methods then
 * fall back to other colours or decline to paint.
 */
#include "ui/controls/CDovoButton.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/classic/ClassicTabs.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

using classic_tabs::IsSlanted;
using classic_tabs::kNoColour;
using classic_tabs::kTabTextMargin;

// Where a tab's image starts, and the gap between the image and the label.
constexpr int kImageOffset = 4;
constexpr int kImageTextGap = 6;

// The label as the tab window shows it.
CString TabLabel(const CDovoTabWnd& tabs, int iTab) {
  CString label;
  tabs.GetTabLabel(iTab, label);
  if (tabs.IsLabelsUpperCase()) label.MakeUpper();
  return label;
}

// A colour-bar tab with a colour shows it along its free edge; the rest of
// the tab is left for the label.
void DrawColorBar(CDC* pDC, CRect& rectTab, int iTab, const CDovoTabWnd& tabs) {
  const COLORREF colour = tabs.GetTabBkColor(iTab);
  if (!tabs.IsStyle8() || colour == kNoColour) return;
  // A sixth of the tab height, but at least 3 pixels: a height of 24 gives 4, while 15 would give
  // 2 and is raised to 3.
  const int height = tabs.GetTabsHeight() / 6 < 3 ? 3 : tabs.GetTabsHeight() / 6;
  CRect bar = rectTab;
  if (tabs.GetLocation() == CDovoTabWnd::LOCATION_TOP) {
    bar.bottom = bar.top + height;
    rectTab.top = bar.bottom;
  } else {
    bar.top = bar.bottom - height;
    rectTab.bottom = bar.top;
  }
  // Comes after rectTab has been cut, so the side inset narrows the bar alone and not the space
  // for the label.
  bar.DeflateRect(2, 0);
  FillClassicSolid(pDC, bar, colour);
}

// Draws the tab's icon or image list image and answers its width (0 for
// none), or -1 when the tab is too narrow to show it with a label.
int DrawTabImage(CDC* pDC, const CRect& rectTab, int iTab, const CDovoTabWnd& tabs) {
  const CSize size = tabs.GetImageSize();
  const HICON icon = tabs.GetTabHicon(iTab);
  const int image = static_cast<int>(tabs.GetTabIcon(iTab));
  const CImageList* list = tabs.GetImageList();
  // Drawing needs a non-const CImageList, which FromHandle supplies for the same handle. The
  // pointer may be a temporary MFC object, so it must not be kept beyond this call.
  CImageList* images = list != nullptr ? CImageList::FromHandle(list->GetSafeHandle()) : nullptr;
  // An icon wins over an image list entry. An index of -1 held as an unsigned value turns negative
  // in the cast above and so counts as no image.
  const BOOL listImage = icon == nullptr && image >= 0 && images != nullptr;
  const int width = icon != nullptr || listImage ? size.cx : 0;
  if (rectTab.Width() < width + 2 * kTabTextMargin) return -1;
  const int x = rectTab.left + kImageOffset;
  const int y = rectTab.top + (rectTab.Height() - size.cy) / 2;
  if (icon != nullptr) {
    // Without scaling the size is passed as 0, which makes DrawIconEx use the icon's own size
    // because DI_DEFAULTSIZE is not given. The returned width is still that of GetImageSize.
    const BOOL scaled = tabs.IsIconScaling();
    ::DrawIconEx(pDC->GetSafeHdc(), x, y, icon, scaled ? size.cx : 0, scaled ? size.cy : 0, 0, nullptr, DI_NORMAL);
  } else if (listImage) {
    images->Draw(pDC, image, CPoint(x, y), ILD_TRANSPARENT);
  }
  return width;
}

}  // namespace

void CDovoVisualManager::OnFillTab(CDC* pDC, CRect rectFill, CBrush* pbrFill, int iTab, BOOL bIsActive,
                                   CDovoTabWnd* pTabWnd) {
  if (pTabWnd->IsStyle8()) return;
  const BOOL highContrast = dovoGlobalData.m_highContrastBlack || dovoGlobalData.m_highContrastWhite;
  const BOOL shapedStyle = IsSlanted(*pTabWnd) || pTabWnd->IsStyle6();
  // An active slanted or style 6 tab without a colour is painted in the window colour instead of
  // pbrFill. High contrast skips this and uses the caller's brush.
  if (bIsActive && shapedStyle && pTabWnd->GetTabBkColor(iTab) == kNoColour && !highContrast) {
    pDC->FillRect(rectFill, &dovoGlobalData.m_brushWindow);
    return;
  }
  if (pbrFill != nullptr) pDC->FillRect(rectFill, pbrFill);
}

void CDovoVisualManager::OnDrawTabContent(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CDovoTabWnd* pTabWnd,
                                          COLORREF clrText) {
  // Holds the tab's index while its content is drawn. Both exits below reset it to -1, and a new
  // early return has to do the same.
  m_nCurrDrawnTab = iTab;
  DrawColorBar(pDC, rectTab, iTab, *pTabWnd);
  CRect closeBox;
  BOOL closeHighlighted = FALSE;
  BOOL closePressed = FALSE;
  if (pTabWnd->GetTabCloseButton(iTab, closeBox, closeHighlighted, closePressed)) {
    rectTab.right = closeBox.left;
    OnDrawTabCloseButton(pDC, closeBox, pTabWnd, closeHighlighted, closePressed, FALSE);
  }
  const CString label = TabLabel(*pTabWnd, iTab);
  const UINT prefix = pTabWnd->GetDrawFlag() ? DT_NOPREFIX : 0;
  // Flat tabs show a centred label in the DC's current text colour, with no image, and clrText is
  // not used.
  if (pTabWnd->IsFlatTab()) {
    pDC->DrawText(label, rectTab, DT_CENTER | DT_VCENTER | DT_SINGLELINE | prefix);
    m_nCurrDrawnTab = -1;
    return;
  }
  const int imageWidth = DrawTabImage(pDC, rectTab, iTab, *pTabWnd);
  // At -1 the tab is too narrow, and the label is dropped together with the image.
  if (imageWidth >= 0) {
    const COLORREF colour = clrText != kNoColour ? clrText : GetTabTextColor(pTabWnd, iTab, bIsActive);
    // If neither the caller nor GetTabTextColor supplies a colour, the DC's own is read here, so
    // the restore below changes nothing.
    const COLORREF previous = colour != kNoColour ? pDC->SetTextColor(colour) : pDC->GetTextColor();
    CRect rectText = rectTab;
    // A 16 pixel image starts the label at 4 + 16 + 6 = 26 pixels from the tab's left; with no
    // image it starts at 10.
    rectText.left += kImageOffset + imageWidth + kImageTextGap;
    if (rectText.Width() < 2 * imageWidth && !pTabWnd->IsStyle6()) rectText.right -= 3;
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | prefix;
    if (IsSlanted(*pTabWnd)) format |= DT_CENTER;
    pDC->DrawText(label, rectText, format);
    pDC->SetTextColor(previous);
  }
  m_nCurrDrawnTab = -1;
}

BOOL CDovoVisualManager::OnEraseTabContentArea(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd) {
  const COLORREF colour = pTabWnd->GetTabBkColor(pTabWnd->GetActiveTab());
  // FALSE reports that nothing was painted, so the caller still has the area to erase.
  if (colour == kNoColour) return FALSE;
  FillClassicSolid(pDC, rect, colour);
  return TRUE;
}

void CDovoVisualManager::OnEraseTabsButton(CDC* pDC, CRect rect, CDovoButton* /*pButton*/, CDovoTabWnd* /*pTabWnd*/) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
}

void CDovoVisualManager::OnDrawTabButton(CDC* pDC, CRect rect, CDovoTabWnd* /*pTabWnd*/, int nImageID,
                                         BOOL bIsHighlighted, BOOL bIsPressed, BOOL /*bIsDisabled*/) {
  // The fill goes under the glyph and the frame is drawn last. A button that is not highlighted
  // gets the bare glyph, even when pressed; swapping the two frame colours makes a highlighted one
  // look sunken.
  if (bIsHighlighted) pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
  CDovoGlyphImages::DrawCentered(pDC, nImageID, rect);
  if (!bIsHighlighted) return;
  const COLORREF dark = dovoGlobalData.m_colorBarDarkShadow;
  const COLORREF light = dovoGlobalData.m_colorBarHighlight;
  DrawClassicFrame(pDC, rect, bIsPressed ? dark : light, bIsPressed ? light : dark);
}
