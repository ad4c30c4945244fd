#pragma once
// Wrappers of the common controls' objects.
#include "afxwin.h"
#include "platform/mfc/CImageList.h"
