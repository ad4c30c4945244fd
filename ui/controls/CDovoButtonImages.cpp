/*
 * Fills the six image strips, normal, hot and disabled for the unchecked and checked states, from
 * icons, bitmaps, resources or a standard glyph. The setters first clear what was there, then
 * record the picture size in m_sizeImage, which layout and drawing rely on. Resource ids become
 * bitmaps and take the same path as bitmaps from callers. m_bImagesScaled splits the scaling work:
 * ScaleImagesForDPI handles pictures already loaded, and ScaleStripForDPI handles those that
 * arrive later.
 */
#include "ui/controls/CDovoButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoPngImage.h"

namespace {

constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);
// Classic bitmaps paint their background in this light grey.
constexpr COLORREF kClassicBackground = RGB(0xC0, 0xC0, 0xC0);

}  // namespace

void CDovoButton::CleanUp() {
  m_nStdImageId = m_nStdImageDisabledId = -1;
  m_sizeImage = CSize(0, 0);
  for (CDovoToolBarImages* strip :
       {&m_Image, &m_ImageHot, &m_ImageDisabled, &m_ImageChecked, &m_ImageCheckedHot, &m_ImageCheckedDisabled}) {
    strip->Clear();
  }
}

void CDovoButton::ClearImages(BOOL bChecked) {
  // The glyph ids must go too, because DrawImage prefers a glyph and would never reach the new
  // strips.
  m_nStdImageId = m_nStdImageDisabledId = -1;
  m_sizeImage = CSize(0, 0);
  for (int index = 0; index < 3; ++index) ImageSet(bChecked, index).Clear();
}

// Index 0 is normal, 1 hot and 2 disabled, the order in which the setters list their handles. The
// index is not checked, so it must stay within 0 to 2.
CDovoToolBarImages& CDovoButton::ImageSet(BOOL bChecked, int index) {
  CDovoToolBarImages* unchecked[] = {&m_Image, &m_ImageHot, &m_ImageDisabled};
  CDovoToolBarImages* checked[] = {&m_ImageChecked, &m_ImageCheckedHot, &m_ImageCheckedDisabled};
  return *(bChecked ? checked : unchecked)[index];
}

void CDovoButton::ScaleStripForDPI(CDovoToolBarImages& strip) {
  // Until ScaleImagesForDPI has run, strips stay at their original size, since that call will
  // resize them all; scaling here as well would enlarge them twice.
  if (!m_bImagesScaled || dovoGlobalData.m_dpiScale == 1.0) return;
  strip.SmoothResize(dovoGlobalData.m_dpiScale);
  m_sizeImage = strip.GetImageSize();
}

void CDovoButton::SetIconImageEx(HICON hIcon, BOOL bAutoDestroy, HICON hIconHot, BOOL bChecked, HICON hIconDisabled,
                                 BOOL bAlphaBlend) {
  ClearImages(bChecked);
  if (hIcon == nullptr) return;
  const HICON icons[] = {hIcon, hIconHot, hIconDisabled};
  for (int index = 0; index < 3; ++index) {
    if (icons[index] == nullptr) continue;
    ICONINFO info = {};
    if (!::GetIconInfo(icons[index], &info)) continue;
    BITMAP colour = {};
    ::GetObject(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof(colour), &colour);
    // A monochrome icon has no colour bitmap, and its mask holds two images stacked on top of each
    // other. A mask of 32 by 64 therefore means an icon of 32 by 32.
    m_sizeImage = CSize(colour.bmWidth, info.hbmColor != nullptr ? colour.bmHeight : colour.bmHeight / 2);
    CDovoToolBarImages& strip = ImageSet(bChecked, index);
    strip.SetImageSize(m_sizeImage);
    if (!bAlphaBlend) strip.SetTransparentColor(dovoGlobalData.m_colorFace);
    strip.AddIcon(icons[index], bAlphaBlend);
    ScaleStripForDPI(strip);
    // GetIconInfo creates new bitmaps on each successful call, and they have to be deleted here
    // even when the icon itself belongs to the caller.
    if (info.hbmMask != nullptr) ::DeleteObject(info.hbmMask);
    if (info.hbmColor != nullptr) ::DeleteObject(info.hbmColor);
  }
  if (bAutoDestroy) {
    for (HICON icon : icons) {
      if (icon != nullptr) ::DestroyIcon(icon);
    }
  }
}

