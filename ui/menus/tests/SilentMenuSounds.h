#pragma once
#include <afxwin.h>

#include "ui/menus/DovoMenuSound.h"

// Menus play no sound while it lives; the player before it comes back after.
class SilentMenuSounds {
 public:
  SilentMenuSounds() : m_previous(DovoSetMenuSoundPlayer(&Silent)) {}
  ~SilentMenuSounds() { DovoSetMenuSoundPlayer(m_previous); }
  SilentMenuSounds(const SilentMenuSounds&) = delete;
  SilentMenuSounds& operator=(const SilentMenuSounds&) = delete;

 private:
  static BOOL WINAPI Silent(LPCWSTR /*sound*/, HMODULE /*module*/, DWORD /*flags*/) { return TRUE; }
  const DovoMenuSoundPlayer m_previous;
};
