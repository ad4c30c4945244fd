/*
 * Works out how big a button's picture is, whether it has one, hands it out as an icon and paints
 * it. A button that copies another ribbon button passes the work to that original, so both show
 * the same picture. Otherwise the picture comes from the button's own icons, from the ribbon bar
 * for a custom button, or from the image strips of its group or category. A size of (0, 0) means
 * no image, and the layout code depends on that answer.
 */
#include "ui/foundation/CDovoImageDrawRecord.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonButtonsGroup.h"
#include "ui/ribbon/CDovoRibbonCategory.h"

CSize CDovoRibbonButton::GetImageSize(RibbonImageType type) const {
  if (const auto* source = dynamic_cast<const CDovoRibbonButton*>(m_pOriginal)) return source->GetImageSize(type);
  if (m_hIcon != nullptr || (m_hIconSmall != nullptr && m_bSmallIconMode)) {
    // In small-icon mode the large size stays empty even when m_hIcon is set, so layout does not
    // choose the large form.
    if (type == RibbonImageLarge && m_bSmallIconMode) return CSize(0, 0);
    return GetNominalIconSize(type == RibbonImageLarge);
  }
  if (m_bIsCustom) {
    const CDovoRibbonBar* bar = GetTopLevelRibbonBar();
    return bar != nullptr ? bar->GetCustomImageSize(this, type) : CSize(0, 0);
  }
  const int index = type == RibbonImageLarge ? m_nLargeImageIndex : m_nSmallImageIndex;
  if (index < 0) return CSize(0, 0);
  // A group with images of its own goes before the category and has one size for both image types.
  if (m_pParentGroup != nullptr && m_pParentGroup->GetGroupImageSize() != CSize(0, 0)) {
    return m_pParentGroup->GetGroupImageSize();
  }
  if (m_pParentCategory == nullptr) return CSize(0, 0);
  const BOOL large = type == RibbonImageLarge;
  const CDovoToolBarImages& strip = large ? m_pParentCategory->GetLargeImages() : m_pParentCategory->GetSmallImages();
  // An index past the end counts as no image: in a strip of 10, index 9 gets the category's size
  // and index 10 gets (0, 0).
  return strip.GetCount() > index ? m_pParentCategory->GetImageSize(large) : CSize(0, 0);
}

BOOL CDovoRibbonButton::HasImage(RibbonImageType type) const {
  if (const auto* source = dynamic_cast<const CDovoRibbonButton*>(m_pOriginal)) return source->HasImage(type);
  if (m_bSmallIconMode) return type == RibbonImageSmall;
  // A lone m_hIcon also answers for the small image, because DrawImage falls back to it. A lone
  // m_hIconSmall does not answer for the large one.
  if (HasIcons()) return type == RibbonImageLarge ? m_hIcon != nullptr : TRUE;
  if (m_bIsCustom) {
    const CDovoRibbonBar* bar = GetTopLevelRibbonBar();
    return bar == nullptr || bar->GetCustomImageSize(this, type) != CSize(0, 0);
  }
  return (type == RibbonImageLarge ? m_nLargeImageIndex : m_nSmallImageIndex) >= 0;
}

HICON CDovoRibbonButton::GetIcon(BOOL bLargeIcon) const {
  if (!HasImage(bLargeIcon ? RibbonImageLarge : RibbonImageSmall)) return nullptr;
  if (const auto* source = dynamic_cast<const CDovoRibbonButton*>(m_pOriginal)) return source->GetIcon(bLargeIcon);
  const HICON icon = m_hIcon != nullptr ? m_hIcon : m_hIconSmall;
  // The caller gets a copy and must destroy it; the button keeps its own handle. The requested
  // size plays no part here, as m_hIcon wins whenever it is set.
  if (icon != nullptr) return ::CopyIcon(icon);
  if (m_pParentGroup != nullptr && m_pParentGroup->GetGroupImageSize() != CSize(0, 0)) {
    // Group images are addressed by the small index, so there is no large icon to extract.
    return bLargeIcon ? nullptr : m_pParentGroup->m_Images.ExtractIcon(m_nSmallImageIndex);
  }
  if (m_pParentCategory == nullptr) return nullptr;
  return bLargeIcon ? m_pParentCategory->GetLargeImages().ExtractIcon(m_nLargeImageIndex)
                    : m_pParentCategory->GetSmallImages().ExtractIcon(m_nSmallImageIndex);
}

