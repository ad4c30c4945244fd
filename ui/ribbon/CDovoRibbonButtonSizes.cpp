/*
 * Measures a button's text and computes its size in the regular, intermediate and compact layouts.
 * OnCalcTextSize fills m_sizeTextRight and m_sizeTextBottom first, and the size methods then add
 * image, margins, menu arrow and group spacing to them. Those methods also set m_szMargin as they
 * go, so the margin reflects the layout measured last. Once the button has its final rectangle,
 * OnAfterChangeRect decides whether the large image is used and corrects the margin to match.
 */
#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonButtonsGroup.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonTextMeasure.h"

namespace {

// OnAfterChangeRect recognises a margin left over from the large layout by comparing with this
// value, so it must differ from the small one.
const CSize kLargeLayoutMargin(5, 1);
const CSize kSmallLayoutMargin(3, 3);

// Extra room on each side for a button drawn as a classic menu item.
constexpr int kMenuLookExtra = 6;

BOOL HasCommand(UINT nID) { return nID != 0 && nID != static_cast<UINT>(-1); }

int Scaled(int value) {
  const double scale = dovoGlobalData.m_dpiScale;
  // Adding 0.5 before the cut rounds to the nearest pixel for values of zero or more: 16 at a
  // scale of 1.1 is 17.6 and gives 18.
  return scale == 1.0 ? value : static_cast<int>(value * scale + 0.5);
}

}  // namespace

CSize CDovoRibbonButton::GetNominalIconSize(BOOL bLarge) const {
  // While image scaling is off (as the customization lists draw) icons keep their stored size.
  const int side = bLarge ? 32 : 16;
  if (!dovoGlobalData.m_scaleImagesByDpi) return CSize(side, side);
  return CSize(Scaled(side), Scaled(side));
}

CSize CDovoRibbonButton::GetSmallLayoutMargin() const {
  return IsCommandButtonMode() ? CSize(m_nCommandButtonMargin + 15, 5) : kSmallLayoutMargin;
}

int CDovoRibbonButton::GetGroupExtraWidth() const {
  switch (m_nGroupPosition) {
    case 0:
      return 0;
    case 1:
      return 2;
    case 2:
      return 1;
    case 3:
      // In a group of two this position adds nothing; in a longer group, or with no group, it adds
      // one pixel.
      return m_pParentGroup != nullptr && m_pParentGroup->GetCount() == 2 ? 0 : 1;
    default:
      return 2;
  }
}

CSize CDovoRibbonButton::GetRegularSize(CDC* pDC) {
  if (m_bQuickAccessMode) return GetCompactSize(pDC);
  // A search's result lists as a menu item with its small image.
  if (!HasLargeMode() || m_bIsSearchResult) return GetIntermediateSize(pDC);
  const CSize imageLarge = GetImageSize(RibbonImageLarge);
  if (IsMainButton()) return imageLarge + m_sizePadding;

  CSize size;
  if (!m_bTextAlwaysOnRight) {
    SetMargin(kLargeLayoutMargin);
    int imageWidth = imageLarge.cx;
    if (IsDefaultPanelButton()) imageWidth += 2 + 2 * m_szMargin.cx;
    // The wider of text and image decides: text of 40 and an image of 32 give max(45, 42) = 45
    // before the extras.
    size.cx = std::max(m_sizeTextBottom.cx + 5, imageWidth + 2 * m_szMargin.cx);
    if (IsDefaultPanelButton()) size.cx += 2;
    if (m_bIsMenuMode) size.cx += kMenuLookExtra;
    size.cx += GetGroupExtraWidth();
    // Tall fonts at 100 % need more room under the two lines.
    const int bottom = CDovoRibbonTextMeasure::GetFontHeight(pDC) >= 15 && dovoGlobalData.m_dpiScale == 1.0 ? 5 : 1;
    // The text area is at least one pixel taller than the image, so buttons with short text keep
    // the same height. An image of 32 and text of 30 give 32 + 33 + 1 = 66, or 70 with a tall
    // font.
    size.cy = imageLarge.cy + std::max(imageLarge.cy + 1, m_sizeTextBottom.cy) + bottom;
    return size + m_sizePadding;
  }

  const CSize image = imageLarge + CSize(2, 2);
  // Only the vertical margin is replaced; the horizontal one stays as the previous layout left it.
  SetMargin(CSize(m_szMargin.cx, 5));
  size.cx = image.cx + 2 * m_szMargin.cx;
  if (m_sizeTextRight.cx > 0) size.cx += m_szMargin.cx + m_sizeTextRight.cx + m_szMargin.cx;
  if (HasMenu()) {
    size.cx += GetDropDownImageWidth();
    if (IsSplit() && !m_strText.IsEmpty()) size.cx += m_nMenuArrowMargin;
  }
  if (m_bIsMenuMode) size.cx += kMenuLookExtra;
  size.cx += GetGroupExtraWidth();
  size.cy = std::max(image.cy, m_sizeTextRight.cy) + 2 * m_szMargin.cy;
  return size + m_sizePadding;
}

