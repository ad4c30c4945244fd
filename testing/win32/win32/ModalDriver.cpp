/*
 * Operates a dialog or menu from a thread timer while the test's own call is blocked in the modal
 * loop. The constructor notes the windows already there and starts the timer; each tick looks for
 * a new one, and the first found stops the timer and gets the action. Because a timer callback is
 * passed no object, onTimer reaches its driver through g_activeDriver, which the latest driver
 * built takes over.
 */
#include "testing/win32/win32/ModalDriver.h"

#include <string>
#include <vector>

namespace wintest {
namespace {

const UINT kPollMilliseconds = 20;

ModalDriver* g_activeDriver = nullptr;

const wchar_t* classOf(ModalDriver::Awaited awaited) {
  return awaited == ModalDriver::Awaited::menu ? L"#32768" : L"#32770";
}

struct WindowSearch {
  const wchar_t* className;
  std::vector<HWND> found;
};

BOOL CALLBACK collectWindowOfClass(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<WindowSearch*>(data);
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  if (std::wstring(name) == search->className) search->found.push_back(window);
  return TRUE;
}

std::vector<HWND> threadWindowsOfClass(const wchar_t* className) {
  WindowSearch search{className, {}};
  EnumThreadWindows(GetCurrentThreadId(), collectWindowOfClass, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void pressKey(HWND window, WPARAM key) {
  PostMessageW(window, WM_KEYDOWN, key, 1);
  PostMessageW(window, WM_KEYUP, key, 0xC0000001);
}

}  // namespace

ModalDriver::ModalDriver(Awaited awaited, Action action, std::chrono::milliseconds limit)
    : awaited_(awaited), action_(std::move(action)), deadline_(std::chrono::steady_clock::now() + limit) {
  for (HWND window : threadWindowsOfClass(classOf(awaited_))) existing_.insert(window);
  g_activeDriver = this;
  timer_ = SetTimer(nullptr, 0, kPollMilliseconds, onTimer);
}

ModalDriver::~ModalDriver() { stop(); }

void ModalDriver::stop() {
  if (timer_ != 0) KillTimer(nullptr, timer_);
  timer_ = 0;
  if (g_activeDriver == this) g_activeDriver = nullptr;
}

HWND ModalDriver::findAwaitedWindow() const {
  for (HWND window : threadWindowsOfClass(classOf(awaited_))) {
    if (IsWindowVisible(window) && existing_.count(window) == 0) return window;
  }
  return nullptr;
}

void CALLBACK ModalDriver::onTimer(HWND, UINT, UINT_PTR timer, DWORD) {
  ModalDriver* driver = g_activeDriver;
  // KillTimer leaves a WM_TIMER already in the queue, so a tick can arrive after its driver
  // stopped; comparing the ids keeps it from acting for another driver.
  if (driver == nullptr || driver->timer_ != timer) {
    KillTimer(nullptr, timer);
    return;
  }
  if (HWND modal = driver->findAwaitedWindow()) {
    // Stopped before the action runs, since the action may pump messages and a further tick would
    // run it a second time.
    driver->stop();
    driver->ran_ = true;
    driver->action_(modal);
    return;
  }
  if (std::chrono::steady_clock::now() < driver->deadline_) return;
  driver->stop();
  if (driver->awaited_ == Awaited::menu) EndMenu();
}

ModalDriver::Action ModalDriver::pickMenuCommand(UINT command) {
  return [command](HWND menuWindow) {
    auto menu = reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
    const int count = GetMenuItemCount(menu);
    // Separators take no key press, so this counts the other items ahead of the command. For Open,
    // separator, Save, Exit and the command of Save it reaches 1: Home, one Down, Return.
    int downs = 0;
    for (int position = 0; position < count; ++position) {
      MENUITEMINFOW info = {};
      info.cbSize = sizeof(info);
      info.fMask = MIIM_FTYPE | MIIM_ID;
      GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info);
      if ((info.fType & MFT_SEPARATOR) != 0) continue;
      if (info.wID != command) {
        ++downs;
        continue;
      }
      // Home selects the first item whatever the pointer hovered over meanwhile.
      pressKey(menuWindow, VK_HOME);
      for (int step = 0; step < downs; ++step) pressKey(menuWindow, VK_DOWN);
      pressKey(menuWindow, VK_RETURN);
      return;
    }
    // Reached when no item has the command: the menu is closed so that the modal loop ends.
    EndMenu();
  };
}

ModalDriver::Action ModalDriver::cancelMenu() {
  return [](HWND) { EndMenu(); };
}

ModalDriver::Action ModalDriver::pressDialogButton(int id) {
  return [id](HWND dialog) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
  };
}

}  // namespace wintest
