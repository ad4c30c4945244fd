#include <afxwin.h>

#include "ui/controls/CDovoDrawOnGlass.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"

namespace {

constexpr UINT kArrowDownGlyph = 0;
constexpr COLORREF kScenicShadowColor = RGB(100, 100, 100);
constexpr COLORREF kScenicTextColor = RGB(255, 255, 255);
// Alignments of CDovoToolBarImages::DrawEx.
constexpr int kAlignStart = 0;
constexpr int kAlignCentre = 1;
constexpr int kAlignStretch = 3;
// Below this a large image is stretched rather than centred on a scaled screen.
constexpr int kLargeImageSide = 32;
constexpr int kScenicImageSide = 16;

BOOL HoldsBitmap(const CDovoToolBarImages& strip) { return strip.GetImageWell() != nullptr; }

}  // namespace

void CDovoRibbonMainButton::SetStripImage(CDovoToolBarImages& strip, HBITMAP hBitmap) {
  if (HoldsBitmap(strip)) strip.Clear();
  if (hBitmap == nullptr) return;
  strip.AddImage(hBitmap, TRUE);
  strip.SetSingleImage();
  // Alpha-blended drawing needs 32 bits; the face colour stands for the
  // transparent parts of an older bitmap.
  if (strip.GetBitsPerPixel() < 32 && dovoGlobalData.m_isVistaPlus) strip.ConvertTo32Bits(dovoGlobalData.m_colorFace);
}

BOOL CDovoRibbonMainButton::HasScenicText() const {
  const CDovoRibbonBar* bar = GetParentRibbonBar();
  return bar != nullptr && bar->IsScenicLook() && !m_strScenicText.IsEmpty();
}

void CDovoRibbonMainButton::OnCalcTextSize(CDC* pDC) {
  m_sizeTextRight = HasScenicText() ? pDC->GetTextExtent(m_strScenicText) : CSize(0, 0);
}

CSize CDovoRibbonMainButton::GetImageSize(RibbonImageType /*type*/) const {
  if (m_sizeTextRight.cx > 0) return m_sizeTextRight;
  const CDovoRibbonBar* bar = GetParentRibbonBar();
  if (bar != nullptr && bar->IsScenicLook() && HoldsBitmap(m_ScenicImage)) return m_ScenicImage.GetImageSize();
  // A cleared strip keeps the size it had.
  return HoldsBitmap(m_Image) ? m_Image.GetImageSize() : CSize(0, 0);
}

BOOL CDovoRibbonMainButton::DrawImage(CDC* pDC, RibbonImageType /*type*/, CRect rectImage) {
  if (HasScenicText()) {
    DrawScenicText(*pDC);
    return TRUE;
  }
  CDovoRibbonBar* bar = GetParentRibbonBar();
  const double scale = dovoGlobalData.m_dpiScale;
  CDovoToolBarImages* strip = &m_Image;
  int horizontal = kAlignStart;
  int vertical = kAlignStart;
  if (bar != nullptr && bar->IsScenicLook()) {
    if (HoldsBitmap(m_ScenicImage)) strip = &m_ScenicImage;
    const int side = static_cast<int>(kScenicImageSide * scale);
    const CSize size = strip->GetImageSize();
    horizontal = size.cx != side ? kAlignStretch : kAlignCentre;
    vertical = size.cy != side ? kAlignStretch : kAlignCentre;
    rectImage = DrawScenicArrow(*pDC, rectImage, CSize(side, side));
  } else if (scale != 1.0) {
    const CSize size = strip->GetImageSize();
    const BOOL small = size.cx < kLargeImageSide || size.cy < kLargeImageSide;
    horizontal = vertical = small ? kAlignStretch : kAlignCentre;
  }
  // The face may have changed since the strip last matched it.
  if (strip->GetTransparentColor() != dovoGlobalData.m_colorFace)
    strip->SetTransparentColor(dovoGlobalData.m_colorFace);
  return strip->DrawEx(pDC, rectImage, 0, horizontal, vertical);
}

// The image is centred in the rectangle with the arrow at its right edge;
// the pair then shifts left so it looks centred as a whole.
CRect CDovoRibbonMainButton::DrawScenicArrow(CDC& dc, CRect rectImage, CSize sizeImage) {
  const CPoint centre = rectImage.CenterPoint();
  CRect image(CPoint(centre.x - sizeImage.cx / 2, centre.y - sizeImage.cy / 2), sizeImage);
  const CSize glyph = CDovoGlyphImages::Size();
  CRect arrow(CPoint(image.right - glyph.cx / 2 + 2, image.top + (image.Height() - glyph.cy) / 2), glyph);
  CRect shadow = arrow;
  shadow.OffsetRect(0, 1);
  CDovoGlyphImages::Draw(&dc, kArrowDownGlyph, shadow.TopLeft(), CDovoGlyphImages::kBase);
  CDovoGlyphImages::Draw(&dc, kArrowDownGlyph, arrow.TopLeft(),
                         IsDisabled() ? CDovoGlyphImages::kGray : CDovoGlyphImages::kWhite);
  image.OffsetRect(-glyph.cx / 2, 0);
  return image;
}

// A white label over a grey shadow, or plain window text in high contrast.
void CDovoRibbonMainButton::DrawScenicText(CDC& dc) {
  CDovoRibbonBar* bar = GetParentRibbonBar();
  CRect rectText = m_rect;
  rectText.DeflateRect(1, 0);
  rectText.OffsetRect(0, 1);
  CRect rectShadow = rectText;
  rectShadow.OffsetRect(1, 0);
  const BOOL onGlass = CDovoToolBarImages::IsDrawingOnGlass() && bar->IsTransparentCaption() && bar->IsGlassUnderTabs();
  CDovoDrawOnGlass glass(onGlass);
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  CString label = m_strScenicText;
  if (CDovoVisualManager::GetInstance()->IsUpperCaseRibbonText()) label.MakeUpper();
  if (dovoGlobalData.IsHighContrast()) {
    DrawRibbonText(&dc, label, m_rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, dovoGlobalData.m_colorWindowText);
  } else {
    const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    DrawRibbonText(&dc, label, rectShadow, format, kScenicShadowColor);
    DrawRibbonText(&dc, label, rectText, format, kScenicTextColor);
  }
  dc.SetBkMode(oldMode);
}
