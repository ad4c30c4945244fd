/*
 * Checks the order in which the planner lists appointments, and the sort built on it.
 * CompareAppointments is tried on pairs that differ in one deciding respect, in both directions.
 * SortAppointments is then run on random arrays and on part of an array, with the comparison
 * itself used to judge the result. Make turns a short Spec into an appointment, and since the
 * arrays hold bare pointers, a vector beside them owns the objects.
 */
#include <afxdisp.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "ui/planner/model/AppointmentOrder.h"
#include "ui/planner/model/CDovoAppointment.h"

namespace {

// Holds just the fields that the comparison is tested on, so a pair fits in two lines of a table.
struct Spec {
  COleDateTime start;
  COleDateTime finish;
  const wchar_t* description;
  BOOL allDay;
  UINT resource;
};

std::unique_ptr<CDovoAppointment> Make(const Spec& spec) {
  auto appointment = std::make_unique<CDovoAppointment>();
  appointment->SetInterval(spec.start, spec.finish);
  appointment->SetAllDay(spec.allDay);
  appointment->SetDescription(spec.description);
  appointment->SetResourceID(spec.resource);
  return appointment;
}

TEST(AppointmentOrderTest, PairsCompareInThePlannersOrder) {
  // In each pair the first must come before the second. The resource outranks the dates; then come
  // the start and, at equal starts, the later finish. Descriptions are compared without case, as
  // apple precedes Banana, and case only breaks a tie, as Apple precedes apple. The id 0x80000000
  // would be negative as a signed number and sort first, so ids must be compared as unsigned.
  const struct {
    Spec first;
    Spec second;
  } cases[] = {
      // Long before short on the same start day, whatever the start.
      {{COleDateTime(2024, 5, 6, 0, 0, 0), COleDateTime(2024, 5, 6, 0, 0, 0), L"", TRUE, 0},
       {COleDateTime(2024, 5, 6, 9, 0, 0), COleDateTime(2024, 5, 6, 10, 0, 0), L"", FALSE, 0}},
      {{COleDateTime(2024, 5, 6, 12, 0, 0), COleDateTime(2024, 5, 7, 13, 0, 0), L"", FALSE, 0},
       {COleDateTime(2024, 5, 6, 9, 0, 0), COleDateTime(2024, 5, 6, 10, 0, 0), L"", FALSE, 0}},
      // On different days the start decides.
      {{COleDateTime(2024, 5, 5, 9, 0, 0), COleDateTime(2024, 5, 5, 10, 0, 0), L"", FALSE, 0},
       {COleDateTime(2024, 5, 6, 0, 0, 0), COleDateTime(2024, 5, 6, 0, 0, 0), L"", TRUE, 0}},
      {{COleDateTime(2024, 5, 6, 9, 0, 0), COleDateTime(2024, 5, 6, 12, 0, 0), L"", FALSE, 0},
       {COleDateTime(2024, 5, 6, 9, 0, 0), COleDateTime(2024, 5, 6, 10, 0, 0), L"", FALSE, 0}},
      {{COleDateTime(2024, 5, 6, 9, 0, 0), COleDateTime(2024, 5, 6, 10, 0, 0), L"apple", FALSE, 0},
       {COleDateTime(2024, 5, 6, 9, 0, 0), COleDateTime(2024, 5, 6, 10, 0, 0), L"Banana", FALSE, 0}},
      {{COleDateTime(2024, 5, 6, 9, 0, 0), COleDateTime(2024, 5, 6, 10, 0, 0), L"Apple", FALSE, 0},
       {COleDateTime(2024, 5, 6, 9, 0, 0), COleDateTime(2024, 5, 6, 10, 0, 0), L"apple", FALSE, 0}},
      {{COleDateTime(2024, 5, 6, 9, 0, 0), COleDateTime(2024, 5, 6, 10, 0, 0), L"", FALSE, 0},
       {COleDateTime(2024, 5, 6, 9, 0, 0), COleDateTime(2024, 5, 6, 10, 0, 0), L"a", FALSE, 0}},
      {{COleDateTime(2024, 12, 31, 9, 0, 0), COleDateTime(2024, 12, 31, 10, 0, 0), L"", FALSE, 1},
       {COleDateTime(2024, 1, 1, 0, 0, 0), COleDateTime(2024, 1, 1, 0, 0, 0), L"", TRUE, 2}},
      {{COleDateTime(2024, 12, 31, 9, 0, 0), COleDateTime(2024, 12, 31, 10, 0, 0), L"", FALSE, 1},
       {COleDateTime(2024, 1, 1, 0, 0, 0), COleDateTime(2024, 1, 1, 0, 0, 0), L"", TRUE, 0x80000000u}},
  };
  for (const auto& c : cases) {
    const auto first = Make(c.first);
    const auto second = Make(c.second);
    EXPECT_EQ(CompareAppointments(first.get(), second.get()), -1) << first->GetDescription().GetString();
    // Swapping the pair must flip the sign and comparing an object with itself must give 0; a sort
    // can go wrong on a comparison that breaks either rule.
    EXPECT_EQ(CompareAppointments(second.get(), first.get()), 1);
    EXPECT_EQ(CompareAppointments(first.get(), first.get()), 0);
  }
  // Two separate objects with equal fields are equal, so addresses play no part in the order.
  const auto a = Make({COleDateTime(2024, 5, 6, 9, 0, 0), COleDateTime(2024, 5, 6, 10, 0, 0), L"same", FALSE, 0});
  const auto b = Make({COleDateTime(2024, 5, 6, 9, 0, 0), COleDateTime(2024, 5, 6, 10, 0, 0), L"same", FALSE, 0});
  EXPECT_EQ(CompareAppointments(a.get(), b.get()), 0);
}

// Every neighbour pair in order: nothing later compares before its predecessor.
void ExpectSorted(const CArray<CDovoAppointment*, CDovoAppointment*>& array, int count) {
  // Equal neighbours are allowed, so only -1 is an error. Looking at neighbours is enough as long
  // as the order is transitive. ASSERT_NE needs a function returning void and leaves only this
  // helper when it fails.
  for (int i = 1; i < count; ++i) ASSERT_NE(CompareAppointments(array[i], array[i - 1]), -1) << "at " << i;
}

TEST(AppointmentOrderTest, SortingOrdersSeededRandomArrays) {
  const wchar_t* descriptions[] = {L"", L"apple", L"Apple", L"Banana", L"banana", L"cherry"};
  // The fixed seed gives the same number sequence on each run, so a failure can be repeated.
  std::mt19937 random(20240506);
  for (int round = 0; round < 40; ++round) {
    // Sizes run from 0 to 299, so an empty array is a permitted input.
    const int count = static_cast<int>(random() % 300);
    std::vector<std::unique_ptr<CDovoAppointment>> owned;
    CArray<CDovoAppointment*, CDovoAppointment*> array;
    for (int i = 0; i < count; ++i) {
      // Values come from small sets, 4 days with 48 half-hour starts each, so that many
      // appointments share a day or a start and the later criteria have to decide.
      const COleDateTime start(2024, 5, 1 + static_cast<int>(random() % 4), static_cast<int>(random() % 24),
                               static_cast<int>(random() % 2) * 30, 0);
      // Lengths of 0 to 29 hours include empty intervals and some longer than a day, which mixes
      // long and short appointments.
      const COleDateTimeSpan length(0, static_cast<int>(random() % 30), 0, 0);
      owned.push_back(Make(
          {start, start + length, descriptions[random() % 6], random() % 5 == 0, static_cast<UINT>(random() % 3)}));
      array.Add(owned.back().get());
    }
    SortAppointments(array, count);
    ExpectSorted(array, count);
  }
}

TEST(AppointmentOrderTest, SortingTouchesOnlyTheCountedPart) {
  std::vector<std::unique_ptr<CDovoAppointment>> owned;
  CArray<CDovoAppointment*, CDovoAppointment*> array;
  // The days run backwards from 9 to 1, so any sorting at all moves something.
  for (int day = 9; day >= 1; --day) {
    owned.push_back(Make({COleDateTime(2024, 5, day, 9, 0, 0), COleDateTime(2024, 5, day, 10, 0, 0), L"", FALSE, 0}));
    array.Add(owned.back().get());
  }
  // The first five entries are days 9 to 5, so after sorting day 5 leads. Had the whole array been
  // sorted, day 1 would be there instead.
  SortAppointments(array, 5);
  ExpectSorted(array, 5);
  EXPECT_EQ(array[0]->GetStart().GetDay(), 5);
  // Entries 5 to 8 must still be the same objects in the same places.
  for (int i = 5; i < 9; ++i) EXPECT_EQ(array[i], owned[i].get());
  // A count of 100 exceeds the 9 entries; it must be cut to the array's size, and the whole array
  // ends up sorted.
  SortAppointments(array, 100);
  ExpectSorted(array, 9);
}

}  // namespace
