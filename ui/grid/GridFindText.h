#pragma once
#include <afxwin.h>

#include "ui/grid/GridFindOptions.h"

// Whether a cell's text matches a search: contained (case-sensitive) when
// only the case matters; otherwise, after upper-casing both sides unless the
// case matters, equal for a whole cell, between word delimiters for a whole
// word, at the start for a prefix, else anywhere.
BOOL GridFindTextMatches(const CString& text, const GridFindOptions& options);

// The word delimiters of a whole-word search.
BOOL IsGridFindWordDelimiter(wchar_t character);
