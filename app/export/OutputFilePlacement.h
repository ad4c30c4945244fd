#pragma once
#include <afx.h>

#include "app/export/FolderNameIndex.h"

// Output files are written under a temporary name in their own folder and
// renamed into place once whole, so that a file under an output name is
// never part of one; a file that exists is never replaced.

// A new empty file with a name of its own in the folder, for an output
// being written; empty when the folder takes no file.
CString ClaimTemporaryFile(const CString& folder);

// Renames the finished file to prefix(n)extension for the first n from
// first on that no file has: the number taken, or 0 when none could be.
int PlaceNumberedFile(const CString& finishedPath, const CString& prefix, int first, const CString& extension);
// The same in the index's folder, for baseName(n)extension: a name the
// index holds is passed over unasked, and the name taken joins it.
int PlaceNumberedFile(const CString& finishedPath, FolderNameIndex& names, const CString& baseName, int first,
                      const CString& extension);

// Renames the finished file to path, or else to the first of path's
// numbered forms (name(1).ext, name(2).ext, ...) that no file has: the name
// taken, empty when none could be.
CString PlaceFile(const CString& finishedPath, const CString& path);
