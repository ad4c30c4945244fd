/*
 * Defines the list's class record and makes any attempt to serialize it throw.
 */
#include "platform/mfc/CPtrList.h"

#include "platform/mfc/CNotSupportedException.h"

IMPLEMENT_DYNAMIC(CPtrList, CObject)

void CPtrList::Serialize(CArchive&) { AfxThrowNotSupportedException(); }
