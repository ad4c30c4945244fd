/*
 * Changes pixels that are already on a DC: highlighting, graying, mirroring and setting alpha.
 * Each operation opens a CDovoPixelPass on the rectangle, edits its 32-bit words in memory and
 * finishes with Commit. On displays of 8 bits or less, highlighting and graying lay a dither over
 * the rectangle instead. The colour helpers return words with a zero alpha byte, and their callers
 * add the opaque one.
 */
#include <algorithm>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoPixelPass.h"
#include "ui/foundation/CDovoToolBarImages.h"

namespace {

constexpr DWORD kColourMask = 0x00FFFFFF;
constexpr DWORD kOpaque = 0xFF000000;

int Channel(DWORD word, int index) { return (word >> (8 * index)) & 0xFF; }

// Below 1 the tolerance asks for an exact match. Otherwise each channel must differ by less than
// the tolerance: with 10, a difference of 9 still matches and 10 does not.
bool IsTransparent(DWORD pixel, DWORD transparent, int tolerance) {
  if (tolerance < 1) return (pixel & kColourMask) == transparent;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(Channel(pixel, i) - Channel(transparent, i)) >= tolerance) return false;
  }
  return true;
}

// A percentage of -1 mixes two parts pixel with one part system highlight, so channel 90 against
// 255 gives (180 + 255) / 3 = 145. Without a blend colour the percentage scales brightness. With
// one, it is the share of the distance covered: 100 toward 200 at 25 gives 125.
DWORD Highlighted(DWORD pixel, int percentage, DWORD blend) {
  if (percentage == -1) {
    const DWORD highlight = CDovoDrawManager::PixelWord(dovoGlobalData.m_colorBtnHighlight);
    DWORD result = 0;
    for (int i = 0; i < 3; ++i) result |= ((2 * Channel(pixel, i) + Channel(highlight, i)) / 3) << (8 * i);
    return result;
  }
  if (blend == static_cast<DWORD>(-1)) {
    const double factor = percentage / 100.0;
    return CDovoDrawManager::ScaleColorChannels(pixel & kColourMask, factor, factor, factor);
  }
  DWORD result = 0;
  for (int i = 0; i < 3; ++i) {
    const int channel = Channel(pixel, i);
    const int moved = channel + ::MulDiv(Channel(blend, i) - channel, percentage, 100);
    result |= static_cast<DWORD>(std::min(moved, 255)) << (8 * i);
  }
  return result;
}

// Drops the saturation to get a gray of equal lightness, then scales it by the percentage or, for
// -1, moves it halfway to the disabled colour: 100 toward 255 gives 177.
DWORD Grayed(DWORD pixel, int percentage, DWORD disabled) {
  double hue = 0, saturation = 0, lightness = 0;
  CDovoDrawManager::RGBtoHSL(pixel & kColourMask, &hue, &saturation, &lightness);
  const DWORD gray = CDovoDrawManager::HLStoRGB(hue, lightness, 0);
  if (percentage != -1) {
    const double factor = percentage / 100.0;
    return CDovoDrawManager::ScaleColorChannels(gray, factor, factor, factor);
  }
  DWORD result = 0;
  for (int i = 0; i < 3; ++i) {
    const int channel = Channel(gray, i);
    result |= static_cast<DWORD>(std::min(channel + (Channel(disabled, i) - channel) / 2, 255)) << (8 * i);
  }
  return result;
}

// The colour of a pixel word for a colour that may be none.
DWORD OptionalPixelWord(COLORREF color) {
  return color == static_cast<COLORREF>(-1) ? static_cast<DWORD>(-1) : CDovoDrawManager::PixelWord(color);
}

}  // namespace

