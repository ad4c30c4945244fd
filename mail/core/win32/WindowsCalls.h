#pragma once

// One-call wrappers of the Windows-only system functions the library uses; each passes its arguments and
// the system's result through unchanged.

#include <windows.h>
#include <wincrypt.h>

LONG mkRegOpenKeyEx(HKEY parent, LPCSTR subKey, DWORD options, REGSAM access, PHKEY key);
LONG mkRegCreateKeyEx(HKEY parent, LPCSTR subKey, DWORD reserved, LPSTR keyClass, DWORD options, REGSAM access,
                      const LPSECURITY_ATTRIBUTES security, PHKEY key, LPDWORD disposition);
DWORD mkFormatMessage(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId, LPSTR buffer, DWORD size,
                      va_list* arguments);
BOOL mkCryptAcquireContext(HCRYPTPROV* provider, LPCSTR container, LPCSTR providerName, DWORD providerType,
                           DWORD flags);

using AcquireContextFunction = BOOL (*)(HCRYPTPROV*, LPCSTR, LPCSTR, DWORD, DWORD);

// A context of the base provider without a key container, for random numbers only; 0 when none can be had.
HCRYPTPROV acquireBaseProvider();
// The same through the given acquire function, which tests replace.
HCRYPTPROV acquireBaseProvider(AcquireContextFunction acquire);

HANDLE mkCreateFile(LPCSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD disposition,
                    DWORD flags, HANDLE templateFile);
DWORD mkGetFileAttributes(LPCSTR path);
bool mkSetFileAttributes(LPCSTR path, DWORD attributes);
