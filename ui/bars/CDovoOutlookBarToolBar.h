#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolBar.h"

// The toolbar of shortcut buttons on an Outlook bar page.
class CDovoOutlookBarToolBar : public CDovoToolBar {};
