#pragma once
#include "platform/mfc/AfxDefs.h"

// The module whose resources string and other resource loads read: the
// program's own unless set.
HINSTANCE AFXAPI AfxGetResourceHandle();
void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource);
