/*
 * Makes a region from the path held by a device context.
 */
#include "platform/mfc/CRgn.h"

#include "platform/mfc/CDC.h"

IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

BOOL CRgn::CreateFromPath(CDC* pDC) { return Attach(::PathToRegion(pDC->m_hDC)); }
