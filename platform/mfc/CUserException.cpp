/*
 * Throws a heap-allocated CUserException that deletes itself through CException's auto-delete
 * flag.
 */
#include "platform/mfc/CUserException.h"

IMPLEMENT_DYNAMIC(CUserException, CException)

void AFXAPI AfxThrowUserException() { throw new CUserException; }
