/*
 * Turns Windows error codes into the system's message text and reads the calling thread's last
 * error code.
 */
#include "mail/core/WindowsErrorText.h"

#include <windows.h>

bool windowsErrorMessage(uint32_t errorCode, StringBuffer& text) {
  char* message = nullptr;
  // With ALLOCATE_BUFFER the system allocates the text and stores its address in message, hence
  // the cast and the LocalFree after the copy. IGNORE_INSERTS leaves placeholders such as %1
  // alone, as no arguments are supplied.
  DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, errorCode,
      MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<char*>(&message), 0, nullptr);
  if (length == 0 || message == nullptr) return false;
  bool appended = text.appendN(message, static_cast<int>(length));
  LocalFree(message);
  return appended;
}

uint32_t lastWindowsError() { return GetLastError(); }
