#pragma once

// Root of the mail library's public facades.
class MkObject {
 public:
  MkObject() = default;
  MkObject(const MkObject&) = delete;
  MkObject& operator=(const MkObject&) = delete;
  virtual ~MkObject() = default;
};
