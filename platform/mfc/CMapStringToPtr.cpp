/*
 * Throws from Serialize whether the archive is storing or loading.
 */
#include "platform/mfc/CMapStringToPtr.h"

#include "platform/mfc/CNotSupportedException.h"

IMPLEMENT_DYNAMIC(CMapStringToPtr, CObject)

void CMapStringToPtr::Serialize(CArchive&) { AfxThrowNotSupportedException(); }
