/*
 * Builds the text from up to two parts, with a blank line between them only when both apply; with
 * neither, it stays empty.
 */
#include "app/shell/AddFolderFindings.h"

CString AddFolderFindings(const CString& folder, bool foundMailboxes, const std::vector<CString>& unfollowedLinks) {
  CString text;
  if (!foundMailboxes) text = L"No mailbox was found in the folder " + folder + L".";
  if (!unfollowedLinks.empty()) {
    if (!text.IsEmpty()) text += L"\r\n\r\n";
    text += L"These links could not be followed, so what they lead to was not searched:";
    for (const CString& link : unfollowedLinks) text += L"\r\n" + link;
  }
  return text;
}
