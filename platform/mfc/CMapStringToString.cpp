/*
 * Registers the string-to-string map for serialization under schema number 0.
 */
#include "platform/mfc/CMapStringToString.h"

IMPLEMENT_SERIAL(CMapStringToString, CObject, 0)
