#pragma once
#include <windows.h>

#include <functional>
#include <vector>

namespace controltest {

// Plays keys into the next popup menu a control tracks on this thread: a
// thread timer watches for the menu window, notes where it appeared and
// posts the keys to it once. The menu's own modal loop dispatches the timer.
class MenuScript {
 public:
  // `onMenu` runs when the menu is seen, before the keys go to it.
  explicit MenuScript(std::vector<WPARAM> keys, std::function<void()> onMenu = {}) {
    s_active = this;
    m_keys = std::move(keys);
    m_onMenu = std::move(onMenu);
    m_timer = ::SetTimer(nullptr, 0, 20, &MenuScript::tick);
  }
  ~MenuScript() {
    ::KillTimer(nullptr, m_timer);
    s_active = nullptr;
  }
  MenuScript(const MenuScript&) = delete;
  MenuScript& operator=(const MenuScript&) = delete;

  // How many menus were seen open, and the screen rectangle of the last.
  int m_menusSeen = 0;
  RECT m_menuRect = {0, 0, 0, 0};

 private:
  static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
    MenuScript* script = s_active;
    if (script == nullptr) return;
    HWND menu = ::FindWindowW(L"#32768", nullptr);
    if (menu == nullptr || !::IsWindowVisible(menu)) {
      script->m_waiting = true;
      return;
    }
    if (!script->m_waiting) return;
    script->m_waiting = false;
    ++script->m_menusSeen;
    ::GetWindowRect(menu, &script->m_menuRect);
    if (script->m_onMenu) script->m_onMenu();
    for (WPARAM key : script->m_keys) {
      ::PostMessageW(menu, WM_KEYDOWN, key, 1);
      ::PostMessageW(menu, WM_KEYUP, key, 0xC0000001);
    }
  }

  static inline MenuScript* s_active = nullptr;
  std::vector<WPARAM> m_keys;
  std::function<void()> m_onMenu;
  UINT_PTR m_timer = 0;
  bool m_waiting = true;
};

}  // namespace controltest
