#include <algorithm>

#include "ui/bars/CDovoToolbarButton.h"
#include "ui/bars/DovoButtonLabel.h"
#include "ui/bars/DovoButtonUserTool.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoUserTool.h"

namespace {

// The image column is the menu image with this much room around it.
constexpr int kImageColumnPadding = 6;
constexpr int kImageMargin = 3;
// The text keeps this far beyond the menu image's width from the row's left.
constexpr int kTextIndent = 10;

// Command lists show menu images when there is one for every toolbar image.
CDovoToolBarImages* StripFor(const CDovoToolbarButton& button) {
  if (button.m_bUserButton) return CDovoToolBar::m_pUserImages;
  CDovoToolBar::ImageStrips& strips = CDovoToolBar::SharedImages();
  return strips.menu.GetCount() == strips.normal.GetCount() ? &strips.menu : &strips.normal;
}

// Scaled screens draw every image at the menu size, unless images keep their
// own size; otherwise only user images of another size are fitted to it. An
// empty size draws as stored.
CSize DrawingSize(const CDovoToolbarButton& button, const CDovoToolBarImages& strip, CSize menuImage) {
  if (CDovoToolBar::GetImageScale() != 1.0 && !CDovoToolBar::m_noDpiScale) return menuImage;
  if (button.m_bUserButton && strip.GetImageSize() != menuImage) return menuImage;
  return CSize(0, 0);
}

// Where the image starts in the menu image box at the row's top left: its
// corner, or its centre when images keep their own size.
CPoint ImageOrigin(const CRect& row, CSize menuImage, CSize drawn) {
  CPoint origin(row.left + kImageMargin, row.top + kImageMargin);
  if (CDovoToolBar::m_noDpiScale) origin += CSize((menuImage.cx - drawn.cx) / 2, (menuImage.cy - drawn.cy) / 2);
  return origin;
}

void DrawListImage(CDC* pDC, CDovoToolBarImages& strip, int index, const CRect& row, CSize menuImage, CSize size,
                   BOOL bSelected) {
  const CDovoVisualManager* pLook = CDovoVisualManager::GetInstance();
  const BOOL bShadowed = bSelected && pLook->m_bShadowHighlightedImage && !dovoGlobalData.IsHighContrast();
  const BOOL bFade = !bSelected && pLook->m_bFadeInactiveImage;
  const CPoint at = ImageOrigin(row, menuImage, size.cx > 0 ? size : strip.GetImageSize());
  CDovoImageDrawRecord record;
  if (!strip.PrepareDrawImage(record, size, bFade)) return;
  if (bShadowed) {
    strip.Draw(pDC, at.x + 1, at.y + 1, index, FALSE, FALSE, FALSE, TRUE);
    strip.Draw(pDC, at.x - 1, at.y - 1, index);
  } else {
    strip.Draw(pDC, at.x, at.y, index, FALSE, FALSE, FALSE, FALSE, bFade);
  }
  strip.EndDrawImage(record);
}

}  // namespace

int CDovoToolbarButton::OnDrawOnCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected) {
  // The row shows the image and the text whatever the button shows on its bar.
  const BOOL bSavedText = m_bText;
  m_bText = FALSE;

  CDovoVisualManager* pLook = CDovoVisualManager::GetInstance();
  // A user tool shows its icon in place of a strip image.
  CDovoUserTool* pTool = ButtonUserTool(*this);
  CDovoToolBarImages* pStrip = pTool != nullptr ? nullptr : StripFor(*this);
  const BOOL bHasImage = GetImage() >= 0 && (pTool != nullptr || pStrip != nullptr);
  const CSize menuImage = CDovoToolBar::GetMenuImageSize();
  const int columnWidth = menuImage.cx + kImageColumnPadding;

  CRect row = rect;
  if (bSelected && !pLook->IsHighlightWholeMenuItem() && bHasImage) {
    const CRect column(rect.left, rect.top, rect.left + columnWidth, rect.bottom);
    pLook->OnFillButtonInterior(pDC, this, column, CDovoVisualManager::ButtonsIsHighlighted);
    pLook->OnDrawButtonBorder(pDC, this, column, CDovoVisualManager::ButtonsIsHighlighted);
    row.left = column.right;
  }
  const COLORREF textColour = pLook->OnFillCommandsListBackground(pDC, row, bSelected);

  if (pTool != nullptr && bHasImage) {
    pTool->DrawToolIcon(pDC, CRect(CPoint(rect.left + kImageMargin, rect.top + kImageMargin), menuImage));
  } else if (bHasImage) {
    DrawListImage(pDC, *pStrip, GetImage(), rect, menuImage, DrawingSize(*this, *pStrip, menuImage), bSelected);
  }

  int textWidth = 0;
  const CString text = GetDisplayText();
  if (!text.IsEmpty()) {
    CRect textRect(rect.left + kTextIndent + menuImage.cx, rect.top, rect.right, rect.bottom);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(textColour);
    pDC->DrawText(text, textRect, DT_SINGLELINE | DT_VCENTER);
    textWidth = std::max(0, std::min<int>(pDC->GetTextExtent(LabelAsShown(text)).cx, textRect.Width()));
  }
  m_bText = bSavedText;
  return columnWidth + textWidth;
}
