#pragma once

#include <cstdint>

// The running Windows version, read once at construction.
class WindowsVersion {
 public:
  WindowsVersion();
  virtual ~WindowsVersion() = default;

  // True on the version 4 systems, which only have the ANSI file functions.
  bool isMajorVersion4() const { return majorVersion_ == 4; }

 private:
  uint32_t majorVersion_;
};