void CDovoButton::SetBitmapImageEx(HBITMAP hBitmap, BOOL bAutoDestroy, HBITMAP hBitmapHot, BOOL bMap3dColors,
                                   BOOL bChecked, HBITMAP hBitmapDisabled) {
  ClearImages(bChecked);
  if (hBitmap == nullptr) return;
  const HBITMAP bitmaps[] = {hBitmap, hBitmapHot, hBitmapDisabled};
  for (int index = 0; index < 3 && bitmaps[index] != nullptr; ++index) {
    BITMAP info = {};
    ::GetObject(bitmaps[index], sizeof(info), &info);
    if (index == 0) m_sizeImage = CSize(info.bmWidth, info.bmHeight);
    CDovoToolBarImages& strip = ImageSet(bChecked, index);
    strip.SetImageSize(CSize(info.bmWidth, info.bmHeight));
    COLORREF transparent = dovoGlobalData.m_colorFace;
    // Mapped bitmaps and those of 9 to 31 bits use the classic grey as their transparent colour,
    // so a 24-bit one does. An unmapped 32-bit bitmap relies on its alpha channel where blending
    // is supported, and the rest use the face colour.
    if (bMap3dColors || (info.bmBitsPixel > 8 && info.bmBitsPixel < 32)) {
      transparent = kClassicBackground;
    } else if (info.bmBitsPixel == 32 && CDovoToolBarImages::IsAlphaBlendSupported()) {
      transparent = kNoColor;
      // Alpha blending in Windows expects colour values already multiplied by alpha, so this has
      // to happen before the bitmap is added.
      CDovoToolBarImages::PreMultiplyAlpha(bitmaps[index], FALSE);
    }
    strip.SetTransparentColor(transparent);
    strip.AddImage(bitmaps[index], TRUE);
    ScaleStripForDPI(strip);
  }
  if (bAutoDestroy) {
    for (HBITMAP bitmap : {hBitmapHot, hBitmap, hBitmapDisabled}) {
      if (bitmap != nullptr) ::DeleteObject(bitmap);
    }
  }
}

void CDovoButton::SetImageEx(UINT uiImage, UINT uiImageHot, BOOL bChecked, UINT uiImageDisabled) {
  if (uiImage == 0) {
    ClearImages(bChecked);
    return;
  }
  // The bitmaps are loaded just for this call, so TRUE has them deleted once the strips are
  // filled. An id of 0 yields a null handle.
  SetBitmapImageEx(LoadBitmapResource(uiImage), TRUE, LoadBitmapResource(uiImageHot), FALSE, bChecked,
                   LoadBitmapResource(uiImageDisabled));
}

// Tries the resource as PNG first and then as an ordinary bitmap. The caller gets the handle and
// has to delete it; the result is null for id 0 or when loading fails.
HBITMAP CDovoButton::LoadBitmapResource(UINT uiBmpResId) {
  if (uiBmpResId == 0) return nullptr;
  CDovoPngImage png;
  if (png.LoadFromResource(uiBmpResId)) return static_cast<HBITMAP>(png.Detach());
  HINSTANCE module = AfxGetResourceHandle();
  if (module == nullptr) return nullptr;
  return static_cast<HBITMAP>(
      ::LoadImage(module, MAKEINTRESOURCE(uiBmpResId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION | LR_LOADMAP3DCOLORS));
}

void CDovoButton::SetStdImage(int nGlyph, int nVariant, int nGlyphDisabled, int nVariantDisabled) {
  // CleanUp resets the glyph ids and the size, so it must come before the assignments.
  CleanUp();
  m_sizeImage = CDovoGlyphImages::Size();
  m_nStdImageId = nGlyph;
  m_StdImageState = nVariant;
  m_nStdImageDisabledId = nGlyphDisabled;
  m_StdImageStateDisabled = nVariantDisabled;
}

void CDovoButton::ScaleImagesForDPI() {
  if (m_bImagesScaled) return;
  // Set before the early return on purpose: even if nothing is scaled now, ScaleStripForDPI needs
  // the flag for pictures set later, and a second call must do nothing.
  m_bImagesScaled = TRUE;
  if (!dovoGlobalData.m_scaleImagesByDpi || dovoGlobalData.m_dpiScale == 1.0 || m_Image.GetImageWell() == nullptr) {
    return;
  }
  for (CDovoToolBarImages* strip :
       {&m_Image, &m_ImageHot, &m_ImageDisabled, &m_ImageChecked, &m_ImageCheckedHot, &m_ImageCheckedDisabled}) {
    strip->SmoothResize(dovoGlobalData.m_dpiScale);
  }
  m_sizeImage = m_Image.GetImageSize();
}

LRESULT CDovoButton::OnSetImage(WPARAM wParam, LPARAM lParam) {
  if (wParam == IMAGE_BITMAP) SetBitmapImage(reinterpret_cast<HBITMAP>(lParam), FALSE, nullptr, TRUE, nullptr);
  if (wParam == IMAGE_ICON) SetIconImage(reinterpret_cast<HICON>(lParam), FALSE, nullptr, nullptr, FALSE);
  return 0;
}

LRESULT CDovoButton::OnGetImage(WPARAM wParam, LPARAM) {
  // Both kinds are answered from the normal unchecked strip, whatever state is showing.
  if (wParam == IMAGE_BITMAP) return reinterpret_cast<LRESULT>(m_Image.GetImageWell());
  if (wParam == IMAGE_ICON) return reinterpret_cast<LRESULT>(m_Image.ExtractIcon(0));
  return 0;
}
