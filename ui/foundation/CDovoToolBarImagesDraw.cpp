/*
 * Draws single images out of a horizontal strip, in normal, faded, disabled or shadowed looks.
 * PrepareDrawImage opens a drawing scope by selecting the right bitmap and, if needed, a mask and
 * a work bitmap; Draw is then called for each image, and EndDrawImage must close the scope with
 * the same record. Draw copies the shadow strip, paints through a mask, or blends the pixels, and
 * sends colour-keyed or stretched results through the work bitmap to TransparentBltEx. DrawEx
 * stands apart: it aligns, clips and draws one image by itself, opening a scope of its own only
 * when a direct blit won't do.
 */
#include <algorithm>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/foundation/DovoImageLook.h"

namespace {

constexpr COLORREF kNone = static_cast<COLORREF>(-1);
constexpr DWORD kBrushWhereMaskIsBlack = 0x00B8074A;
constexpr DWORD kBrushWhereMaskIsWhite = 0x00E20746;

int ScreenBitsPerPixel() { return dovoGlobalData.m_bitsPerPixel; }

// One side of DrawEx's placement: the destination span and the source part
// after alignment and clipping.
void AlignSpan(int align, LONG& destinationStart, LONG& destinationEnd, LONG& sourceStart, LONG& sourceEnd) {
  // Any other align value leaves both spans alone, so the source part is stretched over the whole
  // box.
  if (align >= 0 && align <= 2) {
    const int sourceSpan = sourceEnd - sourceStart;
    const LONG boxStart = destinationStart;
    const LONG boxEnd = destinationEnd;
    // Centring 16 source pixels in a box from 10 to 40 gives 10 + (30 - 16) / 2 = 17, and so the
    // span 17 to 33.
    if (align == 1) destinationStart = boxStart + (boxEnd - boxStart - sourceSpan) / 2;
    if (align == 2) destinationStart = boxEnd - sourceSpan;
    destinationEnd = destinationStart + sourceSpan;
    const LONG clippedStart = std::max(destinationStart, boxStart);
    const LONG clippedEnd = std::min(destinationEnd, boxEnd);
    const int clipped = clippedEnd - clippedStart;
    // The source loses what the box cuts off. With 16 pixels centred in a box from 0 to 10, the
    // span is -3 to 13; it is clipped to 0 to 10, and the source part becomes 3 to 13.
    if (clipped > 0 && clipped != sourceSpan) {
      sourceStart += clippedStart - destinationStart;
      sourceEnd = sourceStart + std::min(clipped, static_cast<int>(sourceEnd - sourceStart));
    }
    // A box without room yields an empty or reversed span, which DrawEx rejects with IsRectEmpty.
    destinationStart = clippedStart;
    destinationEnd = clippedEnd;
  }
}

}  // namespace

COLORREF CDovoToolBarImages::DrawingTransparentColor() const {
  // Per-pixel alpha takes the place of the colour key, but only where AlphaBlend is available;
  // otherwise a 32-bit strip falls back to its key colour.
  if (m_bitsPerPixel == 32 && GetAlphaBlend() != nullptr) return kNone;
  return m_transparentColor;
}

