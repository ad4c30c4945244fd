#pragma once

#include <atomic>
#include <cstdint>

class LogBase;
class ProgressMonitor;

// The caller's side of a lookup running on a thread of its own: polls the job's busy flag with short
// sleeps (2 ms for the first 200 polls, then 10 ms), checks for an abort every heartbeatMs polls and gives
// up after timeoutMs (0: no limit). True when the job finished; otherwise aborted or timedOut is set.
bool waitForResolver(const std::atomic<bool>& busy, uint32_t timeoutMs, uint32_t heartbeatMs, ProgressMonitor* progress,
                     LogBase& log, bool& aborted, bool& timedOut);
