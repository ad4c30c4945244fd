#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolbarButton.h"

// A toolbar button that opens a drop-down toolbar of further buttons. It
// opens even while its own command is disabled.
class CDovoDropDownToolbarButton : public CDovoToolbarButton {};
