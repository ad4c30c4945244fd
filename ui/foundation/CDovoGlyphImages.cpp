/*
 * Builds, recolours, scales and draws the shared glyph strips. Initialize loads the base strip,
 * copies and recolours it for the other variants and scales them all last; Size and Draw call it
 * on demand. The initializing flag keeps calls made during the build from starting another one,
 * and built tells CleanUp whether there is a finished set to empty.
 */
#include "ui/foundation/CDovoGlyphImages.h"

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoImageDrawRecord.h"
#include "ui/foundation/CDovoLocalResource.h"
#include "ui/foundation/CDovoToolBarImages.h"

namespace {

const COLORREF kMagenta = RGB(255, 0, 255);
const COLORREF kNoColor = static_cast<COLORREF>(-1);
const int kGlyphSide = 9;

// Indexed by variant number; the base strip is first.
DovoGlyphStrips& strips = dovoGlyphStrips;
BOOL initializing = FALSE;
// Set once the set is built. The global data empties the set whenever it
// reads the system colours, the first time before the strips are made.
bool built = false;

// In the order they are built.
const struct {
  // The order differs from the variant numbers, so the strip is found by this field and not by the
  // position in the table.
  int variant;
  COLORREF color;
} kVariantColors[] = {{CDovoGlyphImages::kGray, RGB(128, 128, 128)},
                      {CDovoGlyphImages::kDarkGray, RGB(72, 72, 72)},
                      {CDovoGlyphImages::kLightGray, RGB(192, 192, 192)},
                      {CDovoGlyphImages::kWhite, RGB(255, 255, 255)},
                      {CDovoGlyphImages::kBlack, RGB(0, 0, 0)}};

double Scale() { return dovoGlobalData.m_scaleImagesByDpi ? dovoGlobalData.m_dpiScale : 1.0; }

UINT StripResource() {
  const BOOL highColor = dovoGlobalData.m_highColorImages && dovoGlobalData.m_bitsPerPixel >= 16 &&
                         !dovoGlobalData.m_highContrastBlack && !dovoGlobalData.m_highContrastWhite;
  return highColor ? CDovoGlyphImages::kStrip24Bit : CDovoGlyphImages::kStrip4Bit;
}

BOOL LoadStrip(CDovoToolBarImages& strip) {
  CDovoLocalResource localResource;
  strip.SetImageSize(CSize(kGlyphSide, kGlyphSide));
  if (!strip.Load(StripResource())) return FALSE;
  if (CDovoToolBarImages::IsRTL()) strip.Mirror();
  // The state images are made anew when the transparent colour changes; a strip that already uses
  // magenta keeps what it loaded.
  if (strip.GetTransparentColor() != kMagenta) {
    strip.SetTransparentColor(kMagenta);
    strip.CreateStateImage(0);
    strip.CreateStateImage(1);
  }
  return TRUE;
}

CDovoToolBarImages& StripOf(int variant) {
  // Numbers outside the range fall back to black: both -1 and 7 give strip 5.
  return variant >= CDovoGlyphImages::kBase && variant <= CDovoGlyphImages::kDarkGray
             ? strips[variant]
             : strips[CDovoGlyphImages::kBlack];
}

}  // namespace

BOOL CDovoGlyphImages::Initialize() {
  if (initializing) return FALSE;
  if (strips[kBase].GetImageWell() != nullptr) return TRUE;
  initializing = TRUE;
  if (!LoadStrip(strips[kBase])) {
    // The flag must be lowered on failure too, or later calls could not try again.
    initializing = FALSE;
    return FALSE;
  }
  for (const auto& variant : kVariantColors) {
    strips[kBase].CopyTo(strips[variant.variant]);
    strips[variant.variant].MapTo3dColors(TRUE, RGB(0, 0, 0), variant.color);
  }
  // Scaling comes after recolouring, so the black glyph pixels are replaced before smoothing can
  // blend them with their neighbours.
  if (Scale() != 1.0) {
    for (CDovoToolBarImages& strip : strips) strip.SmoothResize(Scale());
  }
  initializing = FALSE;
  built = true;
  return TRUE;
}

CSize CDovoGlyphImages::Size() {
  if (!initializing) {
    Initialize();
    return strips[kBase].GetImageSize();
  }
  // During the build the strips may not be scaled yet, so the size is computed and the fraction
  // cut off: at 1.5, 9 becomes 13.
  const double scale = Scale();
  if (scale == 1.0) return CSize(kGlyphSide, kGlyphSide);
  const int side = static_cast<int>(scale * kGlyphSide);
  return CSize(side, side);
}

BOOL CDovoGlyphImages::Draw(CDC* dc, UINT id, CPoint topLeft, int variant, CSize size) {
  if (!Initialize()) return FALSE;
  CDovoToolBarImages& strip = StripOf(variant);
  CDovoImageDrawRecord record;
  // EndDrawImage must follow a successful PrepareDrawImage with the same record; after a failed
  // one nothing is drawn.
  if (!strip.PrepareDrawImage(record, size)) return FALSE;
  strip.Draw(dc, topLeft.x, topLeft.y, static_cast<int>(id));
  strip.EndDrawImage(record);
  return TRUE;
}

// The odd pixel of a centred glyph goes below and right of the centre.
BOOL CDovoGlyphImages::DrawCentered(CDC* dc, UINT id, const CRect& rect, int variant, CSize size) {
  const CSize glyph = size == CSize(0, 0) ? Size() : size;
  const int dy = rect.Height() - glyph.cy;
  const int dx = rect.Width() - glyph.cx;
  // A 9 pixel glyph in a 20 pixel width leaves 11, so it starts at 5 + 1 = 6 with 5 pixels free on
  // the right.
  const CPoint topLeft(rect.left + dx / 2 + dx % 2, rect.top + dy / 2 + dy % 2);
  return Draw(dc, id, topLeft, variant, size);
}

int CDovoGlyphImages::GetStateByColor(COLORREF color, BOOL background) {
  if (color == kNoColor || CDovoToolBarImages::IsDrawingOnGlass()) return kBase;
  double hue = 0.0;
  double saturation = 0.0;
  double lightness = 0.0;
  CDovoDrawManager::RGBtoHSL(color, &hue, &saturation, &lightness);
  // Dark blue RGB(0, 0, 128) has a lightness of about 0.25: as a background it calls for white
  // glyphs, as a text colour for the base ones. Exactly 0.5 gives the base strip either way.
  const BOOL light = background ? lightness < 0.5 : lightness > 0.5;
  return light ? kWhite : kBase;
}

void CDovoGlyphImages::SetVariantColor(int variant, COLORREF color) {
  // The set is built first, since a later build would overwrite the colour chosen here. The new
  // strip is completed before the old one is cleared, so a failed load changes nothing.
  Initialize();
  CDovoToolBarImages fresh;
  if (!LoadStrip(fresh)) return;
  if (color != kNoColor) fresh.MapTo3dColors(TRUE, RGB(0, 0, 0), color);
  // During the build Initialize still has to scale all strips, so scaling here as well would
  // enlarge this one twice.
  if (!initializing && Scale() != 1.0) fresh.SmoothResize(Scale());
  CDovoToolBarImages& strip = StripOf(variant);
  strip.Clear();
  fresh.CopyTo(strip);
}

void CDovoGlyphImages::CleanUp() {
  if (initializing || !built) return;
  // Colours set through SetVariantColor are lost here; the next build starts from the table again.
  for (CDovoToolBarImages& strip : strips) strip.Clear();
  built = false;
}
