#pragma once

#include <cstdint>
#include <memory>
#include <new>

#include "mail/core/ProgressMonitor.h"

// Holds the monitor of one public call; the monitor goes with the holder on every way out.
class ProgressMonitorPtr {
 public:
  // Without memory the holder stays empty and getPm gives null.
  void create(ProgressEvent* event, uint32_t total) {
    monitor_.reset(new (std::nothrow) ProgressMonitor(event, total));
  }
  ProgressMonitor* getPm() const { return monitor_.get(); }
  void consumeRemaining() {
    if (monitor_) monitor_->consumeRemaining();
  }
  void release() { monitor_.reset(); }

 private:
  std::unique_ptr<ProgressMonitor> monitor_;
};
