#pragma once

#include <windows.h>

#include <vector>

namespace wintest {

// The test program's import address slots that hold `function`: where code
// linked into the program finds a system function it calls. Pointing them
// elsewhere lets a test stand in for the function.
std::vector<void**> importSlotsOf(void* function);

// Points every slot at `function`.
void pointImportSlots(const std::vector<void**>& slots, void* function);

// The system's own `name` of user32.dll.
void* userFunction(const char* name);

}  // namespace wintest
