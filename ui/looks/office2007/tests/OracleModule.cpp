/*
 * Turns a pixel colour back into the skin image, frame and part it was drawn from. The constructor
 * loads the module as data and reads its image index, one name a line, and Decode looks the red
 * channel up in that list. The module handle is initialised before the names are read from it, by
 * the order of the members in the class.
 */
#include "ui/looks/office2007/tests/OracleModule.h"

#include <sstream>

namespace {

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

OracleModule::OracleModule(const wchar_t* path)
    : m_module(::LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE)), m_images(ImageNames(m_module)) {}

OracleModule::~OracleModule() {
  if (m_module != nullptr) ::FreeLibrary(m_module);
}

// RGB(1, 21, 222) is the first image, frame 20 / 16 = 1, part 20 % 16 = 4, since 31 + 357 + 90 =
// 478 leaves 222 in its low byte.
OracleModule::Part OracleModule::Decode(COLORREF colour) const {
  const int red = GetRValue(colour), green = GetGValue(colour), blue = GetBValue(colour);
  const int part = (green - 1) % 16;
  if (!Checks(red, green, blue) || red < 1 || red > static_cast<int>(m_images.size()) || green < 1 || part > 8) {
    return {"", -1, -1};
  }
  return {m_images[red - 1], (green - 1) / 16, part};
}

std::ostream& operator<<(std::ostream& out, const OracleModule::Part& part) {
  if (part.image.empty()) return out << "no skin's colour";
  return out << part.image << " frame " << part.frame << " part " << part.part;
}
