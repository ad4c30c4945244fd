#pragma once
#include <afx.h>

// The first header line of the message file at path that starts with
// "from:" in any case, without the text "From:", the sender's text when CDO
// gives none; from is left alone when there is none. False when the file
// cannot be read as text.
bool FindSenderLine(const CString& path, CString* from);
