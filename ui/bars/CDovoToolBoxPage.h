#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoControlBar.h"

// One page of a tool box: a bar of tool buttons.
class CDovoToolBoxPage : public CDovoControlBar {};
