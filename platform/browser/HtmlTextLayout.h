#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/browser/PageDocument.h"

// Turns an HTML page into simple formatted text: paragraphs and line
// breaks, bold headings, bulleted list items, a line per table row with its
// cells apart by tabs, images by their alternative text and links as
// underlined text. The head, scripts and styles are dropped: nothing of a
// page ever runs.
class HtmlTextLayout {
 public:
  static PageDocument layout(const std::wstring& html);

 private:
  struct Tag {
    std::wstring name;  // lower case
    bool closing = false;
    std::map<std::wstring, std::wstring> attributes;  // names in lower case, values decoded
  };

  explicit HtmlTextLayout(const std::wstring& html) : m_html(html) {}

  void run();
  // Each reads from m_position and leaves it after what it read.
  void readMarkup();
  Tag readTag();
  void readText();
  void skipRawTextOf(const std::wstring& name);
  void skipPast(const wchar_t* end);

  void openTag(const Tag& tag);
  void closeTag(const Tag& tag);
  void addText(const std::wstring& text);
  void addWord(const std::wstring& word);
  void breakLine();
  void breakParagraph();
  // Whether text here is within a link.
  bool underlining() const;

  const std::wstring& m_html;
  size_t m_position = 0;
  PageDocument m_page;
  int m_bold = 0;
  int m_preformatted = 0;
  bool m_inHead = false;
  bool m_pendingSpace = false;
  struct {
    bool bold = false;
    bool underline = false;
  } m_spaceStyle;  // of the pending space
  int m_cellsInRow = 0;
  std::vector<bool> m_anchorsUnderlining;  // one per open anchor: whether it has an address
};
