#pragma once
#include "ui/planner/CDovoPlannerViewDay.h"

// The day view with one column of days for each resource.
class CDovoPlannerViewMulti : public CDovoPlannerViewDay {};
