/*
 * Makes a temporary module whose resources are the styles and images a test adds. The constructor
 * copies the running program and opens the copy for update, the Add methods queue resources, and
 * Load writes them and maps the file. The destructor unloads and deletes it.
 */
#include "ui/looks/office2007/tests/StyleModule.h"

#include <fstream>
#include <iterator>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"

namespace {

std::wstring TempPath(LPCWSTR prefix) {
  wchar_t folder[MAX_PATH] = {};
  wchar_t path[MAX_PATH] = {};
  ::GetTempPathW(MAX_PATH, folder);
  ::GetTempFileNameW(folder, prefix, 0, path);
  return path;
}

std::string Narrow(const std::wstring& wide) {
  const int length =
      ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string text(length, '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), length, nullptr, nullptr);
  return text;
}

}  // namespace

StyleModule::StyleModule() : m_path(TempPath(L"sty")) {
  wchar_t program[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, program, MAX_PATH);
  // FALSE lets the copy replace the file TempPath made, and TRUE drops the program's own
  // resources. On failure m_update stays null: adding does nothing and Load returns null.
  if (::CopyFileW(program, m_path.c_str(), FALSE)) m_update = ::BeginUpdateResourceW(m_path.c_str(), TRUE);
}

StyleModule::~StyleModule() {
  // Reached with an open update if Load was not called; TRUE discards the changes.
  if (m_update != nullptr) ::EndUpdateResourceW(m_update, TRUE);
  // Windows cannot delete the file while it is mapped.
  if (m_module != nullptr) ::FreeLibrary(m_module);
  ::DeleteFileW(m_path.c_str());
}

void StyleModule::Add(LPCWSTR type, const std::wstring& name, const std::vector<BYTE>& bytes) {
  if (m_update == nullptr) return;
  ::UpdateResourceW(m_update, type, name.c_str(), MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL),
                    const_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()));
}

void StyleModule::AddStyle(const std::wstring& name, const std::string& text) {
  Add(L"STYLE_XML", name, std::vector<BYTE>(text.begin(), text.end()));
}

void StyleModule::AddPng(const std::wstring& name, SIZE size, COLORREF colour) {
  wintest::MemoryCanvas canvas(size);
  HBRUSH brush = ::CreateSolidBrush(colour);
  const RECT all = {0, 0, size.cx, size.cy};
  ::FillRect(canvas.dc(), &all, brush);
  ::DeleteObject(brush);
  const std::wstring file = TempPath(L"png");
  wintest::savePng(canvas, Narrow(file));
  std::ifstream in(file.c_str(), std::ios::binary);
  const std::vector<BYTE> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Closed first, since an open stream would block the deletion.
  in.close();
  ::DeleteFileW(file.c_str());
  Add(L"PNG", name, bytes);
}

void StyleModule::AddRaw(const std::wstring& name, const std::string& bytes) {
  Add(L"PNG", name, std::vector<BYTE>(bytes.begin(), bytes.end()));
}

HINSTANCE StyleModule::Load() {
  // A repeated call returns the same handle; resources added after the first are ignored.
  if (m_module != nullptr) return m_module;
  if (m_update == nullptr || !::EndUpdateResourceW(m_update, FALSE)) return nullptr;
  m_update = nullptr;
  // Mapped as data, so no code of the copied program runs.
  m_module = ::LoadLibraryExW(m_path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  return m_module;
}
