/*
 * Fills a ribbon description from text, then loads the pictures it names from the resource module.
 * Parsing comes first because it gives the strips their cell sizes and the entries their IDs; the
 * entries are then loaded one by one, and a failure leaves that strip empty while the rest go on.
 */
#include "ui/ribbon/CDovoRibbonInfoLoader.h"

#include <vector>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"

CDovoRibbonInfoLoader::CDovoRibbonInfoLoader(CDovoRibbonInfo& info, DWORD dwParts)
    : CDovoBaseInfoLoader(info, L"DOVO_RIBBON_XML", dwParts), m_RibbonInfo(info) {}

CDovoRibbonInfoLoader::~CDovoRibbonInfoLoader() = default;

BOOL CDovoRibbonInfoLoader::LoadFromBuffer(LPCTSTR lpszBuffer) {
  if (lpszBuffer == nullptr || !m_RibbonInfo.FromTag(CString(lpszBuffer))) return FALSE;
  std::vector<CDovoBaseInfo::XImage*> images;
  m_RibbonInfo.CollectImages(images);
  const auto& mainButton = m_RibbonInfo.m_RibbonBar.m_btnMain;
  for (CDovoBaseInfo::XImage* image : images) {
    // The application button's images are each one picture, whatever their width.
    const BOOL single = mainButton != nullptr && (image == &mainButton->m_Image || image == &mainButton->m_ImageScenic);
    LoadImage(*image, single);
  }
  return TRUE;
}

BOOL CDovoRibbonInfoLoader::LoadImageStrip(const CDovoBaseInfo::XImage& image, CDovoToolBarImages& strip,
                                           BOOL bSingle) {
  const CDovoBaseInfo::XID& id = image.m_ID;
  if (id.IsEmpty()) return TRUE;
  HINSTANCE module = GetResourceModule();
  if (id.m_Value > 0) strip.Load(id.m_Value, module);
  // The name is tried only if the number produced no bitmap.
  if (strip.GetImageWell() == nullptr && !id.m_Name.IsEmpty()) strip.LoadImageResource(id.m_Name, module);
  if (strip.GetImageWell() == nullptr) return FALSE;
  if (bSingle) strip.SetSingleImage();
  return TRUE;
}

BOOL CDovoRibbonInfoLoader::LoadImage(CDovoBaseInfo::XImage& image, BOOL bSingle) {
  CDovoToolBarImages& strip = image.m_Image;
  strip.Clear();
  if (image.m_ID.IsEmpty()) return TRUE;
  const double scale = dovoGlobalData.m_scaleImagesByDpi ? dovoGlobalData.m_dpiScale : 1.0;
  // The result is not used: success is judged by the bitmap in the strip, which an override must
  // therefore fill.
  LoadImageStrip(image, strip, bSingle);
  // Strips are enlarged but not shrunk: at a scale of 1.5 a 16 pixel image becomes 24.
  if (strip.GetImageWell() != nullptr && scale > 1.0) {
    const COLORREF face = dovoGlobalData.m_colorFace;
    if (strip.GetBitsPerPixel() < 32) strip.ConvertTo32Bits(face);
    strip.SetTransparentColor(face);
    strip.SmoothResize(scale);
  }
  return strip.GetImageWell() != nullptr;
}
