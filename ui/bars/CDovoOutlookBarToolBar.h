#pragma once
#include "ui/bars/CDovoToolBar.h"

// The toolbar of shortcut buttons on an Outlook bar page.
class CDovoOutlookBarToolBar : public CDovoToolBar {};
