/*
 * Turns a page's HTML into lines of styled text in one pass, without building a tree of elements.
 * run cuts the input at each "<": markup goes through readTag to openTag or closeTag, which break
 * lines and keep count of the open bold, preformatted and anchor elements, while text goes through
 * addText to addWord, which writes in the style those counts give. All readers share m_position
 * and must move it forward, or run would not end. White space is held back in m_pendingSpace until
 * a word follows, so a run of it becomes one space.
 */
#include "platform/browser/HtmlTextLayout.h"

#include <cwchar>
#include <cwctype>
#include <initializer_list>

#include "platform/browser/HtmlEntities.h"

namespace {

bool isSpace(wchar_t character) {
  return character == L' ' || character == L'\t' || character == L'\r' || character == L'\n' || character == L'\f';
}

// Compares exactly, so the candidates must be in lower case, as readTag makes the tag names.
bool isOneOf(const std::wstring& name, std::initializer_list<const wchar_t*> names) {
  for (const wchar_t* candidate : names)
    if (name == candidate) return true;
  return false;
}

bool isHeading(const std::wstring& name) {
  // "hr" has two characters as well, but its second is not a digit from 1 to 6.
  return name.size() == 2 && name[0] == L'h' && name[1] >= L'1' && name[1] <= L'6';
}

// Asked for both the opening and the closing tag, so such a block is set off on both sides.
bool startsParagraph(const std::wstring& name) {
  return isHeading(name) || isOneOf(name, {L"p", L"ul", L"ol", L"table", L"blockquote", L"pre", L"dl"});
}

bool startsLine(const std::wstring& name) {
  return isOneOf(name, {L"div", L"hr", L"center", L"form", L"dt", L"dd", L"address", L"section", L"article", L"header",
                        L"footer", L"nav", L"caption"});
}

std::wstring lowered(std::wstring text) {
  for (wchar_t& character : text) character = static_cast<wchar_t>(std::towlower(character));
  return text;
}

// The space also ends the hexadecimal escape, which would otherwise take in any hex digit after
// it.
constexpr wchar_t kBullet[] = L"\x2022 ";

}  // namespace

PageDocument HtmlTextLayout::layout(const std::wstring& html) {
  HtmlTextLayout layout(html);
  layout.run();
  return layout.m_page;
}

void HtmlTextLayout::run() {
  while (m_position < m_html.size()) {
    if (m_html[m_position] == L'<')
      readMarkup();
    else
      readText();
  }
}

void HtmlTextLayout::readMarkup() {
  // Comments are tested before other "<!" markup because they may contain ">": "<!-- a > b -->"
  // would otherwise end at the first one.
  if (m_html.compare(m_position, 4, L"<!--") == 0) return skipPast(L"-->");
  wchar_t next = m_position + 1 < m_html.size() ? m_html[m_position + 1] : L'\0';
  if (next == L'!' || next == L'?') return skipPast(L">");
  if (!std::iswalpha(next) && next != L'/') {
    // A lone "<" is text.
    if (!m_inHead) addText(L"<");
    // Only the "<" is consumed, so in "a < b" the rest is read as ordinary text next.
    ++m_position;
    return;
  }
  Tag tag = readTag();
  if (tag.closing)
    closeTag(tag);
  else
    openTag(tag);
}