BOOL CDovoDrawManager::HighlightRect(CRect rect, int percentage, COLORREF transparent, int tolerance, COLORREF blend) {
  if (percentage == 100 || rect.Width() < 1 || rect.Height() < 1) return TRUE;
  if (dovoGlobalData.m_bitsPerPixel <= 8) {
    CDovoToolBarImages::FillDitheredRect(&m_dc, rect);
    return TRUE;
  }
  // Beyond 100 percent a channel would overshoot the blend colour and could turn negative, which
  // the upper limit in Highlighted does not catch: 100 toward 0 at 150 gives -50.
  if (blend != static_cast<COLORREF>(-1) && percentage > 100) return FALSE;
  CDovoPixelPass pass(m_dc, rect);
  if (!pass.IsValid()) return FALSE;
  const DWORD transparentWord = OptionalPixelWord(transparent);
  const DWORD blendWord = OptionalPixelWord(blend);
  DWORD* pixels = pass.Pixels();
  for (int i = 0; i < pass.Count(); ++i) {
    // The test for "none" has to come first, because with a tolerance the channels of -1 would
    // compare like white.
    if (transparentWord != static_cast<DWORD>(-1) && IsTransparent(pixels[i], transparentWord, tolerance)) continue;
    pixels[i] = Highlighted(pixels[i], percentage, blendWord) | kOpaque;
  }
  pass.Commit();
  return TRUE;
}

BOOL CDovoDrawManager::GrayRect(CRect rect, int percentage, COLORREF transparent, COLORREF disabled) {
  if (rect.Width() < 1 || rect.Height() < 1) return TRUE;
  if (dovoGlobalData.m_bitsPerPixel <= 8) {
    CDovoToolBarImages::FillDitheredRect(&m_dc, rect);
    return TRUE;
  }
  CDovoPixelPass pass(m_dc, rect);
  if (!pass.IsValid()) return FALSE;
  if (disabled == static_cast<COLORREF>(-1)) disabled = dovoGlobalData.m_colorBtnHighlight;
  const DWORD transparentWord = OptionalPixelWord(transparent);
  const DWORD disabledWord = PixelWord(disabled);
  DWORD* pixels = pass.Pixels();
  for (int i = 0; i < pass.Count(); ++i) {
    // No separate test for "none" is needed: the masked pixel has a zero top byte and so cannot
    // equal -1.
    if ((pixels[i] & kColourMask) == transparentWord) continue;
    pixels[i] = Grayed(pixels[i], percentage, disabledWord) | kOpaque;
  }
  pass.Commit();
  return TRUE;
}

void CDovoDrawManager::MirrorRect(CRect rect, BOOL horizontal) {
  CRect clip;
  m_dc.GetClipBox(&clip);
  CRect both;
  both.UnionRect(&clip, &rect);
  // The union equals the clip box only if the rectangle lies wholly inside it; otherwise nothing
  // is mirrored.
  if (rect.Width() < 1 || rect.Height() < 1 || both != clip) return;
  CDovoPixelPass pass(m_dc, rect);
  if (!pass.IsValid()) return;
  const int width = pass.Width();
  const int height = pass.Height();
  if (horizontal) {
    for (int y = 0; y < height; ++y) {
      // Stopping at half the width swaps each pair once and leaves an odd middle column in place.
      // Going further would undo the swap. Mirroring twice restores the picture, which
      // DrawSoftShadow relies on.
      for (int x = 0; x < width / 2; ++x) std::swap(pass.At(x, y), pass.At(width - 1 - x, y));
    }
  } else {
    for (int y = 0; y < height / 2; ++y) {
      for (int x = 0; x < width; ++x) std::swap(pass.At(x, y), pass.At(x, height - 1 - y));
    }
  }
  pass.Commit();
}

void CDovoDrawManager::FillAlpha(const CRect& rect, BYTE alpha) {
  CDovoPixelPass pass(m_dc, rect);
  if (!pass.IsValid()) return;
  DWORD* pixels = pass.Pixels();
  // The OR only adds bits, so the byte ends up equal to alpha where it was zero before.
  for (int i = 0; i < pass.Count(); ++i) pixels[i] |= static_cast<DWORD>(alpha) << 24;
  pass.Commit();
}