// Opens the scope that Draw relies on. It leaves no bitmap selected when it returns FALSE, so
// EndDrawImage is needed only after TRUE.
BOOL CDovoToolBarImages::PrepareDrawImage(CDovoImageDrawRecord& record, CSize destinationSize, BOOL fade) {
  if (m_imageWell == nullptr) return FALSE;
  // The faded, gray and shadow strips are made on first need and used again while their members
  // stay set.
  if (fade && m_bitsPerPixel < 32 && m_fadedImage == nullptr) CreateStateImage(0);
  if (record.gray && m_grayImage == nullptr) CreateStateImage(2);
  if (m_bitsPerPixel < 32 && m_shadowImage == nullptr && DovoCurrentImageLook().shadowHighlighted &&
      !dovoGlobalData.IsHighContrast()) {
    CreateStateImage(1);
  }
  m_stretch = FALSE;
  // A faded image alone is not enough: strips of up to 4 bits fade whenever asked, while an 8-bit
  // strip fades only with m_alwaysFade set.
  m_fade = fade && m_fadedImage != nullptr && m_bitsPerPixel != 0 && (m_bitsPerPixel <= 4 || m_alwaysFade);
  HBITMAP selected = m_imageWell;
  // Gray wins over faded when both are asked for.
  if (record.gray && m_grayImage != nullptr) {
    selected = m_grayImage;
  } else if (m_fade && m_bitsPerPixel < 32) {
    selected = m_fadedImage;
  }
  record.previousImage = ::SelectObject(ImageDC(), selected);
  if (record.previousImage == nullptr) return FALSE;
  if (m_useMask) {
    // The two spare pixels each way cover the larger blits in DrawMasked. CreateMonoMask leaves
    // them white, so nothing is painted there.
    record.mask = ::CreateBitmap(m_imageSize.cx + 2, m_imageSize.cy + 2, 1, 1, nullptr);
    record.previousMask = record.mask != nullptr ? ::SelectObject(MaskDC(), record.mask) : nullptr;
    if (record.previousMask == nullptr) {
      if (record.mask != nullptr) ::DeleteObject(record.mask);
      ::SelectObject(ImageDC(), record.previousImage);
      // The image bitmap was already selected, so it is put back above before the record is
      // emptied.
      record = CDovoImageDrawRecord();
      return FALSE;
    }
  }
  // An empty size means the natural size of the images.
  m_destinationSize = (destinationSize.cx > 0 && destinationSize.cy > 0) ? destinationSize : m_imageSize;
  // Without stretching or a colour key, Draw can write straight to its target and needs no work
  // bitmap.
  if (m_destinationSize == m_imageSize && DrawingTransparentColor() == kNone) return TRUE;
  CWindowDC screen(nullptr);
  // A failure here does not end the scope: Draw checks the handle of m_workDC and draws directly
  // when there is none.
  if (m_workDC.CreateCompatibleDC(&screen) &&
      m_workBitmap.CreateCompatibleBitmap(&screen, m_imageSize.cx + 2, m_imageSize.cy + 2)) {
    m_previousWorkBitmap = m_workDC.SelectObject(&m_workBitmap);
  }
  m_stretch = m_destinationSize != m_imageSize;
  return TRUE;
}

// Undoes PrepareDrawImage in full, so that the next scope starts without a leftover size, fade or
// work bitmap.
void CDovoToolBarImages::EndDrawImage(CDovoImageDrawRecord& record) {
  if (m_useMask && record.mask != nullptr) {
    ::SelectObject(MaskDC(), record.previousMask);
    ::DeleteObject(record.mask);
  }
  ::SelectObject(ImageDC(), record.previousImage);
  record = CDovoImageDrawRecord();
  m_destinationSize = CSize(0, 0);
  m_lastDrawRect.SetRectEmpty();
  if (m_workDC.GetSafeHdc() != nullptr) {
    // The earlier bitmap goes back first, because GDI does not delete a bitmap that is still
    // selected into a device context.
    if (m_previousWorkBitmap != nullptr) m_workDC.SelectObject(m_previousWorkBitmap);
    m_previousWorkBitmap = nullptr;
    m_workBitmap.DeleteObject();
    m_workDC.DeleteDC();
  }
  m_fade = FALSE;
}

// Relies on the GDI rule that a colour-to-monochrome blit turns pixels of the source's background
// colour white and others black. Transparent pixels therefore end up white and the ink black.
// MaskDC must hold the mask bitmap that PrepareDrawImage selects when m_useMask is set.
void CDovoToolBarImages::CreateMonoMask(int index, BOOL includeHighlight, COLORREF transparent) {
  HDC mask = MaskDC();
  ::PatBlt(mask, 0, 0, m_imageSize.cx + 2, m_imageSize.cy + 2, WHITENESS);
  const COLORREF oldBackground =
      ::SetBkColor(ImageDC(), transparent == kNone ? dovoGlobalData.m_colorFace : transparent);
  ::BitBlt(mask, 0, 0, m_imageSize.cx, m_imageSize.cy, ImageDC(), index * m_imageSize.cx, 0, SRCCOPY);
  // SRCPAINT adds white to the first result: a highlight pixel was black after the first blit and
  // turns white now, while ink of other colours stays black in both.
  if (includeHighlight) {
    ::SetBkColor(ImageDC(), dovoGlobalData.m_colorBtnHighlight);
    ::BitBlt(mask, 0, 0, m_imageSize.cx, m_imageSize.cy, ImageDC(), index * m_imageSize.cx, 0, SRCPAINT);
  }
  ::SetBkColor(ImageDC(), oldBackground);
}

