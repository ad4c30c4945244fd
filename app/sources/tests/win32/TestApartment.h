#pragma once
#include <objbase.h>

// A COM apartment on the test's thread for as long as it lives, as the
// threads that read listed messages hold one.
class TestApartment {
 public:
  TestApartment() : m_initialised(SUCCEEDED(::CoInitialize(nullptr))) {}
  ~TestApartment() {
    if (m_initialised) ::CoUninitialize();
  }
  TestApartment(const TestApartment&) = delete;
  TestApartment& operator=(const TestApartment&) = delete;

 private:
  bool m_initialised;
};
