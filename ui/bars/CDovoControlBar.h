#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoWnd.h"

// The base of the library's control bars that have a window of their own.
class CDovoControlBar : public CDovoWnd {};