CSize CDovoRibbonButton::GetIntermediateSize(CDC* pDC) {
  if (m_bQuickAccessMode) return GetCompactSize(pDC);
  SetMargin(GetSmallLayoutMargin());
  CSize image = GetImageSize(RibbonImageSmall);
  // A button with a small image or none is still given 16 pixels of height, so it lines up with
  // its neighbours.
  image.cy = std::max<int>(image.cy, 16);
  CSize size;
  size.cx = image.cx + 2 * m_szMargin.cx + m_sizeTextRight.cx + GetTextOffset() + GetGroupExtraWidth() + 1;
  if (HasMenu()) size.cx += GetDropDownImageWidth();
  if (m_bIsMenuMode) size.cx += kMenuLookExtra;
  size.cy = std::max(m_sizeTextRight.cy, image.cy) + 2 * m_szMargin.cy;
  if (GetAttachedElement() != nullptr) size.cy += 10;
  return size + m_sizePadding;
}

CSize CDovoRibbonButton::GetCompactSize(CDC* /*pDC*/) {
  CSize image = GetImageSize(RibbonImageSmall);
  if (IsMainButton()) return image + m_sizePadding;
  int extra = 0;
  if (m_bQuickAccessMode) {
    SetMargin(dovoGlobalData.m_dpiScale == 1.0 ? CSize(3, 3) : CSize(3, 2));
    // A button without an image keeps room for one, otherwise it would shrink to its margins in
    // the quick access row.
    if (image == CSize(0, 0)) image = CSize(Scaled(16), Scaled(16));
  } else {
    SetMargin(GetSmallLayoutMargin());
    extra = GetGroupExtraWidth() + (m_bIsMenuMode ? kMenuLookExtra : 0);
  }
  int menuPart = 0;
  if (HasMenu()) {
    const int arrow = GetDropDownImageWidth();
    // A split button needs room for a divided arrow part, while a plain one lets the arrow run
    // into the margin. With a margin of 3, an arrow of width a adds a + 2 when split and a - 2
    // when not.
    menuPart = IsSplit() ? arrow + 1 + m_szMargin.cx / 2 : arrow - m_szMargin.cx / 2 - 1;
  }
  const CSize size(image.cx + 2 * m_szMargin.cx + menuPart + extra, image.cy + 2 * m_szMargin.cy);
  return size + m_sizePadding;
}

void CDovoRibbonButton::CleanUpSizes() {
  // Zero sizes mark the text as not measured, so the next OnCalcTextSize measures it again.
  m_sizeTextRight = CSize(0, 0);
  m_sizeTextBottom = CSize(0, 0);
}

void CDovoRibbonButton::OnCalcTextSize(CDC* pDC) {
  if (m_strText.IsEmpty() || IsMainButton()) {
    CleanUpSizes();
    return;
  }
  // The cached sizes hold only if both are set. A button with no two-line size is therefore
  // measured on each call.
  if (m_sizeTextRight != CSize(0, 0) && m_sizeTextBottom != CSize(0, 0)) return;

  const CString display = GetDisplayText();
  CFont* replacedFont = SelectBackstageCommandFont(pDC);
  if (!m_bAlwaysShowDescription || m_strDescription.IsEmpty()) {
    m_sizeTextRight = CDovoRibbonTextMeasure::GetTextExtent(pDC, display);
  } else {
    CFont* oldFont = pDC->SelectObject(&dovoGlobalData.m_fontMainBold);
    const CSize title = CDovoRibbonTextMeasure::GetTextExtent(pDC, display);
    pDC->SelectObject(oldFont);
    // The narrowest block, in steps of 10, that holds the description in two lines.
    int wrappedWidth = title.cx;
    int wrappedHeight = 0;
    // For a title 50 wide and 15 high the widths 50, 60 and so on up to 490 are tried until the
    // description is at most 30 high. If none fits, the last width stays and the height is capped
    // at 30 below.
    for (int width = title.cx; width < 10 * title.cx; width += 10) {
      CRect rect(0, 0, width, 10000);
      // DT_CALCRECT draws nothing and writes the needed size into rect, which may come out wider
      // than asked when a single word does not fit.
      wrappedHeight = pDC->DrawText(m_strDescription, rect, DT_CALCRECT | DT_WORDBREAK);
      wrappedWidth = rect.Width();
      if (wrappedHeight <= 2 * title.cy) break;
    }
    m_sizeTextRight.cx = std::max<int>(title.cx, wrappedWidth);
    m_sizeTextRight.cy = title.cy + std::min<int>(2 * title.cy, wrappedHeight) + 2 * m_szMargin.cy;
  }
  m_sizeTextBottom = MeasureTwoLineText(pDC, m_strText);
  // The font is put back after both measurements, since both need the one the button draws with.
  if (replacedFont != nullptr) pDC->SelectObject(replacedFont);
}

