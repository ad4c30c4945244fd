/*
 * Gives CWordArray its runtime class and archive operator, schema 0.
 */
#include "platform/mfc/CWordArray.h"

IMPLEMENT_SERIAL(CWordArray, CObject, 0)
