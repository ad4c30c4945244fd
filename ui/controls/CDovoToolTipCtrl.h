#pragma once
#include <afxcmn.h>

// The library's tooltip window; the current look fills its background.
class CDovoToolTipCtrl : public CToolTipCtrl {};
