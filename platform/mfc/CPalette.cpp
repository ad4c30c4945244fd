/*
 * Creates a halftone palette for a device context and attaches it.
 */
#include "platform/mfc/CPalette.h"

#include "platform/mfc/CDC.h"

IMPLEMENT_DYNAMIC(CPalette, CGdiObject)

BOOL CPalette::CreateHalftonePalette(CDC* pDC) { return Attach(::CreateHalftonePalette(pDC->GetSafeHdc())); }
