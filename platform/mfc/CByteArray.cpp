/*
 * Registers the byte array class for serialization with schema number 0.
 */
#include "platform/mfc/CByteArray.h"

IMPLEMENT_SERIAL(CByteArray, CObject, 0)
