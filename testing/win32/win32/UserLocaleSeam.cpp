/*
 * Redirects the program's imports of GetLocaleInfoW to localeInfo, which replaces
 * LOCALE_USER_DEFAULT with the named locale and asks the system's function; the destructor of the
 * installed seam undoes it.
 */
#include "testing/win32/win32/UserLocaleSeam.h"

#include "testing/win32/win32/ImportSlots.h"

namespace wintest {
namespace {

UserLocaleSeam* current = nullptr;
LCID currentLocale = 0;

using LocaleInfoFunction = int(WINAPI*)(LCID, LCTYPE, LPWSTR, int);

LocaleInfoFunction systemLocaleInfo() {
  return reinterpret_cast<LocaleInfoFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetLocaleInfoW")));
}

}  // namespace

UserLocaleSeam::UserLocaleSeam(const wchar_t* localeName) {
  if (current != nullptr) return;
  locale_ = LocaleNameToLCID(localeName, 0);
  if (locale_ == 0) return;
  slots_ = importSlotsOf(reinterpret_cast<void*>(systemLocaleInfo()));
  if (slots_.empty()) return;
  installed_ = true;
  current = this;
  // Set before the slots change, so the first redirected call already finds the locale.
  currentLocale = locale_;
  pointImportSlots(slots_, reinterpret_cast<void*>(&UserLocaleSeam::localeInfo));
}

UserLocaleSeam::~UserLocaleSeam() {
  // A seam that did not install must leave the other's redirection alone.
  if (current != this) return;
  pointImportSlots(slots_, reinterpret_cast<void*>(systemLocaleInfo()));
  current = nullptr;
  currentLocale = 0;
}

int WINAPI UserLocaleSeam::localeInfo(LCID locale, LCTYPE type, LPWSTR data, int size) {
  // Calls that name a locale explicitly pass unchanged.
  if (locale == LOCALE_USER_DEFAULT && currentLocale != 0) locale = currentLocale;
  return systemLocaleInfo()(locale, type, data, size);
}

}  // namespace wintest
