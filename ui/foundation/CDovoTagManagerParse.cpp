/*
 * Turns the text of tagged values into booleans, numbers, points, sizes, rectangles, colours,
 * renderer parameters and image strips. The compound parsers load their text into a local
 * CDovoTagManager and take named sub-items from it; points, sizes, rectangles and colours may also
 * come as a plain comma-separated list. The class-wide base and target colours shift three-part
 * colours in AdaptColor and are handed on to renderer parameters and strips. The scalar, geometry
 * and colour parsers write their output only on success, while ParseControlRenderer and
 * ParseToolBarImages empty their target before they read.
 */
#include <cmath>
#include <cwchar>

#include "ui/foundation/CDovoControlRenderer.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoTagManager.h"
#include "ui/foundation/CDovoToolBarImages.h"

namespace {

// All bits set, so no result of RGB(), whose top byte is zero, can equal it. It is also distinct
// from CLR_DEFAULT, which ParseToolBarImages uses for "no colour given".
const COLORREF kNoColor = static_cast<COLORREF>(-1);

// Reads the named sub-items of a value; all must be there and non-empty.
BOOL ReadAllNonEmpty(CDovoTagManager& tags, std::initializer_list<LPCTSTR> names, CString* values) {
  // A miss does not end the loop: ExcludeTag runs for every name, and values needs room for as
  // many strings as there are names.
  BOOL all = TRUE;
  for (LPCTSTR name : names) {
    if (!tags.ExcludeTag(name, *values) || values->IsEmpty()) all = FALSE;
    ++values;
  }
  return all;
}

// Empty pieces are dropped before the count is checked, so "1,,2" passes as two numbers. A piece
// without digits reads as 0, and values stays untouched when the count is wrong.
BOOL ParseInts(const CString& text, int count, int* values) {
  CStringArray parts;
  if (!CDovoTagManager::ParseString(text, L",", parts, TRUE, FALSE) || parts.GetSize() != count) return FALSE;
  for (int i = 0; i < count; ++i) values[i] = _wtoi(parts[i]);
  return TRUE;
}

double Clamp01(double value) { return value < 0.0 ? 0.0 : (value > 1.0 ? 1.0 : value); }

// The faded and shadow images are built against the transparent colour.
void SetStripTransparentColor(CDovoToolBarImages& images, COLORREF color) {
  images.SetTransparentColor(color);
  // SetTransparentColor remakes only the derived images that exist already, so the faded (0) and
  // shadow (1) images are asked for explicitly, after the colour is in place.
  images.CreateStateImage(0);
  images.CreateStateImage(1);
}

}  // namespace

// Splits at each occurrence of the whole separator; a text without one gives a single piece. With
// "," and trim, "1, 2,,3" gives 1, 2 and 3, or four pieces with keepEmpty. The old contents of
// values are lost even when the result is FALSE.
BOOL CDovoTagManager::ParseString(const CString& text, const CString& separator, CStringArray& values, BOOL trim,
                                  BOOL keepEmpty) {
  values.RemoveAll();
  if (text.IsEmpty() || separator.IsEmpty()) return FALSE;
  CString rest = text;
  if (trim) rest.Trim();
  for (;;) {
    const int at = rest.Find(separator);
    CString piece = at < 0 ? rest : rest.Left(at);
    if (trim) piece.Trim();
    if (!piece.IsEmpty() || keepEmpty) values.Add(piece);
    if (at < 0) break;
    rest = rest.Mid(at + separator.GetLength());
  }
  return values.GetSize() > 0;
}

// Any non-empty text other than TRUE, in upper or lower case, succeeds with FALSE, and that
// includes "1". Only an empty text leaves value alone.
BOOL CDovoTagManager::ParseBool(const CString& text, BOOL& value) {
  if (text.IsEmpty()) return FALSE;
  value = text.CompareNoCase(L"TRUE") == 0;
  return TRUE;
}

// Reading stops at the first character that is not part of the number: "12px" gives 12, and a text
// without digits gives 0, still with success.
BOOL CDovoTagManager::ParseInt(const CString& text, int& value) {
  if (text.IsEmpty()) return FALSE;
  value = static_cast<int>(wcstol(text, nullptr, 10));
  return TRUE;
}

// Read as unsigned, so that what WriteUInt wrote above 2^31 comes back whole
// rather than stopped at the largest signed number.
BOOL CDovoTagManager::ParseUInt(const CString& text, UINT& value) {
  if (text.IsEmpty()) return FALSE;
  value = static_cast<UINT>(wcstoul(text, nullptr, 10));
  return TRUE;
}

