#pragma once
#include "ui/bars/CDovoToolBar.h"

// The frame's menu bar: a toolbar of menu buttons.
class CDovoMenuBar : public CDovoToolBar {};
