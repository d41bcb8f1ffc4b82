/*
 * Asks the Wayland compositor, over a short connection of its own, whether a seat has a keyboard,
 * and switches Qt to the compose input method on a definite no. apply() first checks environment
 * variables, then calls seatHasKeyboard(), which makes two round trips: the first collects the
 * seats, the second their capabilities. The callbacks share one SeatQuery on that method's stack.
 * A failed load, connection or round trip gives no value, and apply() then changes nothing.
 */
#include "app/WaylandInputGuard.h"

#include "base/Logger.h"

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include <dlfcn.h>

namespace {

// libwayland-client is opened at run time: an X11 desktop need not have it, and the program must not
// need it to start. Its C interface is stable; these are the few calls the seat query makes.
struct wl_display;
struct wl_proxy;
struct wl_interface;

constexpr uint32_t kDisplayGetRegistry = 1; // wl_display.get_registry
constexpr uint32_t kRegistryBind = 0;       // wl_registry.bind
constexpr uint32_t kSeatCapabilityKeyboard = 2;
// Far more than any compositor offers; a flood of seats is not bound one by one.
constexpr size_t kMaxSeats = 16;

// The pointers are usable only after load() returned true. The destructor unloads the library, so
// this object must outlive the connection and proxies made through it.
struct WaylandClient {
    void* library = nullptr;
    wl_display* (*connect)(const char*) = nullptr;
    void (*disconnect)(wl_display*) = nullptr;
    int (*roundtrip)(wl_display*) = nullptr;
    wl_proxy* (*marshalFlags)(wl_proxy*, uint32_t, const wl_interface*, uint32_t, uint32_t, ...) = nullptr;
    int (*addListener)(wl_proxy*, void (**)(void), void*) = nullptr;
    uint32_t (*version)(wl_proxy*) = nullptr;
    void (*destroy)(wl_proxy*) = nullptr;
    const wl_interface* registryInterface = nullptr;
    const wl_interface* seatInterface = nullptr;

    bool load()
    {
        library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return false;
        const auto bind = [this](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(library, name));
            return fn != nullptr;
        };
        // Stops at the first missing symbol, so a library without wl_proxy_marshal_flags is
        // treated like no library.
        return bind(connect, "wl_display_connect") && bind(disconnect, "wl_display_disconnect") &&
               bind(roundtrip, "wl_display_roundtrip") && bind(marshalFlags, "wl_proxy_marshal_flags") &&
               bind(addListener, "wl_proxy_add_listener") && bind(version, "wl_proxy_get_version") &&
               bind(destroy, "wl_proxy_destroy") &&
               (registryInterface = static_cast<const wl_interface*>(dlsym(library, "wl_registry_interface"))) &&
               (seatInterface = static_cast<const wl_interface*>(dlsym(library, "wl_seat_interface")));
    }
    ~WaylandClient()
    {
        if (library)
            dlclose(library);
    }
};

struct SeatQuery {
    WaylandClient* client;
    std::vector<wl_proxy*> seats;
    bool keyboard = false;
};

// Called from within a round trip, once for each global announced. The nullptr that ends the bind
// request holds the place of the new object's id, which the library fills in.
void onGlobal(void* data, wl_proxy* registry, uint32_t name, const char* interface, uint32_t)
{
    auto* query = static_cast<SeatQuery*>(data);
    if (std::strcmp(interface, "wl_seat") != 0 || query->seats.size() >= kMaxSeats)
        return;
    // Version 1: its one event, capabilities, is all the query reads.
    wl_proxy* seat = query->client->marshalFlags(registry, kRegistryBind, query->client->seatInterface, 1, 0, name,
                                                 "wl_seat", uint32_t(1), nullptr);
    if (seat)
        query->seats.push_back(seat);
}

void onGlobalRemove(void*, wl_proxy*, uint32_t) {}

// The flag is set but not cleared, so one seat with a keyboard is enough. Capabilities 3 give 3 &
// 2 = 2 and set it; 1 gives 0 and leaves it.
void onCapabilities(void* data, wl_proxy*, uint32_t capabilities)
{
    if (capabilities & kSeatCapabilityKeyboard)
        static_cast<SeatQuery*>(data)->keyboard = true;
}

void onSeatName(void*, wl_proxy*, const char*) {}

} // namespace

std::optional<bool> WaylandInputGuard::seatHasKeyboard(const QString& display)
{
    WaylandClient client;
    if (!client.load())
        return std::nullopt;
    const QByteArray name = display.toLocal8Bit();
    wl_display* connection = client.connect(display.isEmpty() ? nullptr : name.constData());
    if (!connection)
        return std::nullopt;
    auto* displayProxy = reinterpret_cast<wl_proxy*>(connection);
    wl_proxy* registry = client.marshalFlags(displayProxy, kDisplayGetRegistry, client.registryInterface,
                                             client.version(displayProxy), 0, nullptr);
    SeatQuery query{&client, {}, false};
    // The library picks a handler by the event's number, so both tables must keep the protocol's
    // event order.
    static void (*registryListener[])(void) = {reinterpret_cast<void (*)(void)>(&onGlobal),
                                               reinterpret_cast<void (*)(void)>(&onGlobalRemove)};
    static void (*seatListener[])(void) = {reinterpret_cast<void (*)(void)>(&onCapabilities),
                                           reinterpret_cast<void (*)(void)>(&onSeatName)};
    bool answered = false;
    // The listener must be in place before the round trip, which delivers the globals to onGlobal
    // and so fills query.seats. The seats' capabilities arrive only in the second round trip,
    // after their own listeners are set.
    if (registry && client.addListener(registry, registryListener, &query) == 0 && client.roundtrip(connection) >= 0) {
        for (wl_proxy* seat : query.seats)
            client.addListener(seat, seatListener, &query);
        answered = client.roundtrip(connection) >= 0;
    }
    // Proxies belong to the connection, so they go before it is closed.
    for (wl_proxy* seat : query.seats)
        client.destroy(seat);
    if (registry)
        client.destroy(registry);
    client.disconnect(connection);
    if (!answered)
        return std::nullopt;
    return query.keyboard;
}

bool WaylandInputGuard::apply()
{
    if (qEnvironmentVariableIsSet("QT_IM_MODULE"))
        return false;
    // Another platform asked for: Qt's Wayland code is not used. Unset: Qt may choose Wayland.
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // "wayland-egl" and "wayland;xcb" go on to the query; "xcb" and "xcb;wayland" end here.
    if (!platform.isEmpty() && !platform.startsWith(QLatin1String("wayland")))
        return false;
    const std::optional<bool> keyboard = seatHasKeyboard(qEnvironmentVariable("WAYLAND_DISPLAY"));
    // No answer counts like a keyboard: the input method is replaced only when its absence is
    // certain.
    if (!keyboard.has_value() || *keyboard)
        return false;
    qputenv("QT_IM_MODULE", "compose");
    LU_INFO("The Wayland compositor offers no keyboard: using the compose input method (QT_IM_MODULE=compose), "
            "as Qt's Wayland text input fails without one");
    return true;
}