HtmlTextLayout::Tag HtmlTextLayout::readTag() {
  Tag tag;
  // readMarkup has seen a letter or "/" after the "<", so there is a character to look at once
  // this is passed.
  ++m_position;
  if (m_html[m_position] == L'/') {
    tag.closing = true;
    ++m_position;
  }
  size_t nameStart = m_position;
  while (m_position < m_html.size() && (std::iswalnum(m_html[m_position]) || m_html[m_position] == L'-')) ++m_position;
  tag.name = lowered(m_html.substr(nameStart, m_position - nameStart));
  while (m_position < m_html.size() && m_html[m_position] != L'>') {
    // Skipping slashes makes "<br/>" the same as "<br>".
    if (isSpace(m_html[m_position]) || m_html[m_position] == L'/') {
      ++m_position;
      continue;
    }
    size_t attributeStart = m_position;
    while (m_position < m_html.size() && !isSpace(m_html[m_position]) && m_html[m_position] != L'=' &&
           m_html[m_position] != L'>')
      ++m_position;
    std::wstring name = lowered(m_html.substr(attributeStart, m_position - attributeStart));
    std::wstring value;
    if (m_position < m_html.size() && m_html[m_position] == L'=') {
      ++m_position;
      wchar_t quote = m_position < m_html.size() ? m_html[m_position] : L'\0';
      if (quote == L'"' || quote == L'\'') {
        // A quoted value may hold spaces and ">", so only the matching quote ends it; without one
        // it runs to the end of the page.
        size_t end = m_html.find(quote, m_position + 1);
        if (end == std::wstring::npos) end = m_html.size();
        value = m_html.substr(m_position + 1, end - m_position - 1);
        m_position = end < m_html.size() ? end + 1 : end;
      } else {
        size_t valueStart = m_position;
        while (m_position < m_html.size() && !isSpace(m_html[m_position]) && m_html[m_position] != L'>') ++m_position;
        value = m_html.substr(valueStart, m_position - valueStart);
      }
    }
    // A stray "=" gives an empty name and is dropped, the position having already moved past it.
    // Decoding as an attribute leaves "?a=1&copy=2" as written, since "=" follows the name.
    if (!name.empty()) tag.attributes[name] = decodeHtmlEntities(value, true);
  }
  // Steps over the ">"; a tag cut off by the end of the page has none.
  if (m_position < m_html.size()) ++m_position;
  return tag;
}

void HtmlTextLayout::readText() {
  size_t end = m_html.find(L'<', m_position);
  if (end == std::wstring::npos) end = m_html.size();
  std::wstring text = m_html.substr(m_position, end - m_position);
  // Text in a head never closed ends it: it is the body's.
  if (m_inHead && text.find_first_not_of(L" \t\r\n\f") != std::wstring::npos) m_inHead = false;
  // Decoding comes after the cut at "<", so "&lt;b&gt;" shows as "<b>" and cannot start a tag.
  if (!m_inHead) addText(decodeHtmlEntities(text, false));
  m_position = end;
}

void HtmlTextLayout::skipPast(const wchar_t* end) {
  // The search starts at the opening itself, so "<!-->" is a complete comment. If the end is
  // missing, the rest of the page is skipped.
  size_t found = m_html.find(end, m_position);
  m_position = found == std::wstring::npos ? m_html.size() : found + std::wcslen(end);
}

// Script and style text is no markup: it runs to its closing tag, in any case.
void HtmlTextLayout::skipRawTextOf(const std::wstring& name) {
  const std::wstring closing = L"</" + name;
  while (m_position < m_html.size()) {
    size_t found = m_html.find(L"</", m_position);
    if (found == std::wstring::npos) break;
    if (lowered(m_html.substr(found, closing.size())) == closing) {
      m_position = found;
      skipPast(L">");
      return;
    }
    // Some other "</", such as "</b>" inside a script's string: go on looking after it.
    m_position = found + 2;
  }
  // Never closed, so the rest of the page belongs to the element and is not shown.
  m_position = m_html.size();
}

