/*
 * Decides by name first, then by content, whether a file is a mailbox. IsCollected picks the test
 * for the client key; the test takes the extension token, and if that settles nothing,
 * ReadFirstBlock loads the start of the file and Scan looks for one pattern in it. The folder tree
 * goes through IsFolderTreeMailbox instead, whichever client is set. The reader given at
 * construction selects the variant of each step. No block is kept between calls, so a client with
 * several tests may have the same file read several times.
 */
#include "app/sources/MailboxDetection.h"

#include "app/sources/CFile64.h"
#include "app/sources/MailboxPath.h"
#include "app/sources/SeparatorDate.h"

namespace {

// Entries must be lower case, since they are compared exactly with tokens that GetExtensionToken
// has lowered. The last entry has no dot: it matches a file whose whole name is that word.
const wchar_t* const kSkippedTokens[] = {
    L".lock", L".txt", L".eml", L".msf",   L".ds_store", L".edb", L".pdf",  L".avi",
    L".bak",  L".bat", L".bin", L".bmp",   L".c4d",      L".bik", L".aspx", L".asp",
    L".aup",  L".ani", L".mdb", L".accdb", L".doc",      L".csv", L".3gp",  L".accdt",
    L".ace",  L".ai",  L".mht", L".html",  L".chm",      L".pst", L".xml",  L"table_of_contents",
};

// Extensions that the client page takes without reading; the folder tree
// takes all but the first.
const wchar_t* const kMailboxTokens[] = {L".emlx", L".mbs", L".mbox", L".mbx"};
const wchar_t* const kFolderTreeTokens[] = {L".mbs", L".mbox", L".mbx"};

struct ClientToken {
  const wchar_t* key;
  const wchar_t* token;
};

// Client files that are mailboxes by their name alone.
const ClientToken kClientTokens[] = {
    {L"AppleMail", L".emlx"}, {L"PocoMail", L".mbx"}, {L"Entourage", L".mbox"}, {L"Mulberry", L".mbx"},
    {L"Eudora", L".mbx"},     {L"Opera", L".mbs"},    {L"PowerMail", L".mbs"},  {L"Sparrow", L".eml"},
};
// The path page knows two more.
const ClientToken kPathPageClientTokens[] = {{L"AppleMail", L".broken"}, {L"WebMailExport", L".mbox"}};

template <size_t N>
bool IsListed(const wchar_t* const (&list)[N], const CString& token) {
  for (const wchar_t* entry : list) {
    if (token == entry) return true;
  }
  return false;
}

template <size_t N>
bool IsListed(const ClientToken (&list)[N], const CString& key, const CString& token) {
  for (const ClientToken& entry : list) {
    if (key == entry.key && token == entry.token) return true;
  }
  return false;
}

bool BeginsWith(const std::vector<BYTE>& block, const char* text) {
  for (size_t i = 0; text[i] != 0; ++i) {
    if (i >= block.size() || block[i] != static_cast<BYTE>(text[i])) return false;
  }
  return true;
}

// Setting bit 0x20 accepts both cases of the two letters. The line feed must follow the colon
// directly, so a CR LF there does not match.
bool BeginsWithAf(const std::vector<BYTE>& block) {
  return block.size() >= 4 && (block[0] | 0x20) == 'a' && (block[1] | 0x20) == 'f' && block[2] == ':' &&
         block[3] == '\n';
}

// One line of the block as a text-mode read gives it: without its LF, and
// without the CR of a CR LF pair.
CString ReadTextLine(const std::vector<BYTE>& block, size_t& at) {
  size_t end = at;
  while (end < block.size() && block[end] != '\n') ++end;
  size_t length = end - at;
  // The CR goes only when a line feed was found. A CR that ends the block stays in the line.
  if (length > 0 && end < block.size() && block[end - 1] == '\r') --length;
  CString line = WidenBytes(block.data() + at, length);
  // The next call starts after the line feed, or at the block's end, where it gives an empty line.
  at = end < block.size() ? end + 1 : end;
  return line;
}

}  // namespace

// A pattern looked for near the start of a file, and what decides when the
// scan passes offset 5 without finding it.
struct MailboxPattern {
  // The last resort once the scan is past offset 5; None means the answer is then no.
  enum class Closing { None, BeginsWithDate, BeginsWithAf, BeginsWithFrom };

  const char* text;
  bool firstLetterEitherCase;
  Closing closing;
  bool isFromLine;
};

