/*
 * Carries the customize button over a rebuild of the bar: CopyChevron makes a detached copy that
 * the caller owns, and PutBackChevron inserts it and makes it the bar's own again.
 */
#include <memory>
#include <utility>

#include "ui/bars/CCustomizeButton.h"
#include "ui/menus/CDovoMenuBar.h"

std::unique_ptr<CDovoToolbarButton> CDovoMenuBar::CopyChevron() const {
  if (m_customizeButton == nullptr) return nullptr;
  std::unique_ptr<CObject> object(m_customizeButton->GetRuntimeClass()->CreateObject());
  auto* copy = dynamic_cast<CCustomizeButton*>(object.get());
  if (copy == nullptr) return nullptr;
  object.release();
  copy->CopyFrom(*m_customizeButton);
  return std::unique_ptr<CDovoToolbarButton>(copy);
}

void CDovoMenuBar::PutBackChevron(std::unique_ptr<CDovoToolbarButton> chevron) {
  // If the insert fails, the unique_ptr still owns the copy and deletes it.
  if (chevron != nullptr && InsertButton(chevron.get()) >= 0) {
    m_customizeButton = static_cast<CCustomizeButton*>(chevron.release());
  }
}
