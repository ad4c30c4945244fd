/*
 * Writes each message of a mailbox to its own file as its bytes arrive in pieces of any size.
 * Bytes pass through an optional line-end converter, then a first stage that removes a leading
 * "From " line, then a stage that holds back the last byte until more follow. EndMessage settles
 * what is still held, closes the file and hands it to the receiver. OnLineEnd has to come before a
 * message's bytes, since it decides on conversion and on the line end looked for.
 */
#include "app/export/MessageFileSink.h"

#include <cstring>

namespace {

const char kSeparator[] = "From ";
const size_t kSeparatorLength = 5;

}  // namespace

MessageFileSink::MessageFileSink(const CString& clientKey, Receiver& receiver) : m_receiver(receiver) {
  m_converts = LineEndConverter::ForClient(clientKey, m_conversion);
}

void MessageFileSink::OnLineEnd(MailboxLineEnd lineEnd) {
  if (lineEnd != MailboxLineEnd::Cr) return;
  if (!m_converts && !m_receiver.KeepsMailboxLineEnds()) {
    m_converts = true;
    m_conversion = LineEndConverter::Kind::CrToCrLf;
  }
  // m_lineEnd describes the bytes after conversion. Lines turned into CR LF end in LF, so CR is
  // set only when they are not.
  if (!m_converts || m_conversion != LineEndConverter::Kind::CrToCrLf) m_lineEnd = '\r';
}

bool MessageFileSink::OnMessageBytes(const BYTE* bytes, size_t count) {
  if (!m_open && !BeginMessage()) return false;
  if (!m_converter) {
    TakeBytes(bytes, count);
    return true;
  }
  m_converted.clear();
  m_converter->Convert(bytes, count, m_converted);
  TakeBytes(reinterpret_cast<const BYTE*>(m_converted.data()), m_converted.size());
  return true;
}

bool MessageFileSink::OnMessageEnd(LONGLONG, LONGLONG) {
  // A message without any bytes still gets a file, so the receiver hears of it.
  if (!m_open && !BeginMessage()) return false;
  return EndMessage(true);
}

void MessageFileSink::AbandonOpenMessage() {
  if (m_open) EndMessage(false);
}

void MessageFileSink::DiscardOpenMessage() {
  if (!m_open) return;
  // Closed first, because the file was opened without delete sharing and could not be deleted
  // while open.
  m_file.Close();
  ::DeleteFileW(m_path);
  m_open = false;
}

bool MessageFileSink::BeginMessage() {
  m_path = m_receiver.NextMessagePath();
  m_open = true;
  // A failed open does not stop the split: Write then skips everything and the message reaches the
  // receiver as incomplete.
  m_writeFailed = !m_file.Open(m_path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  m_leadDecided = false;
  m_lead.clear();
  m_holding = false;
  m_beforeHeld = 0;
  if (m_converts) m_converter = std::make_unique<LineEndConverter>(m_conversion);
  return true;
}

void MessageFileSink::TakeBytes(const BYTE* bytes, size_t count) {
  if (!m_leadDecided) {
    TakeLeadingBytes(bytes, count);
    return;
  }
  if (count == 0) return;
  if (m_holding) Write(&m_held, 1);
  Write(bytes, count - 1);
  // Worked out before m_held is replaced. With "a\n" and then "\n", the second call writes the
  // held LF, and both m_beforeHeld and m_held become LF.
  m_beforeHeld = count > 1 ? bytes[count - 2] : (m_holding ? m_held : m_beforeHeld);
  m_held = bytes[count - 1];
  m_holding = true;
}

void MessageFileSink::TakeLeadingBytes(const BYTE* bytes, size_t count) {
  m_lead.append(reinterpret_cast<const char*>(bytes), count);
  const size_t compared = m_lead.size() < kSeparatorLength ? m_lead.size() : kSeparatorLength;
  const bool separator = std::memcmp(m_lead.data(), kSeparator, compared) == 0;
  const size_t lineEnd = m_lead.find(m_lineEnd);
  // "Fr" could still grow into "From ", so a short match waits for more bytes, and a full match
  // waits for its line end.
  if (separator && (m_lead.size() < kSeparatorLength || lineEnd == std::string::npos)) return;
  // A mailbox whose first line ends in a bare CR may end its later lines in
  // CR LF: a separator's LF after its CR is its line end too, never the
  // first byte of the message. The byte after the CR is awaited to tell.
  const bool crEnded = separator && m_lead[lineEnd] == '\r';
  if (crEnded && lineEnd + 1 == m_lead.size()) return;
  m_leadDecided = true;
  // For "From a\nSubject" the LF is at 6, so 7 bytes are skipped and "Subject" remains.
  size_t skipped = separator ? lineEnd + 1 : 0;
  if (crEnded && m_lead[skipped] == '\n') ++skipped;
  const std::string rest = m_lead.substr(skipped);
  m_lead.clear();
  if (rest.empty()) return;
  // The separator's own line end counts for the blank line after it.
  if (skipped > 0) m_beforeHeld = m_lineEnd;
  TakeBytes(reinterpret_cast<const BYTE*>(rest.data()), rest.size());
}

void MessageFileSink::Write(const BYTE* bytes, size_t count) {
  while (count > 0 && !m_writeFailed) {
    // The file takes a DWORD count, so larger blocks go out in pieces of at most 0x40000000 bytes.
    const DWORD piece = count > 0x40000000 ? 0x40000000 : static_cast<DWORD>(count);
    if (m_file.Write(bytes, piece) != piece) m_writeFailed = true;
    bytes += piece;
    count -= piece;
  }
}

bool MessageFileSink::EndMessage(bool complete) {
  if (!m_leadDecided) {
    // A message that is nothing but an unfinished first line.
    const std::string lead = m_lead;
    m_lead.clear();
    m_leadDecided = true;
    // A lone unfinished "From " line is dropped and leaves an empty file; other short text, such
    // as "Fro", is written as message content.
    if (lead.compare(0, kSeparatorLength, kSeparator) != 0 || lead.size() < kSeparatorLength) {
      TakeBytes(reinterpret_cast<const BYTE*>(lead.data()), lead.size());
    }
  }
  // Two line ends in a row at the very end mean a blank line, whose byte is left out: "a\n\n" is
  // stored as "a\n".
  const bool blankSeparatorLine = m_holding && m_held == m_lineEnd && m_beforeHeld == m_lineEnd;
  if (m_holding && !blankSeparatorLine) Write(&m_held, 1);
  // The receiver may rename or delete the file, so it is closed before the call.
  m_file.Close();
  m_open = false;
  return m_receiver.OnMessageFile(m_path, complete && !m_writeFailed);
}
