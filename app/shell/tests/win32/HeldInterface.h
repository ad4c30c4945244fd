#pragma once

#include "testing/win32/win32/ProgramProcess.h"

// A hold of the program's interface that has begun, let go as the scope
// ends, so that a round which fails leaves no program held.
class HeldInterface {
 public:
  explicit HeldInterface(wintest::ProgramProcess& program) : program_(program) {}
  ~HeldInterface() { program_.releaseInterface(); }
  HeldInterface(const HeldInterface&) = delete;
  HeldInterface& operator=(const HeldInterface&) = delete;

 private:
  wintest::ProgramProcess& program_;
};
