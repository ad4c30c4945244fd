#include "ui/looks/vs/CDovoVisualManagerVS2005.h"

IMPLEMENT_DYNCREATE(CDovoVisualManagerVS2005, CDovoVisualManager2003)

CDovoVisualManagerVS2005::CDovoVisualManagerVS2005() = default;

CDovoVisualManagerVS2005::~CDovoVisualManagerVS2005() = default;
