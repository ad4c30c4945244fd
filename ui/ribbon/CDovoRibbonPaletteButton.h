#pragma once
#include "ui/ribbon/CDovoRibbonButton.h"

// A gallery: a framed grid of icons with its side buttons.
class CDovoRibbonPaletteButton : public CDovoRibbonButton {};
