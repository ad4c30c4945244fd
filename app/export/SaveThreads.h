#pragma once
#include <afxwin.h>

#include "app/export/SaveJob.h"

// The save threads; the parameter is the SaveJob, the result 0.
UINT AFX_CDECL SaveToOffice365Thread(LPVOID job);
UINT AFX_CDECL SaveToOffice365HierarchyThread(LPVOID job);
UINT AFX_CDECL SaveToPstThread(LPVOID job);
UINT AFX_CDECL SaveToPstHierarchyThread(LPVOID job);
UINT AFX_CDECL SaveToMsgThread(LPVOID job);
UINT AFX_CDECL SaveToEmlThread(LPVOID job);

// The thread for a save type: PST and Office 365 by their keep-hierarchy
// flag, EML, and MSG for every other type.
AFX_THREADPROC SaveThreadFor(int saveType, int keepHierarchy);