namespace {

using Closing = MailboxPattern::Closing;

const MailboxPattern kReturnPath = {"Return-Path:", false, Closing::BeginsWithDate, false};
const MailboxPattern kDeliveredTo = {"Delivered-To:", false, Closing::None, false};
// The text must start with a lower-case letter, because the byte compared with it is lowered
// first. "Thread" matches, "THREAD" does not.
const MailboxPattern kThread = {"thread", true, Closing::BeginsWithFrom, false};
const MailboxPattern kMozilla = {"X-Mozilla", false, Closing::BeginsWithAf, false};
const MailboxPattern kFromLine = {"From ", false, Closing::None, true};

// Moves at along with the comparison: on failure it stands on the byte that differed, on success
// just past the pattern. The scans resume from there.
bool MatchesAt(const std::vector<BYTE>& block, size_t& at, const MailboxPattern& pattern) {
  for (size_t i = 0; pattern.text[i] != 0; ++i, ++at) {
    if (at >= block.size()) return false;
    BYTE byte = block[at];
    if (i == 0 && pattern.firstLetterEitherCase) byte |= 0x20;
    if (byte != static_cast<BYTE>(pattern.text[i])) return false;
  }
  return true;
}

}  // namespace

MailboxDetection::MailboxDetection(const CString& clientKey, MailboxReader reader, ScanGate gate)
    : m_clientKey(clientKey), m_reader(reader), m_gate(gate), m_startRules(clientKey) {}

bool MailboxDetection::IsMailboxFile(const CString& path) const { return ReadsAsMailbox(path, kReturnPath); }

bool MailboxDetection::IsMailboxFileDeliveredTo(const CString& path) const {
  return ReadsAsMailbox(path, kDeliveredTo);
}

bool MailboxDetection::IsMailboxFileThread(const CString& path) const { return ReadsAsMailbox(path, kThread); }

bool MailboxDetection::IsMailboxFileMozilla(const CString& path) const { return ReadsAsMailbox(path, kMozilla); }

bool MailboxDetection::IsMailboxFileFromLine(const CString& path) const {
  if (m_reader == MailboxReader::FolderTree) return IsFolderTreeMailbox(path);
  const CString token = GetExtensionToken(GetFileNamePart(path));
  if (m_reader == MailboxReader::ClientPage) {
    // The refusal comes first because ".emlx" is also among the mailbox extensions and would pass
    // the next line for every client.
    if (IsNameRefused(token)) return false;
    if (HasMailboxExtension(token)) return true;
  } else {
    // The client's own extension must be asked before the skipped ones: Sparrow's ".eml" is in
    // both lists.
    if (IsClientOwnExtension(token)) return true;
    if (IsListed(kSkippedTokens, token)) return false;
  }
  std::vector<BYTE> block;
  return ReadFirstBlock(path, block) && Scan(block, kFromLine);
}

bool MailboxDetection::IsCollected(const CString& path, int itemKind) const {
  if (m_reader == MailboxReader::FolderTree) return IsFolderTreeMailbox(path);
  if (m_clientKey == L"GyazMail") return IsMailboxFileThread(path);
  if (m_clientKey == L"Sylpheedail") return IsMailboxFile(path);
  if (m_clientKey == L"ClawsMail") {
    return IsMailboxFile(path) || IsMailboxFileDeliveredTo(path) || IsMailboxFileMozilla(path);
  }
  if (m_clientKey == L"Sparrow") {
    // The frame takes the token from the whole path, the pages from the name.
    const CString name = m_reader == MailboxReader::MainFrame ? path : GetFileNamePart(path);
    // Both forms give the same answer: a dot in a folder name, as in "a.eml\x", yields ".eml\x",
    // which is not equal.
    return GetExtensionToken(name) == L".eml";
  }
  if (m_reader == MailboxReader::MainFrame && (m_clientKey == L"AppleMail" || m_clientKey == L"BatMail")) {
    const bool emlx = GetExtensionToken(GetFileNamePart(path)) == L".emlx";
    // A folder item takes only ".emlx" files and a mailbox file item only the others, so a root
    // folder item collects nothing.
    const bool asked = (itemKind == kFolderItem && emlx) || (itemKind == kMailboxFileItem && !emlx);
    if (!asked) return false;
  }
  return IsMailboxFileFromLine(path);
}

bool MailboxDetection::IsClientOwnExtension(const CString& token) const {
  return IsListed(kClientTokens, m_clientKey, token) ||
         (m_reader == MailboxReader::PathPage && IsListed(kPathPageClientTokens, m_clientKey, token));
}

bool MailboxDetection::IsNameRefused(const CString& token) const {
  return (m_clientKey != L"AppleMail" && token == L".emlx") || IsListed(kSkippedTokens, token);
}

bool MailboxDetection::HasMailboxExtension(const CString& token) const { return IsListed(kMailboxTokens, token); }

