#pragma once
#include <afx.h>

#include <string>
#include <vector>

#include "app/export/OutputFolders.h"
#include "app/sources/MailboxPath.h"

// Mailboxes of ten messages whose lines all end one way, as the clients
// that wrote them did: bare CRs (classic Mac OS), bare LFs, CR LF.
namespace line_end_mailboxes {

struct LineEnd {
  const char* name;
  std::string eol;
};

inline std::vector<LineEnd> AllLineEnds() { return {{"cr", "\r"}, {"lf", "\n"}, {"crlf", "\r\n"}}; }

inline std::string Subject(const LineEnd& lineEnd, int number) {
  return std::string(lineEnd.name) + " message " + std::to_string(number);
}

// Plain ones, one with 8-bit bytes and a quoted From line in its body, one
// that is a header block with nothing after it and one whose body follows
// its header block without a blank line.
inline std::string Message(const LineEnd& lineEnd, int number) {
  const std::string& eol = lineEnd.eol;
  const std::string subject = "Subject: " + Subject(lineEnd, number) + eol;
  const std::string head = "From: Ann <ann@example.com>" + eol + "To: Bob <bob@example.com>" + eol + subject +
                           "Date: Sat, 03 Jan 2015 12:00:00 +0000" + eol;
  if (number % 5 == 4) return head;
  if (number % 5 == 0) return head + "The first line of the body" + eol + "and the second" + eol;
  std::string message = head + "MIME-Version: 1.0" + eol + "Content-Type: text/plain; charset=utf-8" + eol + eol +
                        "body of " + Subject(lineEnd, number) + eol;
  if (number % 5 == 2)
    message +=
        ">From the desk of Ann, Gr\xc3\xbc\xc3\x9f"
        "e" +
        eol + "second line" + eol;
  return message;
}

inline std::vector<std::string> Messages(const LineEnd& lineEnd) {
  std::vector<std::string> messages;
  for (int number = 1; number <= 10; ++number) messages.push_back(Message(lineEnd, number));
  return messages;
}

inline std::string Mailbox(const LineEnd& lineEnd) {
  std::string mailbox;
  for (const std::string& message : Messages(lineEnd)) {
    mailbox += "From ann@example.com Sat Jan 03 12:00:00 2015" + lineEnd.eol + message + lineEnd.eol;
  }
  return mailbox;
}

// A message as the save cuts it from the mailbox: the blank line before the
// next separator goes with the separator, but for a CR LF mailbox, whose
// messages keep it.
inline std::string AsCut(const LineEnd& lineEnd, const std::string& message) {
  return lineEnd.eol == "\r\n" ? message + lineEnd.eol : message;
}

// With every bare CR made a CR LF, as a reader of CR LF lines gets it.
inline std::string WithCrLf(const std::string& message) {
  std::string converted;
  for (size_t i = 0; i < message.size(); ++i) {
    converted += message[i];
    if (message[i] == '\r' && (i + 1 == message.size() || message[i + 1] != '\n')) converted += '\n';
  }
  return converted;
}

// As a server that keeps CR LF lines holds the message. Made of CR LF
// lines before it is cut, a mailbox of bare CRs keeps its blank line as a
// CR LF mailbox does.
inline std::string AsStored(const LineEnd& lineEnd, const std::string& message) {
  if (lineEnd.eol == "\r") return WithCrLf(message + lineEnd.eol);
  std::string stored;
  for (const char c : AsCut(lineEnd, message)) {
    if (c == '\n' && (stored.empty() || stored.back() != '\r')) stored += '\r';
    stored += c;
  }
  return stored;
}

inline CString WriteMailbox(const CString& path, const LineEnd& lineEnd) {
  CreateOutputFolder(GetParentFolder(path) + L"\\");
  const std::string bytes = Mailbox(lineEnd);
  HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  ::CloseHandle(file);
  return path;
}

}  // namespace line_end_mailboxes
