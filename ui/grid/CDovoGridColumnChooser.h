#pragma once
#include <afxwin.h>

// The window listing the grid's hidden columns, made and owned by the grid
// while the user has it open; the grid destroys its window when it goes.
class CDovoGridColumnChooser : public CWnd {};
