/*
 * Registers the string-to-object map for serialization under schema number 0.
 */
#include "platform/mfc/CMapStringToOb.h"

IMPLEMENT_SERIAL(CMapStringToOb, CObject, 0)
