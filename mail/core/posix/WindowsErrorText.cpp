/*
 * On POSIX there is no Windows error code or message.
 */
#include "mail/core/WindowsErrorText.h"

bool windowsErrorMessage(uint32_t, StringBuffer&) { return false; }

uint32_t lastWindowsError() { return 0; }
