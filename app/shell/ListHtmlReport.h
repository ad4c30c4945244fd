#pragma once
#include <afx.h>

class CDovoGridCtrl;

// The message list as an HTML table: one row per message with its item
// type, attachment mark, From, Subject, date and To. Every cell text is
// escaped, so no mail text becomes markup, and the file is UTF-8 with its
// charset declared, so no character is lost.

// "RUdiVeVozReport.html" in the folder (which ends in a backslash), or the
// first of "RUdiVeVozReport(0).html", "RUdiVeVozReport(1).html", ... that
// does not exist yet.
CString NextListReportPath(const CString& folder);

// Writes a new file; an existing one is never replaced. False when the
// file could not be created or written whole (nothing is left behind then).
bool WriteListReport(const CDovoGridCtrl& grid, const CString& path);

// "Journal", "Task", "Calendar", "Contact" or "Email", by a row's icon.
CString ItemTypeName(int image);

// The text with &, <, >, " and ' as character references.
CString EscapeHtml(const CString& text);
