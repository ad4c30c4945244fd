/*
 * Recolours toolbar images: mapping to system colours, greying, fading, shadowing, paling and
 * shifting toward a tone. Pixels are edited directly where a DIB can be attached, and otherwise
 * through a memory DC or a draw manager. Operations that build a new bitmap finish it before it
 * takes the old one's place. MapTo3dColors and GrayImages change the well itself, so they also
 * discard the images derived from it, while CreateStateImage builds those derived images again
 * from the current well.
 */
#include <algorithm>
#include <cmath>

#include "ui/foundation/CDovoDibAccessor.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/foundation/DovoBitmapCopy.h"
#include "ui/foundation/DovoGrayPixels.h"
#include "ui/foundation/DovoImageLook.h"

namespace {

// Marks "no colour". RGB leaves the top byte zero, so it can never produce this value.
constexpr COLORREF kNone = static_cast<COLORREF>(-1);
// Hue runs from 0 to 1 around the colour circle, so 0.2 stands for 72 degrees. A difference of
// exactly 0.2 already counts as too far.
constexpr double kHueTolerance = 0.2;

int BitDepth(HBITMAP bitmap) {
  BITMAP info = {};
  // An unreadable bitmap yields depth 0, which GrayscaleBitmap turns away with its minimum of 4.
  return ::GetObject(bitmap, sizeof(info), &info) != 0 ? info.bmBitsPixel : 0;
}

// A 32-bit DIB section holding a copy of the bitmap's picture.
HBITMAP Copy32(HBITMAP bitmap) {
  const SIZE size = DovoBitmapSize(bitmap);
  HBITMAP copy = CDovoDrawManager::CreateBitmap32(CSize(size), nullptr);
  if (copy == nullptr) return nullptr;
  // A bitmap can be selected into only one DC at a time, so source and copy each need their own,
  // and both are selected out again before the DCs go.
  HDC sourceDC = ::CreateCompatibleDC(nullptr);
  HDC copyDC = ::CreateCompatibleDC(nullptr);
  HGDIOBJ oldSource = ::SelectObject(sourceDC, bitmap);
  HGDIOBJ oldCopy = ::SelectObject(copyDC, copy);
  ::BitBlt(copyDC, 0, 0, size.cx, size.cy, sourceDC, 0, 0, SRCCOPY);
  ::SelectObject(sourceDC, oldSource);
  ::SelectObject(copyDC, oldCopy);
  ::DeleteDC(sourceDC);
  ::DeleteDC(copyDC);
  return copy;
}

// Calls edit(x, y, colour) → new colour for every pixel through GetPixel
// and SetPixel, writing only the pixels that change.
template <typename Edit>
void EditThroughDC(HBITMAP bitmap, Edit edit) {
  const SIZE size = DovoBitmapSize(bitmap);
  HDC dc = ::CreateCompatibleDC(nullptr);
  HGDIOBJ old = ::SelectObject(dc, bitmap);
  for (int y = 0; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) {
      const COLORREF colour = ::GetPixel(dc, x, y);
      // The edit is given the colour alone, so its result cannot depend on the pixel's position.
      const COLORREF changed = edit(colour);
      if (changed != colour) ::SetPixelV(dc, x, y, changed);
    }
  }
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
}

// Runs a draw manager operation over the whole of a DIB section.
template <typename Operation>
BOOL WithDrawManager(HBITMAP bitmap, Operation operation) {
  CDC dc;
  if (!dc.CreateCompatibleDC(nullptr)) return FALSE;
  HGDIOBJ old = dc.SelectObject(static_cast<HGDIOBJ>(bitmap));
  CDovoDrawManager manager(dc);
  const BOOL done = operation(manager, CRect(CPoint(0, 0), CSize(DovoBitmapSize(bitmap))));
  // The bitmap is selected out before returning, so the caller is free to delete it or select it
  // elsewhere.
  dc.SelectObject(old);
  return done;
}

// DIB pixels are stored blue, green, red, while a COLORREF has red in its lowest byte.
COLORREF FromPixel(const BYTE* pixel) { return RGB(pixel[2], pixel[1], pixel[0]); }

// Writes three bytes only, so it suits 24-bit pixels and leaves the alpha of 32-bit ones alone.
void ToPixel(BYTE* pixel, COLORREF colour) {
  pixel[0] = GetBValue(colour);
  pixel[1] = GetGValue(colour);
  pixel[2] = GetRValue(colour);
}

// The hue, saturation and lightness shift of AdaptColors.
struct ToneShift {
  // baseHue is the absolute hue that pixels are compared with; the other three are differences,
  // tone minus base, added to each pixel.
  double baseHue, hue, saturation, lightness;
  bool keepLightness;

