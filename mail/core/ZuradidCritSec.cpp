/*
 * Destruction locks and unlocks once, which blocks until another holder has left.
 */
#include "mail/core/ZuradidCritSec.h"

ZuradidCritSec::~ZuradidCritSec() {
  section_.lock();
  section_.unlock();
}
