#include "ui/docking/CDovoTabbedControlBar.h"

IMPLEMENT_SERIAL(CDovoTabbedControlBar, CDovoBaseTabbedBar, VERSIONABLE_SCHEMA | 2)
