#pragma once
#include <afx.h>

// The kind of drive a folder lies on, behind one seam so that the refusal
// of a drive the machine lacks (a CD-ROM) can be driven by a test.
class DriveTypes {
 public:
  virtual ~DriveTypes() = default;

  // A DRIVE_ value for a drive's root, as "D:\".
  virtual UINT TypeOf(const CString& root);

  // The system's answers, unless a test put others in their place.
  static DriveTypes& System();
  static void Replace(DriveTypes& types);
};
