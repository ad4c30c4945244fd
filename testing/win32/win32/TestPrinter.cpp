/*
 * Installs a printer in three steps that build on each other: a description file in the system's
 * driver directory, a driver that reads it, and a printer on that driver. Both constructors go
 * through Install, which stops at the first step that fails and leaves the printer handle null, so
 * a test checks Installed before using the printer. The members record how far it got, and the
 * destructor undoes those steps in reverse.
 */
#include "testing/win32/win32/TestPrinter.h"

#include <winspool.h>

#include <fstream>
#include <string>

namespace wintest {
namespace {

// The smallest printer description the system's PostScript driver takes.
const char kPrinterDescription[] =
    "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
    "*LanguageEncoding: ISOLatin1\n*PCFileName: \"SETTINGS.PPD\"\n*Manufacturer: \"Test\"\n*Product: \"(Test)\"\n"
    "*ModelName: \"Test\"\n*NickName: \"Test\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n"
    "*ColorDevice: False\n*DefaultColorSpace: Gray\n*FileSystem: False\n*Throughput: \"1\"\n"
    "*TTRasterizer: Type42\n*OpenUI *PageSize/Media Size: PickOne\n*DefaultPageSize: A4\n"
    "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n*CloseUI: *PageSize\n"
    "*DefaultImageableArea: A4\n*ImageableArea A4/A4: \"18 36 577 806\"\n*DefaultPaperDimension: A4\n"
    "*PaperDimension A4/A4: \"595 842\"\n*OpenUI *Resolution/Resolution: PickOne\n*DefaultResolution: 300dpi\n"
    "*Resolution 300dpi/300 dpi: \"\"\n*Resolution 600dpi/600 dpi: \"\"\n*CloseUI: *Resolution\n";

wchar_t kDriverName[] = L"Settings Test Driver";
wchar_t kDescriptionFile[] = L"settings-test.ppd";

}  // namespace

// The built-in description offers A4 only, at 300 or 600 dots per inch.
TestPrinter::TestPrinter() { Install(kName, kDriverName, kDescriptionFile, kPrinterDescription); }

TestPrinter::TestPrinter(const std::wstring& name, const std::wstring& driver, const std::string& description) {
  // The file is named after the driver, so printers on different drivers do not overwrite each
  // other's description.
  Install(name, driver, driver + L".ppd", description);
}

// Writes the same header as the built-in description, then one entry for each paper in the size,
// imageable area and dimension sections. The names must match across the sections, because the
// defaults and entries refer to each other by name. Only 300 dots per inch is offered.
std::string TestPrinter::Description(const std::vector<Paper>& papers) {
  std::string text =
      "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
      "*LanguageEncoding: ISOLatin1\n*PCFileName: \"PAPERS.PPD\"\n*Manufacturer: \"Test\"\n*Product: \"(Test)\"\n"
      "*ModelName: \"Test\"\n*NickName: \"Test\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n"
      "*ColorDevice: False\n*DefaultColorSpace: Gray\n*FileSystem: False\n*Throughput: \"1\"\n"
      "*TTRasterizer: Type42\n*OpenUI *PageSize/Media Size: PickOne\n";
  // An empty list has no front to ask, so the defaults then name A4.
  const std::string first = papers.empty() ? "A4" : papers.front().name;
  text += "*DefaultPageSize: " + first + "\n";
  auto size = [](const Paper& paper) { return std::to_string(paper.width) + " " + std::to_string(paper.height); };
  for (const Paper& paper : papers)
    text += std::string("*PageSize ") + paper.name + "/" + paper.name + ": \"<</PageSize[" + size(paper) +
            "]>>setpagedevice\"\n";
  text += "*CloseUI: *PageSize\n*DefaultImageableArea: " + first + "\n";
  // The imageable area is given as left, bottom, right and top in points, with a margin of 18 on
  // each side: a paper of 595 by 842 gives "18 18 577 824".
  for (const Paper& paper : papers)
    text += std::string("*ImageableArea ") + paper.name + "/" + paper.name + ": \"18 18 " +
            std::to_string(paper.width - 18) + " " + std::to_string(paper.height - 18) + "\"\n";
  text += "*DefaultPaperDimension: " + first + "\n";
  for (const Paper& paper : papers)
    text += std::string("*PaperDimension ") + paper.name + "/" + paper.name + ": \"" + size(paper) + "\"\n";
  text +=
      "*OpenUI *Resolution/Resolution: PickOne\n*DefaultResolution: 300dpi\n*Resolution 300dpi/300 dpi: \"\"\n"
      "*CloseUI: *Resolution\n";
  return text;
}

void TestPrinter::Install(const std::wstring& name, const std::wstring& driverName, const std::wstring& file,
                          const std::string& description) {
  wchar_t directory[MAX_PATH] = {};
  DWORD needed = 0;
  // The buffer's size is passed in bytes, not characters.
  if (!::GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<LPBYTE>(directory), sizeof(directory),
                                    &needed))
    return;
  m_descriptionPath = std::wstring(directory) + L"\\" + file;
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the driver is added. Binary mode keeps the line ends as they are in the text.
  std::ofstream(m_descriptionPath.c_str(), std::ios::binary) << description;
  // Set before the driver is added, so the destructor tries to remove the driver even when adding
  // it failed.
  m_driver = driverName;
  // The spooler structures take pointers to non-const characters, hence the local copies and
  // arrays here and below.
  std::wstring fileName = file;
  DRIVER_INFO_3W driver = {};
  driver.cVersion = 3;
  driver.pName = m_driver.data();
  wchar_t driverFile[] = L"wineps.drv";
  driver.pDriverPath = driverFile;
  // The same module serves as the driver and as its settings interface; only the data file differs
  // from one test driver to another.
  driver.pConfigFile = driverFile;
  driver.pDataFile = fileName.data();
  if (!::AddPrinterDriverExW(nullptr, 3, reinterpret_cast<LPBYTE>(&driver), APD_COPY_NEW_FILES)) return;
  std::wstring printerName = name;
  PRINTER_INFO_2W printer = {};
  wchar_t port[] = L"FILE:";
  wchar_t processor[] = L"WinPrint";
  wchar_t dataType[] = L"RAW";
  printer.pPrinterName = printerName.data();
  printer.pPortName = port;
  printer.pDriverName = m_driver.data();
  printer.pPrintProcessor = processor;
  printer.pDatatype = dataType;
  // On success the handle stays open for the object's lifetime, as the destructor needs it to
  // delete the printer.
  m_hPrinter = ::AddPrinterW(nullptr, 2, reinterpret_cast<LPBYTE>(&printer));
}

// The order matters: a driver cannot be removed while a printer uses it, and the description file
// belongs to the driver. DeletePrinter needs the open handle, so closing comes after it.
TestPrinter::~TestPrinter() {
  if (m_hPrinter != nullptr) {
    ::DeletePrinter(m_hPrinter);
    ::ClosePrinter(m_hPrinter);
  }
  if (!m_driver.empty()) ::DeletePrinterDriverW(nullptr, nullptr, m_driver.data());
  if (!m_descriptionPath.empty()) ::DeleteFileW(m_descriptionPath.c_str());
}

}  // namespace wintest
