/*
 * Reads the header of each message file in one folder and hands the throttle a row for it. An
 * ".eml" file is read in place; an ".emlx" file first becomes an ".eml" copy in the temporary
 * folder, which is also noted in the list of temporary files. When collecting for a save, the
 * copies are made and the headers read just the same, but no row is added.
 */
#include "app/shell/EmlFolderList.h"

#include "app/shell/FindFolderEntries.h"
#include "app/shell/PumpWaitingMessages.h"
#include "app/sources/ListLayoutThrottle.h"
#include "app/sources/MailListLoader.h"
#include "app/sources/MailboxPath.h"
#include "app/sources/MessageFileCopy.h"
#include "app/sources/MessageRow.h"
#include "app/sources/TemporaryFileList.h"

void LoadEmlFolderMessages(const CString& folder, const CString& tempFolder, bool collectingForSave,
                           const WorkerControl& workers, ListLayoutThrottle& rows, TemporaryFileList& tempFiles) {
  if (folder.IsEmpty()) return;
  CFileFind finder;
  BOOL more = FindFolderEntries(finder, folder);
  while (more) {
    if (PumpWaitingMessages(workers)) return;
    more = finder.FindNextFile();
    if (finder.IsDots() || finder.IsDirectory()) continue;
    CString path = finder.GetFilePath();
    path.MakeUpper();
    // "x.eml.bak" holds ".EML" but is no message file.
    const CString token = GetExtensionToken(GetFileNamePart(path));
    if (path.Find(L".EML") < 0 || (token != L".eml" && token != L".emlx")) continue;
    CString messageFile = path;
    CString folderCell = GetParentFolder(path);
    if (token == L".emlx") {
      const CString name = GetFileNamePart(path);
      // The temporary folder must end in a backslash, as the name is joined straight to it and the
      // folder cell drops its last character. With "C:\Temp\", the file "12.EMLX" is copied to
      // "C:\Temp\12.eml" and its cell reads "C:\Temp".
      messageFile = tempFolder + name.Left(name.ReverseFind(L'.')) + L".eml";
      folderCell = tempFolder.Left(tempFolder.GetLength() - 1);
      // A copy cut short still lists what it holds; a file that cannot be
      // read lists nothing, never the copy of a same-named file before it.
      ::DeleteFileW(messageFile);
      CopyEmlxMessage(finder.GetFilePath(), messageFile);
      if (workers.StopRequested) return;
      // Whether the copy exists, not a result of the copying, decides if the message is listed.
      if (::GetFileAttributesW(messageFile) == INVALID_FILE_ATTRIBUTES) continue;
      tempFiles.Add(messageFile);
    } else if (workers.StopRequested) {
      return;
    }
    bool hasAttachments = false;
    const ParsedMessageHeader header = ReadMessageHeader(messageFile, tempFolder, hasAttachments);
    if (!collectingForSave) rows.AddRow(MessageRow(header, hasAttachments, messageFile, CString(), folderCell));
  }
}
