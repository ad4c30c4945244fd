#pragma once

#include <cstdint>

namespace zuradid {
class StringBuffer;
}

// One-call forms of the operating-system services; each goes through the installed service.
void mkSleep(uint32_t milliseconds);
uint32_t mkGetTickCount();
uint32_t mkGetACP();
uint32_t mkGetOEMCP();

// Append the name; append nothing when the system cannot tell it.
void getWindowsUserName(zuradid::StringBuffer& out);
void getComputerName(zuradid::StringBuffer& out);

// Fills length bytes from the system's secure generator; false for a negative length, a null buffer or a
// failing generator.
bool getSystemRandomBytes(int32_t length, void* buffer);
