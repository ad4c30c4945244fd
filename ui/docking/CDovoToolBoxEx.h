#pragma once
#include "ui/docking/CDovoTasksPane.h"

// The tool-box kind of tasks pane: its group captions are dark bars that
// open and close with an expanding box.
class CDovoToolBoxEx : public CDovoTasksPane {};
