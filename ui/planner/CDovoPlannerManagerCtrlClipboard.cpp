/*
 * Carries appointments over the clipboard as a serialized block in a registered format, with their
 * text beside it. Writing runs from the selection through WriteAppointments to StoreAppointments,
 * which puts a count before the objects; reading runs through ReadAppointments to
 * LoadAppointments, which can also shift the list onto a target time. Drag and drop uses the same
 * two paths. While the edit child window exists, Copy, Cut and Paste forward the command to it and
 * return FALSE. Cut and Paste work inside a change operation, opened and closed with
 * SetChangeOperation.
 */
#include <comdef.h>

#include <exception>
#include <memory>

#include "ui/foundation/CDovoLocalResource.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/model/CDovoAppointment.h"

namespace {

constexpr UINT kEditChildId = 2;
constexpr UINT kArchiveBufferSize = 4096;
constexpr UINT kFileGrowth = 4096;
constexpr UINT kInternalErrorMessage = 16008;

bool IsZero(const COleDateTime& date) { return static_cast<DATE>(date) == 0.0; }

// A result other than null sends the clipboard commands to that window instead of to the
// appointments.
HWND EditChildOf(const CWnd& ctrl) {
  return ctrl.GetSafeHwnd() != nullptr ? ::GetDlgItem(ctrl.GetSafeHwnd(), kEditChildId) : nullptr;
}

// Sums of day fractions drift below a second; appointments keep whole
// seconds, as the views compare and lay them out.
COleDateTime WholeSecond(const COleDateTime& time) {
  return COleDateTime(time.GetYear(), time.GetMonth(), time.GetDay(), time.GetHour(), time.GetMinute(),
                      time.GetSecond());
}

HWND ClipboardOwner() {
  CWnd* main = AfxGetMainWnd();
  return main != nullptr ? main->GetSafeHwnd() : nullptr;
}

void TellInternalError() {
  CString text;
  {
    // The inner scope ends this object's life right after the load, before the modal message box
    // opens.
    CDovoLocalResource local;
    text.LoadString(kInternalErrorMessage);
  }
  AfxMessageBox(text, MB_OK);
}

void DeleteAll(CArray<CDovoAppointment*, CDovoAppointment*>& list) {
  for (INT_PTR i = 0; i < list.GetSize(); ++i) delete list[i];
  list.RemoveAll();
}

BOOL IsCopyable(const CDovoAppointment* app) { return app != nullptr && app->CanCopyToClipboard(); }

// The texts of the copyable appointments, one line each; empty ones are
// left out.
CString ClipboardText(const CArray<CDovoAppointment*, CDovoAppointment*>& list) {
  CString text;
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    if (!IsCopyable(list[i])) continue;
    const CString line = list[i]->GetClipboardText();
    if (line.IsEmpty()) continue;
    if (!text.IsEmpty()) text += L"\r\n";
    text += line;
  }
  return text;
}

// A shareable copy of the bytes; NULL when no memory was had.
HGLOBAL SharedCopy(const void* bytes, SIZE_T size) {
  // The caller owns the returned block and must free it unless the clipboard accepts it.
  HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size);
  if (block == nullptr) return nullptr;
  void* target = ::GlobalLock(block);
  if (target == nullptr) {
    ::GlobalFree(block);
    return nullptr;
  }
  memcpy(target, bytes, size);
  ::GlobalUnlock(block);
  return block;
}

// The appointments' block as it goes on the clipboard; NULL when it could
// not be written whole.
HGLOBAL BlockOf(const CDovoPlannerManagerCtrl& ctrl) {
  CSharedFile file(GMEM_MOVEABLE, kFileGrowth);
  if (!ctrl.WriteSelectedAppointments(&file)) return nullptr;
  // The length is taken while the file still holds its memory. That memory grows in steps of 4096
  // bytes, so it can be larger than the data; the copy gets exactly the written length, for
  // example 5000 bytes.
  const SIZE_T size = static_cast<SIZE_T>(file.GetLength());
  // After Detach the file no longer frees this memory, so it is released below whether or not the
  // copy worked.
  HGLOBAL written = file.Detach();
  if (written == nullptr) return nullptr;
  const void* bytes = ::GlobalLock(written);
  HGLOBAL block = bytes != nullptr ? SharedCopy(bytes, size) : nullptr;
  if (bytes != nullptr) ::GlobalUnlock(written);
  ::GlobalFree(written);
  return block;
}

