#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolBar.h"

// The row of small page buttons at the bottom of an Outlook bar.
class CDovoOutlookBarToolBar : public CDovoToolBar {};