  // The pixel moved toward the tone, or unchanged when its hue is too far
  // from the base colour's.
  COLORREF Apply(COLORREF colour) const {
    double h = 0, s = 0, l = 0;
    CDovoDrawManager::RGBtoHSL(colour, &h, &s, &l);
    if (std::fabs(baseHue - h) >= kHueTolerance) return colour;
    double newHue = h + hue;
    // Taking off the floor wraps the hue back into 0 to 1 from either side: 1.2 becomes 0.2, and
    // -0.2 becomes 0.8.
    newHue -= std::floor(newHue);
    const double newSaturation = std::clamp(s + saturation, 0.0, 1.0);
    const double newLightness = keepLightness ? l : std::clamp(l + lightness, 0.0, 1.0);
    // The arguments go hue, lightness, saturation, whereas RGBtoHSL hands back saturation before
    // lightness.
    return CDovoDrawManager::HLStoRGB(newHue, newLightness, newSaturation);
  }
};

void AdaptPixels32(CDovoDibAccessor& dib, const ToneShift& shift) {
  for (int y = 0; y < dib.GetHeight(); ++y) {
    BYTE* pixel = dib.Row(y);
    for (int x = 0; x < dib.GetWidth(); ++x, pixel += 4) {
      const int alpha = pixel[3];
      // A fully transparent pixel has no colour to recover, and the next line would divide by
      // zero.
      if (alpha == 0) continue;
      // Colours are stored multiplied by alpha, so that is undone before the hue is judged and
      // redone afterwards. A byte of 64 at alpha 128 becomes 127; unchanged by the shift, it is
      // written back as 63, since both divisions truncate.
      const COLORREF straight = RGB(pixel[2] * 255 / alpha, pixel[1] * 255 / alpha, pixel[0] * 255 / alpha);
      const COLORREF changed = shift.Apply(straight);
      pixel[0] = static_cast<BYTE>(GetBValue(changed) * alpha / 255);
      pixel[1] = static_cast<BYTE>(GetGValue(changed) * alpha / 255);
      pixel[2] = static_cast<BYTE>(GetRValue(changed) * alpha / 255);
    }
  }
}

void AdaptPixels24(CDovoDibAccessor& dib, const ToneShift& shift, COLORREF transparent) {
  for (int y = 0; y < dib.GetHeight(); ++y) {
    // The pointer is fetched afresh for each row because 24-bit rows are padded to a multiple of
    // four bytes.
    BYTE* pixel = dib.Row(y);
    for (int x = 0; x < dib.GetWidth(); ++x, pixel += 3) {
      const COLORREF colour = FromPixel(pixel);
      if (colour != transparent) ToPixel(pixel, shift.Apply(colour));
    }
  }
}

// A pixel's colour scaled to the grey of its lightness.
COLORREF PaleGrey(COLORREF colour, double factor) {
  double h = 0, s = 0, l = 0;
  CDovoDrawManager::RGBtoHSL(colour, &h, &s, &l);
  // Saturation 0 makes the colour grey whatever its hue, and one factor for all three channels
  // keeps it grey.
  return CDovoDrawManager::ScaleColorChannels(CDovoDrawManager::HLStoRGB(h, l, 0), factor, factor, factor);
}

}  // namespace

HBITMAP CDovoToolBarImages::CopyBitmap(HBITMAP bitmap) { return DovoCopyBitmapAs(bitmap, bitmap); }

COLORREF CDovoToolBarImages::MapToSysColorAlpha(COLORREF color) {
  const int r = GetRValue(color), g = GetGValue(color), b = GetBValue(color);
  // Only near-greys follow the system colour; channels more than 10 apart mean a real colour,
  // which is returned as it is.
  if (std::abs(r - b) > 10 || std::abs(r - g) > 10 || std::abs(b - g) > 10) return color;
  // Grey 192 is the reference that maps to the bar face itself. Grey 255 scales the face by about
  // 1.25 and grey 128 by about 0.75.
  return CDovoDrawManager::ScaleColorChannels(dovoGlobalData.m_colorBarFace, 1 + (r - 192) / 255.0,
                                              1 + (g - 192) / 255.0, 1 + (b - 192) / 255.0);
}

BOOL CDovoToolBarImages::MapBmpTo3dColors(HBITMAP& bitmap, BOOL rgbQuad, COLORREF source, COLORREF destination) {
  // With no source colour each pixel goes through MapToSysColor; a source colour needs a
  // destination to go with it.
  if (bitmap == nullptr || (source != kNone && destination == kNone)) return FALSE;
  HBITMAP copy = CopyBitmap(bitmap);
  if (copy == nullptr) return FALSE;
  EditThroughDC(copy, [&](COLORREF colour) {
    if (source == kNone) return MapToSysColor(colour, rgbQuad);
    return colour == source ? destination : colour;
  });
  ::DeleteObject(bitmap);
  // The caller's handle changes on success, so copies of the old handle are dead. On failure the
  // original bitmap is still in place.
  bitmap = copy;
  return TRUE;
}