// Puts the block and the text on the open clipboard, which takes the block
// when it answers TRUE; the text goes along only then.
BOOL PlaceOnClipboard(CLIPFORMAT format, HGLOBAL block, const CString& text) {
  // Once this succeeds the system owns the block and it must not be freed here or by the caller.
  // On FALSE it still belongs to the caller.
  if (::SetClipboardData(format, block) == nullptr) return FALSE;
  ::SetClipboardData(CF_OWNERDISPLAY, nullptr);
  HGLOBAL textBlock = nullptr;
  if (!text.IsEmpty()) {
    // The extra character is the terminating null the format requires: a text of 2 characters
    // takes (2 + 1) * 2 = 6 bytes.
    textBlock = SharedCopy(text.GetString(), (static_cast<SIZE_T>(text.GetLength()) + 1) * sizeof(wchar_t));
  }
  // A text block the clipboard refuses is still ours to free. The answer stays TRUE, because the
  // appointments are already in place.
  if (::SetClipboardData(CF_UNICODETEXT, textBlock) == nullptr && textBlock != nullptr) ::GlobalFree(textBlock);
  return TRUE;
}

// The time the earliest start is cut to before it moves onto the target.
COleDateTime PasteAnchor(const COleDateTime& earliest, int type) {
  // The part cut off here survives the move. With an earliest start of 09:40 and a target of
  // 14:00, a day view cuts to 09:00, moves by 5 hours and lands on 14:40. Week and month views cut
  // to midnight, so a target at midnight changes the day and keeps the time of day.
  switch (type) {
    case CDovoPlannerManagerCtrl::PlannerTypeDay:
    case CDovoPlannerManagerCtrl::PlannerTypeWorkWeek:
    case CDovoPlannerManagerCtrl::PlannerTypeMulti:
      return COleDateTime(earliest.GetYear(), earliest.GetMonth(), earliest.GetDay(), earliest.GetHour(), 0, 0);
    case CDovoPlannerManagerCtrl::PlannerTypeWeek:
    case CDovoPlannerManagerCtrl::PlannerTypeMonth:
      return COleDateTime(earliest.GetYear(), earliest.GetMonth(), earliest.GetDay(), 0, 0, 0);
    default:
      return earliest;
  }
}

void MoveOntoTarget(CArray<CDovoAppointment*, CDovoAppointment*>& list, int type, const COleDateTime& target) {
  // The list must not be empty. A single span, measured from the earliest start, is applied to the
  // whole list, so the gaps between the appointments stay as they were copied.
  COleDateTime earliest = list[0]->GetStart();
  for (INT_PTR i = 1; i < list.GetSize(); ++i) {
    if (list[i]->GetStart() < earliest) earliest = list[i]->GetStart();
  }
  const COleDateTime anchor = PasteAnchor(earliest, type);
  // The smaller time is subtracted from the larger, so the span is not negative and the flag alone
  // carries the direction.
  if (anchor < target)
    CDovoPlannerManagerCtrl::MoveAppointments(list, target - anchor, TRUE);
  else
    CDovoPlannerManagerCtrl::MoveAppointments(list, anchor - target, FALSE);
}

}  // namespace

CLIPFORMAT CDovoPlannerManagerCtrl::GetClipboardFormat() {
  // Registered once per process. Windows gives the same number for the same name in other
  // processes, which lets two running planners exchange data. The result is 0 when registration
  // fails, hence the tests against 0 in the callers.
  static const CLIPFORMAT format = static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(L"DOVOPlannerManagerClpFmt"));
  return format;
}

