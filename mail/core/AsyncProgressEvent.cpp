/*
 * Answers a progress monitor's polls by copying the stored abort flag out, and percentDone also
 * records the percent.
 */
#include "mail/core/AsyncProgressEvent.h"

void AsyncProgressEvent::percentDone(int percent, bool* abort) {
  lastPercent_ = percent;
  *abort = abortRequested_;
}

void AsyncProgressEvent::abortCheck(bool* abort) { *abort = abortRequested_; }

void AsyncProgressEvent::abortCheckWithArg(int, bool* abort) { *abort = abortRequested_; }
