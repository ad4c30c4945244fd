#pragma once
#include <afxwin.h>

// A mail client as the source wizard's client page offers it: the page's
// radio button and the code by which the rest of the program knows it,
// compared exactly.
struct MailClient {
  UINT buttonId;
  LPCTSTR code;
};

// Every client of the page, the hidden one included.
const MailClient* MailClientsBegin();
const MailClient* MailClientsEnd();

// Null when no client has the button or the code.
const MailClient* FindClientByButton(UINT buttonId);
const MailClient* FindClientByCode(const CString& code);
