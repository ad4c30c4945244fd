/*
 * Sets the whole C runtime locale in the constructor; the destructor restores it only if that
 * succeeded.
 */
#include "ui/pickers/UserLocaleScope.h"

#include <clocale>

namespace {

CString LocaleText(LCTYPE type) {
  wchar_t text[100] = {};
  ::GetLocaleInfoW(LOCALE_USER_DEFAULT, type, text, 100);
  return text;
}

}  // namespace

UserLocaleScope::UserLocaleScope(BOOL keepCLocale) {
  if (keepCLocale) return;
  const wchar_t* current = _wsetlocale(LC_ALL, nullptr);
  if (current == nullptr) return;
  // A copy is kept, since the next _wsetlocale call may overwrite the returned string.
  m_previous = current;
  m_switched = _wsetlocale(LC_ALL, UserLocaleName()) != nullptr;
}

UserLocaleScope::~UserLocaleScope() {
  if (m_switched) _wsetlocale(LC_ALL, m_previous);
}

CString UserLocaleScope::UserLocaleName() {
  return LocaleText(LOCALE_SENGLANGUAGE) + L"_" + LocaleText(LOCALE_SENGCOUNTRY);
}
