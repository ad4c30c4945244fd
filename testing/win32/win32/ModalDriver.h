#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <set>

namespace wintest {

// Acts inside a modal loop the test is about to enter (DialogBox, a dialog
// object's DoModal, TrackPopupMenu): a thread timer, which every such loop
// dispatches, watches for a new visible window of the awaited class on this
// thread and, once it is up, runs the action on it once. One driver at a
// time on a thread.
class ModalDriver {
 public:
  enum class Awaited { dialog, menu };
  using Action = std::function<void(HWND modal)>;

  // Windows of the class that exist now are not awaited. The watch stops
  // after `limit`; a menu still up then is cancelled so the test goes on.
  // The limit only ends a watch that failed, so it is generous: a loaded
  // machine can take seconds to show a window.
  ModalDriver(Awaited awaited, Action action, std::chrono::milliseconds limit = std::chrono::seconds(60));
  ~ModalDriver();

  ModalDriver(const ModalDriver&) = delete;
  ModalDriver& operator=(const ModalDriver&) = delete;

  // Whether the action ran.
  bool ran() const { return ran_; }

  // Chooses the menu item with the command, by the keyboard as a user would.
  static Action pickMenuCommand(UINT command);
  // Closes the menu without a choice.
  static Action cancelMenu();
  // Clicks the dialog's button with the id (IDOK, IDCANCEL, ...).
  static Action pressDialogButton(int id);

 private:
  static void CALLBACK onTimer(HWND window, UINT message, UINT_PTR timer, DWORD time);
  HWND findAwaitedWindow() const;
  void stop();

  Awaited awaited_;
  Action action_;
  std::chrono::steady_clock::time_point deadline_;
  std::set<HWND> existing_;
  UINT_PTR timer_ = 0;
  bool ran_ = false;
};

}  // namespace wintest
