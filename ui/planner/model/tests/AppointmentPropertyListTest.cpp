/*
 * Checks a list that files property objects under numeric ids and owns them: adding, comparing,
 * copying and the MFC archive form. An object passed to Add belongs to the list once Add accepts
 * it, so the tests hand over fresh heap objects and read them back through GetProperty. The
 * archive tests spell out bytes with Writer, then compare them with what Stored writes or pass
 * them to Loaded. The last two tests give archives that must be refused and check the cause
 * carried by the exception.
 */
#include <afxdisp.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ui/planner/model/CDovoAppointmentProperty.h"
#include "ui/planner/model/CDovoAppointmentPropertyImages.h"
#include "ui/planner/model/CDovoAppointmentPropertyList.h"
#include "ui/planner/model/tests/ArchiveBytes.h"

namespace {

using archivebytes::Loaded;
using archivebytes::Stored;
using archivebytes::Writer;

// Ids 0 to 29 each get three times their id, so id 17 holds 51. The list takes over the new
// objects.
void FillForward(CDovoAppointmentPropertyList& list) {
  for (DWORD id = 0; id < 30; ++id) list.Add(id, new CDovoAppointmentProperty(static_cast<long>(id * 3)));
}

void FillBackward(CDovoAppointmentPropertyList& list) {
  // The test runs before the decrement, so the body sees 29 down to 0. A condition of id >= 0
  // would hold for every DWORD and the loop would not end.
  for (DWORD id = 30; id-- > 0;) list.Add(id, new CDovoAppointmentProperty(static_cast<long>(id * 3)));
}

TEST(AppointmentPropertyListTest, AnIdIsAddedOnce) {
  CDovoAppointmentPropertyList list;
  EXPECT_TRUE(list.Add(4, new CDovoAppointmentProperty(L"first")));
  // This one lives on the stack because the Add below must refuse it. A refused object stays with
  // the caller; a list that took it would try to free stack memory when it is destroyed.
  CDovoAppointmentProperty second(L"second");
  EXPECT_FALSE(list.Add(4, &second));
  EXPECT_EQ(list.GetCount(), 1);
  ASSERT_TRUE(list.PropertyExists(4));
  EXPECT_FALSE(list.PropertyExists(5));
  EXPECT_EQ(list.GetProperty(5), nullptr);
  // The first object has to survive the refused Add, so a taken id is neither overwritten nor
  // emptied.
  EXPECT_EQ(std::wstring(static_cast<CDovoAppointmentProperty*>(list.GetProperty(4))->GetString()), L"first");
}

TEST(AppointmentPropertyListTest, EqualityIgnoresTheOrderOfFilling) {
  CDovoAppointmentPropertyList forward;
  CDovoAppointmentPropertyList backward;
  FillForward(forward);
  FillBackward(backward);
  EXPECT_TRUE(forward.IsEqual(backward));
  EXPECT_TRUE(backward.IsEqual(forward));

  // Now one list has every entry of the other plus id 30. Asking in both directions catches a
  // comparison that walks the entries of one side and overlooks extras on the other.
  backward.Add(30, new CDovoAppointmentProperty(90L));
  EXPECT_FALSE(forward.IsEqual(backward));
  EXPECT_FALSE(backward.IsEqual(forward));
  EXPECT_TRUE(forward.IsNotEqual(backward));

  CDovoAppointmentPropertyList changed;
  FillForward(changed);
  // Ids and count stay the same here; just the value under id 17 goes from 51 to 0, so the values
  // themselves have to be compared.
  static_cast<CDovoAppointmentProperty*>(changed.GetProperty(17))->CopyFrom(CDovoAppointmentProperty(0L));
  EXPECT_FALSE(forward.IsEqual(changed));

  CDovoAppointmentPropertyList otherIds;
  // Also thirty entries, and ids 1 to 29 hold the same values as in the forward list. The
  // difference is that id 0 is absent and id 30 is present, which a comparison of counts would
  // miss.
  for (DWORD id = 1; id <= 30; ++id) otherIds.Add(id, new CDovoAppointmentProperty(static_cast<long>(id * 3)));
  EXPECT_FALSE(forward.IsEqual(otherIds));
}

TEST(AppointmentPropertyListTest, AnEmptyEntryOnlyOneSideHasIsNotEqual) {
  CDovoAppointmentPropertyList withValue;
  CDovoAppointmentPropertyList withHole;
  withValue.Add(1, new CDovoAppointmentProperty(1L));
  // Indexing without assigning makes an entry under id 1 that has no property object. The
  // comparison must treat it as different from a real value and must not call through the missing
  // object.
  withHole[1];
  EXPECT_FALSE(withValue.IsEqual(withHole));
}

TEST(AppointmentPropertyListTest, CopiesOwnTheirObjects) {
  // Held by pointer so that the source can be destroyed before the copy is read again.
  auto source = std::make_unique<CDovoAppointmentPropertyList>();
  FillForward(*source);
  CList<int, int> images;
  images.AddTail(2);
  source->Add(100, new CDovoAppointmentPropertyImages(images));
  source->Add(101, new CDovoAppointmentProperty(L"Lunch"));

  CDovoAppointmentPropertyList copy;
  // Gives the copy old content, to show that CopyFrom replaces entries and does not merge them.
  copy.Add(500, new CDovoAppointmentProperty(L"replaced"));
  copy.CopyFrom(*source);
  EXPECT_FALSE(copy.PropertyExists(500));
  EXPECT_TRUE(copy.IsEqual(*source));
  // Equal content at different addresses: a number, an image list and a text are each duplicated.
  // Shared pointers would be freed by both lists.
  for (DWORD id : {0u, 100u, 101u}) EXPECT_NE(copy.GetProperty(id), source->GetProperty(id));
  // The duplicate keeps the class of its source, so an image property does not turn into a plain
  // one.
  EXPECT_EQ(copy.GetProperty(100)->GetRuntimeClass(), RUNTIME_CLASS(CDovoAppointmentPropertyImages));

  source.reset();
  // Thirty filled entries plus ids 100 and 101. Reading the text after the source is gone shows
  // that the copy does not lean on the source's objects.
  EXPECT_EQ(copy.GetCount(), 32);
  EXPECT_EQ(std::wstring(static_cast<CDovoAppointmentProperty*>(copy.GetProperty(101))->GetString()), L"Lunch");
}

TEST(AppointmentPropertyListTest, ArchivesHoldEachIdWithItsObject) {
  CDovoAppointmentPropertyList list;
  list.Add(7, new CDovoAppointmentProperty(5L));
  // The list writes its class record, the entry count, then id and object in turn. The object
  // writes its own class record, a 16-bit variant type and the value, here 5 under id 7.
  const std::vector<BYTE> one = Writer()
                                    .NewClass("CDovoAppointmentPropertyList")
                                    .DWord(1)
                                    .DWord(7)
                                    .NewClass("CDovoAppointmentProperty")
                                    .Word(VT_I4)
                                    .DWord(5)
                                    .bytes;
  EXPECT_EQ(Stored(&list), one);

  // The second object of a class refers back to its class, index 3 after the list's class and object.
  const std::vector<BYTE> two = Writer()
                                    .NewClass("CDovoAppointmentPropertyList")
                                    .DWord(2)
                                    .DWord(3)
                                    .NewClass("CDovoAppointmentProperty")
                                    .Word(VT_BOOL)
                                    .Word(0)
                                    .DWord(9)
                                    .Word(0x8003)
                                    .Word(VT_BSTR)
                                    .Text(L"Room 4")
                                    .bytes;
  // The word 0x8003 in the bytes is MFC's class flag 0x8000 combined with index 3, so it announces
  // a new object of a class already met.
  const auto loaded = Loaded<CDovoAppointmentPropertyList>(two);
  ASSERT_EQ(loaded->GetCount(), 2);
  EXPECT_EQ(static_cast<CDovoAppointmentProperty*>(loaded->GetProperty(3))->GetBool(), FALSE);
  EXPECT_EQ(std::wstring(static_cast<CDovoAppointmentProperty*>(loaded->GetProperty(9))->GetString()), L"Room 4");
  // The rewritten bytes are checked by loading them again, for content and for a stable second
  // writing, and are not held against the hand-made ones.
  const std::vector<BYTE> again = Stored(loaded.get());
  EXPECT_EQ(Loaded<CDovoAppointmentPropertyList>(again)->IsEqual(*loaded), TRUE);
  EXPECT_EQ(Stored(Loaded<CDovoAppointmentPropertyList>(again).get()), again);
}

TEST(AppointmentPropertyListTest, ReadingReplacesTheWholeContent) {
  CDovoAppointmentPropertyList list;
  FillForward(list);
  // Serialize is called directly on an existing list, so the bytes start at the entry count,
  // without the class record that precedes a list stored as an object.
  std::vector<BYTE> bytes = Writer().DWord(1).DWord(40).NewClass("CDovoAppointmentProperty").Word(VT_I4).DWord(1).bytes;
  // The memory file works on the vector's own buffer, so the vector must outlive file and archive.
  // The order of declaration ensures that, since locals are destroyed in reverse.
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive archive(&file, CArchive::load);
  list.Serialize(archive);
  // The thirty entries from before are gone and just id 40 remains.
  EXPECT_EQ(list.GetCount(), 1);
  EXPECT_TRUE(list.PropertyExists(40));
}

TEST(AppointmentPropertyListTest, ARepeatedIdKeepsTheLaterProperty) {
  const std::vector<BYTE> bytes = Writer()
                                      .NewClass("CDovoAppointmentPropertyList")
                                      .DWord(2)
                                      .DWord(3)
                                      .NewClass("CDovoAppointmentProperty")
                                      .Word(VT_I4)
                                      .DWord(1)
                                      .DWord(3)
                                      .Word(0x8003)
                                      .Word(VT_I4)
                                      .DWord(2)
                                      .bytes;
  const auto loaded = Loaded<CDovoAppointmentPropertyList>(bytes);
  // The archive announces two entries, but both carry id 3, so one remains. It holds 2, the value
  // read last.
  ASSERT_EQ(loaded->GetCount(), 1);
  EXPECT_EQ(static_cast<CDovoAppointmentProperty*>(loaded->GetProperty(3))->GetDWord(), 2u);
}

TEST(AppointmentPropertyListTest, AnObjectOfAnotherClassIsRefused) {
  // The entry's object is itself a well-formed empty list. It is refused for its class, not for
  // damaged data.
  const std::vector<BYTE> bytes = Writer()
                                      .NewClass("CDovoAppointmentPropertyList")
                                      .DWord(1)
                                      .DWord(3)
                                      .NewClass("CDovoAppointmentPropertyList")
                                      .DWord(0)
                                      .bytes;
  EXPECT_EQ(archivebytes::LoadFailure<CDovoAppointmentPropertyList>(bytes), CArchiveException::badClass);
}

// The entry under id 2 refers back to the property read under id 1 (object
// index 4): a list that took it would own that property twice.
TEST(AppointmentPropertyListTest, APropertyReadEarlierIsRefusedAsASecondEntry) {
  const std::vector<BYTE> bytes = Writer()
                                      .NewClass("CDovoAppointmentPropertyList")
                                      .DWord(2)
                                      .DWord(1)
                                      .NewClass("CDovoAppointmentProperty")
                                      .Word(VT_I4)
                                      .DWord(7)
                                      .DWord(2)
                                      .Word(4)
                                      .bytes;
  // No archive exception uses -1 as its cause, so a load that succeeds fails the check at the end.
  int cause = -1;
  try {
    // A list that loads is never freed here: it would free its shared
    // property twice and end the test program instead of this case.
    Loaded<CDovoAppointmentPropertyList>(bytes).release();
  } catch (CArchiveException* error) {
    // MFC throws a pointer to the exception. The cause must be read before Delete, which may free
    // the object.
    cause = error->m_cause;
    error->Delete();
  }
  EXPECT_EQ(cause, CArchiveException::badIndex);
}

}  // namespace
