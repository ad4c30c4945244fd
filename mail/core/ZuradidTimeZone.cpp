/*
 * Reads the local bias once and reports daylight time when it differs from the standard bias.
 */
#include "mail/core/ZuradidTimeZone.h"

#include "mail/core/RuntimeTime.h"
#include "mail/core/SystemTime.h"

ZuradidTimeZone::ZuradidTimeZone() {
  SystemTime& zone = SystemTime::current();
  bias_ = zone.biasAt(mkTime64());
  daylight_ = bias_ != zone.standardBias();
}
