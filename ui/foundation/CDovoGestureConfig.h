#pragma once
#include <afx.h>

// The gestures one window wants and blocks, handed to the system with
// CDovoGestureManager::SetGestureConfig.
class CDovoGestureConfig : public CObject {
 public:
  // Zoom, two-finger tap and press-and-tap wanted; rotation blocked; pan
  // wanted with single-finger vertical, gutter and inertia.
  CDovoGestureConfig();
  ~CDovoGestureConfig() override;

  // Adds the want and block bits to the gesture's entry; a bit in both ends
  // up in neither. FALSE when the gesture is not in the list.
  BOOL Modify(DWORD gestureId, DWORD want, DWORD block);
  BOOL EnableRotate(BOOL enable = TRUE);
  // GC_PAN in panFlags stands for all four pan bits.
  BOOL EnablePan(BOOL enable = TRUE,
                 DWORD panFlags = GC_PAN_WITH_SINGLE_FINGER_VERTICALLY | GC_PAN_WITH_GUTTER | GC_PAN_WITH_INERTIA);

  const GESTURECONFIG* GetConfigs() const { return m_configs; }
  int GetCount() const { return m_count; }

 private:
  GESTURECONFIG* m_configs;  // owned, m_count entries
  int m_count;
};
