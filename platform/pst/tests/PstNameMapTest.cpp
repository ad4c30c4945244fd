/*
 * Checks that property names get ids in the order they are first asked for, that saving to
 * properties and parsing back keeps those ids, and that cut-off properties are refused.
 */
#include <gtest/gtest.h>

#include "platform/pst/PstNameMap.h"

namespace {

const std::array<uint8_t, 16> kPublicStrings = {0x29, 0x03, 0x02, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46};
const std::array<uint8_t, 16> kCommon = {0x08, 0x20, 0x06, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46};
const std::array<uint8_t, 16> kHeaders = {0x86, 0x03, 0x02, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46};

TEST(PstNameMap, NamesKeepTheirIdsAcrossSaveAndLoad) {
  // The number 0x8580 occurs under two sets, so the set must be part of what tells names apart.
  const PstPropertyName names[] = {
      {kPublicStrings, true, 0, "Keywords"}, {kCommon, false, 0x8580, ""},  {kHeaders, true, 0, "x-mailer"},
      {kCommon, true, 0, "Ünïcödé name"},    {kHeaders, false, 0x8580, ""},
  };
  PstNameMap map;
  std::vector<uint16_t> ids;
  for (const PstPropertyName& name : names) ids.push_back(map.idOf(name));
  EXPECT_EQ(ids, (std::vector<uint16_t>{0x8000, 0x8001, 0x8002, 0x8003, 0x8004}));
  EXPECT_EQ(map.idOf(names[2]), 0x8002);
  EXPECT_TRUE(map.changed());

  PstNameMap loaded;
  ASSERT_TRUE(loaded.parse(map.properties()));
  for (size_t i = 0; i < std::size(names); ++i) EXPECT_EQ(loaded.idOf(names[i]), ids[i]) << i;
  // Looking up known names must not mark the map changed. This has to come before the new name
  // below.
  EXPECT_FALSE(loaded.changed());
  EXPECT_EQ(loaded.idOf({kHeaders, true, 0, "x-new"}), 0x8005);
}

TEST(PstNameMap, RejectsEntriesOutsideTheirStreams) {
  PstNameMap map;
  map.idOf({kHeaders, true, 0, "content-type"});
  PstPropertyList properties = map.properties();
  // Cut to two bytes, this value no longer reaches as far as the map's entry says.
  for (PstProperty& property : properties)
    if (property.tag == 0x00040102) property.value.resize(2);
  PstNameMap loaded;
  EXPECT_FALSE(loaded.parse(properties));
}

}  // namespace
