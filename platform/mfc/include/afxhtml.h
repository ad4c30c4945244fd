#pragma once
// The HTML view: a browser control as a view.
#include "afxdisp.h"
#include "afxwin.h"
#include "platform/mfc/CHtmlView.h"
