#pragma once
#include <afx.h>

// The header fields, bodies and date of one message file as the message
// reader delivers them; texts stay empty and the date 0 where nothing was read.
struct ParsedMessageHeader {
  CString bcc;
  CString cc;
  CString from;
  CString to;
  CString htmlBody;
  CString textBody;
  CString subject;
  // An OLE automation date: days since 30 December 1899.
  DATE date = 0;
};
