/*
 * Follows a resource description into the appointment storage and back: a room is filed under an
 * ID, read through the base interface, then destroyed when its resource is removed.
 */
#include <afxdisp.h>
#include <gtest/gtest.h>

#include "ui/planner/model/CDovoAppointmentMultiStorage.h"
#include "ui/planner/model/CDovoAppointmentStorage.h"
#include "ui/planner/model/CDovoPlannerResourceInfo.h"

namespace {

// A room as an application describes it; counts its own destruction.
class CRoom : public CDovoPlannerResourceInfo {
 public:
  CRoom(const wchar_t* name, const COleDateTime& start, const COleDateTime& finish, int& destroyed)
      : m_name(name), m_start(start), m_finish(finish), m_destroyed(destroyed) {}
  ~CRoom() override { ++m_destroyed; }

  CString GetResourceName() const override { return m_name; }
  COleDateTime GetWorkStart() const override { return m_start; }
  COleDateTime GetWorkFinish() const override { return m_finish; }

 private:
  CString m_name;
  COleDateTime m_start;
  COleDateTime m_finish;
  int& m_destroyed;
};

// 30 December 1899 is day zero of OLE dates, so the value is only a fraction of a day: 9:00 is
// 0.375.
COleDateTime Time(int hour, int minute) { return COleDateTime(1899, 12, 30, hour, minute, 0); }

TEST(PlannerResourceInfoTest, TheStorageHandsItBackAndDeletesItWithItsResource) {
  // Declared before the storage because the room keeps a reference to it and may live until the
  // storage goes out of scope.
  int destroyed = 0;
  CDovoAppointmentMultiStorage storage;
  ASSERT_TRUE(storage.AddResource(4, new CDovoAppointmentStorage,
                                  new CRoom(L"Library", Time(9, 0), Time(18, 0), destroyed), TRUE));
  const CObject* info = storage.GetResourceInfo(4);
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(info->IsKindOf(RUNTIME_CLASS(CDovoPlannerResourceInfo)));
  // The kind check has to pass first, as static_cast checks nothing itself.
  const auto* room = static_cast<const CDovoPlannerResourceInfo*>(info);
  EXPECT_EQ(room->GetResourceName(), L"Library");
  EXPECT_EQ(room->GetWorkStart(), Time(9, 0));
  EXPECT_EQ(room->GetWorkFinish(), Time(18, 0));
  EXPECT_TRUE(storage.RemoveResource(4));
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
