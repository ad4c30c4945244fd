/*
 * Points the program's import slots for SetTimer at a static function, which notes each call in
 * the recorder held by `current` and then sets the timer through the system's function.
 */
#include "testing/win32/win32/TimerRecorder.h"

#include "testing/win32/win32/ImportSlots.h"

namespace wintest {
namespace {

using SetTimerFunction = UINT_PTR(WINAPI*)(HWND, UINT_PTR, UINT, TIMERPROC);

TimerRecorder* current = nullptr;

SetTimerFunction systemSetTimer() { return reinterpret_cast<SetTimerFunction>(userFunction("SetTimer")); }

}  // namespace

TimerRecorder::TimerRecorder() {
  // A second recorder keeps slots_ empty, so installed() is FALSE and the first one's redirection
  // stays.
  if (current != nullptr) return;
  slots_ = importSlotsOf(reinterpret_cast<void*>(systemSetTimer()));
  pointImportSlots(slots_, reinterpret_cast<void*>(&TimerRecorder::recordingSetTimer));
  if (installed()) current = this;
}

TimerRecorder::~TimerRecorder() {
  pointImportSlots(slots_, reinterpret_cast<void*>(systemSetTimer()));
  if (current == this) current = nullptr;
}

UINT_PTR WINAPI TimerRecorder::recordingSetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure) {
  if (current != nullptr) current->calls_.push_back({window, id, elapse});
  return systemSetTimer()(window, id, elapse, procedure);
}

}  // namespace wintest
