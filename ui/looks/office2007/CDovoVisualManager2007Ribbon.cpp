#include "ui/looks/office2007/CDovoVisualManager2007.h"

// The ribbon skins are not read yet: the section is left alone.
BOOL CDovoVisualManager2007::ParseStyleXMLRibbon(const CString& /*strItem*/) { return FALSE; }
