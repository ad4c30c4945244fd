/*
 * Checks an address for split characters and for a known scheme, then hands it to the current
 * launcher, which is the shell's unless SetCurrent has replaced it.
 */
#include "ui/controls/CDovoLinkLauncher.h"

#include <shellapi.h>

namespace {

// The shell's handler for each scheme gets the address as one argument; a
// quote, a blank or a control character could split it into more.
BOOL HasArgumentBreakers(const CString& address) {
  for (int i = 0; i < address.GetLength(); ++i) {
    const wchar_t c = address[i];
    // The first test covers the blank and the control characters below it, such as tab and line
    // feed.
    if (c <= L' ' || c == L'"' || c == 0x7F) return TRUE;
  }
  return FALSE;
}

BOOL StartsWithScheme(const CString& address, const CString& scheme) {
  return address.GetLength() > scheme.GetLength() && address.Left(scheme.GetLength()).CompareNoCase(scheme) == 0;
}

class ShellLauncher : public CDovoLinkLauncher {
 protected:
  void Open(const CString& address) override { ::ShellExecute(nullptr, L"open", address, nullptr, nullptr, 0); }
  void Refuse(const CString& address) override {
    const CString report = CString(L"A link refused to open an address that is not a web or mail address: ") + address;
    ::OutputDebugString(report + L"\n");
  }
};

ShellLauncher shellLauncher;
CDovoLinkLauncher* currentLauncher = &shellLauncher;

}  // namespace

BOOL CDovoLinkLauncher::IsOpenableAddress(const CString& address) {
  if (HasArgumentBreakers(address)) return FALSE;
  return StartsWithScheme(address, L"http://") || StartsWithScheme(address, L"https://") ||
         StartsWithScheme(address, L"mailto:");
}

BOOL CDovoLinkLauncher::Launch(const CString& address) {
  if (!IsOpenableAddress(address)) {
    currentLauncher->Refuse(address);
    return FALSE;
  }
  // TRUE means the address was handed over, not that the shell managed to open it.
  currentLauncher->Open(address);
  return TRUE;
}

void CDovoLinkLauncher::SetCurrent(CDovoLinkLauncher* launcher) {
  // The pointer is kept non-null, so Launch can use it without a test.
  currentLauncher = launcher != nullptr ? launcher : &shellLauncher;
}
