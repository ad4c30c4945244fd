/*
 * Decides whether a "From " line begins a message by the form of date it carries. The constructor
 * picks one row of a constant table by client key. That row says how the line is read from a
 * buffer and which date test it must pass, with separate tests for whole lines, for the main
 * frame's buffers and for the source pages' buffers. The folder tree's reader ignores the row and
 * tries four date tests in turn.
 */
#include "app/sources/MessageStartRules.h"

#include <cwctype>
#include <vector>

#include "app/sources/SeparatorDate.h"

struct MessageStartRule {
  enum class DateRule { None, DateTimeLast, HeaderDate, BeforeZone, AllowTrailer, AtSign, WebMail };

  // How the buffer test reads the rest of a "From " line.
  enum class LineReading {
    // Reads nothing, so the text stays empty and the buffer test refuses it as too short.
    None,
    ThroughLineFeed,        // up to and including the LF
    ThroughCarriageReturn,  // up to and including the CR, stopping before a LF
    ThroughLineFeedNoCr,    // up to and including the LF, stopping before a CR
    WithoutCarriageReturn,  // a CR ends the line and is dropped; a LF is kept
  };

  // Unused places are null, and FindRule must skip them before it compares.
  const wchar_t* keys[5];
  bool splits;
  bool quickAcceptance;
  // Sees the line with its "From "; the two buffer rules see only what follows that word.
  DateRule lineRule;
  LineReading reading;
  DateRule bufferRule;
  // What the source pages' copies test instead, where they differ.
  DateRule pageBufferRule;
};

namespace {

using DateRule = MessageStartRule::DateRule;
using LineReading = MessageStartRule::LineReading;

// The row without keys must stay last, as FindRule falls back on it by position. It splits no
// mailbox and accepts no line.
const MessageStartRule kRules[] = {
    {{L"Thunderbird", L"Netscape", L"Evolution", L"Gnu", L"SeaMonkey"},
     true,
     true,
     DateRule::DateTimeLast,
     LineReading::ThroughLineFeed,
     DateRule::DateTimeLast,
     DateRule::DateTimeLast},
    {{L"Eudora", L"Entourage"},
     true,
     false,
     DateRule::DateTimeLast,
     LineReading::ThroughCarriageReturn,
     DateRule::DateTimeLast,
     DateRule::DateTimeLast},
    {{L"Spicebird"},
     true,
     false,
     DateRule::HeaderDate,
     LineReading::ThroughCarriageReturn,
     DateRule::HeaderDate,
     DateRule::HeaderDate},
    {{L"PocoMail"},
     true,
     false,
     DateRule::AtSign,
     LineReading::ThroughCarriageReturn,
     DateRule::BeforeZone,
     DateRule::BeforeZone},
    {{L"Mulberry"},
     true,
     false,
     DateRule::AtSign,
     LineReading::ThroughCarriageReturn,
     DateRule::None,
     DateRule::BeforeZone},
    {{L"WebMailExport"}, true, false, DateRule::WebMail, LineReading::None, DateRule::None, DateRule::None},
    {{L"AppleMail", L"BatMail", L"PowerMail", L"Postbox"},
     true,
     false,
     DateRule::HeaderDate,
     LineReading::ThroughLineFeedNoCr,
     DateRule::HeaderDate,
     DateRule::HeaderDate},
    {{L"Opera"},
     true,
     false,
     DateRule::AllowTrailer,
     LineReading::ThroughLineFeedNoCr,
     DateRule::AllowTrailer,
     DateRule::AllowTrailer},
    {{}, false, false, DateRule::None, LineReading::None, DateRule::None, DateRule::None},
};

const MessageStartRule& FindRule(const CString& clientKey) {
  for (const MessageStartRule& rule : kRules) {
    for (const wchar_t* key : rule.keys) {
      if (key != nullptr && clientKey == key) return rule;
    }
  }
  return kRules[sizeof(kRules) / sizeof(kRules[0]) - 1];
}

// The index of the sign of the last "+hhmm" or "-hhmm" word, or -1.
int FindZoneWord(const CString& text) {
  // Starts where a sign and four digits still fit, and stops at 1 because a blank must come before
  // the sign. In "12:00:00 +0200 2009" the search runs from 14 down to 9, the plus.
  for (int i = text.GetLength() - 5; i >= 1; --i) {
    if (text[i - 1] != L' ' || (text[i] != L'+' && text[i] != L'-')) continue;
    bool digits = true;
    for (int j = i + 1; j < i + 5; ++j) digits = digits && text[j] >= L'0' && text[j] <= L'9';
    if (digits && (i + 5 == text.GetLength() || std::iswspace(text[i + 5]))) return i;
  }
  return -1;
}

// A zone of either sign may follow the date.
bool ParseDateBeforeAnyZone(const CString& text) { return ParseDateBeforePlus(text) || ParseDateBeforeZone(text); }

void DropFirstWord(CString& text) {
  const int space = text.Find(L' ');
  // Mid keeps the blank it cuts at, and Trim removes it. The text must not begin with a blank, or
  // only that blank goes and the word stays; a single word stays too.
  if (space >= 0) text = text.Mid(space);
  text.Trim();
}

// "From sender@host weekday month day time year zone"
bool IsAtSignStartLine(const CString& line) {
  if (line.Find(L'@') < 0) return ParseDateBeforeAnyZone(line);
  CString copy = line;
  copy.Replace(L"From ", L"");
  const int hyphen = copy.ReverseFind(L'-');
  copy = hyphen < 0 ? CString() : copy.Left(hyphen);
  DropFirstWord(copy);
  DropFirstWord(copy);
  return ParseMonthDayTimeYear(copy) || ParseDateBeforeAnyZone(line);
}

// "From sender@host weekday month day time zone year"
bool IsWebMailStartLine(const CString& line) {
  int zone = FindZoneWord(line);
  // No zone of four digits was found, so the last plus sign marks the cut instead.
  if (zone < 0) zone = line.ReverseFind(L'+');
  CString copy = zone < 0 ? CString() : line.Left(zone);
  if (copy.Find(L'@') >= 0) {
    copy.Trim();
    DropFirstWord(copy);
    DropFirstWord(copy);
    const int lastSpace = line.ReverseFind(L' ');
    if (lastSpace >= 0) copy += line.Mid(lastSpace);
  }
  return ParseDateTimeLast(copy);
}

bool Applies(DateRule rule, const CString& text) {
  switch (rule) {
    case DateRule::DateTimeLast:
      return ParseDateTimeLast(text);
    case DateRule::HeaderDate:
      return ParseHeaderDate(text);
    case DateRule::BeforeZone:
      return ParseDateBeforeAnyZone(text);
    case DateRule::AllowTrailer:
      return ParseDateAllowTrailer(text);
    case DateRule::AtSign:
      return IsAtSignStartLine(text);
    case DateRule::WebMail:
      return IsWebMailStartLine(text);
    case DateRule::None:
      break;
  }
  return false;
}

// Reads one line's bytes from offset by the reading rule, keeping at most
// maxKept of them.
CString ReadLine(const BYTE* block, LONGLONG& offset, LONGLONG count, LineReading reading, size_t maxKept) {
  std::vector<BYTE> kept;
  if (reading == LineReading::None) return CString();
  while (offset < count) {
    const BYTE byte = block[offset];
    // Tested before offset moves on, so the byte that stops the reading is left for the caller.
    if ((reading == LineReading::ThroughCarriageReturn && byte == '\n') ||
        (reading == LineReading::ThroughLineFeedNoCr && byte == '\r')) {
      break;
    }
    ++offset;
    if (reading == LineReading::WithoutCarriageReturn && byte == '\r') break;
    // Also ends an overlong line: with maxKept 99, the hundredth byte is passed by offset but not
    // kept, and the rest of the line stays unread.
    if (kept.size() == maxKept) break;
    kept.push_back(byte);
    if (byte == (reading == LineReading::ThroughCarriageReturn ? '\r' : '\n')) break;
  }
  return WidenBytes(kept.data(), kept.size());
}

// A bare "From " line whose next line is the Mozilla status header.
bool FollowsMozillaStatus(const BYTE* block, LONGLONG& offset, LONGLONG count, CString& rest) {
  // The next line is appended to the caller's text, so when the header is not found, the date test
  // that follows sees both lines. An empty next line is not read.
  if (offset < count && block[offset] != '\n')
    rest += ReadLine(block, offset, count, LineReading::ThroughLineFeed, 259);
  // The blank and LF already in rest take 2 characters and "X-Mozilla-Status:" takes 17, so 19
  // just hold the header at the line's start.
  CString head = rest.Left(19);
  head.Remove(L'\r');
  head.Remove(L'\n');
  return head.Find(L"X-Mozilla-Status:") >= 0;
}

const DateRule kFolderTreeRules[] = {DateRule::HeaderDate, DateRule::AllowTrailer, DateRule::BeforeZone,
                                     DateRule::DateTimeLast};

}  // namespace

