/*
 * Expands a printf-style string resource with the caller's arguments.
 */
#include "ui/bars/DovoResourceMessage.h"

#include <cstdarg>

void FormatResourceMessage(CString& text, UINT stringId, ...) {
  // Cleared first, so a failed load leaves no earlier text.
  text.Empty();
  CString format;
  if (!format.LoadString(stringId)) return;
  va_list arguments;
  va_start(arguments, stringId);
  text.FormatV(format, arguments);
  va_end(arguments);
}
