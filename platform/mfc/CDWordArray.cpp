/*
 * Gives CDWordArray its run-time class for serialization, with schema number 0.
 */
#include "platform/mfc/CDWordArray.h"

IMPLEMENT_SERIAL(CDWordArray, CObject, 0)
