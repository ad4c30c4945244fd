#pragma once
#include "ui/ribbon/CDovoRibbonButton.h"

// A recent file of the application menu; its menu part is the pin.
class CDovoRecentFileButton : public CDovoRibbonButton {};
