#pragma once

#include <afx.h>
#include <afxcoll.h>

// Appends the file names of a message file's attachments, in CDO's order,
// to names. Initialises COM for its own call.
void ReadEmlAttachments(CString path, CStringArray* names);
