#pragma once

#include <cstdint>

#include "mail/core/StringBuffer.h"
#include "mail/core/ZuradidObject.h"

// How a certificate store was opened: a system store or a registry key, of the current user or of the
// local machine.
class CertStoreOrigin : public ZuradidObject {
 public:
  static constexpr uint32_t currentUserSystem = 1;
  static constexpr uint32_t localMachineSystem = 2;
  static constexpr uint32_t registryKey = 4;
  static constexpr uint32_t currentUser = 1;
  static constexpr uint32_t localMachine = 2;

  void setCurrentUserSystem() { set(currentUserSystem, currentUser, nullptr); }
  void setLocalMachineSystem() { set(localMachineSystem, localMachine, nullptr); }
  void setCurrentUserRegistry(const char* path) { set(registryKey, currentUser, path); }
  void setLocalMachineRegistry(const char* path) { set(registryKey, localMachine, path); }

  uint32_t kind = 0;
  uint32_t location = 0;
  StringBuffer registryPath;

 private:
  void set(uint32_t newKind, uint32_t newLocation, const char* path) {
    kind = newKind;
    location = newLocation;
    registryPath.clear();
    if (path != nullptr) registryPath.append(path);
  }
};
