#pragma once
#include <functional>

namespace wintest {

// Runs work to its end on a thread of its own; true when an access violation
// ended that thread instead. A test can then fail on the case where a fault
// would otherwise end the whole test program. What the work held when it
// faulted is left as it was.
bool endsInAccessViolation(const std::function<void()>& work);

}  // namespace wintest
