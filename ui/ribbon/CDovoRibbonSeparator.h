#pragma once
#include "ui/ribbon/CDovoBaseRibbonElement.h"

// A line between the elements of a panel, a popup menu or a status bar.
class CDovoRibbonSeparator : public CDovoBaseRibbonElement {};
