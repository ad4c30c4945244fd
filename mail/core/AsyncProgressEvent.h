#pragma once

#include "mail/core/ProgressEvent.h"

// The event a monitor uses when its caller gave none: it remembers the last percent and answers every
// poll with the abort its owner requested, which is none unless requestAbort was called.
class AsyncProgressEvent : public ProgressEvent {
 public:
  void percentDone(int percent, bool* abort) override;
  void abortCheck(bool* abort) override;
  void abortCheckWithArg(int value, bool* abort) override;

  void requestAbort() { abortRequested_ = true; }
  int lastPercent() const { return lastPercent_; }

 private:
  bool abortRequested_ = false;
  int32_t lastPercent_ = 0;
};
