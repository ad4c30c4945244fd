#pragma once
#include <afxwin.h>

// Switches the C runtime to the user's locale for the scope's life, so that
// dates format with the user's month names, and puts the former one back.
class UserLocaleScope {
 public:
  // With `keepCLocale` nothing is switched.
  explicit UserLocaleScope(BOOL keepCLocale);
  ~UserLocaleScope();
  UserLocaleScope(const UserLocaleScope&) = delete;
  UserLocaleScope& operator=(const UserLocaleScope&) = delete;

  // The runtime's name of the user's locale: English language, "_", English country.
  static CString UserLocaleName();

 private:
  CString m_previous;
  bool m_switched = false;
};
