#pragma once
#include "ui/ribbon/CDovoRibbonButton.h"

// A ribbon edit box, and the base of the ribbon combo box: its command
// rectangle is the edit field.
class CDovoRibbonEdit : public CDovoRibbonButton {};
