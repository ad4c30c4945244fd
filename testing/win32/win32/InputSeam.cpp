#include "testing/win32/win32/InputSeam.h"

#include "testing/win32/win32/ImportSlots.h"

namespace wintest {
namespace {

InputSeam* current = nullptr;

using SetCursorFunction = HCURSOR(WINAPI*)(HCURSOR);
using SystemMetricsFunction = int(WINAPI*)(int);

}  // namespace

InputSeam::InputSeam() {
  // A second seam stays without patches, so its destructor leaves the first one's slots alone.
  if (current != nullptr) return;
  patches_ = {
      {"GetAsyncKeyState", reinterpret_cast<void*>(&InputSeam::keyState), {}},
      {"GetKeyState", reinterpret_cast<void*>(&InputSeam::keyState), {}},
      {"GetSystemMetrics", reinterpret_cast<void*>(&InputSeam::systemMetrics), {}},
      {"GetCursorPos", reinterpret_cast<void*>(&InputSeam::cursorPos), {}},
      {"SetCursor", reinterpret_cast<void*>(&InputSeam::setCursor), {}},
      {"SetTimer", reinterpret_cast<void*>(&InputSeam::setTimer), {}},
      {"KillTimer", reinterpret_cast<void*>(&InputSeam::killTimer), {}},
  };
  for (Patch& patch : patches_) {
    patch.slots = importSlotsOf(userFunction(patch.name));
    // One imported function is enough; the rest have empty slot lists.
    installed_ = installed_ || !patch.slots.empty();
  }
  if (!installed_) return;
  current = this;
  for (const Patch& patch : patches_) pointImportSlots(patch.slots, patch.standIn);
}

InputSeam::~InputSeam() {
  for (const Patch& patch : patches_) pointImportSlots(patch.slots, userFunction(patch.name));
  if (current == this) current = nullptr;
}

bool InputSeam::timerPending(HWND window, UINT_PTR id) const { return pendingTimers_.count({window, id}) != 0; }

bool InputSeam::fireTimer(HWND window, UINT_PTR id) {
  const auto pending = pendingTimers_.find({window, id});
  if (pending == pendingTimers_.end()) return false;
  // Neither branch uses `pending` after its call, as the code it runs may kill the timer and erase
  // the entry.
  if (pending->second != nullptr) {
    pending->second(window, WM_TIMER, id, GetTickCount());
  } else {
    SendMessageW(window, WM_TIMER, id, 0);
  }
  return true;
}

SHORT WINAPI InputSeam::keyState(int key) {
  return current != nullptr && current->keysDown_.count(key) != 0 ? static_cast<SHORT>(0x8000) : 0;
}

int WINAPI InputSeam::systemMetrics(int index) {
  if (index == SM_SWAPBUTTON && current != nullptr) return current->buttonsSwapped_ ? TRUE : FALSE;
  // userFunction asks the DLL and not the import slot, so this reaches the system instead of
  // coming back here.
  return reinterpret_cast<SystemMetricsFunction>(userFunction("GetSystemMetrics"))(index);
}

BOOL WINAPI InputSeam::cursorPos(POINT* position) {
  if (position == nullptr || current == nullptr) return FALSE;
  *position = current->cursorPos_;
  return TRUE;
}

HCURSOR WINAPI InputSeam::setCursor(HCURSOR cursor) {
  if (current != nullptr) current->cursorsSet_.push_back(cursor);
  return reinterpret_cast<SetCursorFunction>(userFunction("SetCursor"))(cursor);
}

UINT_PTR WINAPI InputSeam::setTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure) {
  if (current == nullptr) return 0;
  // As the system does, a timer without a window gets an id of its own.
  if (window == nullptr) id = current->nextWindowlessTimer_++;
  current->timerCalls_.push_back({TimerAction::set, window, id, elapse});
  // Setting the same window and id again replaces the procedure and leaves one entry.
  current->pendingTimers_[{window, id}] = procedure;
  // For a timer without a window this is the new id, 0x7F00 for the first and 0x7F01 for the next,
  // which the caller needs to kill it.
  return id;
}

BOOL WINAPI InputSeam::killTimer(HWND window, UINT_PTR id) {
  if (current == nullptr) return FALSE;
  // Recorded even when no such timer is pending; the result is then FALSE.
  current->timerCalls_.push_back({TimerAction::killed, window, id, 0});
  return current->pendingTimers_.erase({window, id}) != 0 ? TRUE : FALSE;
}

}  // namespace wintest