// The X and Y items win when both are filled. Otherwise the full text, not what is left in tags,
// is read as a list: "3, 4" gives (3, 4).
BOOL CDovoTagManager::ParsePoint(const CString& text, CPoint& value) {
  CDovoTagManager tags(text, FALSE);
  CString parts[2];
  int numbers[2];
  if (ReadAllNonEmpty(tags, {L"X", L"Y"}, parts)) {
    value = CPoint(_wtoi(parts[0]), _wtoi(parts[1]));
    return TRUE;
  }
  if (!ParseInts(text, 2, numbers)) return FALSE;
  value = CPoint(numbers[0], numbers[1]);
  return TRUE;
}

// Accepts the same two forms as ParsePoint, with WIDTH and HEIGHT as the named items.
BOOL CDovoTagManager::ParseSize(const CString& text, CSize& value) {
  CDovoTagManager tags(text, FALSE);
  CString parts[2];
  int numbers[2];
  if (ReadAllNonEmpty(tags, {L"WIDTH", L"HEIGHT"}, parts)) {
    value = CSize(_wtoi(parts[0]), _wtoi(parts[1]));
    return TRUE;
  }
  if (!ParseInts(text, 2, numbers)) return FALSE;
  value = CSize(numbers[0], numbers[1]);
  return TRUE;
}

// Tries four forms in turn: OFFSET with SIZE, LEFTTOP with RIGHTBOTTOM, the four named edges, and
// a list of the edges. An offset of 10, 20 with a size of 30, 40 ends at 40, 60, whereas the list
// "10, 20, 30, 40" ends at 30, 40.
BOOL CDovoTagManager::ParseRect(const CString& text, CRect& value) {
  CDovoTagManager tags(text, FALSE);
  CPoint offset;
  CSize size;
  if (tags.ReadPoint(L"OFFSET", offset) && tags.ReadSize(L"SIZE", size)) {
    value = CRect(offset, size);
    return TRUE;
  }
  // The failed attempt may have taken one of its two items out of the buffer, so the next form
  // starts again from the full text.
  tags.SetBuffer(text);
  CPoint leftTop;
  CPoint rightBottom;
  if (tags.ReadPoint(L"LEFTTOP", leftTop) && tags.ReadPoint(L"RIGHTBOTTOM", rightBottom)) {
    value = CRect(leftTop, rightBottom);
    return TRUE;
  }
  tags.SetBuffer(text);
  CString parts[4];
  int numbers[4];
  if (ReadAllNonEmpty(tags, {L"LEFT", L"TOP", L"RIGHT", L"BOTTOM"}, parts)) {
    value = CRect(_wtoi(parts[0]), _wtoi(parts[1]), _wtoi(parts[2]), _wtoi(parts[3]));
    return TRUE;
  }
  if (!ParseInts(text, 4, numbers)) return FALSE;
  value = CRect(numbers[0], numbers[1], numbers[2], numbers[3]);
  return TRUE;
}

// The number of parts decides the meaning: one is a complete COLORREF, three are red, green and
// blue and get adapted, four add an alpha byte and are not adapted. Other counts fail.
BOOL CDovoTagManager::ParseColor(const CString& text, COLORREF& value) {
  CDovoTagManager tags(text, FALSE);
  CString alpha;
  // Alpha is taken out first and counts only beside complete R, G and B items; in the list form it
  // is the fourth number.
  const BOOL hasAlpha = tags.ExcludeTag(L"A", alpha);
  CString rgb[3];
  CStringArray parts;
  if (ReadAllNonEmpty(tags, {L"R", L"G", L"B"}, rgb)) {
    for (const CString& part : rgb) parts.Add(part);
    if (hasAlpha) parts.Add(alpha);
  } else if (!ParseString(tags.GetBuffer(), L",", parts, TRUE, FALSE)) {
    // Reached when splitting found no piece, as with an empty text. The one part added here then
    // reads as colour 0.
    CString rest = tags.GetBuffer();
    parts.Add(rest.Trim());
  }
  // The cast keeps the low eight bits instead of clamping, so 256 becomes 0.
  const auto part = [&parts](int index) { return static_cast<BYTE>(_wtoi(parts[index])); };
  switch (parts.GetSize()) {
    case 1:
      // The number is decimal with red in the lowest byte: 255 is pure red.
      value = static_cast<COLORREF>(wcstol(parts[0], nullptr, 10));
      return TRUE;
    case 3:
      value = AdaptColor(RGB(part(0), part(1), part(2)));
      return TRUE;
    case 4:
      // "10, 20, 30, 128" becomes 0x801E140A.
      value = RGB(part(0), part(1), part(2)) | (static_cast<COLORREF>(part(3)) << 24);
      return TRUE;
    default:
      return FALSE;
  }
}

