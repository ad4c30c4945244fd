/*
 * Gives the button archive tests their bytes: recorded archives looked up by name, and buttons
 * written to or read from memory through CArchive.
 */
#include "ui/bars/tests/ButtonArchiveTestSupport.h"

#include "testing/win32/ui/ArchivedObject.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace archivetest {

namespace {

std::map<std::string, Bytes> LoadGoldenArchives() {
  std::map<std::string, Bytes> archives;
  // If the file cannot be opened the map stays empty, and the failure shows up in Golden for the
  // name asked for.
  std::ifstream file(TEST_SOURCE_DIR "/tests/resources/button-archives.txt");
  std::string name;
  std::string hex;
  while (file >> name >> hex) {
    Bytes bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
      bytes.push_back(static_cast<BYTE>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    archives[name] = bytes;
  }
  return archives;
}

}  // namespace

const Bytes& Golden(const std::string& name) {
  static const std::map<std::string, Bytes> archives = LoadGoldenArchives();
  // Static, so the reference returned for an unknown name stays valid.
  static const Bytes none;
  const auto found = archives.find(name);
  EXPECT_NE(found, archives.end()) << "no golden archive " << name;
  return found != archives.end() ? found->second : none;
}

Bytes Store(const CDovoToolbarButton& button) {
  return wintest::Archived([&](CArchive& ar) { ar.WriteObject(&button); });
}

std::unique_ptr<CDovoToolbarButton> Load(const Bytes& bytes) {
  // CMemFile wants a writable buffer and does not copy it, so this copy must outlive the file.
  Bytes copy = bytes;
  CMemFile file(copy.data(), static_cast<UINT>(copy.size()));
  try {
    CArchive ar(&file, CArchive::load);
    std::unique_ptr<CDovoToolbarButton> button;
    CDovoToolbarButton::ReadStoredOrSkip(ar, button);
    return button;
  } catch (CException* error) {
    error->Delete();
    return nullptr;
  }
}

}  // namespace archivetest
