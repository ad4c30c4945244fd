#pragma once
#include <afxdlgs.h>

#include "ui/controls/CDovoPropertySheet.h"

// The source wizard, in which the user picks the mail client and then the
// mailbox files or folder that fill the frame's folder tree. The frame
// makes a fresh one for every run.
class CMBoxPropertySheet : public CDovoPropertySheet {
  DECLARE_DYNAMIC(CMBoxPropertySheet)

 public:
  CMBoxPropertySheet() = default;
  ~CMBoxPropertySheet() override = default;
};
