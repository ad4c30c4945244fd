#include "app/export/Office365Uploader.h"

#include <windows.h>

#include <fstream>
#include <iterator>

#include "app/export/MessageDateField.h"
#include "app/export/SaveFilter.h"
#include "mail/core/SystemTimeRecord.h"
#include "mail/core/XString.h"
#include "mail/core/ZuradidSysTime.h"
#include "mail/net/ClsImap.h"
#include "mail/net/MkImap.h"

namespace {

// Long enough for a slow server, short enough that a dead one does not hang
// the save.
const int kConnectTimeoutSeconds = 30;

// Converts in place of the result, so that no copy of a secret is left
// behind in a temporary.
void ToUtf8(const CString& text, std::string& out) {
  const int length = ::WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), nullptr, 0, nullptr, nullptr);
  out.assign(length, '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), &out[0], length, nullptr, nullptr);
}

std::string Utf8(const CString& text) {
  std::string out;
  ToUtf8(text, out);
  return out;
}

void Wipe(std::string& secret) {
  if (!secret.empty()) ::SecureZeroMemory(&secret[0], secret.size());
  secret.clear();
}

bool ReadWholeFile(const CString& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// The append writes the date it is given as local time with the zone's
// offset at that date: it is handed the local reading of the instant.
ZuradidSysTime LocalReading(const ZuradidSysTime& utc) {
  SYSTEMTIME universal;
  utc.copyTo(universal);
  SYSTEMTIME local;
  if (!::SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local)) return utc;
  ZuradidSysTime reading;
  reading.fromSystemTime(local);
  reading.local = true;
  return reading;
}

bool ContainsNoCase(std::string text, const char* pattern) {
  for (char& c : text) c = static_cast<char>(::tolower(static_cast<unsigned char>(c)));
  return text.find(pattern) != std::string::npos;
}

}  // namespace

Office365Uploader::~Office365Uploader() { Wipe(m_password); }

bool Office365Uploader::ConnectOffice365(const CString& email, const CString& password, const CString& host, int port) {
  m_email = Utf8(email);
  Wipe(m_password);
  ToUtf8(password, m_password);
  m_host = Utf8(host);
  m_imap.put_Utf8(true);
  m_imap.put_Port(port);
  // The account's password never goes over a connection in the clear.
  m_imap.put_Ssl(true);
  m_imap.put_ConnectTimeout(kConnectTimeoutSeconds);
  return ConnectAndLogin();
}

bool Office365Uploader::ReconnectOffice365() {
  m_imap.Disconnect();
  return ConnectAndLogin();
}

bool Office365Uploader::ConnectAndLogin() {
  return m_imap.Connect(m_host.c_str()) && m_imap.Login(m_email.c_str(), m_password.c_str());
}

bool Office365Uploader::CreateOffice365Folder(const CString& folderName) {
  CString name = folderName;
  name.Replace(L'\\', L'/');
  // The save's folder names end in a separator, which names no mailbox: the
  // server creates the one before it, and the appends must go there.
  name.TrimRight(L'/');
  m_imap.put_SeparatorChar('/');
  const std::string mailbox = Utf8(name);
  // A broken connection gets one reconnection and one more try. Without
  // its folder no message may land in the one before.
  const bool created = CreateMailbox(mailbox) || (ReconnectOffice365() && CreateMailbox(mailbox));
  m_targetMailbox = created ? mailbox : std::string();
  return created;
}

// A mailbox left by an earlier save is the one to fill; any other refusal
// is a failure.
bool Office365Uploader::CreateMailbox(const std::string& name) {
  if (m_imap.CreateMailbox(name.c_str())) return true;
  const StringBuffer& response = m_imap.impl().lastResponse();
  const std::string text(response.getString(), response.getSize());
  return text.find("[ALREADYEXISTS]") != std::string::npos || ContainsNoCase(text, "already exists");
}

Office365Uploader::AppendResult Office365Uploader::AppendToOffice365(const CString& emlPath) {
  std::string message;
  if (m_targetMailbox.empty() || !ReadWholeFile(emlPath, message)) return AppendResult::Failed;
  if (m_rules != nullptr && !MessageFilePassesFilter(emlPath, *m_rules)) return AppendResult::Filtered;
  const bool appended = Append(message) || (ReconnectOffice365() && Append(message));
  return appended ? AppendResult::Appended : AppendResult::Failed;
}

bool Office365Uploader::Append(const std::string& message) {
  ZuradidSysTime date;
  if (!ReadMessageDate(message, date)) date.getCurrentGmt();
  XString mailbox;
  mailbox.setFromUtf8(m_targetMailbox.c_str());
  return m_imap.impl().AppendMimeWithDate(mailbox, message.data(), static_cast<uint32_t>(message.size()),
                                          LocalReading(date), nullptr);
}
