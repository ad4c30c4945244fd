#pragma once

#include <atomic>

// Base of the operating-system service interfaces: every caller reaches the service through current(),
// which is the platform's implementation unless another one was installed (tests install fixed ones).
template <class Service>
class InstallableService {
 public:
  static Service& current() {
    Service* installed = slot().load(std::memory_order_acquire);
    return installed != nullptr ? *installed : Service::platform();
  }

  // Installs a service for the whole process (null puts the platform's back) and returns the one it
  // replaces. The caller keeps ownership and keeps the object alive while it is installed.
  static Service* install(Service* service) { return slot().exchange(service, std::memory_order_acq_rel); }

 protected:
  InstallableService() = default;
  ~InstallableService() = default;

 private:
  static std::atomic<Service*>& slot() {
    static std::atomic<Service*> installed{nullptr};
    return installed;
  }
};
