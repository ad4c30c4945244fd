/*
 * Checks a storage that spreads appointments over several resources, each with its own
 * CDovoAppointmentStorage. One resource is current, and 0 as the current one stands for all of
 * them; adding, querying, clearing and the search for a master depend on that choice. An
 * appointment that names a resource goes to that one, and one that names none goes to the current
 * one. The tests look into the separate storages to see where things ended up, and count
 * destructors to see who owns what.
 */
#include <afxdisp.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/CDovoAppointmentMultiStorage.h"
#include "ui/planner/model/CDovoAppointmentStorage.h"
#include "ui/planner/model/CDovoRecurrence.h"
#include "ui/planner/model/tests/StorageFixtures.h"

namespace {

using namespace planner_storage;

// Counts its own destruction, to tell who deleted a resource's parts.
class CCountedStorage : public CDovoAppointmentStorage {
 public:
  // The counter is held by reference, so it must outlive the storage; the tests declare it first.
  explicit CCountedStorage(int& destroyed) : m_destroyed(destroyed) {}
  ~CCountedStorage() override { ++m_destroyed; }

 private:
  int& m_destroyed;
};

// Stands in for a resource's description, which is any CObject, and counts in the same way.
class CCountedDescription : public CObject {
 public:
  explicit CCountedDescription(int& destroyed) : m_destroyed(destroyed) {}
  ~CCountedDescription() override { ++m_destroyed; }