// Disabled, indeterminate and shadow images of shallow strips are drawn
// through the image's mask, not with its own pixels.
void CDovoToolBarImages::DrawMasked(CDC& target, int x, int y, int index, BOOL hilite, BOOL disabled,
                                    BOOL indeterminate, BOOL shadow, COLORREF transparent) {
  // Neither the indeterminate nor the hilite pattern is painted while the image is being
  // stretched.
  const BOOL indeterminateHere = indeterminate && !m_stretch;
  const CSize drawn = m_sourcePart.IsRectEmpty() ? m_imageSize : m_sourcePart.Size();
  CDC* mask = CDC::FromHandle(MaskDC());
  if (disabled || indeterminateHere || shadow) {
    CreateMonoMask(index, TRUE, transparent);
    // Black ink lets the brush alone colour the mask's black pixels; any
    // other ink would be mixed with what lies beneath.
    target.SetTextColor(RGB(0, 0, 0));
    // White background and black text carry the one-bit mask over unchanged, which both raster
    // codes depend on.
    target.SetBkColor(RGB(255, 255, 255));
    if (disabled && DovoCurrentImageLook().embossDisabled) {
      // The raised edge goes down first, one pixel down and right of the ink.
      HGDIOBJ oldBrush = target.SelectObject(static_cast<HGDIOBJ>(dovoGlobalData.m_hbrSysBtnHighlight));
      target.BitBlt(x + 1, y + 1, drawn.cx + 2, drawn.cy + 2, mask, 0, 0, kBrushWhereMaskIsBlack);
      target.SelectObject(oldBrush);
    }
    // The shadow brush goes on last, so the ink covers the raised edge wherever the two overlap.
    HGDIOBJ oldBrush = target.SelectObject(static_cast<HGDIOBJ>(dovoGlobalData.m_hbrSysBtnShadow));
    target.BitBlt(x, y, drawn.cx + 2, drawn.cy + 2, mask, 0, 0, kBrushWhereMaskIsBlack);
    target.SelectObject(oldBrush);
  }
  if ((hilite && !m_stretch) || indeterminateHere) {
    // The mask is built anew because the highlight pixels count differently here. For
    // indeterminate images they stay black and the light brush spares them; for hilite alone they
    // turn white and are brushed too.
    CreateMonoMask(index, !indeterminateHere, transparent);
    target.SetTextColor(RGB(0, 0, 0));
    target.SetBkColor(RGB(255, 255, 255));
    CBrush* oldBrush = target.SelectObject(&dovoGlobalData.m_brushLight);
    target.BitBlt(x, y, drawn.cx, drawn.cy, mask, 0, 0, kBrushWhereMaskIsWhite);
    target.SelectObject(oldBrush);
  }
}

