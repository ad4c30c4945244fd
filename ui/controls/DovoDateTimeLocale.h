#pragma once
#include <windows.h>

#include "ui/controls/DovoDateTimePartList.h"

// What a date/time picker reads of a locale: date order, 24-hour time,
// separators and designators, each an empty text where the locale has none.
DovoDateTimePartList::Locale DovoReadDateTimeLocale(LCID locale);
