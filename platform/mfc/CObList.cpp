/*
 * Defines the run-time class and serialization support of the object list.
 */
#include "platform/mfc/CObList.h"

IMPLEMENT_SERIAL(CObList, CObject, 0)
