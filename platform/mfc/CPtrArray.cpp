/*
 * Defines the array's class record and makes any attempt to serialize it throw.
 */
#include "platform/mfc/CPtrArray.h"

#include "platform/mfc/CNotSupportedException.h"

IMPLEMENT_DYNAMIC(CPtrArray, CObject)

void CPtrArray::Serialize(CArchive&) { AfxThrowNotSupportedException(); }
