/*
 * Searches the entries in order; the first match wins.
 */
#include "ui/menus/DovoAcceleratorKeys.h"

namespace {

// FVIRTKEY counts too: key 0x70 is F1 as a virtual key but 'p' as a character.
constexpr BYTE kKeyFlags = FVIRTKEY | FSHIFT | FCONTROL | FALT;

}  // namespace

int DovoFindSameKey(const std::vector<ACCEL>& entries, const ACCEL& key) {
  for (size_t index = 0; index < entries.size(); ++index) {
    const ACCEL& entry = entries[index];
    if (entry.key == key.key && (entry.fVirt & kKeyFlags) == (key.fVirt & kKeyFlags)) return static_cast<int>(index);
  }
  return -1;
}
