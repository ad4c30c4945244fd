#pragma once
#include <afxwin.h>

#include <initializer_list>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoControlRenderer.h"
#include "ui/foundation/CDovoTagManager.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/SkinHasImage.h"

// Small steps shared by the readers of a style's sections: every read cuts
// its item out of the text, so a sub-item is read through its own manager.
namespace style_reading {

constexpr COLORREF kNone = static_cast<COLORREF>(-1);

// Red, orange, yellow, green, blue, indigo, violet: the image-name prefixes of the context colours.
inline constexpr LPCTSTR kContextPrefixes[] = {L"RB_CTX_R_", L"RB_CTX_O_", L"RB_CTX_Y_", L"RB_CTX_G_",
                                               L"RB_CTX_B_", L"RB_CTX_I_", L"RB_CTX_V_"};

struct SkinKey {
  LPCTSTR key;
  LPCTSTR image;
  CDovoControlRenderer* target;
};

// A colour key and the field it fills.
struct ColorKey {
  LPCTSTR name;
  COLORREF* target;
};

// Runs read over the named sub-item; FALSE when the item is missing.
template <typename Read>
BOOL WithItem(CDovoTagManager& tags, LPCTSTR name, Read read) {
  CString text;
  if (!tags.ExcludeTag(name, text)) return FALSE;
  CDovoTagManager item(text);
  read(item);
  return TRUE;
}

// The image name goes through the style's prefix; TRUE when the skin was made.
inline BOOL ReadSkin(CDovoTagManager& tags, LPCTSTR key, CDovoControlRenderer& renderer, LPCTSTR image) {
  return tags.ReadControlRenderer(key, renderer, CDovoVisualManager2007::MakeResourceID(image));
}

inline void ReadSkins(CDovoTagManager& tags, std::initializer_list<SkinKey> keys) {
  for (const SkinKey& key : keys) ReadSkin(tags, key.key, *key.target, key.image);
}

inline void ReadStrip(CDovoTagManager& tags, LPCTSTR key, CDovoToolBarImages& strip, LPCTSTR image) {
  tags.ReadToolBarImages(key, strip, CDovoVisualManager2007::MakeResourceID(image));
}

inline void ReadColors(CDovoTagManager& tags, std::initializer_list<ColorKey> keys) {
  for (const ColorKey& key : keys) tags.ReadColor(key.name, *key.target);
}

// Skins drawn at the screen's scale are resized once per load.
inline double ImageScale() { return dovoGlobalData.m_scaleImagesByDpi ? dovoGlobalData.m_dpiScale : 1.0; }

inline void ResizeSkin(CDovoControlRenderer& renderer) { renderer.SmoothResize(ImageScale()); }

// A vertical skin the style does not draw is the horizontal one turned.
inline void ReadVerticalSkin(CDovoTagManager& tags, LPCTSTR key, LPCTSTR image, CDovoControlRenderer& vertical,
                             const CDovoControlRenderer& horizontal) {
  ReadSkin(tags, key, vertical, image);
  if (SkinHasImage(vertical)) return;
  vertical.Create(horizontal.GetParams());
  vertical.Rotate(FALSE);
}

}  // namespace style_reading
