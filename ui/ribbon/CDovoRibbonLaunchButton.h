#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoRibbonButton.h"

// The small button at the right of a panel's caption that opens the panel's
// dialog; its command is 0 while the panel has no dialog to open.
class CDovoRibbonLaunchButton : public CDovoRibbonButton {};
