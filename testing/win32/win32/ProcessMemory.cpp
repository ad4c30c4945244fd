#include "testing/win32/win32/ProcessMemory.h"

#include <windows.h>
#include <psapi.h>

namespace wintest {

namespace {

// The committed private regions of the address space, as the system's
// memory map lists them.
unsigned long long committedRegions() {
  unsigned long long committed = 0;
  MEMORY_BASIC_INFORMATION region = {};
  for (const char* address = nullptr; ::VirtualQuery(address, &region, sizeof(region)) == sizeof(region);
       address = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) committed += region.RegionSize;
  }
  return committed;
}

}  // namespace

ProcessMemory processMemory() {
  PROCESS_MEMORY_COUNTERS_EX counters = {};
  counters.cb = sizeof(counters);
  ProcessMemory memory;
  if (!::K32GetProcessMemoryInfo(::GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                                 sizeof(counters)))
    return memory;
  // Wine leaves the private bytes at 0; its memory map says what is committed.
  memory.committed = counters.PrivateUsage != 0 ? counters.PrivateUsage : committedRegions();
  memory.workingSet = counters.WorkingSetSize;
  memory.peakWorkingSet = counters.PeakWorkingSetSize;
  return memory;
}

}  // namespace wintest
