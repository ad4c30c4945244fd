/*
 * Supplies a table of save-filter cases, each pairing a set of rules with a message and the
 * verdict expected for it. Small helpers write the tagged rule strings, and Table joins them to
 * messages. The matcher's test hands a row's fields straight to MatchFilterCriteria, while the
 * export test turns the same row into mail text with MessageText and saves it from a mailbox. Both
 * compare with the same verdict, so a row must mean the same as plain fields and as parsed
 * headers.
 */
#pragma once
// The save filter's cases, shared by the matcher's own test and by the
// export paths that must select exactly as it does.
#include <afx.h>
#include <afxdisp.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/export/FilterCriteria.h"

namespace filter_cases {

// The value stands between two copies of one tag; the closing tag looks just like the opening one.
inline CString Contains(const wchar_t* value) { return CString(L"<CONTAINS>") + value + L"<CONTAINS>"; }
inline CString Lacks(const wchar_t* value) { return CString(L"<DOESNT_CONTAINS>") + value + L"<DOESNT_CONTAINS>"; }
inline CString Or(const CString& a, const CString& b) { return a + L"<OR_CONDITION>" + b; }

struct Message {
  // The texts are held as bare pointers. The rows use string literals, which last for the whole
  // run; a pointer into a temporary CString would dangle once the table is built.
  const wchar_t* from;
  const wchar_t* to;
  const wchar_t* subject;
  COleDateTime date;
  int attachments;
};

struct FilterCase {
  const char* what;
  FilterCriteria criteria;
  Message message;
  // 1 when the message passes, 0 when not. It is a number because the export test multiplies it:
  // two copies of a message give 2 * passes delivered and 2 * (1 - passes) filtered.
  int passes;
};

inline FilterCriteria Rules(const CString& from, const CString& to, const CString& subject, const CString& dates,
                            int attachmentsOnly = 0) {
  FilterCriteria criteria;
  criteria.fromRules = from;
  criteria.toRules = to;
  criteria.subjectRules = subject;
  criteria.dateRules = dates;
  criteria.attachmentsOnly = attachmentsOnly;
  return criteria;
}

inline const COleDateTime kMarch15(2015, 3, 15, 12, 0, 0);
inline const COleDateTime kMarch31Late(2015, 3, 31, 23, 59, 0);
inline const COleDateTime kApril1(2015, 4, 1, 0, 0, 0);
// Month first, and both days belong to the range: March 31 at 23:59 passes, April 1 at 00:00 does
// not.
inline const CString kMarch = L"3/1/2015<TO_CONDITION>3/31/2015";
inline const CString kMay = L"5/1/2015<TO_CONDITION>5/31/2015";

inline COleDateTime NoDate() {
  COleDateTime date;
  // A default COleDateTime counts as valid, so the status has to be set by hand. MessageText then
  // writes no Date line.
  date.SetStatus(COleDateTime::invalid);
  return date;
}

inline std::vector<FilterCase> Table() {
  const CString none;
  // The same separator joins all alternatives, but the rows expect two contains values to need
  // only one hit, while a lacks value must hold as well. So "ann" fails "contains x, lacks y": it
  // has no y, but no x either.
  return {
      {"no rules: every message passes", Rules(none, none, none, none), {L"a", L"b", L"c", kMarch15, 0}, 1},
      {"contains x or y: x",
       Rules(Or(Contains(L"x"), Contains(L"y")), none, none, none),
       {L"Mr X", L"b", L"c", kMarch15, 0},
       1},
      {"contains x or y: y",
       Rules(Or(Contains(L"x"), Contains(L"y")), none, none, none),
       {L"yvonne", L"b", L"c", kMarch15, 0},
       1},
      {"contains x or y: neither",
       Rules(Or(Contains(L"x"), Contains(L"y")), none, none, none),
       {L"ann", L"b", L"c", kMarch15, 0},
       0},
      {"contains x, lacks y: both",
       Rules(Or(Contains(L"x"), Lacks(L"y")), none, none, none),
       {L"xy", L"b", L"c", kMarch15, 0},
       0},
      {"contains x, lacks y: x only",
       Rules(Or(Contains(L"x"), Lacks(L"y")), none, none, none),
       {L"x", L"b", L"c", kMarch15, 0},
       1},
      {"contains x, lacks y: neither",
       Rules(Or(Contains(L"x"), Lacks(L"y")), none, none, none),
       {L"ann", L"b", L"c", kMarch15, 0},
       0},
      {"a To rule alone: holds", Rules(none, Contains(L"bob"), none, none), {L"a", L"Bob <b@x>", L"c", kMarch15, 0}, 1},
      {"a To rule alone: lacks", Rules(none, Contains(L"bob"), none, none), {L"a", L"carol", L"c", kMarch15, 0}, 0},
      {"fields combine with AND",
       Rules(Contains(L"ann"), none, Contains(L"lunch"), none),
       {L"ann", L"b", L"dinner", kMarch15, 0},
       0},
      {"a trailing separator changes nothing",
       Rules(Contains(L"ann") + L"<OR_CONDITION>", none, none, none),
       {L"bob", L"b", L"c", kMarch15, 0},
       0},
      {"an empty contains value matches all",
       Rules(Contains(L""), none, none, none),
       {L"bob", L"b", L"c", kMarch15, 0},
       1},
      {"an empty lacks value fails all", Rules(Lacks(L""), none, none, none), {L"bob", L"b", L"c", kMarch15, 0}, 0},
      {"the last minute of a range's day", Rules(none, none, none, kMarch), {L"a", L"b", L"c", kMarch31Late, 0}, 1},
      {"the day after a range", Rules(none, none, none, kMarch), {L"a", L"b", L"c", kApril1, 0}, 0},
      {"either of two ranges",
       Rules(none, none, none, kMay + L"<ANOTHER_CONDITION>" + kMarch),
       {L"a", L"b", L"c", kMarch15, 0},
       1},
      {"a date rule and no date", Rules(none, none, none, kMarch), {L"a", L"b", L"c", NoDate(), 0}, 0},
      {"an unparsable range end",
       Rules(none, none, none, L"3/1/2015<TO_CONDITION>soon"),
       {L"a", L"b", L"c", kMarch15, 0},
       0},
      {"attachments only, no rules: with", Rules(none, none, none, none, 1), {L"a", L"b", L"c", kMarch15, 2}, 1},
      {"attachments only, no rules: without", Rules(none, none, none, none, 1), {L"a", L"b", L"c", kMarch15, 0}, 0},
      {"attachments only AND a range that misses",
       Rules(none, none, none, kMay, 1),
       {L"a", L"b", L"c", kMarch15, 1},
       0},
      {"attachments only AND a range that holds",
       Rules(none, none, none, kMarch, 1),
       {L"a", L"b", L"c", kMarch15, 1},
       1},
  };
}

// A bare name as a mailbox writes it, beside an address of none of the
// letters the rules look for.
inline std::string AddressOf(const wchar_t* text) {
  const std::string name(CStringA(text).GetString());
  return name.find('@') == std::string::npos ? "\"" + name + "\" <q@q.q>" : name;
}

inline std::string DateOf(const COleDateTime& date) {
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char text[64];
  // GetMonth counts from 1, hence the - 1. The date must be valid, or the index falls outside the
  // table; MessageText checks that first. The late March date becomes 31 Mar 2015 23:59:00 +0000.
  std::snprintf(text, sizeof(text), "%02d %s %d %02d:%02d:%02d +0000", date.GetDay(), months[date.GetMonth() - 1],
                date.GetYear(), date.GetHour(), date.GetMinute(), date.GetSecond());
  return text;
}

// The case's message as a mailbox holds it, with LF line ends.
inline std::string MessageText(const Message& fields) {
  std::string text = "From: " + AddressOf(fields.from) + "\nTo: " + AddressOf(fields.to) +
                     "\nSubject: " + std::string(CStringA(fields.subject)) + "\n";
  if (fields.date.GetStatus() == COleDateTime::valid) text += "Date: " + DateOf(fields.date) + "\n";
  // The message is multipart even without attachments, so its content type alone does not tell
  // whether it has any. The text part ends in a line end, which puts the next boundary at the
  // start of a line.
  text += "MIME-Version: 1.0\nContent-Type: multipart/mixed; boundary=\"b\"\n\n--b\nContent-Type: text/plain\n\nbody\n";
  for (int i = 0; i < fields.attachments; ++i) {
    text += "--b\nContent-Type: application/octet-stream\nContent-Disposition: attachment; filename=\"a" +
            std::to_string(i) + ".bin\"\nContent-Transfer-Encoding: base64\n\nAAEC\n";
  }
  return text + "--b--\n";
}

}  // namespace filter_cases
