#pragma once
// Ids of the string resources the tests carry.
#define IDS_TEST_GREETING 1001
#define IDS_TEST_WORD 1002
#define IDS_TEST_FORMAT 1003
