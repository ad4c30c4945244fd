/*
 * Queues the message files of a single folder in one pass that does not enter subfolders. Both
 * public walks run the same loop: one passes on its caller's item kind, the other first checks the
 * client key against a table and then asks as for a folder. Paths join the end of the list in the
 * order the finder gives them, and a stop keeps those already queued.
 */
#include "app/shell/CollectMessageFiles.h"

#include "app/shell/FindFolderEntries.h"
#include "app/shell/PumpWaitingMessages.h"
#include "app/sources/MailboxDetection.h"

namespace {

const wchar_t* const kFolderClients[] = {L"AppleMail", L"BatMail",     L"GyazMail",
                                         L"Sparrow",   L"Sylpheedail", L"ClawsMail"};

// The detection reads on this thread with no gate of its own to wait on.
void CollectFiles(const CString& folder, int itemKind, const CString& clientKey, const WorkerControl& workers,
                  CStringList& loadList) {
  if (folder.IsEmpty() || workers.StopRequested) return;
  CFileFind finder;
  BOOL more = FindFolderEntries(finder, folder);
  const MailboxDetection detection(clientKey, MailboxReader::MainFrame);
  while (more) {
    if (PumpWaitingMessages(workers)) return;
    // FindNextFile makes the next entry current and tells whether another follows, so the last
    // entry is still handled after this turns false.
    more = finder.FindNextFile();
    if (finder.IsDots() || finder.IsDirectory()) continue;
    const CString path = finder.GetFilePath();
    if (!detection.IsCollected(path, itemKind)) continue;
    // A stop asked for while the file was read leaves it out.
    if (workers.StopRequested) return;
    loadList.AddTail(path);
  }
}

}  // namespace

bool IsFolderClient(const CString& clientKey) {
  for (const wchar_t* key : kFolderClients) {
    // The comparison is case-sensitive: "applemail" is not taken for "AppleMail".
    if (clientKey == key) return true;
  }
  return false;
}

void CollectMessageFiles(const CString& folder, int itemKind, const CString& clientKey, const WorkerControl& workers,
                         CStringList& loadList) {
  CollectFiles(folder, itemKind, clientKey, workers, loadList);
}

void CollectFolderMessageFiles(const CString& folder, const CString& clientKey, const WorkerControl& workers,
                               CStringList& loadList) {
  if (!IsFolderClient(clientKey)) return;
  CollectFiles(folder, kFolderItem, clientKey, workers, loadList);
}
