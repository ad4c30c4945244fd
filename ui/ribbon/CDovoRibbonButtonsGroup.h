#pragma once
#include "ui/ribbon/CDovoBaseRibbonElement.h"

// Buttons laid out side by side in one frame; its buttons draw the frame's pieces.
class CDovoRibbonButtonsGroup : public CDovoBaseRibbonElement {};
