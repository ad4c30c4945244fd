#include "app/shell/FinishTexts.h"

CString FinishHeadline(SavedFormat format, const SaveOutcome& outcome) {
  const bool whole = !outcome.stopped && outcome.failed == 0;
  if (format == SavedFormat::Pst) {
    if (whole) return _T("PST file saved successfully at :");
    return outcome.stopped ? _T("The save was stopped. The PST file holds what was saved before, at :")
                           : _T("Some items could not be saved. The PST file holds the others, at :");
  }
  const CString files = format == SavedFormat::Eml ? _T("EML file(s)") : _T("MSG file(s)");
  if (whole) return files + _T(" have been saved successfully at the following location:");
  return outcome.stopped
             ? _T("The save was stopped. ") + files + _T(" saved before the stop are at the following location:")
             : _T("Some items could not be saved. The other ") + files + _T(" are at the following location:");
}

CString FinishCounts(const SaveOutcome& outcome) {
  CString text;
  text.Format(_T("Saved: %d    Filtered out: %d    Failed: %d"), outcome.delivered, outcome.filtered, outcome.failed);
  return text;
}

CString FinishFolder(const CString& path) {
  const int slash = path.ReverseFind(_T('\\'));
  CString folder = slash < 0 ? CString() : path.Left(slash);
  return folder.MakeUpper();
}

CString SavedFilesFolder(const CString& reportedFolder, const CString& destinationPath) {
  if (reportedFolder.IsEmpty()) return FinishFolder(destinationPath);
  CString folder = reportedFolder;
  folder.TrimRight(_T('\\'));
  return folder.MakeUpper();
}
