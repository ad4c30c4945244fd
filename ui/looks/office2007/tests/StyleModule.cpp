#include "StyleModule.h"

#include <fstream>
#include <iterator>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"

namespace {

std::wstring TempFile(LPCWSTR prefix) {
  wchar_t folder[MAX_PATH], path[MAX_PATH];
  ::GetTempPathW(MAX_PATH, folder);
  ::GetTempFileNameW(folder, prefix, 0, path);
  return path;
}

std::string Narrow(const std::wstring& wide) {
  const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string narrow(length, '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, narrow.data(), length, nullptr, nullptr);
  narrow.resize(length - 1);
  return narrow;
}

std::vector<BYTE> PngBytes(SIZE size, COLORREF colour) {
  wintest::MemoryCanvas canvas(size);
  const RECT all = {0, 0, size.cx, size.cy};
  HBRUSH brush = ::CreateSolidBrush(colour);
  ::FillRect(canvas.dc(), &all, brush);
  ::DeleteObject(brush);
  const std::wstring path = TempFile(L"png");
  std::vector<BYTE> bytes;
  if (wintest::savePng(canvas, Narrow(path))) {
    std::ifstream file(path.c_str(), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  ::DeleteFileW(path.c_str());
  return bytes;
}

}  // namespace

StyleModule::~StyleModule() {
  if (m_module != nullptr) ::FreeLibrary(m_module);
  if (!m_path.empty()) ::DeleteFileW(m_path.c_str());
}

void StyleModule::AddStyle(LPCWSTR name, const std::string& text) {
  m_resources.push_back({L"STYLE_XML", name, std::vector<BYTE>(text.begin(), text.end())});
}

void StyleModule::AddImage(LPCWSTR name, SIZE size, COLORREF colour) {
  m_resources.push_back({L"PNG", name, PngBytes(size, colour)});
}

HINSTANCE StyleModule::Load() {
  wchar_t program[MAX_PATH];
  ::GetModuleFileNameW(nullptr, program, MAX_PATH);
  m_path = TempFile(L"sty");
  if (!::CopyFileW(program, m_path.c_str(), FALSE)) return nullptr;
  HANDLE update = ::BeginUpdateResourceW(m_path.c_str(), TRUE);
  if (update == nullptr) return nullptr;
  for (Resource& resource : m_resources) {
    ::UpdateResourceW(update, resource.type.c_str(), resource.name.c_str(), MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL),
                      resource.bytes.data(), static_cast<DWORD>(resource.bytes.size()));
  }
  if (!::EndUpdateResourceW(update, FALSE)) return nullptr;
  m_module = ::LoadLibraryExW(m_path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  return m_module;
}
