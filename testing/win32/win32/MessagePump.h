#pragma once

#include <chrono>
#include <functional>

namespace wintest {

// Dispatches this thread's messages until `condition` holds or `limit` has
// passed, and says whether it holds. Waits for messages rather than spinning.
// A WM_QUIT ends the pump early and is posted again for the caller's loop.
bool pumpMessagesUntil(const std::function<bool()>& condition,
                       std::chrono::milliseconds limit = std::chrono::seconds(5));

// Dispatches what this thread's queue holds now (posted messages, paints,
// timers that are due) and returns true once it is empty; false when it
// still was not after `limit`, as with a window that never validates itself,
// or when a WM_QUIT stopped it (posted again, as above).
bool pumpPendingMessages(std::chrono::milliseconds limit = std::chrono::seconds(1));

}  // namespace wintest
