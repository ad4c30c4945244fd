/*
 * Checks the Gantt item and its storage base class: default dates, the exact bytes archived, the
 * repair of links on loading, and the change messages sent to an owner window. CArrayGanttStorage
 * supplies the collection that the base class works on, and CShortGanttStorage misreports its
 * count. Expected bytes are built by hand with Writer and compared with what Stored or Serialized
 * returns. ChangeRecorder stands in for the owner window and keeps a copy of each change it is
 * sent.
 */
#include <afxdisp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "ui/planner/model/CDovoGanttItem.h"
#include "ui/planner/model/CDovoGanttItemStorageBase.h"
#include "ui/planner/model/PlannerClock.h"
#include "ui/planner/model/tests/ArchiveBytes.h"

namespace {

using archivebytes::Stored;
using archivebytes::Writer;

// A storage over an array, the collection a chart would supply.
class CArrayGanttStorage : public CDovoGanttItemStorageBase {
 public:
  // The storage owns its items: those still in the array are deleted here, so tests add them with
  // new and do not free them.
  ~CArrayGanttStorage() override {
    for (CDovoGanttItem* item : items) delete item;
  }
  POSITION GetFirstItemPosition() const override {
    return items.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<INT_PTR>(1));
  }
  CDovoGanttItem* GetNextItem(POSITION& position) const override {
    // A position is the index plus one, since a null POSITION has to mean the end. Three items
    // give 1, 2, 3 and then null.
    const size_t index = static_cast<size_t>(reinterpret_cast<INT_PTR>(position)) - 1;
    position = index + 1 < items.size() ? reinterpret_cast<POSITION>(static_cast<INT_PTR>(index + 2)) : nullptr;
    return items[index];
  }
  int IndexOf(CDovoGanttItem* item) const override {
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i] == item) return static_cast<int>(i);
    }
    return -1;
  }
  CDovoGanttItem* GetItem(int index) const override { return items[static_cast<size_t>(index)]; }
  int GetItemCount() const override { return static_cast<int>(items.size()); }
  void GetConnections(CArray<CDovoGanttConnection*>& result) const override {
    result.RemoveAll();
    for (const auto& link : links) result.Add(link.get());
  }
  int RemoveItemConnections(CDovoGanttItem* item) override {
    // A link goes if the item is at either end of it. The result is the number of links dropped.
    const size_t before = links.size();
    links.erase(std::remove_if(links.begin(), links.end(),
                               [item](const auto& link) { return link->source == item || link->target == item; }),
                links.end());
    return static_cast<int>(before - links.size());
  }
  BOOL AddConnection(CDovoGanttItem* source, CDovoGanttItem* target, int type) override {
    links.push_back(std::make_unique<CDovoGanttConnection>(CDovoGanttConnection{source, target, type}));
    return TRUE;
  }
  void AddItem(CDovoGanttItem* item) override { items.push_back(item); }
  void RemoveItem(CDovoGanttItem* item) override { RemoveItemAt(IndexOf(item)); }
  void RemoveItemAt(int index) override {
    // Recorded before erasing, so that a test can see the order in which the base class removes a
    // range.
    removedAt.push_back(index);
    items.erase(items.begin() + index);
  }

  std::vector<CDovoGanttItem*> items;
  std::vector<std::unique_ptr<CDovoGanttConnection>> links;
  std::vector<int> removedAt;
};

// A storage whose count claims more items than its positions give.
class CShortGanttStorage : public CArrayGanttStorage {
 public:
  // One item makes this 3, while walking the positions gives one.
  int GetItemCount() const override { return static_cast<int>(items.size()) + 2; }
};

COleDateTime FixedNow() { return COleDateTime(2024, 5, 6, 9, 30, 0); }

// Calls Serialize directly, so the bytes hold the contents alone, without the class tag and name
// that WriteObject puts first in Stored.
std::vector<BYTE> Serialized(CObject& object) {
  CMemFile file;
  {
    CArchive archive(&file, CArchive::store);
    object.Serialize(archive);
    archive.Close();
  }
  std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
  file.SeekToBegin();
  if (!bytes.empty()) file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
  return bytes;
}

