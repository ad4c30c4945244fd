#pragma once
#include <afxwin.h>

// The library's static text; the current look draws its etched lines and frames.
class CDovoStatic : public CStatic {};
