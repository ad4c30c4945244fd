/*
 * Keeps the list of items a document owns. The destructor deletes from the back until the list is
 * empty, so it relies on every deleted item calling RemoveItem.
 */
#include "platform/mfc/COleDocument.h"

#include <algorithm>

#include "platform/mfc/COleClientItem.h"
#include "platform/mfc/CView.h"

IMPLEMENT_DYNAMIC(COleDocument, CDocument)

COleDocument::~COleDocument() {
  // Each item takes itself off the list as it goes.
  while (!m_items.empty()) delete m_items.back();
}

void COleDocument::AddItem(COleClientItem* pItem) {
  // Adding an item twice leaves one entry.
  if (std::find(m_items.begin(), m_items.end(), pItem) == m_items.end()) m_items.push_back(pItem);
}

void COleDocument::RemoveItem(COleClientItem* pItem) {
  m_items.erase(std::remove(m_items.begin(), m_items.end(), pItem), m_items.end());
}

COleClientItem* COleDocument::GetInPlaceActiveItem(CWnd* pWnd) {
  for (COleClientItem* pItem : m_items) {
    // Being active is not enough: the item must also belong to the view asked about.
    if (pItem->IsInPlaceActive() && pItem->m_pView == pWnd) return pItem;
  }
  return nullptr;
}
