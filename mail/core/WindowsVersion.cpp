/*
 * Copies the major version at construction, so later checks need no lookup.
 */
#include "mail/core/WindowsVersion.h"

#include "mail/core/SystemVersion.h"

WindowsVersion::WindowsVersion() : majorVersion_(SystemVersion::current().majorVersion()) {}
