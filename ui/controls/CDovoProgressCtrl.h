#pragma once
#include <afxcmn.h>

// The library's progress bar, painted by the current look.
class CDovoProgressCtrl : public CProgressCtrl {};
