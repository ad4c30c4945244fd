#pragma once
#include <afxwin.h>

#include <functional>

// Writes what `write` stores into one MFC archive and keeps its bytes as the
// binary value `valueName` under `key` of the current user's hive. FALSE
// when the archive fails (the key is then left alone), or when the key or
// the value cannot be written.
BOOL SaveArchiveToRegistry(const CString& key, LPCTSTR valueName, const std::function<void(CArchive&)>& write,
                           UINT archiveBufferSize = 4096);
