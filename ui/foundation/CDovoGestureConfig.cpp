/*
 * Builds and edits an array with one want/block entry per gesture; the enable methods translate
 * their arguments into bits and leave the merging to Modify.
 */
#include "ui/foundation/CDovoGestureConfig.h"

namespace {

const DWORD kGestureIds[] = {GID_ZOOM, GID_PAN, GID_ROTATE, GID_TWOFINGERTAP, GID_PRESSANDTAP};
const DWORD kPanBits[] = {GC_PAN_WITH_SINGLE_FINGER_VERTICALLY, GC_PAN_WITH_SINGLE_FINGER_HORIZONTALLY,
                          GC_PAN_WITH_GUTTER, GC_PAN_WITH_INERTIA};
// The four bits of kPanBits together: 2 + 4 + 8 + 16.
const DWORD kAllPanBits = 30;

}  // namespace

CDovoGestureConfig::CDovoGestureConfig() : m_configs(new GESTURECONFIG[5]), m_count(5) {
  // The array starts uninitialised, so all three fields are set before Modify merges into them.
  for (int i = 0; i < m_count; ++i) {
    m_configs[i].dwID = kGestureIds[i];
    m_configs[i].dwWant = kGestureIds[i] == GID_PAN ? 0 : 1;
    m_configs[i].dwBlock = 0;
  }
  EnableRotate(FALSE);
  // 30 without the horizontal bit 4 leaves 26 wanted and 4 blocked.
  EnablePan(TRUE, kAllPanBits & ~GC_PAN_WITH_SINGLE_FINGER_HORIZONTALLY);
}

CDovoGestureConfig::~CDovoGestureConfig() { delete[] m_configs; }

BOOL CDovoGestureConfig::Modify(DWORD gestureId, DWORD want, DWORD block) {
  for (int i = 0; i < m_count; ++i) {
    GESTURECONFIG& config = m_configs[i];
    if (config.dwID != gestureId) continue;
    config.dwWant |= want;
    config.dwBlock |= block;
    // Clearing the opposite field lets a later call reverse an earlier one.
    config.dwWant &= ~block;
    config.dwBlock &= ~want;
    return TRUE;
  }
  return FALSE;
}

BOOL CDovoGestureConfig::EnableRotate(BOOL enable) {
  return enable ? Modify(GID_ROTATE, GC_ROTATE, 0) : Modify(GID_ROTATE, 0, GC_ROTATE);
}

BOOL CDovoGestureConfig::EnablePan(BOOL enable, DWORD panFlags) {
  if (!enable) return Modify(GID_PAN, 0, kAllPanBits);
  const DWORD wanted = (panFlags & GC_PAN) != 0 ? kAllPanBits : panFlags;
  DWORD want = 0;
  DWORD block = 0;
  // Each pan bit lands in either want or block, so a call replaces the earlier pan selection
  // instead of adding to it.
  for (DWORD bit : kPanBits) {
    if ((wanted & bit) == bit) {
      want |= bit;
    } else {
      block |= bit;
    }
  }
  return Modify(GID_PAN, want, block);
}
