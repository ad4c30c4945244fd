#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoControlBar.h"

// The tool box whose pages are tasks-pane groups.
class CDovoToolBoxEx : public CDovoControlBar {};
