#pragma once
#include <afxwin.h>

// The client of the source wizard's choice and the client of the data on
// show. The frame hands both to the wizard before a run and takes the
// choice back after it.
struct SourceClient {
  CString current;
  CString loaded;  // empty until a mailbox was loaded
};