// Moves a colour by the hue, saturation and lightness that take the look's
// base colour to its target, unless its hue is far from the base's.
COLORREF CDovoTagManager::AdaptColor(COLORREF color) {
  if (s_adaptBaseColor == kNoColor || s_adaptTargetColor == kNoColor || color == kNoColor) return color;
  double h1, s1, l1, h2, s2, l2, h, s, l;
  CDovoDrawManager::RGBtoHSL(s_adaptBaseColor, &h1, &s1, &l1);
  CDovoDrawManager::RGBtoHSL(s_adaptTargetColor, &h2, &s2, &l2);
  CDovoDrawManager::RGBtoHSL(color, &h, &s, &l);
  if (std::fabs(h1 - h) >= 0.2) return color;
  // The shifted values are clamped, not wrapped: a hue of 0.95 moved by 0.1 ends at 1.0.
  const double hue = Clamp01(h + h2 - h1);
  const double saturation = Clamp01(s + s2 - s1);
  // With a target hue above 0.5 the colour keeps its own lightness.
  const double lightness = h2 > 0.5 ? l : Clamp01(l + l2 - l1);
  // Lightness comes before saturation here, unlike the output order of RGBtoHSL.
  return CDovoDrawManager::HLStoRGB(hue, lightness, saturation);
}

// Fills a fresh object, so items missing from the text get defaults and not the caller's old
// values; only the resource ID and image name are carried over. On failure params is unchanged.
BOOL CDovoTagManager::ParseControlRendererParams(const CString& text, CDovoControlRendererParams& params) {
  CDovoControlRendererParams read;
  read.m_resourceId = params.m_resourceId;
  read.m_imageName = params.m_imageName;
  read.SetAdaptationColors(s_adaptBaseColor, s_adaptTargetColor);
  CDovoTagManager tags(text, FALSE);
  CSize size;
  // SIZE counts only when RECT cannot be read; 20, 30 then means the rectangle from 0, 0 to 20,
  // 30.
  if (!tags.ReadRect(L"RECT", read.m_rectImage) && tags.ReadSize(L"SIZE", size)) {
    read.m_rectImage = CRect(CPoint(0, 0), size);
  }
  if (read.m_rectImage.IsRectEmpty()) return FALSE;
  tags.ReadRect(L"CORNERS", read.m_rectCorners);
  tags.ReadRect(L"SIDES", read.m_rectSides);
  tags.ReadRect(L"INTERIOR", read.m_rectInter);
  tags.ReadColor(L"TRANSPARENT", read.m_clrTransparent);
  tags.ReadBool(L"PREMLTCHECK", read.m_checkPremultiplied);
  tags.ReadBool(L"MAPTO3D", read.m_mapTo3DColors);
  params.CopyFrom(read);
  return TRUE;
}

// The resource is set before parsing because ParseControlRendererParams carries it into the
// result. A failed parse leaves the renderer cleaned up.
BOOL CDovoTagManager::ParseControlRenderer(const CString& text, CDovoControlRenderer& renderer, LPCTSTR resourceName) {
  renderer.CleanUp();
  CDovoControlRendererParams params;
  params.SetResourceID(resourceName);
  if (!ParseControlRendererParams(text, params)) return FALSE;
  return renderer.Create(params);
}

BOOL CDovoTagManager::ParseToolBarImages(const CString& text, CDovoToolBarImages& images, LPCTSTR resourceName) {
  images.Clear();
  // Clear does not reset the transparent colour, so one left by an earlier load is removed here.
  if (images.GetTransparentColor() != kNoColor) SetStripTransparentColor(images, kNoColor);
  CDovoTagManager tags(text, FALSE);
  CSize size = images.GetImageSize();
  BOOL checkPremultiplied = TRUE;
  BOOL mapTo3D = TRUE;
  COLORREF transparent = CLR_DEFAULT;
  tags.ReadSize(L"SIZE", size);
  tags.ReadBool(L"PREMLTCHECK", checkPremultiplied);
  tags.ReadBool(L"MAPTO3D", mapTo3D);
  tags.ReadColor(L"TRANSPARENT", transparent);
  // A size of 0, 0 makes the whole bitmap one image. Its real size is known only after loading, so
  // SetSingleImage takes it from the bitmap then.
  const BOOL wholeBitmap = size == CSize(0, 0);
  if (!wholeBitmap) images.SetImageSize(size);
  images.SetCheckPremultiplied(checkPremultiplied);
  images.SetMapTo3DColors(mapTo3D);
  if (resourceName == nullptr || !images.LoadImageResource(resourceName)) return FALSE;
  if (wholeBitmap) images.SetSingleImage(TRUE);
  if (transparent != CLR_DEFAULT && transparent != images.GetTransparentColor()) {
    SetStripTransparentColor(images, transparent);
  }
  if (s_adaptBaseColor != kNoColor && s_adaptTargetColor != kNoColor) {
    images.AdaptColors(s_adaptBaseColor, s_adaptTargetColor);
  }
  // A strip with an explicit TRANSPARENT colour, or of another depth than 32 bits, is not mirrored
  // here.
  if (CDovoToolBarImages::IsRTL() && images.GetBitsPerPixel() == 32 && transparent == CLR_DEFAULT) images.Mirror();
  return TRUE;
}
