#pragma once
#include "ui/bars/CDovoToolbarButton.h"

// A large shortcut button of an Outlook bar pane; its text sits on the dark pane.
class CDovoOutlookButton : public CDovoToolbarButton {};
