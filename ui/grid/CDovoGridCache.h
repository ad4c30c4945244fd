#pragma once
#include <afxtempl.h>

class CDovoGridRow;

// The rows of a grid in virtual mode, fetched page by page; the cache owns
// the rows it holds.
class CDovoGridCache {
 public:
  struct Page {
    int firstRow = 0;
    // Null where a row is not loaded.
    CArray<CDovoGridRow*, CDovoGridRow*> rows;
  };

  CDovoGridCache() = default;
  ~CDovoGridCache() { CleanUp(); }
  CDovoGridCache(const CDovoGridCache&) = delete;
  CDovoGridCache& operator=(const CDovoGridCache&) = delete;

  // Deletes every cached row and empties the page list.
  void CleanUp();
  int GetPageCount() const { return static_cast<int>(m_lstPages.GetCount()); }

 private:
  CList<Page*, Page*> m_lstPages;
};
