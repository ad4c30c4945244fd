#pragma once
// Ids of the message list view's toolbar, busy animation and item images.

#define IDR_LIST_TOOLBAR 208
#define IDR_LIST_BUSY_ANIMATION 222

// The icons of the item types, appended to the list's cell images after
// the six of its bitmap.
#define IDI_ITEM_CALENDAR 165
#define IDI_ITEM_CONTACT 166
#define IDI_ITEM_TASK 167
#define IDI_ITEM_JOURNAL 168
#define IDI_ITEM_NOTE 169
#define IDI_ITEM_SHEET 302
