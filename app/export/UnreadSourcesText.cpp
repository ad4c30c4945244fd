/*
 * Joins the unread sources into one sentence, parted by "; ", or gives an empty text without any.
 */
#include "app/export/UnreadSourcesText.h"

CString UnreadSourcesText(const SaveOutcome& outcome) {
  if (outcome.unreadSources.empty()) return CString();
  CString text = L"These sources could not be read: ";
  for (size_t i = 0; i < outcome.unreadSources.size(); ++i) {
    if (i > 0) text += L"; ";
    text += outcome.unreadSources[i];
  }
  return text;
}
