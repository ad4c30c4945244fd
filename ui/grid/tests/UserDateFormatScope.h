#pragma once
#include <afxwin.h>

namespace celltest {

// Gives the user's locale a date or time picture for the scope's life and
// puts the former one back, so that a test does not hang on the machine's.
class UserDateFormatScope {
 public:
  UserDateFormatScope(LCTYPE type, const wchar_t* picture) : m_type(type) {
    wchar_t previous[260] = {};
    m_saved = ::GetLocaleInfoW(LOCALE_USER_DEFAULT, type, previous, 260) > 0;
    m_previous = previous;
    m_set = ::SetLocaleInfoW(LOCALE_USER_DEFAULT, type, picture) != FALSE;
  }
  ~UserDateFormatScope() {
    if (m_saved) ::SetLocaleInfoW(LOCALE_USER_DEFAULT, m_type, m_previous);
  }
  UserDateFormatScope(const UserDateFormatScope&) = delete;
  UserDateFormatScope& operator=(const UserDateFormatScope&) = delete;

  bool IsSet() const { return m_set; }

 private:
  LCTYPE m_type;
  CString m_previous;
  bool m_saved = false;
  bool m_set = false;
};

}  // namespace celltest
