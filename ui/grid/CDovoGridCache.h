#pragma once
#include <afxtempl.h>

#include <functional>

class CDovoGridRow;

// One page of the cache: consecutive row indexes from firstRow.
struct CDovoGridCachePageInfo {
  int firstRow = 0;
  // Null where a row is not loaded.
  CArray<CDovoGridRow*, CDovoGridRow*> rows;
  // Read or written since the last trimming pass.
  BOOL used = FALSE;
};

// The rows of a grid in virtual mode, kept in pages of consecutive row
// indexes so that scrolling back does not ask the owner again. Pages never
// overlap; the cache owns the rows it holds, and frees the least recently
// used pages beyond its limit.
class CDovoGridCache : public CObject {
 public:
  // Whether the row at an index is still pointed to from outside the cache;
  // its page is then not freed.
  using RowInUse = std::function<bool(int index, const CDovoGridRow& row)>;

  CDovoGridCache() = default;
  ~CDovoGridCache() override { FreeAll(); }

  // Deletes every cached row and empties the page list.
  void FreeAll();
  int GetPageCount() const { return static_cast<int>(m_lstPages.GetCount()); }

  // Null when no page holds the index.
  CDovoGridRow* GetRow(int index);
  // Takes the row, in a new page when no page covers the index; FALSE (the
  // row not taken) for a negative index. Trimming passes over the pages of
  // rows in use.
  BOOL SetRow(int index, CDovoGridRow* row, const RowInUse& inUse = {});

  // The pages, most recently added or revived first:
  //   for (POSITION pos = GetHeadPosition(); pos != nullptr;) { const auto& page = GetNextPage(pos); ... }
  POSITION GetHeadPosition() const { return m_lstPages.GetHeadPosition(); }
  const CDovoGridCachePageInfo& GetNextPage(POSITION& pos) const { return *m_lstPages.GetNext(pos); }

 private:
  using Page = CDovoGridCachePageInfo;
  Page* FindPage(int index) const;
  Page* AddPage(int index);
  void Trim(const RowInUse& inUse);
  static bool HoldsRowInUse(const Page& page, const RowInUse& inUse);
  static void FreePage(Page* page);

  static constexpr int kPageSize = 150;
  static constexpr int kPageLimit = 5;
  CList<Page*, Page*> m_lstPages{10};
};
