#pragma once
#include <afxtempl.h>

class CDovoGridRow;

// The rows of a grid in virtual mode, kept in pages of consecutive row
// indexes so that scrolling back does not ask the owner again. Pages never
// overlap; the cache owns the rows it holds, and frees the least recently
// used pages beyond its limit.
class CDovoGridCache {
 public:
  struct Page {
    int firstRow = 0;
    // Null where a row is not loaded.
    CArray<CDovoGridRow*, CDovoGridRow*> rows;
    // Read or written since the last trimming pass.
    BOOL used = FALSE;
  };

  CDovoGridCache() = default;
  ~CDovoGridCache() { CleanUp(); }
  CDovoGridCache(const CDovoGridCache&) = delete;
  CDovoGridCache& operator=(const CDovoGridCache&) = delete;

  // Deletes every cached row and empties the page list.
  void CleanUp();
  int GetPageCount() const { return static_cast<int>(m_lstPages.GetCount()); }

  // Null when no page holds the index.
  CDovoGridRow* GetRow(int index);
  // Takes the row, in a new page when no page covers the index; FALSE (the
  // row not taken) for a negative index.
  BOOL SetRow(int index, CDovoGridRow* row);

  // The pages, most recently added or revived first:
  //   for (POSITION pos = GetHeadPosition(); pos != nullptr;) { const Page& page = GetNextPage(pos); ... }
  POSITION GetHeadPosition() const { return m_lstPages.GetHeadPosition(); }
  const Page& GetNextPage(POSITION& pos) const { return *m_lstPages.GetNext(pos); }

 private:
  Page* FindPage(int index) const;
  Page* AddPage(int index);
  void Trim();
  static void FreePage(Page* page);

  static constexpr int kPageSize = 150;
  static constexpr int kPageLimit = 5;
  CList<Page*, Page*> m_lstPages{10};
};
