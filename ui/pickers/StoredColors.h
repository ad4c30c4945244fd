#pragma once
#include <afxtempl.h>
#include <afxwin.h>

// A stored palette: a 32-bit count, then that many colours.
void DovoWriteStoredColors(CArchive& ar, const CArray<COLORREF, COLORREF>& colors);
// Refuses (throws) a negative count or one that the archive's bytes cannot
// hold, before anything is allocated; the colours grow as they are read.
void DovoReadStoredColors(CArchive& ar, CArray<COLORREF, COLORREF>& colors);
