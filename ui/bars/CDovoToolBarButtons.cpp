/*
 * Keeps the toolbar's list of buttons: fills it from command ids, inserts and removes entries, and
 * looks them up by index, command or pointer. The bar owns what is in m_Buttons, and
 * m_originalButtons and m_resetButtons hold separate objects of their own. If there is a chevron,
 * m_customizeButton points to it in the same list and insertions at the end go in front of it.
 * Removals also correct the selected, pressed and highlighted indexes, which would otherwise point
 * at the wrong button.
 */
#include <memory>

#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

// The chevron's invalid area reaches past its rectangle to the bar's edge.
constexpr int kChevronInvalidateReach = 10;

// A new button of the same class that shows and does what `button` does.
std::unique_ptr<CDovoToolbarButton> CopyOf(const CDovoToolbarButton& button) {
  // CreateObject gives null for a class that does not support dynamic creation. The cast then
  // fails as well, and the caller gets nullptr.
  std::unique_ptr<CObject> object(button.GetRuntimeClass()->CreateObject());
  auto* copy = dynamic_cast<CDovoToolbarButton*>(object.get());
  if (copy == nullptr) return nullptr;
  // Ownership passes on only after the cast has succeeded; until then the first pointer would
  // delete the object.
  object.release();
  copy->CopyFrom(button);
  return std::unique_ptr<CDovoToolbarButton>(copy);
}

// After the removal of the button at `removed`: an index on it is gone, an
// index behind it moves up by one.
int ShiftedIndex(int index, int removed) {
  if (index == removed) return -1;
  return index > removed ? index - 1 : index;
}

}  // namespace

// For lists that own their buttons; a list of borrowed pointers must be emptied with RemoveAll
// instead.
void CDovoToolBar::DeleteButtons(CList<CDovoToolbarButton*, CDovoToolbarButton*>& buttons) {
  while (!buttons.IsEmpty()) delete buttons.RemoveHead();
}

BOOL CDovoToolBar::SetButtons(const UINT* ids, int count, BOOL remapImages) {
  // Copied first, because RemoveAllButtons deletes the chevron along with the other buttons and
  // clears its pointer.
  std::unique_ptr<CDovoToolbarButton> chevron = m_customizeButton != nullptr ? CopyOf(*m_customizeButton) : nullptr;
  RemoveAllButtons();
  DeleteButtons(m_originalButtons);
  if (ids == nullptr) {
    for (int i = 0; i < count; ++i) InsertSeparator(-1);
  } else {
    int image = m_firstImage;
    for (int i = 0; i < count; ++i) {
      const UINT id = ids[i];
      auto* original = new CDovoToolbarButton(id, -1);
      if (id == 0) original->m_nStyle = TBBS_SEPARATOR;
      // Each id is recorded here, even if no button is inserted for it below.
      m_originalButtons.AddTail(original);
      if (id == 0) {
        InsertSeparator(-1);
      } else if (remapImages) {
        // Images are handed out in order to the ids that are not separators: with a first image of
        // 5, the ids 100, 0, 101 get 5, none and 6. The number advances even if the insertion is
        // refused, so later buttons keep their own image. A locked bar does not enter its images
        // in the shared default table.
        if (InsertButtonCopy(CDovoToolbarButton(id, image, nullptr, FALSE, m_locked)) >= 0 && !m_locked) {
          DefaultImages()[id] = image;
        }
        ++image;
      } else if (const int known = GetDefaultImage(id); known >= 0) {
        // Without remapping, an id that has no default image gets no button.
        InsertButtonCopy(CDovoToolbarButton(id, known, nullptr, FALSE, m_locked));
      }
    }
  }
  // The chevron always comes back last, also on a bar of separators only.
  if (chevron != nullptr && InsertButton(chevron.get()) >= 0) {
    // Set only after the insertion: with the pointer still null, InsertButton appends at the very
    // end. A refused chevron stays with the smart pointer and is deleted.
    m_customizeButton = static_cast<CCustomizeButton*>(chevron.release());
  }
  if (ids != nullptr && GetSafeHwnd() != nullptr) {
    OnAfterSetButtons();
    RememberResetButtons();
  }
  return TRUE;
}

void CDovoToolBar::RememberResetButtons() {
  CWnd* site = GetParentFrame();
  if (site == nullptr) site = GetParent();
  if (site == nullptr) return;
  // Sent before the copies are made and handled before the call returns, so changes the receiver
  // makes to the bar become part of the remembered state.
  site->SendMessage(DOVO_WM_RESETTOOLBAR, m_resourceId);
  DeleteButtons(m_resetButtons);
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    if (std::unique_ptr<CDovoToolbarButton> copy = CopyOf(*m_Buttons.GetNext(position))) {
      m_resetButtons.AddTail(copy.release());
    }
  }
}

