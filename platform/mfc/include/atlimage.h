#pragma once
// The image class, under its usual header name.
#include "afxwin.h"
#include "platform/mfc/CImage.h"
