/*
 * Starts the given work on a detached thread, returning false when the system cannot create one.
 */
#include "mail/core/DetachedThread.h"

#include <system_error>
#include <thread>

bool startDetachedThread(std::function<void()> work) {
  try {
    std::thread(std::move(work)).detach();
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}