 private:
  int& m_destroyed;
};

// Resources 5 and 2, added in that order, each with its own storage.
struct TwoResources {
  // The member initialisers below run before this body, so both storages exist when they are
  // handed over.
  TwoResources() {
    storage.AddResource(5, five, nullptr, TRUE);
    storage.AddResource(2, two, nullptr, TRUE);
  }
  CDovoAppointmentMultiStorage storage;
  // Auto-delete is TRUE, so the multi-storage owns both; these pointers are for looking inside and
  // dangle once their resource is removed.
  CDovoAppointmentStorage* five = new CDovoAppointmentStorage;
  CDovoAppointmentStorage* two = new CDovoAppointmentStorage;
};

// Only the first resource added becomes current; adding 2 afterwards leaves 5 in place.
TEST(AppointmentMultiStorageTest, TheFirstResourceBecomesCurrent) {
  TwoResources r;
  EXPECT_EQ(r.storage.GetCurrentResourceID(), 5u);
  EXPECT_EQ(r.storage.GetResourceCount(), 2);
  CArray<UINT, UINT> ids;
  // The stray 99 shows that GetResourceIDs empties the array before filling it. The ids then come
  // in ascending order, 2 before 5, not in the order they were added.
  ids.Add(99);
  r.storage.GetResourceIDs(ids);
  ASSERT_EQ(ids.GetSize(), 2);
  EXPECT_EQ(ids[0], 2u);
  EXPECT_EQ(ids[1], 5u);
  EXPECT_EQ(r.storage.GetResourceStorage(2), r.two);
  EXPECT_EQ(r.storage.GetResourceStorage(0), nullptr);
  EXPECT_TRUE(r.storage.IsKindOf(RUNTIME_CLASS(CDovoAppointmentBaseMultiStorage)));
}

// One routing case: the current resource, the one the appointment names, whether it is accepted,
// and where it is then found.
struct RouteCase {
  const char* name;
  UINT current;
  UINT resource;
  BOOL added;
  // The resource whose storage holds it afterwards, 0 for none.
  UINT filedIn;
};

class AppointmentMultiStorageRouteTest : public testing::TestWithParam<RouteCase> {};

TEST_P(AppointmentMultiStorageRouteTest, FilesAnAppointmentInItsOwnResourceOrTheCurrentOne) {
  const RouteCase& c = GetParam();
  TwoResources r;
  ASSERT_TRUE(r.storage.SetCurrentResourceID(c.current));
  // The appointment stays with the test until the storage accepts it. A refused one is freed here,
  // and releasing it only on success avoids both a leak and a double delete.
  std::unique_ptr<CDovoAppointment> appointment(Plain(L"Routed", May(6, 9), May(6, 10)));
  appointment->SetResourceID(c.resource);
  EXPECT_EQ(r.storage.AddAppointment(appointment.get()), c.added);
  if (c.added) appointment.release();
  // Both storages are queried in every case, so an appointment filed twice or in the wrong place
  // fails as well.
  EXPECT_EQ(Query(*r.five, May(6), May(6, 23, 59, 59)), c.filedIn == 5 ? Names{"Routed"} : Names{});
  EXPECT_EQ(Query(*r.two, May(6), May(6, 23, 59, 59)), c.filedIn == 2 ? Names{"Routed"} : Names{});
}

INSTANTIATE_TEST_SUITE_P(Routes, AppointmentMultiStorageRouteTest,
                         testing::Values(RouteCase{"NoResourceGoesToTheCurrent", 5, 0, TRUE, 5},
                                         RouteCase{"OwnResourceWhateverIsCurrent", 5, 2, TRUE, 2},
                                         RouteCase{"NoResourceAndAllCurrentIsRefused", 0, 0, FALSE, 0},
                                         RouteCase{"UnregisteredResourceIsRefused", 5, 9, FALSE, 0}),
                         [](const testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

// The written id is what makes removal work later: the appointment went to 5 as the current
// resource, and it is still found there after 2 has become current.
TEST(AppointmentMultiStorageTest, AddingWritesTheTargetResourceIntoTheAppointment) {
  TwoResources r;
  CDovoAppointment* appointment = Plain(L"Routed", May(6, 9), May(6, 10));
  ASSERT_TRUE(r.storage.AddAppointment(appointment));
  EXPECT_EQ(appointment->GetResourceID(), 5u);
  ASSERT_TRUE(r.storage.SetCurrentResourceID(2));
  EXPECT_TRUE(r.storage.RemoveAppointment(appointment));
  EXPECT_TRUE(r.five->IsEmpty());
}

// An add is refused for id 0, for a null storage and for an id already in use. The storage and the
// description are locals passed with auto-delete on, so taking either over in a refused call would
// delete an object that is not on the heap.
TEST(AppointmentMultiStorageTest, RefusesBadResourcesAndTakesNothingOver) {
  CDovoAppointmentMultiStorage storage;
  CDovoAppointmentStorage kept;
  int destroyed = 0;
  CCountedDescription description(destroyed);
  EXPECT_FALSE(storage.AddResource(0, &kept, &description, TRUE));
  EXPECT_FALSE(storage.AddResource(3, nullptr, &description, TRUE));
  // A refused first add must not make its id current; 3 becomes current only once its add
  // succeeds.
  EXPECT_EQ(storage.GetCurrentResourceID(), 0u);
  EXPECT_TRUE(storage.AddResource(3, new CDovoAppointmentStorage, nullptr, TRUE));
  EXPECT_FALSE(storage.AddResource(3, &kept, &description, TRUE));
  EXPECT_EQ(storage.GetResourceCount(), 1);
  // The refused duplicate must not slip its description into the existing resource 3, which was
  // added with none.
  EXPECT_EQ(storage.GetResourceInfo(3), nullptr);
  EXPECT_FALSE(storage.RemoveResource(4));
  EXPECT_FALSE(storage.SetCurrentResourceID(4));
  EXPECT_EQ(storage.GetCurrentResourceID(), 3u);
  EXPECT_EQ(destroyed, 0);
}

TEST(AppointmentMultiStorageTest, ResourceZeroMeansAllResources) {
  TwoResources r;
  r.storage.AddAppointment(Plain(L"Five", May(6, 9), May(6, 10)));
  CDovoAppointment* two = Plain(L"Two", May(6, 8), May(6, 9));
  two->SetResourceID(2);
  r.storage.AddAppointment(two);
  r.storage.AddResource(7, new CDovoAppointmentStorage, nullptr, TRUE);
  EXPECT_TRUE(r.storage.SetCurrentResourceID(7));
  // Emptiness follows the current resource: 7 has nothing, while 5 and 2 hold one appointment
  // each, as the switch to 0 shows.
  EXPECT_TRUE(r.storage.IsEmpty());
  EXPECT_TRUE(r.storage.SetCurrentResourceID(0));
  EXPECT_FALSE(r.storage.IsEmpty());
  EXPECT_EQ(r.storage.FindRecurringMaster(1), nullptr);

  std::unique_ptr<CDovoAppointment> earlier(Plain(L"Earlier", May(1, 9), May(1, 10)));
  CArray<CDovoAppointment*, CDovoAppointment*> result;
  // The array starts with an appointment outside the queried day, to show that results are
  // appended and that the caller's entries are left in front and not sorted in.
  result.Add(earlier.get());
  r.storage.QueryRange(result, May(6), May(6, 23, 59, 59));
  ASSERT_EQ(result.GetSize(), 3);
  EXPECT_EQ(result[0], earlier.get());
  // The results of all resources are put in one order: the one at 08:00 comes before the one at
  // 09:00, although it was added later. They are the stored objects themselves, so the test does
  // not delete them.
  EXPECT_EQ(result[1], two);
  EXPECT_EQ(result[2]->GetDescription(), L"Five");

  CArray<CDovoAppointment*, CDovoAppointment*> all;
  all.Add(earlier.get());
  r.storage.CollectAll(all);
  // CollectAll appends too: the one already there plus one from each of the two filled resources.
  EXPECT_EQ(all.GetSize(), 3);
  EXPECT_TRUE(r.storage.RemoveAllAppointments());
  EXPECT_TRUE(r.five->IsEmpty());
  EXPECT_TRUE(r.two->IsEmpty());
}

// The counterpart of the test above: with a resource chosen, both the query and the clearing leave
// the other one alone.
TEST(AppointmentMultiStorageTest, WithACurrentResourceOnlyItIsAsked) {
  TwoResources r;
  r.storage.AddAppointment(Plain(L"Five", May(6, 9), May(6, 10)));
  CDovoAppointment* two = Plain(L"Two", May(6, 8), May(6, 9));
  two->SetResourceID(2);
  r.storage.AddAppointment(two);
  EXPECT_EQ(Query(r.storage, May(6), May(6, 23, 59, 59)), Names{"Five"});
  EXPECT_TRUE(r.storage.SetCurrentResourceID(2));
  EXPECT_EQ(Query(r.storage, May(6), May(6, 23, 59, 59)), Names{"Two"});
  EXPECT_TRUE(r.storage.RemoveAllAppointments());
  EXPECT_TRUE(r.two->IsEmpty());
  EXPECT_FALSE(r.five->IsEmpty());
}

TEST(AppointmentMultiStorageTest, RemovingTheCurrentResourceMakesAllCurrent) {
  TwoResources r;
  EXPECT_TRUE(r.storage.RemoveResource(5));
  // Falling back to 0 keeps the current id from naming a resource that no longer exists.
  EXPECT_EQ(r.storage.GetCurrentResourceID(), 0u);
  EXPECT_EQ(r.storage.GetResourceStorage(5), nullptr);
  EXPECT_TRUE(r.storage.SetCurrentResourceID(2));
  EXPECT_TRUE(r.storage.RemoveResource(2));
  EXPECT_TRUE(r.storage.IsEmpty());
}

// Resources 1 and 3 share a storage that is a local, which works only because neither may delete
// it. The kept objects are declared outside the inner block, so they outlive the multi-storage.
TEST(AppointmentMultiStorageTest, AResourceDeletesItsPartsOnlyWithAutoDelete) {
  int destroyed = 0;
  CCountedStorage keptStorage(destroyed);
  CCountedDescription keptDescription(destroyed);
  {
    CDovoAppointmentMultiStorage storage;
    storage.AddResource(1, &keptStorage, &keptDescription, FALSE);
    storage.AddResource(2, new CCountedStorage(destroyed), new CCountedDescription(destroyed), TRUE);
    storage.AddResource(3, &keptStorage, nullptr, FALSE);
    EXPECT_EQ(storage.GetResourceInfo(1), &keptDescription);
    EXPECT_TRUE(storage.RemoveResource(1));
    EXPECT_EQ(destroyed, 0);
    EXPECT_TRUE(storage.RemoveResource(2));
    // Two destructions: the storage and the description of resource 2.
    EXPECT_EQ(destroyed, 2);
  }
  // Resource 3 was still registered when the multi-storage was destroyed, so the unchanged count
  // shows that its destructor respects the flag as well.
  EXPECT_EQ(destroyed, 2);
}

// Recurrence ids are unique only within a resource, so looking up id 1 alone would lead to the
// wrong series. An occurrence must be matched by its resource first, even while another resource
// is current.
TEST(AppointmentMultiStorageTest, ASeriesIsFoundInItsOccurrencesOwnResource) {
  TwoResources r;
  CDovoAppointment* fiveSeries = DailySeries(L"FiveSeries", 0);
  CDovoAppointment* twoSeries = DailySeries(L"TwoSeries", 0);
  twoSeries->SetResourceID(2);
  r.storage.AddAppointment(fiveSeries);
  r.storage.AddAppointment(twoSeries);
  // Each resource gives out its own IDs: both series are number 1.
  ASSERT_EQ(fiveSeries->GetRecurrenceID(), twoSeries->GetRecurrenceID());
  EXPECT_EQ(r.storage.FindRecurringMaster(1), fiveSeries);

  // Removing an occurrence records a deleted day in its series, and adding a changed one records
  // its new values. That makes two exceptions in the series of resource 2, which then shows only 7
  // May, while the other series keeps both days.
  EXPECT_TRUE(r.storage.RemoveAppointment(CDovoAppointment::CreateOccurrence(twoSeries, May(6))));
  CDovoAppointment* changed = CDovoAppointment::CreateOccurrence(twoSeries, May(7));
  changed->SetDescription(L"Changed");
  EXPECT_TRUE(r.storage.AddAppointment(changed));
  EXPECT_EQ(fiveSeries->GetRecurrence()->GetExceptionCount(), 0);
  EXPECT_EQ(twoSeries->GetRecurrence()->GetExceptionCount(), 2);
  EXPECT_EQ(Query(*r.two, May(6), May(7, 23, 59, 59)), Names{"Changed"});
  EXPECT_EQ(Query(*r.five, May(6), May(7, 23, 59, 59)), (Names{"FiveSeries", "FiveSeries"}));
}

// Both series have the same id, so a master can be told only by resource. Each occurrence is tried
// under different current resources to show when the current one counts and when it does not.
TEST(AppointmentMultiStorageTest, AnOccurrenceLeadsToTheMasterInItsOwnResource) {
  TwoResources r;
  CDovoAppointment* fiveSeries = DailySeries(L"FiveSeries", 0);
  CDovoAppointment* twoSeries = DailySeries(L"TwoSeries", 0);
  twoSeries->SetResourceID(2);
  r.storage.AddAppointment(fiveSeries);
  r.storage.AddAppointment(twoSeries);
  const std::unique_ptr<CDovoAppointment> ofFive(CDovoAppointment::CreateOccurrence(fiveSeries, May(6)));
  const std::unique_ptr<CDovoAppointment> ofTwo(CDovoAppointment::CreateOccurrence(twoSeries, May(6)));
  const std::unique_ptr<CDovoAppointment> ofNone(CDovoAppointment::CreateOccurrence(twoSeries, May(7)));
  // With no resource of its own the occurrence is looked up in the current one, so its master
  // changes with the selection and is null when all are current.
  ofNone->SetResourceID(0);
  const std::unique_ptr<CDovoAppointment> ofUnknown(CDovoAppointment::CreateOccurrence(twoSeries, May(8)));
  // An unregistered resource gives null; it must not fall back to the current one, where id 1
  // would match a stranger.
  ofUnknown->SetResourceID(9);
  struct Case {
    UINT current;
    const CDovoAppointment* occurrence;
    const CDovoAppointment* master;
  };
  const Case cases[] = {
      {5, ofTwo.get(), twoSeries}, {5, ofFive.get(), fiveSeries}, {2, ofFive.get(), fiveSeries},
      {0, ofTwo.get(), twoSeries}, {5, ofNone.get(), fiveSeries}, {2, ofNone.get(), twoSeries},
      {0, ofNone.get(), nullptr},  {5, ofUnknown.get(), nullptr},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(r.storage.SetCurrentResourceID(c.current));
    EXPECT_EQ(r.storage.FindRecurringMasterOf(*c.occurrence), c.master)
        << "current " << c.current << ", occurrence of resource " << c.occurrence->GetResourceID();
  }
}

}  // namespace
