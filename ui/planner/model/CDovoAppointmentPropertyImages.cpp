/*
 * Keeps a sequence of image indices as one appointment property. The list is held by value, so the
 * constructor, CopyFrom and GetImages all pass through CopyList and share no nodes with the
 * caller. Order is part of the value: it is archived as it stands and counts in comparisons.
 */
#include "ui/planner/model/CDovoAppointmentPropertyImages.h"

IMPLEMENT_SERIAL(CDovoAppointmentPropertyImages, CDovoAppointmentBaseProperty, VERSIONABLE_SCHEMA | 1)

CDovoAppointmentPropertyImages::CDovoAppointmentPropertyImages() : m_images(10) {}

// The 10 is the block size by which the list allocates nodes, not a length; the list starts empty.
CDovoAppointmentPropertyImages::CDovoAppointmentPropertyImages(const CList<int, int>& images) : m_images(10) {
  CopyList(m_images, images);
}

void CDovoAppointmentPropertyImages::CopyList(CList<int, int>& target, const CList<int, int>& source) {
  // Without this test, clearing the target would also empty the source.
  if (&target == &source) return;
  target.RemoveAll();
  for (POSITION position = source.GetHeadPosition(); position != nullptr;) target.AddTail(source.GetNext(position));
}

void CDovoAppointmentPropertyImages::Serialize(CArchive& ar) {
  CDovoAppointmentBaseProperty::Serialize(ar);
  if (ar.IsStoring()) {
    // The count goes first because loading relies on it to know how many indices follow. Indices
    // travel as DWORD and are cast back, so -1 is written as 0xFFFFFFFF and read as -1.
    ar << static_cast<DWORD>(m_images.GetCount());
    for (POSITION position = m_images.GetHeadPosition(); position != nullptr;)
      ar << static_cast<DWORD>(m_images.GetNext(position));
    return;
  }
  DWORD count = 0;
  ar >> count;
  // Each index is read before it is kept: a count larger than the archive
  // ends in an exception after the bytes run out, not in a huge list.
  for (DWORD i = 0; i < count; ++i) {
    DWORD image = 0;
    ar >> image;
    m_images.AddTail(static_cast<int>(image));
  }
}

// An empty list is a valid value too.
BOOL CDovoAppointmentPropertyImages::IsValid() const { return TRUE; }

CDovoAppointmentBaseProperty& CDovoAppointmentPropertyImages::CopyFrom(const CDovoAppointmentBaseProperty& other) {
  // A property of another class leaves the list as it was, without an error.
  if (other.IsKindOf(RUNTIME_CLASS(CDovoAppointmentPropertyImages)))
    CopyList(m_images, static_cast<const CDovoAppointmentPropertyImages&>(other).m_images);
  return *this;
}

BOOL CDovoAppointmentPropertyImages::IsEqual(const CDovoAppointmentBaseProperty& other) const {
  if (this == &other) return TRUE;
  if (!other.IsKindOf(RUNTIME_CLASS(CDovoAppointmentPropertyImages))) return FALSE;
  const CList<int, int>& theirs = static_cast<const CDovoAppointmentPropertyImages&>(other).m_images;
  if (theirs.GetCount() != m_images.GetCount()) return FALSE;
  POSITION mine = m_images.GetHeadPosition();
  POSITION position = theirs.GetHeadPosition();
  // The counts are equal here, so testing one position is enough; the other cannot run out first.
  // The lists 1, 2 and 2, 1 are unequal.
  while (mine != nullptr) {
    if (m_images.GetNext(mine) != theirs.GetNext(position)) return FALSE;
  }
  return TRUE;
}

void CDovoAppointmentPropertyImages::GetImages(CList<int, int>& images) const { CopyList(images, m_images); }
