#include "ui/grid/CDovoGridCache.h"

#include <algorithm>

#include "ui/grid/CDovoGridRow.h"

void CDovoGridCache::FreeAll() {
  while (!m_lstPages.IsEmpty()) FreePage(m_lstPages.RemoveHead());
}

void CDovoGridCache::FreePage(Page* page) {
  for (INT_PTR i = page->rows.GetSize() - 1; i >= 0; --i) delete page->rows[i];
  delete page;
}

CDovoGridCache::Page* CDovoGridCache::FindPage(int index) const {
  for (POSITION pos = m_lstPages.GetHeadPosition(); pos != nullptr;) {
    Page* page = m_lstPages.GetNext(pos);
    if (index >= page->firstRow && index < page->firstRow + page->rows.GetSize()) return page;
  }
  return nullptr;
}

CDovoGridRow* CDovoGridCache::GetRow(int index) {
  Page* page = index >= 0 ? FindPage(index) : nullptr;
  if (page == nullptr) return nullptr;
  page->used = TRUE;
  return page->rows[index - page->firstRow];
}

BOOL CDovoGridCache::SetRow(int index, CDovoGridRow* row, const RowInUse& inUse) {
  if (index < 0) return FALSE;
  Page* page = FindPage(index);
  if (page == nullptr) page = AddPage(index);
  page->used = TRUE;
  CDovoGridRow*& slot = page->rows[index - page->firstRow];
  if (slot != row) delete slot;
  slot = row;
  Trim(inUse);
  return TRUE;
}

// Normally starts at the index (scrolling down); a page that follows closely
// makes the new one reach back into the gap before the index instead, never
// over the page before it.
CDovoGridCache::Page* CDovoGridCache::AddPage(int index) {
  int after = kPageSize;
  int lowestFree = std::max(index - kPageSize, 0);
  for (POSITION pos = m_lstPages.GetHeadPosition(); pos != nullptr;) {
    const Page* page = m_lstPages.GetNext(pos);
    const int end = page->firstRow + static_cast<int>(page->rows.GetSize());
    if (page->firstRow > index) after = std::min(after, page->firstRow - index);
    if (end <= index) lowestFree = std::max(lowestFree, end);
  }
  const int before = after < kPageSize && lowestFree < index ? std::min(kPageSize - after, index - lowestFree) : 0;
  Page* page = new Page;
  page->firstRow = index - before;
  page->rows.SetSize(before + after);
  for (INT_PTR i = 0; i < page->rows.GetSize(); ++i) page->rows[i] = nullptr;
  m_lstPages.AddHead(page);
  return page;
}

// A page used since the last pass gets a second chance at the head, and a
// page with a row in use stays; each page is looked at twice at most, so
// that pages in use may hold the cache above its limit.
void CDovoGridCache::Trim(const RowInUse& inUse) {
  for (INT_PTR looks = 2 * m_lstPages.GetCount(); m_lstPages.GetCount() > kPageLimit && looks > 0; --looks) {
    Page* page = m_lstPages.RemoveTail();
    if (page->used) {
      page->used = FALSE;
      m_lstPages.AddHead(page);
    } else if (HoldsRowInUse(*page, inUse)) {
      m_lstPages.AddHead(page);
    } else {
      FreePage(page);
    }
  }
}

bool CDovoGridCache::HoldsRowInUse(const Page& page, const RowInUse& inUse) {
  if (!inUse) return false;
  for (INT_PTR slot = 0; slot < page.rows.GetSize(); ++slot) {
    if (page.rows[slot] != nullptr && inUse(page.firstRow + static_cast<int>(slot), *page.rows[slot])) return true;
  }
  return false;
}
