/*
 * Checks the byte format that CArchive gives to serialized objects, and how loading fails when
 * those bytes are cut short or refused. Small CObject classes write themselves through Serialize,
 * and the tests compare the stored bytes with a layout built by hand, then load them again.
 * Classes and objects draw their indexes from one sequence starting at 1, so a later mention of
 * either is a short reference instead of a second copy. Static counters in the classes are shared
 * by the tests, which compare values from before and after a load rather than absolute numbers.
 */
#include <afxcoll.h>
#include <gtest/gtest.h>

#include <memory>

#include "ArchiveTestSupport.h"
#include "CStringPrinting.h"

// The test classes live outside the anonymous namespace: their archive
// operators must be reachable, used or not.

class ArchiveContact : public CObject {
  DECLARE_SERIAL(ArchiveContact)

 public:
  ArchiveContact() { ++live; }
  ArchiveContact(const wchar_t* contactName, WORD contactAge) : name(contactName), age(contactAge) { ++live; }
  ~ArchiveContact() override { --live; }
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring())
      ar << name << age;
    else
      ar >> name >> age;
  }

  CString name;
  WORD age = 0;
  // Both constructors raise it and the destructor lowers it, so an object lost during a failed
  // load shows up as a difference.
  static int live;
};
int ArchiveContact::live = 0;
IMPLEMENT_SERIAL(ArchiveContact, CObject, 1)

class ArchiveMessage : public CObject {
  DECLARE_SERIAL(ArchiveMessage)

 public:
  ArchiveMessage() { ++live; }
  ArchiveMessage(const wchar_t* messageSubject, ArchiveContact* sender) : subject(messageSubject), from(sender) {
    ++live;
  }
  ~ArchiveMessage() override { --live; }
  // The sender goes through the archive's object operators, so a contact already stored becomes an
  // index, and a loaded message points at the contact loaded earlier. The body follows in both
  // directions and writes its own count ahead of its bytes. Changing the order here changes the
  // format that ExpectedBytes spells out.
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar << subject << from;
    } else {
      ar >> subject >> from;
    }
    body.Serialize(ar);
  }

  CString subject;
  ArchiveContact* from = nullptr;  // not owned
  CByteArray body;
  static int live;
};
int ArchiveMessage::live = 0;
// The schema number 2 becomes the word after the new-class tag. A record carrying another number,
// such as 7, is refused with badSchema because the class is not marked versionable.
IMPLEMENT_SERIAL(ArchiveMessage, CObject, 2)

// Known to the run-time class system, but not serializable.
class ArchiveDynamicOnly : public CObject {
  DECLARE_DYNCREATE(ArchiveDynamicOnly)

 public:
  ArchiveDynamicOnly() { ++created; }
  // Counts constructions only and is not lowered again, so even an object that was created and
  // deleted at once would be noticed.
  static int created;
};
int ArchiveDynamicOnly::created = 0;
IMPLEMENT_DYNCREATE(ArchiveDynamicOnly, CObject)

// The list owns what it holds, as a document would.
struct OwningList {
  CObList list;
  // GetNext moves the position on before the returned object is deleted. The contact may go before
  // the messages that point to it, since a message's destructor does not touch its sender. A
  // sender that is not in the list itself would not be freed here.
  ~OwningList() {
    for (POSITION position = list.GetHeadPosition(); position != nullptr;) delete list.GetNext(position);
  }
};

class ArchiveGraph : public ::testing::Test {
 protected:
  // The contact is added first so that it is stored in full as a list element and the messages
  // refer back to it. The two further messages cover a body too long for a two-byte count, and an
  // empty subject with a null sender.
  void SetUp() override {
    contact = new ArchiveContact(L"Zo\u00EB", 42);
    graph.list.AddTail(contact);
    graph.list.AddTail(new ArchiveMessage(L"Gr\u00FC\u00DFe", contact));
    auto* big = new ArchiveMessage(L"\u03A9", contact);
    big->body.SetSize(0x10000);
    for (INT_PTR i = 0; i < big->body.GetSize(); ++i) big->body[i] = static_cast<BYTE>(i * 7);
    graph.list.AddTail(big);
    graph.list.AddTail(new ArchiveMessage(L"", nullptr));
  }

