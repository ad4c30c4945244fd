/*
 * Blocks both storing and loading of pointer pairs by throwing.
 */
#include "platform/mfc/CMapPtrToPtr.h"

#include "platform/mfc/CNotSupportedException.h"

IMPLEMENT_DYNAMIC(CMapPtrToPtr, CObject)

void CMapPtrToPtr::Serialize(CArchive&) { AfxThrowNotSupportedException(); }
