#pragma once
#include <afxwin.h>

#include <functional>

// What a part of an object's record holds now, written when it is made and
// read back by Restore: a record that proves short past the part it has
// already taken puts that part back as it was.
class DovoArchiveSnapshot {
 public:
  using Serializer = std::function<void(CArchive&)>;

  explicit DovoArchiveSnapshot(Serializer serialize);
  DovoArchiveSnapshot(const DovoArchiveSnapshot&) = delete;
  DovoArchiveSnapshot& operator=(const DovoArchiveSnapshot&) = delete;

  void Restore();

 private:
  Serializer m_serialize;
  CMemFile m_file;
};
