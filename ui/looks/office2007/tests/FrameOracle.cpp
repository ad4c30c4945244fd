#include "ui/looks/office2007/tests/FrameOracle.h"

#include <sstream>

namespace {

const wchar_t kModulePath[] = L"" TEST_OUTPUT_DIR "/ui_looks_office2007_oracle.dll";

// The blue channel checks red and green, as the generator sets it.
bool Checks(int red, int green, int blue) { return ((red * 31 + green * 17 + 0x5A) & 0xFF) == blue; }

std::vector<std::string> ImageNames(HMODULE module) {
  std::vector<std::string> names;
  HRSRC found = ::FindResourceW(module, L"ORACLE_IMAGES", L"ORACLE_INDEX");
  HGLOBAL loaded = found != nullptr ? ::LoadResource(module, found) : nullptr;
  if (loaded == nullptr) return names;
  std::istringstream lines(
      std::string(static_cast<const char*>(::LockResource(loaded)), ::SizeofResource(module, found)));
  for (std::string name; std::getline(lines, name);) names.push_back(name);
  return names;
}

}  // namespace

FrameOracle::FrameOracle()
    : m_module(::LoadLibraryExW(kModulePath, nullptr, LOAD_LIBRARY_AS_DATAFILE)), m_images(ImageNames(m_module)) {}

FrameOracle::~FrameOracle() {
  CDovoVisualManager::SetDefaultManager(nullptr);
  CDovoVisualManager2007::CleanStyle();
  if (m_module != nullptr) ::FreeLibrary(m_module);
}

CDovoVisualManager2007* FrameOracle::MakeCurrent(Type type) {
  if (m_module == nullptr || m_images.empty()) return nullptr;
  CDovoVisualManager::SetDefaultManager(nullptr);
  CDovoVisualManager2007::CleanStyle();
  const HINSTANCE previous = AfxGetResourceHandle();
  AfxSetResourceHandle(m_module);
  CDovoVisualManager2007::SetStyle(type == kType10 ? CDovoVisualManager2007::kAqua : CDovoVisualManager2007::kBlue);
  CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(CDovoVisualManager2007));
  // The look is made, and its style loaded, on first use.
  CDovoVisualManager* current = CDovoVisualManager::GetInstance();
  AfxSetResourceHandle(previous);
  if (!current->IsKindOf(RUNTIME_CLASS(CDovoVisualManager2007))) return nullptr;
  auto* look = static_cast<CDovoVisualManager2007*>(current);
  return look->m_bLoaded && look->m_nType == type ? look : nullptr;
}

FrameOracle::Part FrameOracle::Decode(COLORREF colour) const {
  const int red = GetRValue(colour), green = GetGValue(colour), blue = GetBValue(colour);
  const int part = (green - 1) % 16;
  if (!Checks(red, green, blue) || red < 1 || red > static_cast<int>(m_images.size()) || green < 1 || part > 8) {
    return {"", -1, -1};
  }
  return {m_images[red - 1], (green - 1) / 16, part};
}

std::ostream& operator<<(std::ostream& out, const FrameOracle::Part& part) {
  if (part.image.empty()) return out << "no skin's colour";
  return out << part.image << " frame " << part.frame << " part " << part.part;
}
