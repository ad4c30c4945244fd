/*
 * Passes every message of its window through receive, which hands most to the default procedure
 * and logs those a control uses to talk to its owner. The test sets record sizes and answers
 * beforehand, since both are looked up when a message arrives, and reads the log afterwards.
 */
#include "testing/win32/win32/TestOwnerWindow.h"

namespace wintest {
namespace {

// RegisterWindowMessageW gives out values from here to 0xFFFF.
constexpr UINT firstRegisteredMessage = 0xC000;

}  // namespace

// The window is the last member: messages already arrive while it is being created, and others
// while it is destroyed, so the log and both maps must exist before it and outlive it.
TestOwnerWindow::TestOwnerWindow(SIZE clientSize, DWORD style)
    : recordSizes_{{WM_NOTIFY, sizeof(NMHDR)}},
      window_(
          clientSize,
          [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
            return receive(window, message, wParam, lParam);
          },
          style) {}

// Returns copies, which stay valid while further messages make the log grow.
std::vector<TestOwnerWindow::Entry> TestOwnerWindow::entriesOf(UINT message) const {
  std::vector<Entry> entries;
  for (const Entry& entry : log_)
    if (entry.message == message) entries.push_back(entry);
  return entries;
}

std::vector<TestOwnerWindow::Entry> TestOwnerWindow::entriesNamed(const std::wstring& name) const {
  std::vector<Entry> entries;
  for (const Entry& entry : log_)
    if (registeredName(entry.message) == name) entries.push_back(entry);
  return entries;
}

std::wstring TestOwnerWindow::registeredName(UINT message) {
  if (message < firstRegisteredMessage || message > 0xFFFF) return {};
  // Registered messages and clipboard formats share one atom table.
  wchar_t name[256] = {};
  const int length = GetClipboardFormatNameW(message, name, 256);
  return std::wstring(name, length > 0 ? static_cast<std::size_t>(length) : 0);
}

bool TestOwnerWindow::logged(UINT message) {
  return message == WM_NOTIFY || message == WM_COMMAND || message == WM_SYSCOMMAND ||
         (message >= firstRegisteredMessage && message <= 0xFFFF);
}

// Logged messages end here, so a WM_SYSCOMMAND to close or move the window is recorded but not
// carried out.
LRESULT TestOwnerWindow::receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!logged(message)) return DefWindowProcW(window, message, wParam, lParam);
  Entry entry = {message, wParam, lParam, deliveryOf(window, message, wParam, lParam), {}};
  const auto size = recordSizes_.find(message);
  // The pointer is followed only during a send and only for messages with a size set; a WM_NOTIFY
  // has one from the start, which copyRecord replaces with a larger one when the test needs more
  // than the NMHDR.
  if (entry.delivery == Delivery::sent && size != recordSizes_.end() && lParam != 0) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(lParam);
    entry.record.assign(bytes, bytes + size->second);
  }
  log_.push_back(std::move(entry));
  const auto answer = answers_.find(message);
  return answer != answers_.end() ? answer->second : 0;
}

}  // namespace wintest