BOOL CDovoRibbonButton::DrawImage(CDC* pDC, RibbonImageType type, CRect rectImage) {
  if (m_bIsSearchResult && !HasImage(RibbonImageSmall)) return FALSE;
  if (auto* source = dynamic_cast<CDovoRibbonButton*>(m_pOriginal)) {
    // The source draws in the copy's place and state.
    const BOOL disabled = source->m_bIsDisabled;
    const CRect rect = source->m_rect;
    source->m_bIsDisabled = m_bIsDisabled;
    source->m_rect = m_rect;
    const BOOL drawn = source->DrawImage(pDC, type, rectImage);
    // The source is an element with its own place and state, so both must be put back before any
    // return.
    source->m_bIsDisabled = disabled;
    source->m_rect = rect;
    return drawn;
  }
  if (m_bIsCustom) {
    CDovoRibbonBar* bar = GetTopLevelRibbonBar();
    return bar != nullptr && bar->DrawCustomImage(pDC, this, type, rectImage);
  }
  if (!HasIcons()) return DrawStripImage(pDC, type, rectImage);
  const BOOL large = type == RibbonImageLarge && !m_bSmallIconMode;
  // The small form falls back to m_hIcon, which is then scaled to the small size below.
  const HICON icon = (large || m_hIconSmall == nullptr) ? m_hIcon : m_hIconSmall;
  if (icon == nullptr) return FALSE;
  const CSize size = GetNominalIconSize(large);
  if (!m_bIsDisabled) {
    CWnd* window = GetParentWnd() != nullptr ? GetParentWnd() : static_cast<CWnd*>(m_pRibbonBar);
    UINT flags = DI_NORMAL;
    if (window != nullptr && window->GetSafeHwnd() != nullptr && (window->GetExStyle() & WS_EX_LAYOUTRTL) != 0) {
      // A right-to-left window mirrors its device context, and without this flag the icon would
      // come out reversed.
      flags |= DI_NOMIRROR;
    }
    return ::DrawIconEx(pDC->GetSafeHdc(), rectImage.left, rectImage.top, icon, size.cx, size.cy, 0, nullptr, flags);
  }
  // A disabled icon is painted through a temporary one-image strip instead of DrawIconEx, hence
  // index 0 below.
  CDovoToolBarImages images;
  images.SetImageSize(size);
  if (images.AddIcon(icon, m_bAlphaBlendIcon || CDovoToolBarImages::IsDrawingOnGlass()) < 0) return FALSE;
  CDovoImageDrawRecord record;
  if (!images.PrepareDrawImage(record, size)) return FALSE;
  const BOOL drawn = images.Draw(pDC, rectImage.left, rectImage.top, 0, FALSE, TRUE);
  // Must follow every successful PrepareDrawImage with the same record, so the result waits in a
  // local.
  images.EndDrawImage(record);
  return drawn;
}

BOOL CDovoRibbonButton::DrawStripImage(CDC* pDC, RibbonImageType type, const CRect& rectImage) {
  if (m_pParentGroup != nullptr && m_pParentGroup->GetGroupImageSize() != CSize(0, 0)) {
    // The small index is used for either type, matching the single group size that GetImageSize
    // reports.
    m_pParentGroup->DrawGroupImage(pDC, rectImage, *this, m_nSmallImageIndex);
    return TRUE;
  }
  if (m_pParentCategory == nullptr || rectImage.IsRectEmpty()) return FALSE;
  const BOOL large = type == RibbonImageLarge;
  return m_pParentCategory->DrawImage(pDC, rectImage, *this, large, large ? m_nLargeImageIndex : m_nSmallImageIndex);
}
