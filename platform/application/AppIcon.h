#pragma once
// The program's identity on the desktop: the icon of all its windows and the
// desktop entry that names it (Wayland compositors find the program's name
// and icon through that entry; X11 docks match the window class).
#include <string>
#include <string_view>

// Sets the icon of every window from an embedded PNG resource and records the
// desktop entry's name (without ".desktop"). Returns false, changing nothing,
// when the resource is missing or is no PNG picture.
bool SetApplicationIcon(std::string_view ResourceName, const std::string& DesktopEntry);
// The program's name for the window system (the class of its windows, which
// a desktop entry's StartupWMClass names) and for message box captions,
// whatever name the program was installed under. Call before the first window.
void SetApplicationName(const std::string& Name);
