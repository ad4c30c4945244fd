#pragma once
#include <afxcmn.h>

class MailboxDetection;

// How the source wizard's path page treats the files of a mail client: the
// Open dialog's filter, which picked files it looks at, which it lists, and
// what each listed file becomes in the folder tree.

// The client's filter; the clients without one of their own keep current.
CString PathPageFileFilter(const CString& clientCode, const CString& current);

// Whether a picked file is looked at; any other is passed over silently.
bool PassesPathPagePreFilter(const CString& clientCode, const CString& path);
// The same for the one-page dialog, which passes over ".dat" and ".broken".
bool PassesOnePagePreFilter(const CString& clientCode, const CString& path);

// Whether a picked file is a mailbox of the client.
bool IsPathPageMailbox(const CString& clientCode, const CString& path, const MailboxDetection& detection);

// Clients whose mailbox is the folder that holds the files.
bool ListsFolders(const CString& clientCode);

// Whether a listed file gets a mailbox item of its own under its folder.
bool GetsFileItem(const CString& clientCode, const CString& path);

// Paths name the same file whatever the letter case.
bool IsSamePath(const CString& first, const CString& second);
// True when a row's first column names the path, whatever its letter case:
// the same file listed twice would be saved twice.
bool ListsPath(const CListCtrl& list, const CString& path);