BOOL CDovoPlannerManagerCtrl::IsAppointmentDataAvailable(COleDataObject* pDataObject) {
  return pDataObject != nullptr && GetClipboardFormat() != 0 && pDataObject->IsDataAvailable(GetClipboardFormat());
}

BOOL CDovoPlannerManagerCtrl::IsCopyEnabled() const {
  if (EditChildOf(*this) != nullptr) return TRUE;
  return GetClipboardFormat() != 0 && !selectedAppointments.IsEmpty();
}

BOOL CDovoPlannerManagerCtrl::IsCutEnabled() const { return IsCopyEnabled() && !m_bReadOnly; }

BOOL CDovoPlannerManagerCtrl::IsPasteEnabled() const {
  if (m_bReadOnly) return FALSE;
  // Windows offers CF_TEXT also when only Unicode text was placed, so this one test covers both.
  if (EditChildOf(*this) != nullptr) return ::IsClipboardFormatAvailable(CF_TEXT);
  return GetClipboardFormat() != 0 && ::IsClipboardFormatAvailable(GetClipboardFormat());
}

BOOL CDovoPlannerManagerCtrl::WriteSelectedAppointments(CFile* pFile) const {
  CArray<CDovoAppointment*, CDovoAppointment*> list;
  for (POSITION position = selectedAppointments.GetHeadPosition(); position != nullptr;)
    list.Add(selectedAppointments.GetNext(position));
  // The selection is passed on unfiltered; StoreAppointments leaves out what may not be copied.
  return WriteAppointments(pFile, list);
}

BOOL CDovoPlannerManagerCtrl::WriteAppointments(CFile* pFile,
                                                const CArray<CDovoAppointment*, CDovoAppointment*>& list) {
  if (pFile == nullptr || list.IsEmpty()) return FALSE;
  CArchive ar(pFile, CArchive::store, kArchiveBufferSize);
  if (!StoreAppointments(ar, list)) {
    // Abort drops the archive without flushing its buffer, so the failed write is not completed on
    // the way out.
    ar.Abort();
    return FALSE;
  }
  // Close writes out what is still buffered and may throw. Such exceptions are not caught here;
  // Copy and StartDragDrop handle them.
  ar.Close();
  return TRUE;
}

BOOL CDovoPlannerManagerCtrl::StoreAppointments(CArchive& ar,
                                                const CArray<CDovoAppointment*, CDovoAppointment*>& list) {
  // The count comes first in the block and the reader relies on it, so the copyable entries are
  // counted in a pass of their own. Both passes must use the same test, or the count would not
  // match the objects that follow.
  LONG count = 0;
  for (INT_PTR i = 0; i < list.GetSize(); ++i) count += IsCopyable(list[i]) ? 1 : 0;
  if (count == 0) return FALSE;
  try {
    ar << count;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
      if (IsCopyable(list[i])) ar.WriteObject(list[i]);
    }
  } catch (CArchiveException* error) {
    error->Delete();
    return FALSE;
  }
  return TRUE;
}

BOOL CDovoPlannerManagerCtrl::ReadAppointments(CFile* pFile, CArray<CDovoAppointment*, CDovoAppointment*>& list,
                                               int nType, const COleDateTime& dtTo) {
  if (pFile == nullptr) return FALSE;
  CArchive ar(pFile, CArchive::load, kArchiveBufferSize);
  const BOOL read = LoadAppointments(ar, list, nType, dtTo);
  // Abort ends the archive without throwing, and after loading there is nothing to flush.
  ar.Abort();
  return read;
}

