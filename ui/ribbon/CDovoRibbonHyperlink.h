#pragma once
#include "ui/ribbon/CDovoRibbonButton.h"

// A ribbon element that shows a link as underlined text.
class CDovoRibbonHyperlink : public CDovoRibbonButton {};
