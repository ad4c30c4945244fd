/*
 * Points the program's MessageBoxW slots at a static function that records the call and returns an
 * answer. Having no object of its own, that function finds the hook through `current`, which the
 * constructor sets once slots were found and the destructor clears.
 */
#include "testing/win32/win32/MessageBoxHook.h"

#include "testing/win32/win32/ImportSlots.h"

namespace wintest {
namespace {

MessageBoxHook* current = nullptr;

void* systemMessageBox() { return userFunction("MessageBoxW"); }

}  // namespace

MessageBoxHook::MessageBoxHook(int defaultAnswer) : defaultAnswer_(defaultAnswer) {
  // A second hook takes no slots, so its end does not undo the first.
  if (current != nullptr) return;
  slots_ = importSlotsOf(systemMessageBox());
  pointImportSlots(slots_, reinterpret_cast<void*>(&MessageBoxHook::answeringMessageBox));
  if (installed()) current = this;
}

MessageBoxHook::~MessageBoxHook() {
  pointImportSlots(slots_, systemMessageBox());
  if (current == this) current = nullptr;
}

int WINAPI MessageBoxHook::answeringMessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  MessageBoxHook& hook = *current;
  hook.calls_.push_back({owner, text != nullptr ? text : L"", caption != nullptr ? caption : L"", type});
  if (hook.answers_.empty()) return hook.defaultAnswer_;
  const int id = hook.answers_.front();
  hook.answers_.pop_front();
  return id;
}

}  // namespace wintest