BOOL CDovoPlannerManagerCtrl::LoadAppointments(CArchive& ar, CArray<CDovoAppointment*, CDovoAppointment*>& list,
                                               int nType, const COleDateTime& dtTo) {
  // This only forgets the pointers, it deletes nothing, so the list handed in must not own
  // appointments. After TRUE the caller owns every entry.
  list.RemoveAll();
  // Whatever the block holds, a failure ends here with nothing kept: the
  // data may come from any process.
  try {
    LONG count = 0;
    ar >> count;
    if (count <= 0) return FALSE;
    // Objects are read one by one, so a count beyond the block meets its
    // end rather than a huge allocation.
    for (LONG i = 0; i < count; ++i) {
      // Each object is a new one: a reference would give one appointment
      // two owners.
      CObject* read = ar.ReadOwnedObject(RUNTIME_CLASS(CDovoAppointment));
      // Null objects are skipped, so the list may end up shorter than the count. A block with
      // nothing but nulls yields FALSE at the end.
      if (read != nullptr) list.Add(static_cast<CDovoAppointment*>(read));
    }
  } catch (CException* error) {
    error->Delete();
    DeleteAll(list);
    return FALSE;
  } catch (const _com_error&) {
    // A value that cannot be copied.
    DeleteAll(list);
    return FALSE;
  } catch (const std::exception&) {
    DeleteAll(list);
    return FALSE;
  }
  // A zero target keeps the stored times; OnDrop uses that for its own drags and shifts the list
  // itself.
  if (!list.IsEmpty() && !IsZero(dtTo)) MoveOntoTarget(list, nType, dtTo);
  return !list.IsEmpty();
}

void CDovoPlannerManagerCtrl::MoveAppointments(CArray<CDovoAppointment*, CDovoAppointment*>& list,
                                               const COleDateTimeSpan& span, BOOL bForward) {
  // The span gives the distance and bForward the direction. With an invalid span the whole list
  // stays where it is.
  if (list.IsEmpty() || span.GetStatus() != COleDateTimeSpan::valid) return;
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    CDovoAppointment* app = list[i];
    if (bForward)
      app->SetInterval(WholeSecond(app->GetStart() + span), WholeSecond(app->GetFinish() + span));
    else
      app->SetInterval(WholeSecond(app->GetStart() - span), WholeSecond(app->GetFinish() - span));
  }
}

BOOL CDovoPlannerManagerCtrl::Copy() {
  if (HWND edit = EditChildOf(*this)) {
    ::SendMessageW(edit, WM_COPY, 0, 0);
    // FALSE means that no appointments were copied; it says nothing about the edit window's own
    // copy.
    return FALSE;
  }
  if (!IsCopyEnabled()) return FALSE;
  HWND owner = ClipboardOwner();
  // With a null owner EmptyClipboard would leave the clipboard without an owner, and
  // SetClipboardData would then fail.
  if (owner == nullptr) return FALSE;
  // The block is written whole before the clipboard is touched, so a
  // failure leaves the clipboard as it was.
  HGLOBAL block = nullptr;
  try {
    block = BlockOf(*this);
  } catch (CException* error) {
    error->Delete();
    TellInternalError();
    return FALSE;
  }
  if (block == nullptr) return FALSE;
  CArray<CDovoAppointment*, CDovoAppointment*> selection;
  for (POSITION position = selectedAppointments.GetHeadPosition(); position != nullptr;)
    selection.Add(selectedAppointments.GetNext(position));
  const CString text = ClipboardText(selection);
  // From here on each exit has to free the block until the clipboard has taken it.
  if (!::OpenClipboard(owner)) {
    ::GlobalFree(block);
    return FALSE;
  }
  if (!::EmptyClipboard()) {
    ::CloseClipboard();
    ::GlobalFree(block);
    return FALSE;
  }
  const BOOL placed = PlaceOnClipboard(GetClipboardFormat(), block, text);
  if (!placed) ::GlobalFree(block);
  ::CloseClipboard();
  return placed;
}

BOOL CDovoPlannerManagerCtrl::Cut() {
  if (HWND edit = EditChildOf(*this)) {
    ::SendMessageW(edit, WM_CUT, 0, 0);
    return FALSE;
  }
  // When the change operation is refused, none is open, so this exit does not close one.
  if (!IsCutEnabled() || !SetChangeOperation(ChangeOperationCut, FALSE)) return FALSE;
  const BOOL result = Copy();
  // The originals go only after the copy is on the clipboard; a failed copy leaves the selection
  // in place.
  if (result) RemoveSelectedAppointments(TRUE, TRUE);
  SetChangeOperation(0, result);
  return result;
}

