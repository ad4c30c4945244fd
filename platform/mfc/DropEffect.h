#pragma once
#include "platform/mfc/AfxDefs.h"

// What a drop does with the data: the DROPEFFECT_ flags of the system.
using DROPEFFECT = DWORD;