  // Spells the layout out by hand instead of deriving it from the archive, so that a mistake made
  // alike in storing and loading is still caught. It must follow SetUp and both Serialize methods
  // exactly.
  static Bytes ExpectedBytes() {
    Bytes bytes;
    Append(bytes, {0x04, 0x00});  // four objects
    // Contact: new class (index 1), then the object (index 2).
    Append(bytes, {0xFF, 0xFF, 0x01, 0x00, 0x0E, 0x00});
    AppendAscii(bytes, "ArchiveContact");
    AppendShortUnicode(bytes, L"Zo\u00EB");
    Append(bytes, {0x2A, 0x00});
    // First message: new class (index 3), object 4, sender is object 2.
    Append(bytes, {0xFF, 0xFF, 0x02, 0x00, 0x0E, 0x00});
    AppendAscii(bytes, "ArchiveMessage");
    AppendShortUnicode(bytes, L"Gr\u00FC\u00DFe");
    Append(bytes, {0x02, 0x00, 0x00, 0x00});
    // Second message: class 3 by reference, 65536 body bytes behind the
    // count escape.
    Append(bytes, {0x03, 0x80});
    AppendShortUnicode(bytes, L"\u03A9");
    // The sender is object 2 again. The body count 0x10000 does not fit a word, so 0xFFFF
    // announces a four-byte count, 00 00 01 00.
    Append(bytes, {0x02, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00});
    for (int i = 0; i < 0x10000; ++i) bytes.push_back(static_cast<BYTE>(i * 7));
    // Third message: empty subject, no sender.
    Append(bytes, {0x03, 0x80, 0xFF, 0xFE, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00});
    return bytes;
  }

  OwningList graph;
  ArchiveContact* contact = nullptr;
};

namespace {

TEST_F(ArchiveGraph, WritesTheDocumentedBytesAndReadsThemBack) {
  const Bytes stored = StoreBytes([&](CArchive& ar) { graph.list.Serialize(ar); });
  ASSERT_EQ(stored, ExpectedBytes());

  OwningList loaded;
  LoadBytes(stored, [&](CArchive& ar) { loaded.list.Serialize(ar); });
  ASSERT_EQ(loaded.list.GetCount(), 4);
  POSITION position = loaded.list.GetHeadPosition();
  auto* readContact = dynamic_cast<ArchiveContact*>(loaded.list.GetNext(position));
  ASSERT_NE(readContact, nullptr);
  EXPECT_EQ(readContact->name, CString(L"Zo\u00EB"));
  EXPECT_EQ(readContact->age, 42);
  // Index 1 skips the contact, which was compared above; from here both lists advance together
  // over the three messages.
  POSITION original = graph.list.FindIndex(1);
  for (int i = 1; i < 4; ++i) {
    auto* expected = static_cast<ArchiveMessage*>(graph.list.GetNext(original));
    auto* message = dynamic_cast<ArchiveMessage*>(loaded.list.GetNext(position));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->subject, expected->subject);
    EXPECT_EQ(message->from, expected->from == nullptr ? nullptr : readContact) << "the shared sender is one object";
    ASSERT_EQ(message->body.GetSize(), expected->body.GetSize());
    EXPECT_TRUE(std::equal(message->body.GetData(), message->body.GetData() + message->body.GetSize(),
                           expected->body.GetData()));
  }
}

TEST_F(ArchiveGraph, TruncatedArchiveThrowsEndOfFileAndLeaksNothing) {
  const Bytes stored = StoreBytes([&](CArchive& ar) { graph.list.Serialize(ar); });
  const int contactsBefore = ArchiveContact::live;
  const int messagesBefore = ArchiveMessage::live;
  // Every cut in the structured part, and some inside the long body.
  std::vector<size_t> cuts;
  // The offset of the first body byte of the second message: 2 for the list count, 32 for the
  // contact, 38 for the first message and 16 for the second message's header make 88. It has to be
  // worked out again when the fixture's texts or fields change.
  const size_t bodyStart = 88;
  for (size_t cut = 0; cut < bodyStart + 2; ++cut) cuts.push_back(cut);
  // These cuts fall inside the body, one byte before its end, and twice within the ten bytes of
  // the third message.
  for (size_t cut : {bodyStart + 100, bodyStart + 0xFFFF, stored.size() - 3, stored.size() - 1}) cuts.push_back(cut);
  for (size_t cut : cuts) {
    const Bytes truncated(stored.begin(), stored.begin() + cut);
    const int cause = ArchiveFailure([&] {
      // The list lives inside the callback, so unwinding deletes what it already holds before the
      // counters are compared. An object whose own Serialize threw must be gone by then as well.
      OwningList loaded;
      LoadBytes(truncated, [&](CArchive& ar) { loaded.list.Serialize(ar); });
    });
    EXPECT_EQ(cause, CArchiveException::endOfFile) << "cut at " << cut;
    EXPECT_EQ(ArchiveContact::live, contactsBefore) << "cut at " << cut;
    EXPECT_EQ(ArchiveMessage::live, messagesBefore) << "cut at " << cut;
  }
}

