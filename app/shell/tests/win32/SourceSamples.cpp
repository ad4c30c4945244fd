/*
 * Turns sample names into whole paths; a relative TESTDATA_DIR is resolved against the current
 * directory.
 */
#include "app/shell/tests/win32/SourceSamples.h"

namespace source_samples {

CString FullPath(const CString& path) {
  wchar_t full[MAX_PATH] = {};
  ::GetFullPathNameW(path, MAX_PATH, full, nullptr);
  return full;
}

CString Sources(const wchar_t* relative) { return FullPath(CString(TESTDATA_DIR) + L"\\shell-sources\\" + relative); }

}  // namespace source_samples
