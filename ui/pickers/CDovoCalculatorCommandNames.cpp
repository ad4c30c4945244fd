/*
 * Both lookups go straight to the key label functions, so they need no calculator.
 */
#include "ui/pickers/CDovoCalculator.h"
#include "ui/pickers/DovoCalculatorKeys.h"

CString CDovoCalculator::GetCommandName(UINT uiCmd) { return DovoCalculatorKeyLabel(uiCmd).c_str(); }

UINT CDovoCalculator::GetCommandByName(LPCTSTR lpszName) { return DovoCalculatorKeyId(lpszName); }
