#pragma once

#include <functional>

// Runs the work on a thread of its own that nobody joins. False when no
// thread could be started; the work then never runs.
bool startDetachedThread(std::function<void()> work);
