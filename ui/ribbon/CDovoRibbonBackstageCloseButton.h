#pragma once
#include "ui/ribbon/CDovoRibbonButton.h"

// The button that takes the application button's place while the
// backstage view is open, and closes it.
class CDovoRibbonBackstageCloseButton : public CDovoRibbonButton {};