bool MailboxDetection::ReadFirstBlock(const CString& path, std::vector<BYTE>& block) const {
  CFile64 file;
  if (!file.OpenForReading(path)) return false;
  file.Seek(0, FILE_BEGIN);
  block.resize(kFirstBlockSize);
  // Shrinks the block to the bytes read, so that the scans' bounds are the real data. The empty
  // check must come before block[0] is looked at.
  block.resize(file.Read(block.data(), kFirstBlockSize));
  if (block.empty()) return false;
  // The path page takes a file that starts with NUL for binary.
  return m_reader != MailboxReader::PathPage || block[0] != 0;
}

bool MailboxDetection::ReadsAsMailbox(const CString& path, const MailboxPattern& pattern) const {
  const CString token = GetExtensionToken(GetFileNamePart(path));
  if (IsNameRefused(token)) return false;
  // Only the client page accepts here, without opening the file; the other readers go on to the
  // content.
  if (m_reader == MailboxReader::ClientPage && HasMailboxExtension(token)) return true;
  std::vector<BYTE> block;
  return ReadFirstBlock(path, block) && Scan(block, pattern);
}

// Tries the pattern at p and resumes one byte past where the comparison stopped. With "Date: x"
// and the Return-Path pattern, offsets 0 to 5 fail one by one, the failure at 6 passes the limit,
// and the "Date:" test answers yes. A match is tested before the limit, so one that begins at 6
// still counts. A block that ends before the limit is passed gets no closing test.
bool MailboxDetection::Scan(const std::vector<BYTE>& block, const MailboxPattern& pattern) const {
  const size_t count = block.size();
  // Only the main frame looks for "thread" past the closing point.
  const bool threadGoesOn = pattern.closing == Closing::BeginsWithFrom && m_reader == MailboxReader::MainFrame;
  size_t p = 0;
  for (;;) {
    // A refusal by the gate reads as "not a mailbox".
    if (!m_gate.Pass()) return false;
    size_t q = p;
    if (MatchesAt(block, q, pattern)) {
      if (!pattern.isFromLine) return true;
      // The offset of the space in "From ".
      LONGLONG offset = static_cast<LONGLONG>(p + 4);
      if (m_startRules.IsMessageStartInBuffer(block.data(), offset, static_cast<LONGLONG>(count), m_reader)) {
        return true;
      }
      // For the path page the first "From " that is no start line settles the matter; nothing
      // after it is scanned.
      if (m_reader == MailboxReader::PathPage) return PathPageFallback(block);
      q = static_cast<size_t>(offset);
    }
    if (q > 5) {
      switch (pattern.closing) {
        case Closing::None:
          return false;
        case Closing::BeginsWithDate:
          return BeginsWith(block, "Date:");
        case Closing::BeginsWithAf:
          return BeginsWithAf(block);
        case Closing::BeginsWithFrom:
          if (BeginsWith(block, "From ")) return true;
          if (!threadGoesOn) return false;
          // Leaves the switch, not the loop: the main frame goes on to the end of the block.
          break;
      }
    }
    p = q + 1;
    if (p >= count) return false;
  }
}

// A file whose first line is a dated "From " line, or a bare "From " line
// followed by a Return-Path header.
bool MailboxDetection::PathPageFallback(const std::vector<BYTE>& block) const {
  size_t at = 0;
  CString first = ReadTextLine(block, at);
  if (ParseDateTimeLast(first)) return true;
  // Thirteen characters hold "Return-Path:" and the space after it, so the address that follows
  // does not disturb the comparison below.
  CString second = ReadTextLine(block, at).Left(13);
  for (CString* line : {&first, &second}) {
    line->Remove(L'\r');
    line->Remove(L'\n');
  }
  const CString joined = first + second;
  // The first line must be exactly "From " with its space: "From " and "Return-Path: <a>" join to
  // the first text.
  return joined == L"From Return-Path: " || joined == L"From Return-Path :";
}

// Has no list of skipped names and no closing point: a "From " start line anywhere in the first
// block is enough.
bool MailboxDetection::IsFolderTreeMailbox(const CString& path) const {
  if (IsListed(kFolderTreeTokens, GetExtensionToken(GetFileNamePart(path)))) return true;
  std::vector<BYTE> block;
  if (!ReadFirstBlock(path, block)) return false;
  const size_t count = block.size();
  size_t p = 0;
  while (p < count) {
    if (!m_gate.Pass()) return false;
    size_t q = p;
    if (MatchesAt(block, q, kFromLine)) {
      LONGLONG offset = static_cast<LONGLONG>(p + 4);
      if (m_startRules.IsMessageStartInBuffer(block.data(), offset, static_cast<LONGLONG>(count),
                                              MailboxReader::FolderTree)) {
        return true;
      }
      // After a rejected "From " the search resumes behind the offset, not at the next byte.
      q = static_cast<size_t>(offset);
    }
    p = q + 1;
  }
  return false;
}
