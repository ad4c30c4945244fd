#pragma once

// Placed around every load of the library's own resources. They live in the
// program's own module, so the scope changes nothing today; it marks the
// loads that would need the library's module if it were ever split off.
class CDovoLocalResource {
 public:
  CDovoLocalResource() = default;
  virtual ~CDovoLocalResource() = default;
  CDovoLocalResource(const CDovoLocalResource&) = delete;
  CDovoLocalResource& operator=(const CDovoLocalResource&) = delete;
};
