#pragma once
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

// The window of the ribbon's backstage (File tab) view, which hosts the
// backstage pages as dialogs.
class CDovoRibbonBackstageView : public CDovoRibbonPanelMenuBar {};