// Returns the position taken, or -1 when the button is null, its command is not permitted or the
// index is out of range. The bar owns the button only on success; after -1 the caller still has to
// delete it.
int CDovoToolBar::InsertButton(CDovoToolbarButton* button, int index) {
  const int count = GetCount();
  if (button == nullptr || !IsCommandPermitted(button->m_nID)) return -1;
  if (index != -1 && (index < 0 || index > count)) return -1;
  int position = index;
  if (index == -1 || index == count) {
    if (m_customizeButton != nullptr) {
      // The tail is the chevron, so the new button goes in front of it: with 5 entries it takes
      // index 4 and the chevron moves to 5.
      m_Buttons.InsertBefore(m_Buttons.GetTailPosition(), button);
      position = count - 1;
    } else {
      m_Buttons.AddTail(button);
      position = count;
    }
  } else {
    m_Buttons.InsertBefore(m_Buttons.FindIndex(index), button);
  }
  button->OnChangeParentWnd(this);
  return position;
}

// The bar gets a copy of its own and the caller keeps the original, so a temporary may be passed.
int CDovoToolBar::InsertButtonCopy(const CDovoToolbarButton& button, int index) {
  std::unique_ptr<CDovoToolbarButton> copy = CopyOf(button);
  if (copy == nullptr) return -1;
  const int position = InsertButton(copy.get(), index);
  if (position >= 0) copy.release();
  return position;
}

int CDovoToolBar::InsertSeparator(int index) {
  // A separator needs a button before it, so an empty bar and index 0 are refused.
  if (GetCount() == 0 || index == 0) return -1;
  auto separator = std::make_unique<CDovoToolbarButton>();
  separator->m_nStyle = TBBS_SEPARATOR;
  const int position = InsertButton(separator.get(), index);
  if (position >= 0) separator.release();
  return position;
}

void CDovoToolBar::RemoveAllButtons() {
  // Reset before the first deletion, so that a button's OnCancelMode cannot lead back to one that
  // is already gone.
  m_pressedIndex = m_iHighlighted = m_selectedIndex = -1;
  while (!m_Buttons.IsEmpty()) {
    CDovoToolbarButton* button = m_Buttons.RemoveHead();
    button->OnCancelMode();
    delete button;
  }
  // The chevron was deleted with the list, and the pointer must not outlive it.
  m_customizeButton = nullptr;
}

// Refuses an index out of range and the chevron at the end. Separators that the removal leaves at
// the end or side by side are removed too, so the count can drop by more than one and callers must
// not rely on old indexes.
BOOL CDovoToolBar::RemoveButton(int index) {
  const int count = GetCount();
  if (index < 0 || index >= count) return FALSE;
  if (index == count - 1 && m_customizeButton != nullptr) return FALSE;
  const POSITION position = m_Buttons.FindIndex(index);
  CDovoToolbarButton* button = m_Buttons.GetAt(position);
  m_Buttons.RemoveAt(position);
  button->OnCancelMode();
  delete button;
  ShiftIndexesAfterRemoval(index);
  RemoveTrailingSeparators();
  // In A | B | C, removing B at 2 brings the separators at 1 and 2 together, and the second one
  // goes. The trailing ones are cleared first, so the index is compared with the new count.
  if (index > 0 && index < GetCount() && GetButton(index - 1)->IsSeparator() && GetButton(index)->IsSeparator()) {
    RemoveButton(index);
  }
  RebuildMnemonics();
  return TRUE;
}

void CDovoToolBar::ShiftIndexesAfterRemoval(int index) {
  m_selectedIndex = ShiftedIndex(m_selectedIndex, index);
  m_pressedIndex = ShiftedIndex(m_pressedIndex, index);
  m_iHighlighted = ShiftedIndex(m_iHighlighted, index);
}

void CDovoToolBar::RemoveTrailingSeparators() {
  int index = GetCount() - 1;
  // Separators in front of the chevron count as trailing. In A B | | followed by the chevron, the
  // search starts at 3, removes 3 and 2 and stops at B.
  if (m_customizeButton != nullptr && GetButton(index) == m_customizeButton) --index;
  // The first button stays, even when it is a separator.
  for (; index > 0 && GetButton(index)->IsSeparator(); --index) {
    const POSITION position = m_Buttons.FindIndex(index);
    delete m_Buttons.GetAt(position);
    m_Buttons.RemoveAt(position);
    // The chevron behind the separators moves up with every one.
    ShiftIndexesAfterRemoval(index);
  }
}

