#pragma once
#include <windows.h>

#include <string>

namespace wintest {

// A printer of our own, "Settings Test Printer", on the system's PostScript
// driver and printing to a file, so that a test can ask for its settings or
// open the print dialogs on it; removed again with the object. It prints at
// 300 dots per inch unless a device mode asks for 600. A program
// the test starts sees it too: the printers belong to the prefix.
class TestPrinter {
 public:
  static constexpr const wchar_t* kName = L"Settings Test Printer";

  TestPrinter();
  ~TestPrinter();
  TestPrinter(const TestPrinter&) = delete;
  TestPrinter& operator=(const TestPrinter&) = delete;

  bool Installed() const { return m_hPrinter != nullptr; }

 private:
  HANDLE m_hPrinter = nullptr;
  std::wstring m_descriptionPath;
};

}  // namespace wintest
