#pragma once

namespace wintest {

// The bytes in use on every heap of the process (at most 64 heaps), for
// tests and benchmarks that check what a piece of work keeps.
unsigned long long heapBytesInUse();

}  // namespace wintest
