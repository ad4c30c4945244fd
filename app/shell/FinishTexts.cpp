/*
 * Reduces the outcome of a save to one ending, then picks the headline by that ending and the
 * saved format. The counts and the folder texts are made separately, so a dialog can put them
 * beside the headline.
 */
#include "app/shell/FinishTexts.h"

#include "app/export/UnreadSourcesText.h"

namespace {

enum class Ending { Whole, Stopped, Unread, Failed, Nothing };

// The first test that holds wins, so their order ranks the endings. A stopped save is Stopped even
// with nothing delivered; 5 delivered, 2 failed and one source unread gives Unread, not Failed.
Ending EndingOf(const SaveOutcome& outcome) {
  if (outcome.stopped) return Ending::Stopped;
  // The counts below the headline say why, and name what was not read.
  if (outcome.delivered == 0) return Ending::Nothing;
  if (!outcome.unreadSources.empty()) return Ending::Unread;
  if (outcome.failed > 0) return Ending::Failed;
  return Ending::Whole;
}

}  // namespace

CString FinishHeadline(SavedFormat format, const SaveOutcome& outcome) {
  const Ending ending = EndingOf(outcome);
  if (format == SavedFormat::Pst) {
    switch (ending) {
      case Ending::Whole:
        return _T("PST file saved successfully at :");
      case Ending::Stopped:
        return _T("The save was stopped. The PST file holds what was saved before, at :");
      case Ending::Unread:
        return _T("Some sources could not be read. The PST file holds what was saved of the others, at :");
      case Ending::Failed:
        return _T("Some items could not be saved. The PST file holds the others, at :");
      case Ending::Nothing:
        return _T("Nothing was saved. The PST file is at :");
    }
  }
  // For PST every ending has returned above, so only the MSG and EML wordings are left.
  const CString files = format == SavedFormat::Eml ? _T("EML file(s)") : _T("MSG file(s)");
  switch (ending) {
    case Ending::Whole:
      return files + _T(" have been saved successfully at the following location:");
    case Ending::Stopped:
      return _T("The save was stopped. ") + files + _T(" saved before the stop are at the following location:");
    case Ending::Unread:
      return _T("Some sources could not be read. The ") + files + _T(" of the others are at the following location:");
    case Ending::Failed:
      return _T("Some items could not be saved. The other ") + files + _T(" are at the following location:");
    case Ending::Nothing:
      break;
  }
  return _T("Nothing was saved. No ") + files + _T(" were written to the following location:");
}

CString FinishCounts(const SaveOutcome& outcome) {
  CString text;
  text.Format(_T("Saved: %d    Filtered out: %d    Failed: %d"), outcome.delivered, outcome.filtered, outcome.failed);
  const CString unread = UnreadSourcesText(outcome);
  if (!unread.IsEmpty()) text += _T("\r\n") + unread;
  return text;
}

// For "C:\Out\mail.pst" the last backslash is at index 6, so the first 6 characters are kept and
// the answer is "C:\OUT". A path without a backslash gives an empty text.
CString FinishFolder(const CString& path) {
  const int slash = path.ReverseFind(_T('\\'));
  CString folder = slash < 0 ? CString() : path.Left(slash);
  return folder.MakeUpper();
}

CString SavedFilesFolder(const CString& reportedFolder, const CString& destinationPath) {
  // The destination path loses its last component, while a reported folder keeps it and loses only
  // trailing backslashes: "C:\Out\" becomes "C:\OUT".
  if (reportedFolder.IsEmpty()) return FinishFolder(destinationPath);
  CString folder = reportedFolder;
  folder.TrimRight(_T('\\'));
  return folder.MakeUpper();
}
