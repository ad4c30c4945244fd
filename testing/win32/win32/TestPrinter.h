#pragma once
#include <windows.h>

#include <string>
#include <vector>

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
  // Another printer, on a driver of its own that reads `description`.
  TestPrinter(const std::wstring& name, const std::wstring& driver, const std::string& description);
  ~TestPrinter();
  // A printer description of the system's PostScript driver offering the
  // given papers ("A4", "Legal"... with their sizes in points), the first
  // the default.
  struct Paper {
    const char* name;
    int width;
    int height;
  };
  static std::string Description(const std::vector<Paper>& papers);
  TestPrinter(const TestPrinter&) = delete;
  TestPrinter& operator=(const TestPrinter&) = delete;

  bool Installed() const { return m_hPrinter != nullptr; }

 private:
  void Install(const std::wstring& name, const std::wstring& driver, const std::wstring& file,
               const std::string& description);

  HANDLE m_hPrinter = nullptr;
  std::wstring m_driver;
  std::wstring m_descriptionPath;
};

}  // namespace wintest
