/*
 * Reads a message file's headers and attachment names and lets the Outlook handler's matcher judge
 * them against the rules.
 */
#include "app/export/SaveFilter.h"

#include <afxcoll.h>

#include "app/export/CBroviOutlookHandler.h"
#include "app/sources/ReadEmlAttachments.h"
#include "app/sources/ReadEmlHeaders.h"

bool MessageFilePassesFilter(const CString& path, const FilterCriteria& rules) {
  CString bcc, cc, from, to, htmlBody, textBody, subject;
  double date = 0;
  ReadEmlHeaders(path, CString(), &bcc, &cc, &from, &to, &htmlBody, &textBody, &subject, &date);
  CStringArray attachments;
  ReadEmlAttachments(path, &attachments);
  const CBroviOutlookHandler matcher;
  // Sender and recipient each fill two arguments, and of the attachments only their number counts.
  return matcher.MatchFilterCriteria(rules, from, from, to, to, subject, COleDateTime(date),
                                     static_cast<int>(attachments.GetSize())) != 0;
}
