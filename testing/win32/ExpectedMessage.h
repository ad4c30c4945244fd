#pragma once

#include <cstdint>

namespace wintest {

// Flags of an expected entry. An entry must name how the message arrives
// (sent, posted, or both when either is right); it names a window only when
// the recording has more than one.
enum MessageFlag : unsigned {
  sent = 0x01,      // reached the window procedure directly
  posted = 0x02,    // retrieved from the queue and dispatched
  parent = 0x04,    // went to the window recorded as the parent
  child = 0x08,     // went to the window recorded as the child
  wparam = 0x10,    // wParam must be equal
  lparam = 0x20,    // lParam must be equal
  optional = 0x40,  // may be absent
};

// One entry of a static table of expected messages:
//   static const ExpectedMessage created[] = {
//       {WM_NCCREATE, sent}, {WM_SIZE, sent | wparam, SIZE_RESTORED}, ...};
struct ExpectedMessage {
  constexpr ExpectedMessage(unsigned message, unsigned flags, std::uintptr_t wParam = 0, std::intptr_t lParam = 0)
      : message(message), flags(flags), wParam(wParam), lParam(lParam) {}

  unsigned message;
  unsigned flags;
  std::uintptr_t wParam;
  std::intptr_t lParam;
};

}  // namespace wintest
