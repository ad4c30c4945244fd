/*
 * Gives the recording tool the run-time class that MFC creates it by.
 */
#include "ui/bars/tests/RecordingUserTool.h"

IMPLEMENT_DYNCREATE(RecordingUserTool, CDovoUserTool)