// Gives nullptr for a negative index and for one past the end; the accessors below rely on that to
// answer with 0, an empty text or an empty rectangle.
CDovoToolbarButton* CDovoToolBar::GetButton(int index) const {
  const POSITION position = index >= 0 ? m_Buttons.FindIndex(index) : nullptr;
  return position != nullptr ? m_Buttons.GetAt(position) : nullptr;
}

// Finds the first button with the command at or after `start`. To go on from a hit, pass its index
// plus one.
int CDovoToolBar::CommandToIndex(UINT command, int start) const {
  int index = 0;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr; ++index) {
    const CDovoToolbarButton* button = m_Buttons.GetNext(position);
    if (index >= start && button->m_nID == command) return index;
  }
  return -1;
}

int CDovoToolBar::ButtonToIndex(const CDovoToolbarButton* button) const {
  int index = 0;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr; ++index) {
    if (m_Buttons.GetNext(position) == button) return index;
  }
  return -1;
}

UINT CDovoToolBar::GetItemID(int index) const {
  const CDovoToolbarButton* button = GetButton(index);
  return button != nullptr ? button->m_nID : 0;
}

UINT CDovoToolBar::GetButtonStyle(int index) const {
  const CDovoToolbarButton* button = GetButton(index);
  return button != nullptr ? button->m_nStyle : 0;
}

void CDovoToolBar::SetButtonStyle(int index, UINT style) {
  CDovoToolbarButton* button = GetButton(index);
  if (button == nullptr || button->m_nStyle == style) return;
  // A disabled button cannot stay pressed.
  if ((style & TBBS_DISABLED) != 0) style &= ~TBBS_PRESSED;
  const BOOL wasPressed = (button->m_nStyle & TBBS_PRESSED) != 0;
  button->SetStyle(style);
  // A button that was pressed and still is gets no repaint from here.
  if (!wasPressed || (button->m_nStyle & TBBS_PRESSED) == 0) InvalidateButton(index);
}

void CDovoToolBar::GetItemRect(int index, LPRECT rect) const {
  const CDovoToolbarButton* button = GetButton(index);
  *rect = button != nullptr ? button->m_rect : CRect(0, 0, 0, 0);
}

void CDovoToolBar::GetInvalidateItemRect(int index, LPRECT rect) const {
  const CDovoToolbarButton* button = GetButton(index);
  *rect = button != nullptr ? button->GetInvalidateRect() : CRect(0, 0, 0, 0);
}

BOOL CDovoToolBar::SetButtonText(int index, LPCTSTR text) {
  CDovoToolbarButton* button = GetButton(index);
  if (button == nullptr) return FALSE;
  button->m_strText = text != nullptr ? text : _T("");
  return TRUE;
}

CString CDovoToolBar::GetButtonText(int index) const {
  const CDovoToolbarButton* button = GetButton(index);
  return button != nullptr ? button->m_strText : CString();
}

// Returns the button even when the bar has no window and nothing can be repainted; nullptr means
// that the index is invalid.
CDovoToolbarButton* CDovoToolBar::InvalidateButton(int index) {
  CDovoToolbarButton* button = GetButton(index);
  if (button == nullptr || GetSafeHwnd() == nullptr) return button;
  CRect rect = button->GetInvalidateRect();
  if (button == m_customizeButton) {
    rect.right += kChevronInvalidateReach;
    rect.bottom += kChevronInvalidateReach;
  }
  InvalidateRect(rect);
  // InvalidateRect covers the client area alone, so a chevron with extra size needs a second call
  // that includes the frame.
  if (button == m_customizeButton && m_customizeButton->m_sizeExtra != CSize(0, 0)) {
    rect.InflateRect(m_customizeButton->m_sizeExtra);
    RedrawWindow(rect, nullptr, RDW_INVALIDATE | RDW_FRAME);
  }
  return button;
}

// Gathers the buttons with this command from all toolbars that have a window. The list is emptied
// first, also for command 0, which finds nothing. Its pointers are borrowed from the bars and
// become invalid when a button is removed.
int CDovoToolBar::GetCommandButtons(UINT command, CList<CDovoToolbarButton*, CDovoToolbarButton*>& buttons) {
  buttons.RemoveAll();
  if (command == 0) return 0;
  CList<CDovoToolBar*, CDovoToolBar*>& bars = GetAllToolbars();
  for (POSITION barPosition = bars.GetHeadPosition(); barPosition != nullptr;) {
    const CDovoToolBar* bar = bars.GetNext(barPosition);
    if (!::IsWindow(bar->GetSafeHwnd())) continue;
    for (POSITION position = bar->m_Buttons.GetHeadPosition(); position != nullptr;) {
      CDovoToolbarButton* button = bar->m_Buttons.GetNext(position);
      if (button->m_nID == command) buttons.AddTail(button);
    }
  }
  return static_cast<int>(buttons.GetCount());
}
