// The kit's own accounts of its controls to assistive technology (see accessibleinterfaces.cpp).
#pragma once

// Has Qt ask the kit first how to present its pictures, lists and windows.
void installAccessibleInterfaces();