BOOL CDovoPlannerManagerCtrl::Paste(const COleDateTime& dtTo) {
  if (HWND edit = EditChildOf(*this)) {
    ::SendMessageW(edit, WM_PASTE, 0, 0);
    return FALSE;
  }
  if (!IsPasteEnabled() || !SetChangeOperation(ChangeOperationPaste, FALSE)) return FALSE;
  if (!::OpenClipboard(ClipboardOwner())) {
    // The operation is already open here, so it has to be closed with a negative result.
    SetChangeOperation(0, FALSE);
    return FALSE;
  }
  BOOL result = FALSE;
  try {
    result = PasteFromClipboard(dtTo);
  } catch (CException* error) {
    // The clipboard is closed before the message box opens, since other programs could not use it
    // while the user reads the message.
    error->Delete();
    ::CloseClipboard();
    TellInternalError();
    SetChangeOperation(0, FALSE);
    return FALSE;
  }
  ::CloseClipboard();
  SetChangeOperation(0, result);
  return result;
}

BOOL CDovoPlannerManagerCtrl::PasteFromClipboard(const COleDateTime& dtTo) {
  // The handle stays the property of the clipboard: it may be locked and read, but not freed.
  HGLOBAL block = ::GetClipboardData(GetClipboardFormat());
  BYTE* bytes = block != nullptr ? static_cast<BYTE*>(::GlobalLock(block)) : nullptr;
  if (bytes == nullptr) return FALSE;
  // Unlocks on every exit, including an exception while reading. It is declared before the file,
  // so the file is destroyed first and does not outlive the lock.
  struct Unlock {
    HGLOBAL block;
    ~Unlock() { ::GlobalUnlock(block); }
  } unlock{block};
  // Reads the clipboard's memory in place; a growth of 0 keeps the file from trying to enlarge a
  // buffer it does not own.
  CMemFile file(bytes, static_cast<UINT>(::GlobalSize(block)), 0);
  // A given time wins; a zero one is replaced by the start of the view's selection. Without a view
  // it stays zero and the copies keep their stored times.
  const COleDateTime target = !IsZero(dtTo) || currentView == nullptr ? dtTo : currentView->GetSelectionStart();
  if (!PasteAppointments(&file, target)) return FALSE;
  // The calendar still shows the same range, so the marks are rebuilt directly.
  UpdateCalendarMarks();
  return TRUE;
}

BOOL CDovoPlannerManagerCtrl::PasteAppointments(CFile* pFile, const COleDateTime& dtTo) {
  CArray<CDovoAppointment*, CDovoAppointment*> list;
  if (!ReadAppointments(pFile, list, type, dtTo)) return FALSE;
  BOOL added = FALSE;
  BOOL relayout = FALSE;
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    // Holds the appointment until AddAppointment has accepted it; a refused one is deleted at the
    // end of the pass.
    std::unique_ptr<CDovoAppointment> app(list[i]);
    // The copy is detached from its series and becomes an appointment of its own.
    if (app->IsRecurrenceClone()) app->RemoveRecurrence();
    app->SetResourceID(0);
    // In a day-like view, one all-day or multi-day copy is enough to ask for the full layout
    // instead of only placing the appointments again.
    const BOOL wide = app->IsAllDay() || app->IsMultiDay();
    // The owner may refuse a copy; it is not kept then.
    if (!AddAppointment(app.get(), FALSE, FALSE)) continue;
    app.release();
    added = TRUE;
    relayout = relayout || (IsDayLikeType(type) && wide);
  }
  if (!added) return FALSE;
  // During a drag from this control selectedAppointments still lists the dragged originals, so the
  // selection and the view are left alone.
  if (!dragDrop) {
    ClearAppointmentSelection(FALSE);
    RequeryAppointments();
    if (currentView != nullptr) {
      if (relayout)
        currentView->AdjustLayout(FALSE);
      else
        currentView->AdjustAppointments();
    }
    if (GetSafeHwnd() != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  }
  return TRUE;
}
