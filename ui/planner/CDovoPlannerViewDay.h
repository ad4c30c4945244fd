#pragma once
#include "ui/planner/CDovoPlannerView.h"

// The day view and the views laid out as day columns.
class CDovoPlannerViewDay : public CDovoPlannerView {};
