/*
 * Defines the run-time class and serialization code of CStringList, at schema 0.
 */
#include "platform/mfc/CStringList.h"

IMPLEMENT_SERIAL(CStringList, CObject, 0)
