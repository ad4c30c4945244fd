#include "app/shell/CMBoxPropertySheet.h"

IMPLEMENT_DYNAMIC(CMBoxPropertySheet, CDovoPropertySheet)
