// The kit's own accounts of its controls to assistive technology (see accessibleinterfaces.cpp).
#pragma once

class ComboList;

// Has Qt ask the kit first how to present its pictures, lists and windows.
void installAccessibleInterfaces();

// Has screen readers speak the item a pick-only list now shows, when its value moves under
// the keyboard while it is closed.
void reportCurrentItem(ComboList *list);
