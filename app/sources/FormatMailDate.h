#pragma once
#include <afx.h>

// The message list's Date/Time text, "Mon, 05 Jan 2015 10:11:12", in English
// whatever the locale; empty for the date 0 (no date).
CString FormatMailDate(DATE date);
