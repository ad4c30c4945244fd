#include "ui/looks/vs/CDovoVisualManagerVS2008.h"

IMPLEMENT_DYNCREATE(CDovoVisualManagerVS2008, CDovoVisualManagerVS2005)

CDovoVisualManagerVS2008::CDovoVisualManagerVS2008() = default;

CDovoVisualManagerVS2008::~CDovoVisualManagerVS2008() = default;