BOOL CDovoToolBarImages::MapTo3dColors(BOOL rgbQuad, COLORREF source, COLORREF destination) {
  if (!IsOwner() || !MapBmpTo3dColors(m_imageWell, rgbQuad, source, destination)) return FALSE;
  // The derived images were made from the old colours and would no longer match the well.
  DeleteDerivedImages();
  return TRUE;
}

BOOL CDovoToolBarImages::GrayscaleBitmap(HBITMAP bitmap, COLORREF transparent, BOOL ignoreAlpha, double luminosity) {
  const int depth = BitDepth(bitmap);
  if (depth < 4) return FALSE;
  CDovoDibAccessor dib;
  // The direct path covers 24 and 32 bits. Other depths, and bitmaps that cannot be attached, go
  // through the DC below.
  if (depth >= 24 && dib.Attach(bitmap, POINT{0, 0})) {
    const int32_t word = transparent == kNone ? -1 : static_cast<int32_t>(CDovoDrawManager::PixelWord(transparent));
    for (int y = 0; y < dib.GetHeight(); ++y) {
      if (depth == 32) {
        DovoGrayscalePixels32(dib.Row(y), dib.GetWidth(), word, ignoreAlpha, luminosity);
      } else {
        DovoGrayscalePixels24(dib.Row(y), dib.GetWidth(), word, luminosity);
      }
    }
    return TRUE;
  }
  const double clamped = std::clamp(luminosity, 0.0, 2.0);
  EditThroughDC(bitmap, [&](COLORREF colour) {
    if (colour == transparent) return colour;
    if (depth > 8) {
      const int level = DovoGrayLevel(GetBValue(colour), GetGValue(colour), GetRValue(colour), luminosity);
      return RGB(level, level, level);
    }
    double h = 0, s = 0, l = 0;
    CDovoDrawManager::RGBtoHSL(colour, &h, &s, &l);
    // At depths up to 8 bits the grey comes from HSL lightness: 0.5 at luminosity 1 gives 127, and
    // 0.8 at luminosity 2 is capped at 255. DovoStandardGray then settles the final level.
    const int gray = DovoStandardGray(static_cast<int>(std::clamp(clamped * l * 255, 0.0, 255.0)));
    return RGB(gray, gray, gray);
  });
  return TRUE;
}

void CDovoToolBarImages::GrayImages(double luminosity) {
  if (!IsOwner() || m_imageWell == nullptr) return;
  GrayscaleBitmap(m_imageWell, m_transparentColor == kNone ? dovoGlobalData.m_colorFace : m_transparentColor, FALSE,
                  luminosity);
  DeleteDerivedImages();
}

// Kind 0 fills the faded image, 1 the shadow image and 2 the grey one. An earlier image of that
// kind is deleted first.
BOOL CDovoToolBarImages::CreateStateImage(int kind) {
  if (kind == 2) {
    if (m_grayImage != nullptr) ::DeleteObject(m_grayImage);
    m_grayImage = nullptr;
    if (m_imageWell == nullptr) return TRUE;
    m_grayImage = CopyBitmap(m_imageWell);
    const COLORREF transparent = m_transparentColor == kNone ? dovoGlobalData.m_colorFace : m_transparentColor;
    GrayscaleBitmap(m_grayImage, transparent, FALSE, DovoCurrentImageLook().grayLuminosity);
    return TRUE;
  }
  // Faded images are made only for wells of 1 to 4 bits per pixel, unless m_alwaysFade is set; a
  // depth of 0 is refused even then.
  if (kind == 0 && (m_bitsPerPixel == 0 || (m_bitsPerPixel > 4 && !m_alwaysFade))) return FALSE;
  HBITMAP& target = kind == 0 ? m_fadedImage : m_shadowImage;
  if (target != nullptr) ::DeleteObject(target);
  // Cleared before the exits below, so that none of them leaves a deleted handle behind.
  target = nullptr;
  // TRUE does not promise an image: without a well, or at a screen depth of 8 bits or less, the
  // target stays null.
  if (m_imageWell == nullptr || dovoGlobalData.m_bitsPerPixel <= 8) return TRUE;
  HBITMAP image = Copy32(m_imageWell);
  if (image == nullptr) return FALSE;
  COLORREF transparent = DrawingTransparentColor();
  if (transparent == kNone) transparent = dovoGlobalData.m_colorFace;
  BOOL done = FALSE;
  if (kind == 1) {
    const COLORREF base = DovoCurrentImageLook().shadowBase;
    const COLORREF shadow =
        CDovoDrawManager::ScaleColorPercent(base == kNone ? dovoGlobalData.m_colorShadow : base, 67);
    // Everything but the transparent colour takes one flat colour, which leaves a silhouette of
    // the image.
    EditThroughDC(image, [&](COLORREF colour) { return colour == transparent ? colour : shadow; });
    done = TRUE;
  } else {
    done = WithDrawManager(image, [&](CDovoDrawManager& manager, const CRect& all) {
      return manager.HighlightRect(all, m_fadedPercentage, transparent, 0, kNone);
    });
  }
  if (!done) {
    ::DeleteObject(image);
    return FALSE;
  }
  target = image;
  return TRUE;
}

