#pragma once

#include <array>
#include <cstdint>
#include <string>

// A named property: a property set and either a number or a name within it.
struct PstPropertyName {
  std::array<uint8_t, 16> propertySet{};
  bool isString = false;
  uint32_t number = 0;
  std::string name;

  bool operator==(const PstPropertyName& other) const {
    return propertySet == other.propertySet && isString == other.isString &&
           (isString ? name == other.name : number == other.number);
  }
};
