#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoLookFlagsCtrl.h"

// The library's combo box, drawn by the current look with its drop-down button.
class CDovoComboBox : public CDovoLookFlagsCtrl<CComboBox> {};
