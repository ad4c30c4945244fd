/*
 * Finds the picture number by testing the current visual manager against a table of look classes;
 * the first class it belongs to gives the offset to add.
 */
#include "app/shell/LookPictureId.h"

#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"
#include "ui/looks/vs/CDovoVisualManagerVS2005.h"
#include "ui/looks/vs/CDovoVisualManagerVS2008.h"
#include "ui/looks/wintheme/CDovoWinXPVisualManager.h"

namespace {

// Each look before the looks it derives from; the offsets are those the
// image scripts give the pictures.
struct LookOffset {
  CRuntimeClass* look;
  UINT offset;
};

}  // namespace

UINT LookPictureId(UINT pictureId) {
  const LookOffset offsets[] = {
      {RUNTIME_CLASS(CDovoVisualManager2007), 0},      {RUNTIME_CLASS(CDovoVisualManagerVS2008), 6000},
      {RUNTIME_CLASS(CDovoVisualManagerVS2005), 5000}, {RUNTIME_CLASS(CDovoVisualManager2003), 3000},
      {RUNTIME_CLASS(CDovoWinXPVisualManager), 4000},  {RUNTIME_CLASS(CDovoVisualManagerXP), 2000},
  };
  const CDovoVisualManager* look = CDovoVisualManager::GetCurrentInstance();
  if (look == nullptr) return pictureId + 1000;
  for (const LookOffset& entry : offsets) {
    // IsKindOf also holds for base classes, so a look listed after its base would get the base's
    // offset. For picture 100 under the VS2005 look, the first two entries do not match and the
    // third gives 5100.
    if (look->IsKindOf(entry.look)) return pictureId + entry.offset;
  }
  // A look outside the table gets the same offset as no look at all.
  return pictureId + 1000;
}
