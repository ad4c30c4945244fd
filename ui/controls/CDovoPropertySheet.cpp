#include "ui/controls/CDovoPropertySheet.h"

IMPLEMENT_DYNAMIC(CDovoPropertySheet, CPropertySheet)
