#pragma once

#include <cstdint>

namespace wintest {

enum class Delivery { sent, posted };

enum class WindowRole { parent, child };

// A message as a window procedure received it.
struct RecordedMessage {
  unsigned message;
  std::uintptr_t wParam;
  std::intptr_t lParam;
  Delivery delivery;
  WindowRole window;
};

}  // namespace wintest
