#pragma once
#include <cstddef>

// The test program's operator new, which can be told to fail once, for the
// code that must carry on when memory runs out. It replaces operator new
// for the whole program, so it is not in the harness's library: a test
// program that wants it lists FailingAllocation.cpp among its sources.
namespace failing_allocation {

// The next allocation of at least this many bytes, on any thread, throws
// std::bad_alloc; 0 (the default) fails none.
void FailNextOfAtLeast(std::size_t size);
// Whether the failure asked for has happened.
bool Failed();

}  // namespace failing_allocation