void HtmlTextLayout::openTag(const Tag& tag) {
  const std::wstring& name = tag.name;
  // This comes before the head check on purpose: a script, style or title in the head is skipped
  // here and does not count as the body's first tag.
  if (isOneOf(name, {L"script", L"style", L"title", L"textarea", L"noscript", L"object", L"applet", L"iframe"}))
    return skipRawTextOf(name);
  if (name == L"head") m_inHead = true;
  // Only these belong in a head; any other tag there is the body's first,
  // the head never closed.
  if (m_inHead && !isOneOf(name, {L"head", L"meta", L"link", L"base", L"basefont", L"bgsound", L"template"}))
    m_inHead = false;
  if (m_inHead) return;
  if (startsParagraph(name)) breakParagraph();
  if (startsLine(name)) breakLine();
  // A count and not a flag, because these nest: in "<b><h2>x</h2>y</b>" it goes 1, 2, 1, 0 and "y"
  // is still bold.
  if (isHeading(name) || isOneOf(name, {L"b", L"strong", L"th"})) ++m_bold;
  if (name == L"pre") ++m_preformatted;
  if (name == L"br") {
    // Goes straight to the page, without the empty-line check of breakLine below, so two "<br>" in
    // a row make two breaks.
    m_page.breakLine();
    m_pendingSpace = false;
  } else if (name == L"li") {
    breakLine();
    m_page.append(kBullet, m_bold > 0, false);
  } else if (name == L"tr") {
    breakLine();
    m_cellsInRow = 0;
  } else if (name == L"td" || name == L"th") {
    // The tab goes between cells: the first finds the count at 0 and writes none, so three cells
    // get two tabs.
    if (m_cellsInRow++ > 0) m_page.append(L"\t", false, false);
    m_pendingSpace = false;
  } else if (name == L"img") {
    auto alt = tag.attributes.find(L"alt");
    // The text was decoded when the tag was read and must not be decoded again. An image without
    // it leaves nothing.
    if (alt != tag.attributes.end()) addText(alt->second);
  } else if (name == L"a") {
    // Every anchor is pushed, with or without an address, so that each "</a>" removes the entry of
    // its own opening tag.
    m_anchorsUnderlining.push_back(tag.attributes.count(L"href") != 0);
  }
}

void HtmlTextLayout::closeTag(const Tag& tag) {
  const std::wstring& name = tag.name;
  if (isOneOf(name, {L"head", L"body", L"html", L"br"})) m_inHead = false;
  if (m_inHead) return;
  // The check against 0 keeps a stray closing tag from driving the count below zero, which would
  // cancel a later opening one.
  if ((isHeading(name) || isOneOf(name, {L"b", L"strong", L"th"})) && m_bold > 0) --m_bold;
  if (name == L"pre" && m_preformatted > 0) --m_preformatted;
  if (name == L"a" && !m_anchorsUnderlining.empty()) m_anchorsUnderlining.pop_back();
  if (startsParagraph(name)) breakParagraph();
  if (startsLine(name) || isOneOf(name, {L"tr", L"li"})) breakLine();
}

// Splits the text into words at white space: "a  b" writes "a", notes one space owed, and writes "
// " and "b" at the end. Preformatted text breaks at each line feed, empty lines included.
void HtmlTextLayout::addText(const std::wstring& text) {
  std::wstring word;
  for (wchar_t character : text) {
    if (m_preformatted > 0 && character == L'\n') {
      addWord(word);
      word.clear();
      m_page.breakLine();
    } else if (m_preformatted > 0 && character != L'\r') {
      // Spaces and tabs of preformatted text become part of the word and so are kept as they
      // stand.
      word += character;
    } else if (isSpace(character)) {
      addWord(word);
      word.clear();
      // A space between words takes the style of the text it was written in.
      if (!m_pendingSpace) m_spaceStyle = {m_bold > 0, underlining()};
      m_pendingSpace = true;
    } else {
      word += character;
    }
  }
  // The last word is written without a space being owed, so "bo</b>ok" comes out as one word
  // across the tag.
  addWord(word);
}

void HtmlTextLayout::addWord(const std::wstring& word) {
  // Leaves before m_pendingSpace is touched, so a space stays owed through a run of white space.
  if (word.empty()) return;
  // A space owed at the start of a line is dropped, so indentation in the source does not show.
  if (m_pendingSpace && !m_page.lineIsEmpty()) m_page.append(L" ", m_spaceStyle.bold, m_spaceStyle.underline);
  m_pendingSpace = false;
  m_page.append(word, m_bold > 0, underlining());
}

bool HtmlTextLayout::underlining() const {
  // Looks at all open anchors, so one without an address inside a link does not stop the
  // underline.
  for (bool underlines : m_anchorsUnderlining)
    if (underlines) return true;
  return false;
}

void HtmlTextLayout::breakLine() {
  // Does nothing on an empty line, so "</div><div>" breaks once and leaves no gap.
  if (!m_page.lineIsEmpty()) m_page.breakLine();
  m_pendingSpace = false;
}

void HtmlTextLayout::breakParagraph() {
  m_page.breakParagraph();
  // White space before a break is forgotten, so it cannot turn up before the next block's first
  // word.
  m_pendingSpace = false;
}
