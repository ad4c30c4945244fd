#include "ui/ribbon/CDovoRibbonBackstagePagePrint.h"

IMPLEMENT_DYNCREATE(CDovoRibbonBackstagePagePrint, CDovoDialog)
