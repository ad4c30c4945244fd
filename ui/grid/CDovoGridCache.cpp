#include "ui/grid/CDovoGridCache.h"

#include "ui/grid/CDovoGridRow.h"

void CDovoGridCache::CleanUp() {
  while (!m_lstPages.IsEmpty()) {
    Page* page = m_lstPages.RemoveHead();
    for (INT_PTR i = 0; i < page->rows.GetSize(); ++i) delete page->rows[i];
    delete page;
  }
}
