// Called once on the GUI thread by main, before the application object exists; stateless, no owner.
#pragma once

#include <QString>

#include <optional>

// Qt 6.4's Wayland input method asks the seat's input device for its text input, and crashes when the
// compositor has no seat with a keyboard (a headless or kiosk compositor, a remote desktop without one):
// at the first text field, so at start. There the compose input method is chosen instead, which needs no
// seat; with a keyboard, or with the user's own QT_IM_MODULE, nothing changes.
class WaylandInputGuard {
public:
    // Sets QT_IM_MODULE=compose where the window would be a Wayland one on a seat without a keyboard;
    // true when it did.
    static bool apply();
    // Whether a seat of the compositor at `display` (a WAYLAND_DISPLAY value; empty: the default one) has
    // a keyboard; no value where no compositor answers or the Wayland client library is missing.
    static std::optional<bool> seatHasKeyboard(const QString& display);
};