BOOL CDovoToolBarImages::Draw(CDC* dc, int x, int y, int index, BOOL hilite, BOOL disabled, BOOL indeterminate,
                              BOOL shadow, BOOL inactive, BYTE alpha, BOOL ignoreAlpha) {
  if (index < 0 || index >= m_count) return FALSE;
  // On screens of 8 bits or fewer a shadow is skipped, yet reported as drawn.
  if (shadow && ScreenBitsPerPixel() <= 8) return TRUE;
  // 32-bit images have no shadow image; they draw as they are.
  if (m_bitsPerPixel == 32 && GetAlphaBlend() != nullptr) shadow = FALSE;
  m_lastDrawRect = CRect(CPoint(x, y), m_destinationSize);
  // A faded scope shows the faded image only for inactive images.
  const bool unfade = m_fade && m_bitsPerPixel < 32 && (!inactive || disabled);
  // SelectObject hands back the faded bitmap, which is selected again at the end, so active and
  // inactive images can be mixed within one scope.
  HGDIOBJ faded = unfade ? ::SelectObject(ImageDC(), m_imageWell) : nullptr;
  // On glass, shallow strips are blended too, since BlendImage can give their pixels an alpha
  // value.
  const BOOL alphaBlending = (m_bitsPerPixel == 32 || s_drawOnGlass) && GetAlphaBlend() != nullptr;
  const BOOL savedStretch = m_stretch;
  // AlphaBlend does its own scaling for 32-bit strips, so the stretch through the work bitmap is
  // switched off; savedStretch remembers that scaling is still wanted.
  if (m_bitsPerPixel == 32 && GetAlphaBlend() != nullptr) m_stretch = FALSE;
  const COLORREF transparent = alphaBlending ? kNone : m_transparentColor;
  const BOOL throughWork = (m_stretch || transparent != kNone) && m_workDC.GetSafeHdc() != nullptr;
  CDC& target = throughWork ? m_workDC : *dc;
  const int targetX = throughWork ? 0 : x;
  const int targetY = throughWork ? 0 : y;
  const CSize drawn = m_sourcePart.IsRectEmpty() ? m_imageSize : m_sourcePart.Size();
  // Images lie side by side: index 3 of a 16-pixel strip starts at x = 48, or at 52 if the source
  // part begins 4 pixels in.
  const CPoint source(index * m_imageSize.cx + m_sourcePart.left, m_sourcePart.top);
  if (throughWork) {
    // Filling with the key colour makes pixels that no later step touches drop out again in
    // TransparentBltEx.
    CBrush fill(transparent == kNone ? dovoGlobalData.m_colorFace : transparent);
    m_workDC.FillRect(CRect(0, 0, m_imageSize.cx, m_imageSize.cy), &fill);
  }
  // From 24 bits upwards a disabled image keeps its own pixels and is dimmed instead of being
  // painted through the mask.
  const BOOL alphaDisabled = disabled && m_bitsPerPixel >= 24;
  if (shadow && m_shadowImage != nullptr) {
    CopyShadowImage(target, targetX, targetY, drawn, source);
  } else if ((hilite && !m_stretch) || (disabled && !alphaDisabled) || shadow) {
    DrawMasked(target, targetX, targetY, index, hilite, disabled && !alphaDisabled, indeterminate, shadow, transparent);
  } else {
    BYTE constantAlpha = alpha;
    if (alphaDisabled) constantAlpha = kDisabledImageAlpha;
    // This comes second on purpose: an image both disabled and inactive in a faded scope takes the
    // inactive alpha.
    if (inactive && m_fade) constantAlpha = kInactiveImageAlpha;
    const CSize blended = savedStretch && m_bitsPerPixel == 32 ? m_destinationSize : drawn;
    // A strip that isn't blended, or whose blend fails, is copied as it is.
    if (!(alphaBlending && BlendImage(target, targetX, targetY, drawn, source, constantAlpha, ignoreAlpha, blended))) {
      ::BitBlt(target, targetX, targetY, drawn.cx, drawn.cy, ImageDC(), source.x, source.y, SRCCOPY);
      // Only the plain copy needs greying; a successful blend has already applied the constant
      // alpha.
      if (alphaDisabled) {
        CDovoDrawManager(target).GrayRect(CRect(CPoint(targetX, targetY), CSize(drawn.cx + 2, drawn.cy + 2)), -1,
                                          transparent == kNone ? dovoGlobalData.m_colorFace : transparent,
                                          DovoCurrentImageLook().disabledTint);
      }
    }
  }
  if (throughWork) {
    // This must be the same colour the work bitmap was filled with above, or the fill would show
    // as a box around the image.
    const COLORREF visible = transparent == kNone ? dovoGlobalData.m_colorFace : transparent;
    const CSize size = m_stretch ? m_destinationSize : drawn;
    TransparentBltEx(*dc, x, y, drawn.cx, drawn.cy, &m_workDC, 0, 0, visible, size.cx, size.cy);
  }
  m_stretch = savedStretch;
  if (faded != nullptr) ::SelectObject(ImageDC(), faded);
  return TRUE;
}

// The shadow strip is read at the same source point as the main one, so it must keep the same
// layout. It gets a device context of its own because ImageDC holds the strip selected for the
// scope.
void CDovoToolBarImages::CopyShadowImage(CDC& target, int x, int y, CSize drawn, CPoint source) {
  HDC shadowDC = ::CreateCompatibleDC(ImageDC());
  HGDIOBJ old = ::SelectObject(shadowDC, m_shadowImage);
  ::BitBlt(target, x, y, drawn.cx, drawn.cy, shadowDC, source.x, source.y, SRCCOPY);
  ::SelectObject(shadowDC, old);
  ::DeleteDC(shadowDC);
}

