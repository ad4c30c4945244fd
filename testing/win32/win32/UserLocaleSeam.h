#pragma once

#include <windows.h>

#include <vector>

namespace wintest {

// Stands in, for code linked into the test program, for the user's locale:
// GetLocaleInfoW asked about LOCALE_USER_DEFAULT answers for the locale the
// test names, as the program would see it on a machine set up that way. The
// C runtime and the system's own modules still see the real user locale.
// One seam at a time.
class UserLocaleSeam {
 public:
  // A name such as "de-DE".
  explicit UserLocaleSeam(const wchar_t* localeName);
  ~UserLocaleSeam();

  UserLocaleSeam(const UserLocaleSeam&) = delete;
  UserLocaleSeam& operator=(const UserLocaleSeam&) = delete;

  // FALSE when another seam is in place, the name is no locale, or the
  // program does not import GetLocaleInfoW.
  bool installed() const { return installed_; }

 private:
  static int WINAPI localeInfo(LCID locale, LCTYPE type, LPWSTR data, int size);

  LCID locale_ = 0;
  std::vector<void**> slots_;
  bool installed_ = false;
};

}  // namespace wintest
