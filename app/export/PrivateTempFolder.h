#pragma once
#include <afx.h>

// A folder of the loop's own in the temp folder for the message files it
// hands to the writer: no name in it can be a user's file. It goes, with
// the files in it, when the object goes.
class PrivateTempFolder {
 public:
  PrivateTempFolder();
  PrivateTempFolder(const PrivateTempFolder&) = delete;
  PrivateTempFolder& operator=(const PrivateTempFolder&) = delete;
  ~PrivateTempFolder();

  // The file of that name in the folder; empty when no folder could be made.
  CString FileNamed(const CString& name) const;

 private:
  // With a trailing backslash; empty when none could be made.
  CString m_path;
};
