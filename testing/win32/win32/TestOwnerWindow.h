#pragma once

#include <windows.h>

#include <cstddef>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "testing/win32/RecordedMessage.h"
#include "testing/win32/win32/MessageDelivery.h"
#include "testing/win32/win32/TestWindow.h"

namespace wintest {

// A top-level window to stand as the parent and owner of a control under
// test, keeping a log of what the control tells its owner: WM_NOTIFY,
// WM_COMMAND, WM_SYSCOMMAND and every registered message, each as sent or
// posted; logged messages do not reach the default window procedure. Records
// that lParam points to live only during a send, so the owner copies them
// then: the NMHDR of every WM_NOTIFY, and as many bytes as the test asks for
// with copyRecord.
class TestOwnerWindow {
 public:
  struct Entry {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    Delivery delivery;
    std::vector<unsigned char> record;  // empty when posted or not asked for

    // The copied record read as a T; a T of zeros when fewer bytes were copied.
    template <typename T>
    T recordAs(std::size_t offset = 0) const {
      T value = {};
      if (offset + sizeof value <= record.size()) std::memcpy(&value, record.data() + offset, sizeof value);
      return value;
    }
  };

  // The client area has the given size, its top left corner at (50, 50).
  explicit TestOwnerWindow(SIZE clientSize = SIZE{400, 300}, DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE);

  TestOwnerWindow(const TestOwnerWindow&) = delete;
  TestOwnerWindow& operator=(const TestOwnerWindow&) = delete;

  HWND handle() const { return window_.handle(); }

  // Copies `size` bytes at lParam of each sent `message` (for WM_NOTIFY the
  // NMHDR and what follows it); the sender must pass at least that much.
  void copyRecord(UINT message, std::size_t size) { recordSizes_[message] = size; }
  // What the window answers to `message` (logged messages answer 0 otherwise).
  void answer(UINT message, LRESULT result) { answers_[message] = result; }

  const std::vector<Entry>& log() const { return log_; }
  std::vector<Entry> entriesOf(UINT message) const;
  // The entries of the registered message of that name.
  std::vector<Entry> entriesNamed(const std::wstring& name) const;
  // The name a registered message was registered under; empty for any other message.
  static std::wstring registeredName(UINT message);
  void clear() { log_.clear(); }

 private:
  static bool logged(UINT message);
  LRESULT receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  RetrievalHook retrievalHook_;
  std::map<UINT, std::size_t> recordSizes_;
  std::map<UINT, LRESULT> answers_;
  std::vector<Entry> log_;
  TestWindow window_;
};

}  // namespace wintest
