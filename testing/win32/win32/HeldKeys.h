#pragma once

#include <windows.h>

namespace wintest {

// Holds Shift and Ctrl down, or up, in this thread's key state while it
// lives, and puts the state back after.
class HeldKeys {
 public:
  HeldKeys(bool shift, bool ctrl) {
    ::GetKeyboardState(m_saved);
    BYTE state[256];
    ::GetKeyboardState(state);
    state[VK_SHIFT] = shift ? 0x80 : 0;
    state[VK_CONTROL] = ctrl ? 0x80 : 0;
    ::SetKeyboardState(state);
  }
  ~HeldKeys() { ::SetKeyboardState(m_saved); }
  HeldKeys(const HeldKeys&) = delete;
  HeldKeys& operator=(const HeldKeys&) = delete;

 private:
  BYTE m_saved[256] = {};
};

}  // namespace wintest
