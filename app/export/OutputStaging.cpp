/*
 * Keeps one staging folder, inside the output folder last asked for; a claim for another output
 * folder releases it and makes a new one there.
 */
#include "app/export/OutputStaging.h"

#include "app/export/OutputFilePlacement.h"

namespace {

// A folder holds far fewer staging folders of earlier saves than this.
const int kMaxStagingTries = 1000;

}  // namespace

OutputStaging::~OutputStaging() { Release(); }

CString OutputStaging::ClaimFile(const CString& folder) {
  if (!Prepare(folder)) return CString();
  return ClaimTemporaryFile(m_staging);
}

void OutputStaging::Release() {
  if (!m_staging.IsEmpty()) ::RemoveDirectoryW(m_staging);
  m_staging.Empty();
  m_folder.Empty();
}

bool OutputStaging::Prepare(const CString& folder) {
  if (!m_staging.IsEmpty() && folder.CompareNoCase(m_folder) == 0) return true;
  Release();
  // A number already taken moves on to the next, so process 6700 tries "~tv1a2c-0.tmp", then
  // "~tv1a2c-1.tmp"; any other error ends the search at once.
  for (int number = 0; number < kMaxStagingTries; ++number) {
    CString staging;
    staging.Format(L"%s~tv%lx-%d.tmp\\", folder.GetString(), ::GetCurrentProcessId(), number);
    if (::CreateDirectoryW(staging, nullptr)) {
      m_folder = folder;
      m_staging = staging;
      return true;
    }
    if (::GetLastError() != ERROR_ALREADY_EXISTS) return false;
  }
  return false;
}
