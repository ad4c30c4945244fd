#include "testing/win32/win32/QueuedLook.h"

#include <utility>

namespace wintest {
namespace {

constexpr UINT lookMessage = WM_APP + 0x4C4F;

}  // namespace

QueuedLook::QueuedLook(std::function<void()> look)
    : look_(std::move(look)),
      // Hidden and never active: it only receives what is posted to it.
      window_(
          SIZE{8, 8},
          [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message != lookMessage) return DefWindowProcW(window, message, wParam, lParam);
            look_();
            return 0;
          },
          WS_POPUP) {}

bool QueuedLook::queue() { return window_.handle() != nullptr && PostMessageW(window_.handle(), lookMessage, 0, 0); }

}  // namespace wintest
