/*
 * Supplies the fixed data of the built-in marker sets and answers which kind of window
 * transparency the markers can use.
 */
#include "ui/docking/DovoSmartDockingTheme.h"

#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoSmartDockingParams.h"
#include "ui/foundation/CDovoGlobalData.h"

namespace {

// Ordered by theme number, with theme 1 at index 0; an empty second list means no lit images.
const DovoSmartDockingTheme kThemes[] = {
    {{17035, 17037, 17033, 17034, 17036}, {}, 0, 88, 88, 9},
    {{17127, 17129, 17125, 17126, 17128}, {17132, 17134, 17130, 17131, 17133}, 17135, 110, 110, 5},
    {{17143, 17145, 17141, 17142, 17144}, {}, 17146, 114, 114, 5},
    {{17290, 17292, 17288, 17289, 17291}, {}, 17293, 114, 114, 5},
};

}  // namespace

const DovoSmartDockingTheme* DovoBuiltInSmartDockingTheme(int theme) {
  if (theme < 1 || theme > 4) return nullptr;
  return &kThemes[theme - 1];
}

// Types 0 and 4 both give slot 0, 3 and 7 give slot 3, and 8 gives slot 4.
int DovoMarkerImageSlot(int type) { return type >= 4 ? type - 4 : type; }

BOOL DovoSmartDockingAlphaMode(int theme) {
  return CDovoDockManager::GetSmartDockingParams().m_bIsAlphaMarkers || (theme >= 2 && theme <= 4);
}

BOOL DovoLayeredWindowsAvailable() {
  return dovoGlobalData.m_layeredWindowsSupported && dovoGlobalData.m_pfnSetLayeredWindowAttributes != nullptr;
}
