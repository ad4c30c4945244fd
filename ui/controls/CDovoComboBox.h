#pragma once
#include <afxwin.h>

// The library's combo box, drawn by the current look with its drop-down button.
class CDovoComboBox : public CComboBox {};
