#pragma once
#include <afx.h>

#include "platform/cdo/CdoInterfaces.h"

// What message reading takes from a message CDO has opened. A read that
// fails ends the reading there: what was read before keeps its value, the
// rest is not touched.

// The date (received, else sent), BCC, CC, From, To, Subject and both
// bodies, in that order. An empty From is looked for in the header lines of
// the message file at path; a file that cannot be read as text ends the
// reading before To.
void ReadMessageFields(CdoMessageInterface* message, const CString& path, CString* bcc, CString* cc, CString* from,
                       CString* to, CString* htmlBody, CString* textBody, CString* subject, double* date);

// What a message-list row shows, read in the same order and with the same
// stop at a failed read: the date, From, To and Subject. An empty From is
// left empty, for the caller to look for with FindSenderLine once the
// message file holds the message; fields a row does not show are not read.
void ReadListedFields(CdoMessageInterface* message, CString* from, CString* to, CString* subject, double* date);

// Appends one name per attachment, named or not.
void AppendAttachmentNames(CdoMessageInterface* message, CStringArray* names);
