/*
 * Maps each flag's index to a profile section and entry of its own, so reading and writing must
 * build the same names. Index 0 is "Check1" in the section ending in 1, index 4 is "Check5" in the
 * section ending in 5.
 */
#include "app/shell/SettingsProfile.h"

#include <afxwin.h>

namespace {

CString Section(size_t index) {
  CString section;
  section.Format(_T("CZephodeAdvanceSettingDlg%u"), static_cast<unsigned>(index + 1));
  return section;
}

CString Entry(size_t index) {
  CString entry;
  entry.Format(_T("Check%u"), static_cast<unsigned>(index + 1));
  return entry;
}

}  // namespace

SettingsFlags ReadSettingsFlags() {
  SettingsFlags flags{};
  for (size_t index = 0; index < flags.size(); ++index)
    flags[index] = AfxGetApp()->GetProfileInt(Section(index), Entry(index), 0) != 0;
  return flags;
}

void WriteSettingsFlags(const SettingsFlags& flags) {
  for (size_t index = 0; index < flags.size(); ++index)
    AfxGetApp()->WriteProfileInt(Section(index), Entry(index), flags[index] ? 1 : 0);
}

// Reads the same value as flag 0 but defaults to 1, so a missing value means yes here and clear in
// ReadSettingsFlags.
bool ReadRecurseSubfoldersAtStart() { return AfxGetApp()->GetProfileInt(Section(0), Entry(0), 1) != 0; }