TEST(ArchiveObjects, LargeIndexesUseTheWideTag) {
  const int contacts = 0x7FFF;  // the last contact gets index 0x8000
  OwningList graph;
  for (int i = 0; i < contacts; ++i) graph.list.AddTail(new ArchiveContact(L"", static_cast<WORD>(i)));
  auto* last = static_cast<ArchiveContact*>(graph.list.GetTail());
  auto* first = static_cast<ArchiveContact*>(graph.list.GetHead());
  graph.list.AddTail(new ArchiveMessage(L"", last));   // class gets index 0x8001
  graph.list.AddTail(new ArchiveMessage(L"", first));  // class referenced as 0x8001

  const Bytes stored = StoreBytes([&](CArchive& ar) { graph.list.Serialize(ar); });
  Bytes tail;
  Append(tail, {0xFF, 0xFF, 0x02, 0x00, 0x0E, 0x00});
  AppendAscii(tail, "ArchiveMessage");
  // After the empty subject comes the sender's index 0x8000, which would collide with the class
  // bit of a two-byte tag. The word 0x7FFF therefore announces a four-byte tag, 00 80 00 00, and
  // the last two zeros are the empty body's count.
  Append(tail, {0xFF, 0xFE, 0xFF, 0x00, 0xFF, 0x7F, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00});
  // In a wide tag the class bit is the top one of 32, so class 0x8001 is written as 0x80008001.
  // The sender here is object 2, which still fits the short form.
  Append(tail, {0xFF, 0x7F, 0x01, 0x80, 0x00, 0x80, 0xFF, 0xFE, 0xFF, 0x00, 0x02, 0x00, 0x00, 0x00});
  // The list count takes 2 bytes. The first contact takes 26: 6 for the class header, 14 for the
  // name, 4 for the empty string and 2 for the age. Every further contact takes 8, with a two-byte
  // class reference instead of the header.
  const size_t expectedSize = 2 + 26 + 8 * (contacts - 1) + tail.size();
  ASSERT_EQ(stored.size(), expectedSize);
  EXPECT_EQ(Bytes(stored.end() - tail.size(), stored.end()), tail);

  OwningList loaded;
  LoadBytes(stored, [&](CArchive& ar) { loaded.list.Serialize(ar); });
  ASSERT_EQ(loaded.list.GetCount(), contacts + 2);
  POSITION position = loaded.list.FindIndex(contacts - 1);
  CObject* lastRead = loaded.list.GetNext(position);
  EXPECT_EQ(static_cast<ArchiveMessage*>(loaded.list.GetNext(position))->from, lastRead);
  EXPECT_EQ(static_cast<ArchiveMessage*>(loaded.list.GetNext(position))->from, loaded.list.GetHead());
}

TEST(ArchiveObjects, RefusedRecordsCreateNothing) {
  struct Case {
    const char* name;
    Bytes bytes;
    CRuntimeClass* requested;
    int cause;
  };
  // The data after the class name is a complete ArchiveMessage: subject "x", no sender and an
  // empty body. A refused message record thus fails because of its class or schema and not for
  // lack of bytes.
  auto classRecord = [](int schema, const char* name) {
    Bytes bytes;
    Append(bytes, {0xFF, 0xFF, schema, 0x00, static_cast<int>(strlen(name)), 0x00});
    AppendAscii(bytes, name);
    AppendShortUnicode(bytes, L"x");
    Append(bytes, {0x00, 0x00, 0x00, 0x00});
    return bytes;
  };
  const Case cases[] = {
      {"not serializable", classRecord(1, "ArchiveDynamicOnly"), nullptr, CArchiveException::badClass},
      {"unknown class", classRecord(1, "NoSuchClass"), nullptr, CArchiveException::badClass},
      {"library class, not serializable", classRecord(0, "CFile"), nullptr, CArchiveException::badClass},
      {"other class than requested", classRecord(2, "ArchiveMessage"), RUNTIME_CLASS(ArchiveContact),
       CArchiveException::badClass},
      {"other schema", classRecord(7, "ArchiveMessage"), nullptr, CArchiveException::badSchema},
      {"reference to nothing", Bytes{0x05, 0x00}, nullptr, CArchiveException::badIndex},
      {"reference to a missing class", Bytes{0x01, 0x80}, nullptr, CArchiveException::badIndex},
  };
  for (const Case& test : cases) {
    const int dynamicBefore = ArchiveDynamicOnly::created;
    const int messagesBefore = ArchiveMessage::live;
    // The delete frees the object should a record be accepted after all.
    const int cause =
        ArchiveFailure([&] { LoadBytes(test.bytes, [&](CArchive& ar) { delete ar.ReadObject(test.requested); }); });
    EXPECT_EQ(cause, test.cause) << test.name;
    EXPECT_EQ(ArchiveDynamicOnly::created, dynamicBefore) << test.name;
    EXPECT_EQ(ArchiveMessage::live, messagesBefore) << test.name;
  }
}

