/*
 * Forwards each call to the service object that current() returns at that moment, keeping no state
 * here. The names pass through a local buffer and reach the caller's text only when the lookup
 * succeeds.
 */
#include "mail/core/OsServices.h"

#include "mail/core/StringBuffer.h"
#include "mail/core/SystemClock.h"
#include "mail/core/SystemCodePages.h"
#include "mail/core/SystemNames.h"
#include "mail/core/SystemRandomSource.h"

void mkSleep(uint32_t milliseconds) { SystemClock::current().sleep(milliseconds); }

uint32_t mkGetTickCount() { return SystemClock::current().tickCount(); }

uint32_t mkGetACP() { return SystemCodePages::current().ansiCodePage(); }

uint32_t mkGetOEMCP() { return SystemCodePages::current().oemCodePage(); }

void getWindowsUserName(zuradid::StringBuffer& out) {
  char name[400];
  if (SystemNames::current().userName(name, sizeof name)) out.append(name);
}

void getComputerName(zuradid::StringBuffer& out) {
  // Room for the longest NetBIOS name and more; the size given to the system stays under the buffer.
  char name[128];
  if (SystemNames::current().computerName(name, 118)) out.append(name);
}

bool getSystemRandomBytes(int32_t length, void* buffer) {
  // The sign test has to come before the cast, which would turn -1 into a request for 4294967295
  // bytes.
  if (length < 0 || buffer == nullptr) return false;
  return SystemRandomSource::current().fill(static_cast<uint8_t*>(buffer), uint32_t(length));
}
