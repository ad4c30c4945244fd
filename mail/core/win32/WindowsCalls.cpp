/*
 * Forwards calls to the ANSI forms of the Windows functions, so narrow strings are read in the
 * system's ANSI code page. The one piece with logic of its own is acquiring a cryptographic
 * provider, which walks a list of flag sets and takes the acquire function as a parameter.
 */
#include "mail/core/win32/WindowsCalls.h"

LONG mkRegOpenKeyEx(HKEY parent, LPCSTR subKey, DWORD options, REGSAM access, PHKEY key) {
  return RegOpenKeyExA(parent, subKey, options, access, key);
}

LONG mkRegCreateKeyEx(HKEY parent, LPCSTR subKey, DWORD reserved, LPSTR keyClass, DWORD options, REGSAM access,
                      const LPSECURITY_ATTRIBUTES security, PHKEY key, LPDWORD disposition) {
  return RegCreateKeyExA(parent, subKey, reserved, keyClass, options, access, security, key, disposition);
}

DWORD mkFormatMessage(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId, LPSTR buffer, DWORD size,
                      va_list* arguments) {
  return FormatMessageA(flags, source, messageId, languageId, buffer, size, arguments);
}

BOOL mkCryptAcquireContext(HCRYPTPROV* provider, LPCSTR container, LPCSTR providerName, DWORD providerType,
                           DWORD flags) {
  return CryptAcquireContextA(provider, container, providerName, providerType, flags);
}

HCRYPTPROV acquireBaseProvider() { return acquireBaseProvider(mkCryptAcquireContext); }

// Tries the flag sets in order and stops at the first that succeeds, so the plain verify context
// wins wherever it works. The caller owns the returned provider and must release it with
// CryptReleaseContext.
HCRYPTPROV acquireBaseProvider(AcquireContextFunction acquire) {
  // Older systems refuse a verify context until a key set exists, some only for the machine store.
  static const DWORD flagChoices[] = {
      CRYPT_VERIFYCONTEXT,
      CRYPT_VERIFYCONTEXT | CRYPT_NEWKEYSET,
      CRYPT_VERIFYCONTEXT | CRYPT_MACHINE_KEYSET,
      CRYPT_VERIFYCONTEXT | CRYPT_MACHINE_KEYSET | CRYPT_NEWKEYSET,
  };
  for (DWORD flags : flagChoices) {
    // Starts at 0 for every attempt, so nothing carries over from a refused one.
    HCRYPTPROV provider = 0;
    if (acquire(&provider, nullptr, "Microsoft Base Cryptographic Provider v1.0", PROV_RSA_FULL, flags))
      return provider;
  }
  return 0;
}

HANDLE mkCreateFile(LPCSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD disposition,
                    DWORD flags, HANDLE templateFile) {
  return CreateFileA(path, access, share, security, disposition, flags, templateFile);
}

DWORD mkGetFileAttributes(LPCSTR path) { return GetFileAttributesA(path); }

bool mkSetFileAttributes(LPCSTR path, DWORD attributes) { return SetFileAttributesA(path, attributes) != FALSE; }
