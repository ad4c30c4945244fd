#include "app/shell/EmlFolderSearch.h"

#include "app/shell/FindFolderEntries.h"

// Folders of one walk are listed at the positions it counts itself, so a
// deeper folder may be listed above one found before it.
bool EmlFolderSearch::Walk(const CString& folder) {
  CFileFind finder;
  BOOL more = FindFolderEntries(finder, folder);
  m_sink.SetProgress(0);
  int added = 0;
  bool stopped = false;
  while (more && !stopped) {
    if (!m_control.ContinueSearch()) {
      stopped = true;
      break;
    }
    m_sink.SetProgress(80);
    more = finder.FindNextFile();
    if (finder.IsDots()) continue;
    if (finder.IsDirectory()) {
      if (m_visits.Enter(finder) == FolderVisits::Entry::first) stopped = !Walk(finder.GetFilePath());
      continue;
    }
    CString path = finder.GetFilePath();
    path.MakeUpper();
    if (path.Find(_T(".EML")) < 0) continue;
    if (!m_control.ContinueSearch()) {
      stopped = true;
      break;
    }
    if (m_sink.AddFolder(path.Left(path.ReverseFind(_T('\\'))), added)) ++added;
  }
  m_sink.SetProgress(80);
  finder.Close();
  m_sink.SetProgress(100);
  return !stopped;
}
