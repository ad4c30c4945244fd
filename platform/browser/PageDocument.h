#pragma once

#include <string>
#include <vector>

// A page as the browser control shows it: lines of text runs, each run
// plain, bold or underlined. Blank lines stand between paragraphs.
struct PageRun {
  std::wstring text;
  bool bold = false;
  bool underline = false;
};
using PageLine = std::vector<PageRun>;

class PageDocument {
 public:
  // Adds text to the line being written, in the given style.
  void append(const std::wstring& text, bool bold, bool underline);
  // Ends the line being written; an empty one stays as a blank line.
  void breakLine();
  // Ends the line being written and leaves one blank line after it, never
  // at the top of the page and never two in a row.
  void breakParagraph();
  bool lineIsEmpty() const { return m_current.empty(); }

  // The finished lines, the one being written last; blank lines at the end dropped.
  std::vector<PageLine> lines() const;
  // The lines joined by line feeds; marked, bold runs stand between "**"
  // and underlined ones between "__".
  std::wstring text(bool marked) const;

 private:
  std::vector<PageLine> m_lines;
  PageLine m_current;
};
