/*
 * Blocks the caller until a lookup thread clears its busy flag, an abort is requested or the time
 * runs out. The job itself is never stopped here.
 */
#include "mail/net/ResolverWait.h"

#include "mail/core/LogBase.h"
#include "mail/core/OsServices.h"
#include "mail/core/ProgressMonitor.h"

bool waitForResolver(const std::atomic<bool>& busy, uint32_t timeoutMs, uint32_t heartbeatMs, ProgressMonitor* progress,
                     LogBase& log, bool& aborted, bool& timedOut) {
  uint32_t start = mkGetTickCount();
  for (uint32_t polls = 0; busy.load(std::memory_order_acquire); ++polls) {
    mkSleep(polls < 200 ? 2 : 10);
    // Poll 0 passes the modulo test too, so an abort is noticed right after the first sleep.
    if (heartbeatMs != 0 && progress != nullptr && polls % heartbeatMs == 0 && progress->abortCheck(heartbeatMs)) {
      aborted = true;
      log.logError("DNS lookup aborted by application callback");
      return false;
    }
    // Unsigned subtraction survives a wrap of the tick count: from 0xFFFFFFF0 to 0x10 is 32 ms.
    if (timeoutMs != 0 && mkGetTickCount() - start > timeoutMs) {
      timedOut = true;
      return false;
    }
  }
  return true;
}