// A reader that owns what it reads takes new objects and null only: a
// reference would hand it an object that has an owner, or had one.
TEST(ArchiveObjects, OwnedReadsRefuseReferencesToEarlierObjects) {
  ArchiveContact contact(L"Ann", 40);
  // The second write stores only a reference to object 2, as the class took index 1.
  const Bytes stored = StoreBytes([&](CArchive& ar) {
    ar.WriteObject(&contact);
    ar.WriteObject(&contact);
  });
  const int before = ArchiveContact::live;
  std::unique_ptr<CObject> first;
  CObject* second = nullptr;
  int cause = 0;
  LoadBytes(stored, [&](CArchive& ar) {
    first.reset(ar.ReadOwnedObject(RUNTIME_CLASS(ArchiveContact)));
    // The failure is caught inside the load callback, so the first object stays with its owner and
    // can be examined afterwards.
    cause = ArchiveFailure([&] { second = ar.ReadOwnedObject(RUNTIME_CLASS(ArchiveContact)); });
  });
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(static_cast<ArchiveContact&>(*first).name, L"Ann");
  EXPECT_EQ(cause, CArchiveException::badIndex);
  // Not deleted: were it handed out, it would be the first one again.
  EXPECT_EQ(second, nullptr);
  first.reset();
  EXPECT_EQ(ArchiveContact::live, before);

  const Bytes nullOnly{0x00, 0x00};
  // A non-null start value proves that the read itself produced the null.
  CObject* read = reinterpret_cast<CObject*>(1);
  LoadBytes(nullOnly, [&](CArchive& ar) { read = ar.ReadOwnedObject(RUNTIME_CLASS(ArchiveContact)); });
  EXPECT_EQ(read, nullptr);
}

TEST(ArchiveObjects, ObjectReferenceWhereAClassIsExpectedIsBadIndex) {
  // Tag 2 lacks the class bit 0x8000, so it names an object.
  const Bytes bytes{0x02, 0x00};
  EXPECT_EQ(ArchiveFailure([&] { LoadBytes(bytes, [](CArchive& ar) { ar.ReadClass(); }); }),
            CArchiveException::badIndex);
}

TEST(ArchiveObjects, NullPointerIsTagZero) {
  const Bytes stored = StoreBytes([](CArchive& ar) { ar << static_cast<CObject*>(nullptr); });
  EXPECT_EQ(stored, (Bytes{0x00, 0x00}));
  CObject* read = reinterpret_cast<CObject*>(1);
  LoadBytes(stored, [&](CArchive& ar) { ar >> read; });
  EXPECT_EQ(read, nullptr);
}

TEST(ArchiveObjects, StoringANonSerializableObjectIsRefused) {
  ArchiveDynamicOnly object;
  EXPECT_EQ(ArchiveFailure([&] { StoreBytes([&](CArchive& ar) { ar << &object; }); }), CArchiveException::badClass);
}

}  // namespace

class VersionedNote : public CObject {
  DECLARE_SERIAL(VersionedNote)

 public:
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar << text;
      return;
    }
    // Asking twice is deliberate: the first call yields the schema of the record and the second
    // yields -1, so a Serialize that needs the number more than once has to keep it.
    schemaSeen = ar.GetObjectSchema();
    schemaSeenAgain = ar.GetObjectSchema();
    ar >> text;
  }
  CString text;
  UINT schemaSeen = 0;
  UINT schemaSeenAgain = 0;
};
IMPLEMENT_SERIAL(VersionedNote, CObject, VERSIONABLE_SCHEMA | 3)

namespace {

TEST(ArchiveObjects, VersionableClassReadsOlderSchemas) {
  Bytes bytes;
  // The record claims schema 1 while the class stands at 3; the versionable flag leaves the
  // decision to Serialize instead of raising badSchema.
  Append(bytes, {0xFF, 0xFF, 0x01, 0x00, 0x0D, 0x00});
  AppendAscii(bytes, "VersionedNote");
  AppendShortUnicode(bytes, L"old");
  CObject* read = nullptr;
  LoadBytes(bytes, [&](CArchive& ar) { read = ar.ReadObject(RUNTIME_CLASS(VersionedNote)); });
  auto* note = dynamic_cast<VersionedNote*>(read);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->schemaSeen, 1u);
  EXPECT_EQ(note->schemaSeenAgain, static_cast<UINT>(-1)) << "the schema is handed out once";
  EXPECT_EQ(note->text, CString(L"old"));
  delete note;

  VersionedNote current;
  current.text = L"new";
  const Bytes stored = StoreBytes([&](CArchive& ar) { ar << &current; });
  // Storing writes the plain number 3, without the versionable flag.
  EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 4), (Bytes{0xFF, 0xFF, 0x03, 0x00}));
}

}  // namespace
