#pragma once
#include "platform/mfc/AfxDefs.h"

// The module whose resources string and other resource loads read: the
// program's own unless set.
HINSTANCE AFXAPI AfxGetResourceHandle();
void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource);
// The module that holds string nID: the resource module or the program;
// NULL when neither does.
HINSTANCE AFXAPI AfxFindStringResourceHandle(UINT nID);