BOOL CDovoToolBarImages::MakePale(int percentage) {
  // The request is recorded before any exit, so it is remembered even when no pixels change yet.
  m_palePending = TRUE;
  m_palePercentage = percentage;
  if (m_imageWell == nullptr || dovoGlobalData.m_bitsPerPixel <= 8) return TRUE;
  HBITMAP image = Copy32(m_imageWell);
  if (image == nullptr) return FALSE;
  // Zero or less means the default of 130, a factor of 1.3. The member keeps the value as passed.
  if (percentage <= 0) percentage = 130;
  const double factor = percentage * 0.01;
  if (m_bitsPerPixel == 32 && GetAlphaBlend() != nullptr) {
    CDovoDibAccessor dib;
    if (!dib.Attach(image, POINT{0, 0})) {
      ::DeleteObject(image);
      return FALSE;
    }
    for (int y = 0; y < dib.GetHeight(); ++y) {
      BYTE* pixel = dib.Row(y);
      for (int x = 0; x < dib.GetWidth(); ++x, pixel += 4) {
        const COLORREF grey = PaleGrey(FromPixel(pixel), factor);
        ToPixel(pixel, RGB(GetRValue(grey) * pixel[3] / 255, GetGValue(grey) * pixel[3] / 255,
                           GetBValue(grey) * pixel[3] / 255));
      }
    }
  } else {
    const COLORREF transparent = m_transparentColor == kNone ? dovoGlobalData.m_colorFace : m_transparentColor;
    WithDrawManager(image, [&](CDovoDrawManager& manager, const CRect& all) {
      return manager.GrayRect(all, percentage, transparent, kNone);
    });
  }
  ReplaceImageWell(image);
  return TRUE;
}

void CDovoToolBarImages::AdaptColors(COLORREF base, COLORREF tone, BOOL keepLightness) {
  if (!IsOwner() || m_imageWell == nullptr) return;
  double hb = 0, sb = 0, lb = 0, ht = 0, st = 0, lt = 0;
  CDovoDrawManager::RGBtoHSL(base, &hb, &sb, &lb);
  CDovoDrawManager::RGBtoHSL(tone, &ht, &st, &lt);
  // Keeping the lightness is honoured only when the tone's hue is above 0.5; otherwise lightness
  // shifts as well.
  const ToneShift shift{hb, ht - hb, st - sb, lt - lb, keepLightness && ht > 0.5};
  const COLORREF transparent = m_transparentColor == kNone ? dovoGlobalData.m_colorFace : m_transparentColor;
  CDovoDibAccessor dib;
  if (dib.Attach(m_imageWell, POINT{0, 0})) {
    if (dib.GetBytesPerPixel() == 4) AdaptPixels32(dib, shift);
    if (dib.GetBytesPerPixel() == 3) AdaptPixels24(dib, shift, transparent);
    return;
  }
  // Without direct pixel access a copy is edited and swapped in, so a failed copy leaves the well
  // as it was.
  HBITMAP copy = CopyBitmap(m_imageWell);
  if (copy == nullptr) return;
  EditThroughDC(copy, [&](COLORREF colour) { return colour == transparent ? colour : shift.Apply(colour); });
  ReplaceImageWell(copy);
}

BOOL CDovoToolBarImages::ConvertTo32Bits(COLORREF transparent) {
  if (m_imageWell == nullptr) return FALSE;
  if (m_bitsPerPixel == 32) return TRUE;
  // A colour passed in takes precedence over the stored one, which is used only when none is
  // given.
  HBITMAP converted =
      CDovoDrawManager::CreateBitmap32FromBitmap(m_imageWell, transparent == kNone ? m_transparentColor : transparent);
  if (converted == nullptr) return FALSE;
  ReplaceImageWell(converted);
  // The colour key is dropped and the depth updated only after the new well is in place, so a
  // failed conversion changes nothing.
  m_transparentColor = kNone;
  m_bitsPerPixel = 32;
  return TRUE;
}
