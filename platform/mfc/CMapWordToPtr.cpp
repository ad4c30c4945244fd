/*
 * Throws on any attempt to serialize the WORD-keyed pointers.
 */
#include "platform/mfc/CMapWordToPtr.h"

#include "platform/mfc/CNotSupportedException.h"

IMPLEMENT_DYNAMIC(CMapWordToPtr, CObject)

void CMapWordToPtr::Serialize(CArchive&) { AfxThrowNotSupportedException(); }
