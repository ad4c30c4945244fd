#pragma once
#include <cstddef>

// The test program's operator new, which can be told to fail once, for the
// code that must carry on when memory runs out.
namespace failing_allocation {

// The next allocation of at least this many bytes, on any thread, throws
// std::bad_alloc; 0 (the default) fails none.
void FailNextOfAtLeast(std::size_t size);
// Whether the failure asked for has happened.
bool Failed();

}  // namespace failing_allocation
