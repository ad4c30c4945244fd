#include "ui/looks/office2010/tests/SchemeOracle.h"

#include <sstream>

#include "ui/foundation/CDovoGlobalData.h"

namespace {

const wchar_t kModulePath[] = L"" TEST_OUTPUT_DIR "/ui_looks_office2010_oracle.dll";

// The blue channel checks red and green, as the generator sets it.
bool Checks(int red, int green, int blue) { return ((red * 31 + green * 17 + 0x5A) & 0xFF) == blue; }

std::vector<std::string> ImageNames(HMODULE module) {
  std::vector<std::string> names;
  HRSRC found = module != nullptr ? ::FindResourceW(module, L"ORACLE_IMAGES", L"ORACLE_INDEX") : nullptr;
  HGLOBAL loaded = found != nullptr ? ::LoadResource(module, found) : nullptr;
  if (loaded == nullptr) return names;
  std::istringstream lines(
      std::string(static_cast<const char*>(::LockResource(loaded)), ::SizeofResource(module, found)));
  for (std::string name; std::getline(lines, name);) names.push_back(name);
  return names;
}

}  // namespace

SchemeOracle::SchemeOracle()
    : m_module(::LoadLibraryExW(kModulePath, nullptr, LOAD_LIBRARY_AS_DATAFILE)),
      m_program(AfxGetResourceHandle()),
      m_images(ImageNames(m_module)) {}

SchemeOracle::~SchemeOracle() {
  AfxSetResourceHandle(m_program);
  CDovoVisualManager::SetDefaultManager(nullptr);
  CDovoVisualManager2010::CleanStyle();
  dovoGlobalData.UpdateSysColors();
  if (m_module != nullptr) ::FreeLibrary(m_module);
}

CDovoVisualManager2010* SchemeOracle::MakeCurrent() {
  if (m_module == nullptr || m_images.empty()) return nullptr;
  CDovoVisualManager::SetDefaultManager(nullptr);
  CDovoVisualManager2010::CleanStyle();
  AfxSetResourceHandle(m_module);
  CDovoVisualManager2010::SetStyle(CDovoVisualManager2010::kBlue);
  CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(CDovoVisualManager2010));
  // The look is made, and its text loaded, on first use.
  auto* look = dynamic_cast<CDovoVisualManager2010*>(CDovoVisualManager::GetInstance());
  AfxSetResourceHandle(m_program);
  return look != nullptr && look->CanDrawImage() ? look : nullptr;
}

FrameOracle::Part SchemeOracle::Decode(COLORREF colour) const {
  const int red = GetRValue(colour), green = GetGValue(colour), blue = GetBValue(colour);
  const int part = (green - 1) % 16;
  if (!Checks(red, green, blue) || red < 1 || red > static_cast<int>(m_images.size()) || green < 1 || part > 8) {
    return {"", -1, -1};
  }
  return {m_images[red - 1], (green - 1) / 16, part};
}
