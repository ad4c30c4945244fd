#pragma once
#include "ui/planner/CDovoPlannerView.h"

// The month view: one cell a day.
class CDovoPlannerViewMonth : public CDovoPlannerView {};
