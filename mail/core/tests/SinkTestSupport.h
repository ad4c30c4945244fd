/*
 * Gives tests a progress listener that sets the abort flag on all three callbacks it overrides.
 */
#pragma once

#include "mail/core/ProgressEvent.h"

// Answers abort to every report.
class AbortingEvent : public ProgressEvent {
 public:
  void percentDone(int, bool* abort) override { *abort = true; }
  void abortCheck(bool* abort) override { *abort = true; }
  void abortCheckWithArg(int, bool* abort) override { *abort = true; }
};
