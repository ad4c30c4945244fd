#pragma once
#include "platform/mfc/AfxDefs.h"

// Shows the wait cursor for its lifetime.
class CWaitCursor {
 public:
  CWaitCursor();
  ~CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;

  // Shows it again after something (a message box) changed the cursor.
  void Restore();
};
