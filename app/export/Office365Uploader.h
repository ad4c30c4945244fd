#pragma once
#include <afx.h>

#include <string>

#include "app/export/FilterCriteria.h"

class MkImap;

// Drives one save's IMAP client: logs on over TLS, creates the folders and
// appends each message as the bytes it was read as, with its own date as
// the internal date. The account's password lives here only while the
// save runs and is wiped when the uploader goes.
class Office365Uploader {
 public:
  enum class AppendResult { Appended, Filtered, Failed };

  Office365Uploader(MkImap& imap, const FilterCriteria* rules) : m_imap(imap), m_rules(rules) {}
  Office365Uploader(const Office365Uploader&) = delete;
  Office365Uploader& operator=(const Office365Uploader&) = delete;
  ~Office365Uploader();

  bool ConnectOffice365(const CString& email, const CString& password, const CString& host, int port);
  bool ReconnectOffice365();
  // The name uses "\" between levels, a trailing one naming no level; the
  // mailbox gets "/".
  bool CreateOffice365Folder(const CString& folderName);
  AppendResult AppendToOffice365(const CString& emlPath);

 private:
  bool ConnectAndLogin();
  bool CreateMailbox(const std::string& name);
  bool Append(const std::string& message);

  MkImap& m_imap;
  const FilterCriteria* m_rules;
  std::string m_email;
  std::string m_password;
  std::string m_host;
  std::string m_targetMailbox;
};
