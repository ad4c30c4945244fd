#include "testing/win32/win32/TestPrinter.h"

#include <winspool.h>

#include <fstream>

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

TestPrinter::TestPrinter() {
  wchar_t directory[MAX_PATH] = {};
  DWORD needed = 0;
  if (!::GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<LPBYTE>(directory), sizeof(directory),
                                    &needed))
    return;
  m_descriptionPath = std::wstring(directory) + L"\\" + kDescriptionFile;
  std::ofstream(m_descriptionPath.c_str(), std::ios::binary) << kPrinterDescription;
  DRIVER_INFO_3W driver = {};
  driver.cVersion = 3;
  driver.pName = kDriverName;
  wchar_t driverFile[] = L"wineps.drv";
  driver.pDriverPath = driverFile;
  driver.pConfigFile = driverFile;
  driver.pDataFile = kDescriptionFile;
  if (!::AddPrinterDriverExW(nullptr, 3, reinterpret_cast<LPBYTE>(&driver), APD_COPY_NEW_FILES)) return;
  std::wstring name = kName;
  PRINTER_INFO_2W printer = {};
  wchar_t port[] = L"FILE:";
  wchar_t processor[] = L"WinPrint";
  wchar_t dataType[] = L"RAW";
  printer.pPrinterName = name.data();
  printer.pPortName = port;
  printer.pDriverName = kDriverName;
  printer.pPrintProcessor = processor;
  printer.pDatatype = dataType;
  m_hPrinter = ::AddPrinterW(nullptr, 2, reinterpret_cast<LPBYTE>(&printer));
}

TestPrinter::~TestPrinter() {
  if (m_hPrinter != nullptr) {
    ::DeletePrinter(m_hPrinter);
    ::ClosePrinter(m_hPrinter);
  }
  ::DeletePrinterDriverW(nullptr, nullptr, kDriverName);
  if (!m_descriptionPath.empty()) ::DeleteFileW(m_descriptionPath.c_str());
}

}  // namespace wintest
