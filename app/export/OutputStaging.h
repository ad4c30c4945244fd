#pragma once
#include <afx.h>

// A small private folder inside an output folder where outputs are written
// before they take their names. A name that is not in a folder costs a read
// of the whole folder on some file systems (case-insensitive lookups done by
// listing it); in a folder of its own the temporary name stays cheap however
// many outputs the output folder holds, and the rename onto the output name
// stays on the same volume. The folder goes once it is left empty.
class OutputStaging {
 public:
  OutputStaging() = default;
  OutputStaging(const OutputStaging&) = delete;
  OutputStaging& operator=(const OutputStaging&) = delete;
  ~OutputStaging();

  // A new empty file for an output of the folder (which ends in a
  // backslash); empty when none can be made.
  CString ClaimFile(const CString& folder);
  // Removes the private folder; a file left in it keeps it.
  void Release();

 private:
  bool Prepare(const CString& folder);

  CString m_folder;
  CString m_staging;
};
