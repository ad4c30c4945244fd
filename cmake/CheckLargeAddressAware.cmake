# Fails unless the PE image named by PROGRAM says it is large-address-aware:
# a 32-bit program without the flag has 2 GB, too little for the list of a
# big mailbox. Run after the 32-bit program is linked.
if(NOT DEFINED PROGRAM OR NOT EXISTS "${PROGRAM}")
  message(FATAL_ERROR "CheckLargeAddressAware: no program at '${PROGRAM}'")
endif()

# A little-endian number of the given byte count at an offset of the file.
function(read_number offset bytes out)
  file(READ "${PROGRAM}" hex OFFSET ${offset} LIMIT ${bytes} HEX)
  string(LENGTH "${hex}" length)
  math(EXPR wanted "${bytes} * 2")
  if(NOT length EQUAL wanted)
    message(FATAL_ERROR "CheckLargeAddressAware: ${PROGRAM} ends before offset ${offset}")
  endif()
  set(value 0)
  math(EXPR last "${bytes} - 1")
  foreach(index RANGE ${last} 0 -1)
    math(EXPR at "${index} * 2")
    string(SUBSTRING "${hex}" ${at} 2 byte)
    math(EXPR value "${value} * 256 + 0x${byte}")
  endforeach()
  set(${out} ${value} PARENT_SCOPE)
endfunction()

read_number(0 2 dos_magic)
if(NOT dos_magic EQUAL 0x5A4D)
  message(FATAL_ERROR "CheckLargeAddressAware: ${PROGRAM} is no PE image")
endif()
read_number(60 4 pe_offset)
read_number(${pe_offset} 4 pe_magic)
if(NOT pe_magic EQUAL 0x4550)
  message(FATAL_ERROR "CheckLargeAddressAware: ${PROGRAM} has no PE header")
endif()
# The file header's characteristics follow the machine, the section count,
# the time stamp, the symbol table's place and count, and the optional
# header's size.
math(EXPR characteristics_offset "${pe_offset} + 22")
read_number(${characteristics_offset} 2 characteristics)
math(EXPR large_address_aware "${characteristics} & 0x20")
if(NOT large_address_aware)
  message(FATAL_ERROR "CheckLargeAddressAware: ${PROGRAM} is not large-address-aware")
endif()
