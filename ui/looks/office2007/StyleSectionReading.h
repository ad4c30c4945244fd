#pragma once
#include <afxwin.h>

#include <initializer_list>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoControlRenderer.h"
#include "ui/foundation/CDovoTagManager.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

// Small steps shared by the readers of a style's sections: every read cuts
// its item out of the text, so a sub-item is read through its own manager.
namespace style_reading {

constexpr COLORREF kNone = static_cast<COLORREF>(-1);

struct SkinKey {
  LPCTSTR key;
  LPCTSTR image;
  CDovoControlRenderer* target;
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

inline BOOL HasImage(CDovoControlRenderer& renderer) { return renderer.GetImages().GetImageWell() != nullptr; }

// Skins drawn at the screen's scale are resized once per load.
inline double ImageScale() { return dovoGlobalData.m_scaleImagesByDpi ? dovoGlobalData.m_dpiScale : 1.0; }

}  // namespace style_reading
