#pragma once

#include <afx.h>

// Reads a message file's header fields, both bodies and its date through
// CDO. The date is an automation date, 0 when none was read; a field that
// could not be read keeps its value. Initialises COM for its own call.
void ReadEmlHeaders(CString path, CString tempFolder, CString* bcc, CString* cc, CString* from, CString* to,
                    CString* htmlBody, CString* textBody, CString* subject, double* date);
