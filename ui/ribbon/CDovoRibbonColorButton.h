#pragma once
#include "ui/ribbon/CDovoRibbonPaletteButton.h"

// A gallery of colour boxes.
class CDovoRibbonColorButton : public CDovoRibbonPaletteButton {};
