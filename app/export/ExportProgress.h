#pragma once
#include <afx.h>

// Where a loop reports how far it is; the frame forwards both to the
// progress dialog.
class ExportProgress {
 public:
  virtual ~ExportProgress() = default;
  virtual void OnPosition(int position) = 0;
  virtual void OnItemLabel(const CString& label) = 0;
};
