/* The IDs of the program's own resources, shared by the resource script and the code. */
#pragma once

#define TAVRIN_ICON_RESOURCE 1
#define TAVRIN_VENEER_RESOURCE 2
