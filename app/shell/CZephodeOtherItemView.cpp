/*
 * Gives the empty pane the runtime class that creates it dynamically.
 */
#include "app/shell/CZephodeOtherItemView.h"

IMPLEMENT_DYNCREATE(CZephodeOtherItemView, CView)
