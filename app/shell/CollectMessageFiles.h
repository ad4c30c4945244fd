#pragma once
#include <afx.h>
#include <afxcoll.h>

#include "app/shell/WorkerControl.h"

// The walks that queue, for a list load or a save, the message files lying
// directly inside one folder of the folder tree (never below it). They run on
// the user-interface thread and let its messages run before every entry, so
// a stop or a newer request handled meanwhile ends them. They never wait on
// a pause gate: only this thread could open it again.

// The files the client's rule takes, asked with the kind of the tree item
// being walked (an "AppleMail" root folder gives nothing).
void CollectMessageFiles(const CString& folder, int itemKind, const CString& clientKey, const WorkerControl& workers,
                         CStringList& loadList);

// The files of a one-file-per-message client ("AppleMail" and "BatMail" give
// only ".emlx" files); any other client gives nothing.
void CollectFolderMessageFiles(const CString& folder, const CString& clientKey, const WorkerControl& workers,
                               CStringList& loadList);

// The clients whose folders hold one file per message.
bool IsFolderClient(const CString& clientKey);
