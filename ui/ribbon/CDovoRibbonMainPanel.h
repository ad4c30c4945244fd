#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoRibbonPanel.h"

// The application menu: its commands, the recent files beside them and the
// buttons at the bottom. It has no caption of its own.
class CDovoRibbonMainPanel : public CDovoRibbonPanel {};
