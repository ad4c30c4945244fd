#pragma once
// The image class of the template library, under its usual header name.
#include "afxwin.h"
#include "platform/mfc/CImage.h"
