#pragma once

#include "mail/core/StringBuffer.h"

#include <cstdint>

// The system's message text for a Windows error code, appended to text; false
// when the system has none (always so where there is no Windows message table).
bool windowsErrorMessage(uint32_t errorCode, StringBuffer& text);

// The calling thread's last Windows error; 0 where there is none.
uint32_t lastWindowsError();
