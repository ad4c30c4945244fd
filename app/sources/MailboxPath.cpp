/*
 * Cuts paths and names as plain text, without looking at the disk.
 */
#include "app/sources/MailboxPath.h"

// With no backslash ReverseFind gives -1, so Mid starts at 0.
CString GetFileNamePart(const CString& path) { return path.Mid(path.ReverseFind(L'\\') + 1); }

CString GetParentFolder(const CString& path) {
  const int backslash = path.ReverseFind(L'\\');
  return backslash < 0 ? CString() : path.Left(backslash);
}

CString GetExtensionToken(const CString& name) {
  const int dot = name.ReverseFind(L'.');
  CString token = dot < 0 ? name : name.Mid(dot);
  return token.MakeLower();
}
