/*
 * Records a drawing into a metafile in memory and walks its records, collecting the bounds of each
 * text record that has any.
 */
#include "ui/looks/office2007/tests/TextAreas.h"

namespace {

bool IsText(DWORD type) {
  return type == EMR_EXTTEXTOUTW || type == EMR_EXTTEXTOUTA || type == EMR_POLYTEXTOUTW || type == EMR_POLYTEXTOUTA;
}

int CALLBACK CollectText(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM areas) {
  if (!IsText(record->iType)) return 1;
  // Every text record starts with its bounds, inclusive at both ends.
  const RECTL& bounds = reinterpret_cast<const EMREXTTEXTOUTW*>(record)->rclBounds;
  // Text that marks no pixels has inverted bounds and is skipped.
  if (bounds.left <= bounds.right && bounds.top <= bounds.bottom) {
    reinterpret_cast<std::vector<RECT>*>(areas)->push_back(
        {bounds.left, bounds.top, bounds.right + 1, bounds.bottom + 1});
  }
  // Zero would end the enumeration.
  return 1;
}

}  // namespace

std::vector<RECT> TextAreas(const std::function<void(CDC&)>& draw) {
  CDC dc;
  dc.Attach(::CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr));
  draw(dc);
  // Closing also deletes the DC, so it is detached first and the CDC destructor has nothing left
  // to delete.
  const HENHMETAFILE metafile = ::CloseEnhMetaFile(dc.Detach());
  std::vector<RECT> areas;
  ::EnumEnhMetaFile(nullptr, metafile, &CollectText, &areas, nullptr);
  ::DeleteEnhMetaFile(metafile);
  return areas;
}
