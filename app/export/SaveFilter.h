#pragma once
#include <afx.h>

#include "app/export/FilterCriteria.h"

// Whether a written message file passes the save rules, read through its
// own header fields and attachment names.
bool MessageFilePassesFilter(const CString& path, const FilterCriteria& rules);
