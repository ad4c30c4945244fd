#pragma once
#include <afxwin.h>

#include <vector>

// The index of the first entry bound to the same key with the same
// modifiers as `key`, or -1. The command does not count, nor does
// FNOINVERT: it changes how a key shows, not which key it is.
int DovoFindSameKey(const std::vector<ACCEL>& entries, const ACCEL& key);
