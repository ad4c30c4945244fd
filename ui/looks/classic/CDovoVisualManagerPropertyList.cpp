/*
 * Picks the face and text colours of property list groups: the bar colours when the list asks for
 * them, the plain ones otherwise, which includes a null list.
 */
#include "ui/controls/CDovoPropertyList.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

BOOL UsesBarColors(const CDovoPropertyList* pControl) { return pControl != nullptr && pControl->UsesBarColors(); }

}  // namespace

COLORREF CDovoVisualManager::GetPropertyGroupColor(CDovoPropertyList* pControl) {
  return UsesBarColors(pControl) ? dovoGlobalData.m_colorBarFace : dovoGlobalData.m_colorFace;
}

COLORREF CDovoVisualManager::GetPropertyGroupTextColor(CDovoPropertyList* pControl) {
  return UsesBarColors(pControl) ? dovoGlobalData.m_colorBarDarkShadow : dovoGlobalData.m_colorDarkShadow;
}
