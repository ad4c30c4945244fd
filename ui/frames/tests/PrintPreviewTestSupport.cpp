#include "ui/frames/tests/PrintPreviewTestSupport.h"

IMPLEMENT_DYNCREATE(ScreenPrintedView, CView)
