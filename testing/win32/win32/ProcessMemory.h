#pragma once

namespace wintest {

// The process's memory as the system counts it: what it has committed (its
// private bytes, which the page file backs) and what lies in physical
// memory (its working set, now and at its peak). A heap walk misses what is
// not on a heap, such as regions a program reserves and commits itself.
struct ProcessMemory {
  unsigned long long committed = 0;
  unsigned long long workingSet = 0;
  unsigned long long peakWorkingSet = 0;
};

ProcessMemory processMemory();

}  // namespace wintest