CSize CDovoRibbonButton::MeasureTwoLineText(CDC* pDC, const CString& strText) {
  // Stays -1 when the text is not to be broken, which also clears the break of an earlier text.
  m_nWrapIndex = -1;
  if (GetTextBlockImageSize() == CSize(0, 0)) return CSize(0, 0);
  const BOOL arrowBelow = HasMenu() || IsDefaultPanelButton();
  const int arrow = arrowBelow ? GetDropDownImageWidth() : 0;
  const CSize whole = CDovoRibbonTextMeasure::GetTextExtent(pDC, strText);
  int width = whole.cx;
  if (!m_arWordIndexes.empty()) {
    // The blank that gives the narrowest block, the arrow beside the second line.
    width = INT_MAX;
    for (int blank : m_arWordIndexes) {
      CString first = strText.Left(blank);
      CString second = strText.Mid(blank + 1);
      if (!IsDefaultPanelButton()) {
        first = StripMnemonics(first);
        second = StripMnemonics(second);
      }
      const int candidate = std::max<int>(CDovoRibbonTextMeasure::GetTextExtent(pDC, first).cx,
                                          CDovoRibbonTextMeasure::GetTextExtent(pDC, second).cx + arrow);
      // With an arrow of 8, "Insert Table Row" might measure max(30, 50 + 8) = 58 when broken
      // after the first word and max(56, 22 + 8) = 56 after the second, so the second wins. On a
      // tie the earlier blank is kept.
      if (candidate < width) {
        width = candidate;
        m_nWrapIndex = blank;
      }
    }
  }
  if (width % 2 != 0) --width;
  // Two lines are reserved even for text without a break, so the height does not depend on the
  // wording.
  return CSize(width, 2 * whole.cy);
}

// MeasureTwoLineText takes a result of (0, 0) to mean that no text goes below the image, and skips
// the measuring.
CSize CDovoRibbonButton::GetTextBlockImageSize() const {
  if (m_pParentCategory == nullptr) return CSize(0, 0);
  const BOOL customCopy = m_pParentCategory->IsCustomCopy();
  if (m_bIsCustom || (customCopy && HasCommand(m_nID))) {
    if (IsDefaultPanelButton()) return GetNominalIconSize(TRUE);
    const CDovoRibbonBar* bar = GetTopLevelRibbonBar();
    return bar != nullptr ? bar->GetCustomImageSize(this, RibbonImageLarge) : CSize(0, 0);
  }
  if (customCopy) return GetNominalIconSize(TRUE);
  return m_pParentCategory->GetImageSize(TRUE);
}

void CDovoRibbonButton::OnAfterChangeRect(CDC* pDC) {
  CDovoBaseRibbonElement::OnAfterChangeRect(pDC);
  if (IsMainButton()) {
    m_bIsLargeImage = TRUE;
    return;
  }
  if (m_bQuickAccessMode || m_bIsSearchResult) {
    m_bIsLargeImage = FALSE;
    return;
  }
  const BOOL largeImage = GetImageSize(RibbonImageLarge) != CSize(0, 0);
  if (!m_bCompactMode && !m_bIntermediateMode && !m_bIsCustom) {
    m_bIsLargeImage = largeImage;
    if (largeImage && HasIcons()) {
      // An own icon shows large only where it fits whole.
      const CSize icon = GetNominalIconSize(!m_bSmallIconMode);
      m_bIsLargeImage = m_rect.Width() >= icon.cx && m_rect.Height() >= icon.cy;
    }
  } else {
    // The narrower layouts and custom buttons prefer the small image. A large one is used just
    // where there is no small one and the button is not custom.
    m_bIsLargeImage = largeImage && GetImageSize(RibbonImageSmall) == CSize(0, 0) && !m_bIsCustom;
  }
  if (m_bIsLargeImage) {
    SetMargin(kLargeLayoutMargin);
  } else if (m_szMargin == kLargeLayoutMargin) {
    SetMargin(GetSmallLayoutMargin());
  }
}
