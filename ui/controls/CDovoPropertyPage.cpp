#include "ui/controls/CDovoPropertyPage.h"

IMPLEMENT_DYNAMIC(CDovoPropertyPage, CPropertyPage)
