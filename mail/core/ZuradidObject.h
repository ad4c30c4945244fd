#pragma once

#include <cstdint>

// Root of every internal object of the mail library: a virtual destructor and
// a serial number that is unique for the life of the process.
class ZuradidObject {
 public:
  ZuradidObject();
  // A copy is another object, so it draws a serial of its own.
  ZuradidObject(const ZuradidObject&);
  ZuradidObject& operator=(const ZuradidObject&) { return *this; }
  virtual ~ZuradidObject() = default;

  uint64_t getObjectId() const { return serial_; }

 private:
  uint64_t serial_;
};