// Callers must know that GetAlphaBlend returns a function before they come here, as Draw does
// through alphaBlending. FALSE tells Draw to fall back to a plain copy.
BOOL CDovoToolBarImages::BlendImage(CDC& target, int x, int y, CSize drawn, CPoint source, BYTE alpha, BOOL ignoreAlpha,
                                    CSize blended) {
  // The constant alpha applies on top of the pixels' own alpha; ignoreAlpha leaves only the
  // constant one.
  const BLENDFUNCTION blend = {AC_SRC_OVER, 0, alpha, static_cast<BYTE>(ignoreAlpha ? 0 : AC_SRC_ALPHA)};
  if (m_bitsPerPixel == 32) {
    return GetAlphaBlend()(target, x, y, blended.cx, blended.cy, ImageDC(), source.x, source.y, drawn.cx, drawn.cy,
                           blend);
  }
  // A shallow strip on glass: opaque except where the transparent colour is.
  DWORD* bits = nullptr;
  HBITMAP copy = CDovoDrawManager::CreateBitmap32(drawn, reinterpret_cast<void**>(&bits));
  if (copy == nullptr) return FALSE;
  HDC copyDC = ::CreateCompatibleDC(ImageDC());
  // GDI may batch this copy, so it is flushed before the loop reads and writes the pixels
  // directly.
  HGDIOBJ old = ::SelectObject(copyDC, copy);
  ::BitBlt(copyDC, 0, 0, drawn.cx, drawn.cy, ImageDC(), source.x, source.y, SRCCOPY);
  ::GdiFlush();
  // Without a key colour the value is 0xFFFFFFFF, which no 24-bit pixel value can equal, so the
  // whole image becomes opaque.
  const DWORD transparent =
      m_transparentColor == kNone ? static_cast<DWORD>(-1) : CDovoDrawManager::PixelWord(m_transparentColor);
  for (int i = 0; i < drawn.cx * drawn.cy; ++i) {
    // With the grey key 0xC0C0C0, the pixel 0x00C0C0C0 becomes 0 and 0x00102030 becomes
    // 0xFF102030. Clearing the colour along with the alpha matters because AlphaBlend adds
    // premultiplied colour even at zero alpha.
    bits[i] = (bits[i] & 0xFFFFFF) == transparent ? 0 : (bits[i] | 0xFF000000);
  }
  const BOOL done = GetAlphaBlend()(target, x, y, blended.cx, blended.cy, copyDC, 0, 0, drawn.cx, drawn.cy, blend);
  ::SelectObject(copyDC, old);
  ::DeleteDC(copyDC);
  ::DeleteObject(copy);
  return done;
}

// Needs no scope opened by the caller. Its fallback uses the same members as an outer scope, and
// EndDrawImage clears them, so don't call it between PrepareDrawImage and EndDrawImage.
BOOL CDovoToolBarImages::DrawEx(CDC* dc, CRect rect, int index, int horizontalAlign, int verticalAlign,
                                CRect sourcePart, BYTE alpha, BOOL ignoreAlpha) {
  if (sourcePart.IsRectEmpty()) sourcePart = CRect(CPoint(0, 0), m_imageSize);
  // Still empty here means that the image size itself has not been set.
  if (sourcePart.IsRectEmpty()) return FALSE;
  AlignSpan(horizontalAlign, rect.left, rect.right, sourcePart.left, sourcePart.right);
  AlignSpan(verticalAlign, rect.top, rect.bottom, sourcePart.top, sourcePart.bottom);
  if (sourcePart.IsRectEmpty() || rect.IsRectEmpty() || index < 0 || index >= m_count) return FALSE;
  const auto alphaBlend = GetAlphaBlend();
  HGDIOBJ previous = ::SelectObject(ImageDC(), m_imageWell);
  const int sourceX = index * m_imageSize.cx + sourcePart.left;
  BOOL done = FALSE;
  // Shallow strips come this way only for a constant alpha below 255, and then without a colour
  // key.
  if (alphaBlend != nullptr && (m_bitsPerPixel == 32 || alpha < 255)) {
    const BYTE perPixel = (m_bitsPerPixel == 32 && !ignoreAlpha) ? AC_SRC_ALPHA : 0;
    const BLENDFUNCTION blend = {AC_SRC_OVER, 0, alpha, perPixel};
    done = alphaBlend(*dc, rect.left, rect.top, rect.Width(), rect.Height(), ImageDC(), sourceX, sourcePart.top,
                      sourcePart.Width(), sourcePart.Height(), blend);
  } else if (m_transparentColor == kNone) {
    done = ::StretchBlt(*dc, rect.left, rect.top, rect.Width(), rect.Height(), ImageDC(), sourceX, sourcePart.top,
                        sourcePart.Width(), sourcePart.Height(), SRCCOPY);
  }
  ::SelectObject(ImageDC(), previous);
  // Besides failed blits, an opaque request on a strip with a key colour gets here, as neither
  // branch above handles it.
  if (done) return TRUE;
  const BOOL useMask = m_useMask;
  // Draw is called below with its state flags off and so never reaches DrawMasked; no mask bitmap
  // needs to be made.
  m_useMask = FALSE;
  CDovoImageDrawRecord record;
  if (!PrepareDrawImage(record, rect.Size())) {
    m_useMask = useMask;
    return FALSE;
  }
  // Draw picks the part up from this member. It is emptied right afterwards, so that later calls
  // show whole images again.
  m_sourcePart = sourcePart;
  const BOOL drawn = Draw(dc, rect.left, rect.top, index, FALSE, FALSE, FALSE, FALSE, FALSE, alpha, ignoreAlpha);
  m_sourcePart.SetRectEmpty();
  EndDrawImage(record);
  m_useMask = useMask;
  return drawn;
}

