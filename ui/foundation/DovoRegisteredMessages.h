#pragma once
#include <afx.h>
#include <afxcoll.h>

// The process-wide numbers of the library's registered window messages,
// filled by static initialisation before the application object exists.
#define DOVO_REGISTERED_MESSAGE(variable, name) extern const UINT variable;
#include "ui/foundation/DovoRegisteredMessageList.h"
#undef DOVO_REGISTERED_MESSAGE

// Registers one message of the library; a failure is reported to the
// debugger and recorded for DovoCheckRegisteredMessages.
UINT DovoRegisterLibraryMessage(LPCWSTR name);

struct DovoRegisteredMessage {
  LPCWSTR name;
  const UINT* number;
};

// The messages in registration order; *count receives their number.
const DovoRegisteredMessage* DovoGetRegisteredMessages(int* count);

// FALSE when a registration failed at start-up; the failed names are added
// to failedNames when it is given. A failed message gets a number above the
// 16-bit message range, which no window is ever sent, instead of 0, on which
// its handlers would run for every WM_NULL.
BOOL DovoCheckRegisteredMessages(CStringArray* failedNames);
