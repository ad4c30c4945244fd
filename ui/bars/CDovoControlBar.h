#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoBaseControlBar.h"

// The base of the library's control bars that have a window of their own.
class CDovoControlBar : public CDovoBaseControlBar {};
