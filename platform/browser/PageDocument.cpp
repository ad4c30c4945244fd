/*
 * Builds a page line by line: text gathers in a current line, which a break moves to the finished
 * ones. Empty text is never stored, so an empty line vector reliably means a blank line, which
 * paragraph breaks and the trimming of the end depend on.
 */
#include "platform/browser/PageDocument.h"

void PageDocument::append(const std::wstring& text, bool bold, bool underline) {
  if (text.empty()) return;
  if (!m_current.empty() && m_current.back().bold == bold && m_current.back().underline == underline) {
    m_current.back().text += text;
    return;
  }
  m_current.push_back({text, bold, underline});
}

void PageDocument::breakLine() {
  m_lines.push_back(std::move(m_current));
  m_current.clear();
}

void PageDocument::breakParagraph() {
  if (!m_current.empty()) breakLine();
  if (!m_lines.empty() && !m_lines.back().empty()) m_lines.emplace_back();
}

std::vector<PageLine> PageDocument::lines() const {
  std::vector<PageLine> all = m_lines;
  all.push_back(m_current);
  while (!all.empty() && all.back().empty()) all.pop_back();
  return all;
}

std::wstring PageDocument::text(bool marked) const {
  std::wstring joined;
  bool first = true;
  for (const PageLine& line : lines()) {
    if (!first) joined += L'\n';
    first = false;
    for (const PageRun& run : line) {
      // Bold wins over underline: a run with both styles gets only the "**" marks.
      const wchar_t* mark = !marked ? L"" : run.bold ? L"**" : run.underline ? L"__" : L"";
      joined += mark + run.text + mark;
    }
  }
  return joined;
}