BOOL CDovoToolBarImages::TransparentBltEx(HDC destination, int x, int y, int width, int height, CDC* source,
                                          int sourceX, int sourceY, COLORREF transparent, int destinationWidth,
                                          int destinationHeight) {
  if (destinationWidth == -1) destinationWidth = width;
  if (destinationHeight == -1) destinationHeight = height;
  const auto transparentBlt = GetTransparentBlt();
  // The system function is tried first; if it is absent, passed over or fails, the image is put
  // together by hand below.
  if (transparentBlt != nullptr && !dovoGlobalData.m_isWin9x &&
      transparentBlt(destination, x, y, destinationWidth, destinationHeight, *source, sourceX, sourceY, width, height,
                     transparent)) {
    return TRUE;
  }
  // The source is stretched first, so that mask and copy match at the final size. The mask is
  // white where the key colour is, and the copy is blacked out there. A transparent pixel then
  // gives (destination AND white) OR black, the destination itself; an opaque one gives
  // (destination AND black) OR colour, the colour itself.
  HDC copyDC = ::CreateCompatibleDC(destination);
  HDC maskDC = ::CreateCompatibleDC(destination);
  HBITMAP copy = ::CreateCompatibleBitmap(destination, destinationWidth, destinationHeight);
  HBITMAP mask = ::CreateBitmap(destinationWidth, destinationHeight, 1, 1, nullptr);
  HGDIOBJ oldCopy = ::SelectObject(copyDC, copy);
  HGDIOBJ oldMask = ::SelectObject(maskDC, mask);
  ::StretchBlt(copyDC, 0, 0, destinationWidth, destinationHeight, *source, sourceX, sourceY, width, height, SRCCOPY);
  ::SetBkColor(copyDC, transparent);
  ::BitBlt(maskDC, 0, 0, destinationWidth, destinationHeight, copyDC, 0, 0, SRCCOPY);
  ::SetTextColor(copyDC, RGB(255, 255, 255));
  ::SetBkColor(copyDC, RGB(0, 0, 0));
  ::BitBlt(copyDC, 0, 0, destinationWidth, destinationHeight, maskDC, 0, 0, SRCAND);
  // The mask's white bits take the background colour and its black bits the text colour, so these
  // two settings carry it over unchanged; the caller's colours are put back afterwards.
  const COLORREF oldBackground = ::SetBkColor(destination, RGB(255, 255, 255));
  const COLORREF oldText = ::SetTextColor(destination, RGB(0, 0, 0));
  ::BitBlt(destination, x, y, destinationWidth, destinationHeight, maskDC, 0, 0, SRCAND);
  ::BitBlt(destination, x, y, destinationWidth, destinationHeight, copyDC, 0, 0, SRCPAINT);
  ::SetBkColor(destination, oldBackground);
  ::SetTextColor(destination, oldText);
  ::SelectObject(copyDC, oldCopy);
  ::SelectObject(maskDC, oldMask);
  ::DeleteObject(copy);
  ::DeleteObject(mask);
  ::DeleteDC(copyDC);
  ::DeleteDC(maskDC);
  return TRUE;
}