// Takes the bytes by value because CMemFile needs a buffer it may write to; the copy lives until
// the archive and the file are gone.
void Deserialize(CObject& object, std::vector<BYTE> bytes) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive archive(&file, CArchive::load);
  object.Serialize(archive);
}

TEST(GanttItemTest, ANewItemLastsOneDayFromNow) {
  const PlannerClock previous = PlannerSetClock(&FixedNow);
  const CDovoGanttItem item;
  // The clock matters only while the item is constructed. Restoring it before the checks means a
  // failing one can't leave the fixed time set for later tests.
  PlannerSetClock(previous);
  EXPECT_EQ(item.start, FixedNow());
  EXPECT_EQ(item.finish, COleDateTime(2024, 5, 7, 9, 30, 0));
}

TEST(GanttItemTest, ItemsWriteTheirFieldsInOrder) {
  const PlannerClock previous = PlannerSetClock(&FixedNow);
  CDovoGanttItem item;
  PlannerSetClock(previous);
  item.firstText = L"A";
  item.number = 0.5;
  item.valueF = 6;
  // A value that is not archived: 99 appears nowhere in the expected bytes, and the loaded item
  // has 0.
  item.valueC = 99;
  item.identifier = 42;
  Writer expected;
  expected.NewClass("CDovoGanttItem");
  // The mark MFC writes before a Unicode CString, ending in the length in characters: 1 for "A"
  // here, 0 for the empty text further on.
  expected.bytes.insert(expected.bytes.end(), {0xFF, 0xFE, 0xFF, 0x01});
  // The zero before each date is the COleDateTime status, valid, which MFC archives ahead of the
  // value.
  expected.Word(L'A').DWord(0).Double(static_cast<DATE>(FixedNow())).DWord(0).Double(static_cast<DATE>(FixedNow()) + 1);
  expected.Double(0.5).DWord(6).DWord(1).DWord(1).DWord(0);
  expected.bytes.insert(expected.bytes.end(), {0xFF, 0xFE, 0xFF, 0x00});
  expected.DWord(CLR_DEFAULT).DWord(CLR_DEFAULT).DWord(0).DWord(0).DWord(42);
  EXPECT_EQ(Stored(&item), expected.bytes);
  const auto loaded = archivebytes::Loaded<CDovoGanttItem>(expected.bytes);
  EXPECT_EQ(loaded->identifier, 42u);
  EXPECT_EQ(loaded->valueC, 0);
  EXPECT_EQ(Stored(loaded.get()), expected.bytes);
}

TEST(GanttItemTest, StoragesWriteTheItemsTheirCountAnnounces) {
  CArrayGanttStorage empty;
  // An empty storage is two counts, of items and of links, both 0.
  EXPECT_EQ(Serialized(empty), Writer().DWord(0).DWord(0).bytes);

  CShortGanttStorage claiming;
  claiming.AddItem(new CDovoGanttItem);
  const std::vector<BYTE> bytes = Serialized(claiming);
  ASSERT_GE(bytes.size(), 4u);
  // The count written is the 1 item found by position, not the 3 that GetItemCount claims; with 3
  // the reader would look for two objects that are not there.
  EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 4), Writer().DWord(1).bytes);
  CArrayGanttStorage reader;
  Deserialize(reader, bytes);
  EXPECT_EQ(reader.items.size(), 1u);
}

