#pragma once
// Ids of the frame, menu and command resources the frame tests carry.
#define IDR_PANES_FRAME 300
#define ID_ROUTE_SHARED 32001
#define ID_ROUTE_DOCUMENT 32002
#define ID_ROUTE_FRAME 32003
#define ID_ROUTE_APP 32004
#define ID_ROUTE_NOWHERE 32005
