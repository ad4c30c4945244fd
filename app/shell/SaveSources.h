#pragma once
#include <afxcmn.h>
#include <afxcoll.h>

#include "app/shell/WorkerControl.h"

// What a save reads, taken from the folder tree when the save starts: the
// ticked mailbox files, or for clients that keep one file per message the
// message files of the ticked folders. Never empty: a tree that is only the
// mailbox itself gives the root's label.
void CollectSaveSources(const CTreeCtrl& tree, const CString& clientKey, bool addedAsFolder,
                        const WorkerControl& workers, CStringList& loadList);

// For a tree filled from a folder: the ticked mailbox files below item and,
// for one-file clients, the message files of its ticked folders.
void CollectCheckedTreeItems(const CTreeCtrl& tree, HTREEITEM item, const CString& clientKey,
                             const WorkerControl& workers, CStringList& loadList);

// The root label up to its last backslash; empty without one.
CString SourceRootPrefix(const CString& rootLabel);