TEST(GanttItemTest, LinksOutOfRangeOrToThemselvesAreDropped) {
  CArrayGanttStorage writer;
  for (DWORD id = 1; id <= 3; ++id) {
    writer.AddItem(new CDovoGanttItem);
    writer.items.back()->identifier = id;
  }
  std::vector<BYTE> bytes = Serialized(writer);
  // Cuts off the link count, the last 4 bytes and 0 here, so that links written by hand can take
  // its place.
  bytes.resize(bytes.size() - 4);
  Writer links;
  // The count 3, then four numbers for each link, starting with source, target and type. 2 to 2
  // joins an item to itself, 0 to 5 points past the three items, and only 0 to 1 with type 7 is
  // kept.
  links.DWord(3).DWord(2).DWord(2).DWord(1).DWord(0).DWord(0).DWord(5).DWord(1).DWord(0);
  links.DWord(0).DWord(1).DWord(7).DWord(0);
  bytes.insert(bytes.end(), links.bytes.begin(), links.bytes.end());

  CArrayGanttStorage reader;
  Deserialize(reader, bytes);
  ASSERT_EQ(reader.items.size(), 3u);
  EXPECT_EQ(reader.items[0]->storage, &reader);
  ASSERT_EQ(reader.links.size(), 1u);
  EXPECT_EQ(reader.links[0]->type, 7);
  // FindItem goes by identifier, not by index: identifier 3 is at index 2.
  EXPECT_EQ(reader.FindItem(3), reader.items[2]);
  EXPECT_EQ(reader.FindItem(4), nullptr);
  EXPECT_EQ(Serialized(reader), Serialized(reader));
}

// The change records an owner window receives, copied while the sender waits.
class ChangeRecorder {
 public:
  ChangeRecorder() {
    m_hwnd = ::CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ::SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // The user data is set before this, because Procedure uses it for each message from the moment
    // it is installed.
    m_previous =
        reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(m_hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
    m_window.Attach(m_hwnd);
  }
  ~ChangeRecorder() {
    // Detached first, so that the CWnd destructor finds no window to destroy. Messages sent by
    // DestroyWindow still reach Procedure, while this object is alive.
    m_window.Detach();
    ::DestroyWindow(m_hwnd);
  }
  CWnd* window() { return &m_window; }
  std::vector<DovoGanttStorageChange> changes;

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<ChangeRecorder*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (message == DovoGanttStorageChangedMessage()) {
      self->changes.push_back(*reinterpret_cast<const DovoGanttStorageChange*>(lParam));
      return 0;
    }
    // Other messages go on to the STATIC control's own procedure.
    return ::CallWindowProcW(self->m_previous, hwnd, message, wParam, lParam);
  }
  HWND m_hwnd = nullptr;
  WNDPROC m_previous = nullptr;
  CWnd m_window;
};

TEST(GanttItemTest, RemovalsAreAnnouncedBeforeAndAfter) {
  ChangeRecorder recorder;
  CArrayGanttStorage storage;
  for (int i = 0; i < 6; ++i) storage.AddItem(new CDovoGanttItem);
  storage.ownerWindow = recorder.window();
  // Index 4, so the fifth of the six items. The pointer is kept only to be compared with the one
  // in the messages.
  CDovoGanttItem* fourth = storage.items[4];
  storage.RemoveItems(4, 4);
  ASSERT_EQ(recorder.changes.size(), 2u);
  EXPECT_EQ(recorder.changes[0].code, DovoGanttStorageChange::AboutToRemove);
  EXPECT_EQ(recorder.changes[1].code, DovoGanttStorageChange::Removed);
  for (const auto& change : recorder.changes) {
    EXPECT_EQ(change.first, 4);
    EXPECT_EQ(change.last, 4);
    EXPECT_EQ(change.item, fourth);
  }

  recorder.changes.clear();
  storage.removedAt.clear();
  // A range is announced once before and once after as a whole, with a null item; a single item,
  // as above, is named.
  storage.RemoveItems(1, 3);
  ASSERT_EQ(recorder.changes.size(), 2u);
  for (const auto& change : recorder.changes) {
    EXPECT_EQ(change.first, 1);
    EXPECT_EQ(change.last, 3);
    EXPECT_EQ(change.item, nullptr);
  }
  // Highest index first: removing 1 first would move the items at 2 and 3 down and make their
  // indexes wrong.
  EXPECT_EQ(storage.removedAt, (std::vector<int>{3, 2, 1}));

  recorder.changes.clear();
  // This AddItem does not set the item's storage, so the link is made by hand for Update to reach
  // the owner window.
  storage.items[0]->storage = &storage;
  storage.items[0]->Update();
  ASSERT_EQ(recorder.changes.size(), 1u);
  EXPECT_EQ(recorder.changes[0].code, DovoGanttStorageChange::Changed);
  EXPECT_EQ(recorder.changes[0].item, storage.items[0]);
}

}  // namespace