CString WidenBytes(const BYTE* bytes, size_t count) {
  CString text;
  // The length is passed here and to ReleaseBuffer, so zero bytes among the data do not shorten
  // the text. BYTE is unsigned, so 0xE9 becomes U+00E9.
  wchar_t* out = text.GetBufferSetLength(static_cast<int>(count));
  for (size_t i = 0; i < count; ++i) out[i] = bytes[i];
  text.ReleaseBuffer(static_cast<int>(count));
  return text;
}

// The rules keep a reference to the row, not a copy; it stays valid because the table is static.
MessageStartRules::MessageStartRules(const CString& clientKey) : m_rule(FindRule(clientKey)) {}

bool MessageStartRules::SplitsMailboxes() const { return m_rule.splits; }

bool MessageStartRules::HasQuickAcceptance() const { return m_rule.quickAcceptance; }

bool MessageStartRules::IsMessageStartLine(const CString& line) const { return Applies(m_rule.lineRule, line); }

bool MessageStartRules::IsMessageStartInBuffer(const BYTE* block, LONGLONG& offset, LONGLONG count,
                                               MailboxReader reader) const {
  if (reader == MailboxReader::FolderTree) {
    const CString rest = ReadLine(block, offset, count, LineReading::WithoutCarriageReturn, 99);
    // One passing test is enough, and no minimum length applies here, unlike for the other
    // readers.
    for (DateRule rule : kFolderTreeRules) {
      if (Applies(rule, rest)) return true;
    }
    return false;
  }
  LineReading reading = m_rule.reading;
  // Only the table's first row reads through the line feed, so the path page differs from the
  // other readers for those clients alone.
  if (reader == MailboxReader::PathPage && reading == LineReading::ThroughLineFeed) {
    reading = LineReading::WithoutCarriageReturn;
  }
  CString rest = ReadLine(block, offset, count, reading, 99);
  // The order matters: the next line is read, and offset moved past it, only when the rest is
  // exactly a blank and a LF. A blank with CR and LF does not qualify.
  if (m_rule.quickAcceptance && rest == L" \n" && FollowsMozillaStatus(block, offset, count, rest)) return true;
  const DateRule rule = reader == MailboxReader::MainFrame ? m_rule.bufferRule : m_rule.pageBufferRule;
  // The length counts the blank after "From" and a kept line end; 20 characters or fewer fail
  // without a date test.
  return rest.GetLength() > 20 && Applies(rule, rest);
}
