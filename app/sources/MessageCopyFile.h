#pragma once
#include <afx.h>

#include <vector>

#include "app/sources/CFile64.h"

// The one message file a list load copies every message to in turn, held
// open for the whole load. Each message is written over the last from the
// file's start, and the file is cut only where a longer message before
// left bytes beyond it: emptying a file that still holds data, as creating
// it anew does, makes the file system write that data out first, a disk
// wait for every message.
class MessageCopyFile {
 public:
  explicit MessageCopyFile(const CString& path) : m_path(path) {}

  const CString& Path() const { return m_path; }
  // True once the file holds exactly the message; false when it cannot be
  // opened or written, and then what it holds is not known.
  bool Hold(const std::vector<BYTE>& message);
  void Close() { m_file.Close(); }

 private:
  bool Open();
  bool Abandon();

  CString m_path;
  CFile64 m_file;
  LONGLONG m_length = 0;  // what the file holds now
};
