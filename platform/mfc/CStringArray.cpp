/*
 * Defines the run-time class and serialization code of CStringArray, at schema 0.
 */
#include "platform/mfc/CStringArray.h"

IMPLEMENT_SERIAL(CStringArray, CObject, 0)
