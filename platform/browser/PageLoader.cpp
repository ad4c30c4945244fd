/*
 * Turns an address into a page in steps: the address becomes a local path, the file's bytes are
 * read whole, and the extension picks how they are decoded and laid out. Messages over the size
 * limit take a second way in, which filters them down to their bodies before the same message
 * parsing. Failures do not reach the caller as errors but come back as a page with a short notice.
 */
#include "platform/browser/PageLoader.h"

#include <windows.h>

#include <cwctype>

#include "platform/browser/HtmlTextLayout.h"
#include "platform/browser/MessageBodyParts.h"
#include "platform/browser/PageTextDecoder.h"
#include "platform/cdo/CdoMessageContent.h"

namespace {

// Pages are shown whole; anything larger than this is no page to preview,
// and of a message larger than this only the bodies are read.
constexpr size_t kLargestPage = 64 * 1024 * 1024;

std::wstring lowered(std::wstring text) {
  for (wchar_t& character : text) character = static_cast<wchar_t>(std::towlower(character));
  return text;
}

bool endsWith(const std::wstring& text, const wchar_t* suffix) {
  std::wstring tail(suffix);
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A scheme is two or more letters before a colon; one letter is a drive.
bool hasScheme(const std::wstring& address) {
  size_t colon = address.find(L':');
  // "c:/x" has its colon at index 1 and counts as a path, while "file:" has it at 4 and is a
  // scheme.
  if (colon == std::wstring::npos || colon < 2) return false;
  for (size_t i = 0; i < colon; ++i) {
    wchar_t character = address[i];
    if (!std::iswalnum(character) && character != L'+' && character != L'-' && character != L'.') return false;
  }
  return true;
}

int hexValue(wchar_t character) {
  if (character >= L'0' && character <= L'9') return character - L'0';
  if (character >= L'a' && character <= L'f') return character - L'a' + 10;
  if (character >= L'A' && character <= L'F') return character - L'A' + 10;
  return -1;
}

// "%XX" escapes are UTF-8 bytes.
std::wstring percentDecoded(const std::wstring& text) {
  std::string bytes;
  for (size_t i = 0; i < text.size(); ++i) {
    // An escape needs two hex digits after the sign, so the "%" in "100%" or "%zz" stays as it is.
    // "%C3%A9" gives two bytes that only together make one character, which is why bytes are
    // gathered first and decoded at the end.
    if (text[i] == L'%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      bytes += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      char utf8[4] = {};
      int length = WideCharToMultiByte(CP_UTF8, 0, &text[i], 1, utf8, 4, nullptr, nullptr);
      bytes.append(utf8, static_cast<size_t>(length));
    }
  }
  return PageTextDecoder::fromUtf8(bytes);
}

// Too large is kept apart from failed because a message of that size can still be read another
// way.
enum class FileRead { whole, tooLarge, failed };

FileRead readFile(const std::wstring& path, std::vector<unsigned char>& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return FileRead::failed;
  LARGE_INTEGER size = {};
  bool read = GetFileSizeEx(file, &size);
  // The size is checked before anything is allocated, which also keeps the later cast to DWORD
  // from cutting it short.
  if (read && size.QuadPart > static_cast<LONGLONG>(kLargestPage)) {
    CloseHandle(file);
    return FileRead::tooLarge;
  }
  if (read) {
    bytes.resize(static_cast<size_t>(size.QuadPart));
    DWORD done = 0;
    // An empty file counts as read whole without a call to ReadFile; a read that returns fewer
    // bytes than the size counts as failed.
    read = bytes.empty() ||
           (ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr) && done == bytes.size());
  }
  CloseHandle(file);
  return read ? FileRead::whole : FileRead::failed;
}

}  // namespace

std::wstring PageLoader::localPath(const std::wstring& address) {
  // An address without a scheme is taken as a path already and returned untouched, with no
  // unescaping and no change of slashes.
  if (!hasScheme(address)) return address;
  if (lowered(address.substr(0, 5)) != L"file:") return std::wstring();
  std::wstring path = percentDecoded(address.substr(5));
  // "file:///c:/x" and "file://c:/x" name c:\x; "file://server/share" a share.
  if (path.compare(0, 3, L"///") == 0)
    path.erase(0, 3);
  else if (path.compare(0, 2, L"//") == 0 && !(path.size() > 3 && path[3] == L':'))
    path.replace(0, 2, L"\\\\");
  else if (path.compare(0, 2, L"//") == 0)
    path.erase(0, 2);
  else if (path.size() > 2 && path[0] == L'/' && path[2] == L':')
    path.erase(0, 1);
  for (wchar_t& character : path)
    if (character == L'/') character = L'\\';
  return path;
}

PageDocument PageLoader::load(const std::wstring& address) {
  // Has to come before localPath, which finds a scheme here and returns an empty path, so that a
  // blank page would turn into a notice.
  if (lowered(address) == L"about:blank") return PageDocument();
  std::wstring path = localPath(address);
  if (path.empty()) return notice(L"This page is not on this computer and is not shown: " + address);
  const std::wstring extension = lowered(path);
  const bool isMessage = endsWith(extension, L".mht") || endsWith(extension, L".mhtml") || endsWith(extension, L".eml");
  // The pages a message is shown on are files of the moment: a notice never names them.
  std::vector<unsigned char> bytes;
  FileRead read = readFile(path, bytes);
  // Only messages get this second attempt; for other files the result stays tooLarge and the next
  // check answers it.
  if (read == FileRead::tooLarge && isMessage)
    read = MessageBodyParts::read(path, kLargestPage, bytes) ? FileRead::whole : FileRead::failed;
  if (read == FileRead::tooLarge) return notice(L"This page is too large to be shown.");
  if (read == FileRead::failed)
    return notice(isMessage ? L"This message could not be read." : L"This page could not be read.");
  if (endsWith(extension, L".html") || endsWith(extension, L".htm"))
    return HtmlTextLayout::layout(PageTextDecoder::decode(bytes, PageTextDecoder::declaredCharset(bytes)));
  // Whole and filtered messages both go through here, since the filter keeps the headers and
  // boundary lines that the parser needs.
  if (isMessage) return message(bytes);
  return plainText(PageTextDecoder::decode(bytes, std::string()));
}

// The message's bodies come out of the MIME library in UTF-8, whatever
// charset they were sent in.
PageDocument PageLoader::message(const std::vector<unsigned char>& bytes) {
  CdoMessageContent content;
  if (!content.load(std::vector<BYTE>(bytes.begin(), bytes.end()))) return notice(L"This message could not be read.");
  std::string html = content.htmlBody();
  // The HTML body is preferred, and the plain one is asked for only when that is empty.
  if (!html.empty()) return HtmlTextLayout::layout(PageTextDecoder::fromUtf8(html));
  return plainText(PageTextDecoder::fromUtf8(content.textBody()));
}

PageDocument PageLoader::plainText(const std::wstring& text) {
  PageDocument page;
  size_t start = 0;
  // The bound includes text.size(), so text after the last line feed, even if empty, still makes a
  // line: "a\r\nb\n" gives "a", "b" and a blank one, which PageDocument::lines drops again.
  while (start <= text.size()) {
    size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    std::wstring line = text.substr(start, end - start);
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    page.append(line, false, false);
    page.breakLine();
    start = end + 1;
  }
  return page;
}

PageDocument PageLoader::notice(const std::wstring& text) {
  PageDocument page;
  // The line need not be ended, as PageDocument::lines also returns the one being written.
  page.append(text, false, false);
  return page;
}
