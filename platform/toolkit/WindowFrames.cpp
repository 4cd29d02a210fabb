#include "platform/toolkit/WindowFrames.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <xcb/xcb.h>

#include "platform/core/Graphics.h"

namespace {
xcb_atom_t Atom(xcb_connection_t* C, const char* Name) {
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(C, xcb_intern_atom(C, 0, static_cast<uint16_t>(std::strlen(Name)), Name), nullptr);
  const xcb_atom_t atom = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(r);
  return atom;
}

// The CARD32 values of a property (empty when it is not set).
std::vector<uint32_t> Cardinals(xcb_connection_t* C, xcb_window_t Window, xcb_atom_t Property, xcb_atom_t Type) {
  std::vector<uint32_t> values;
  xcb_get_property_reply_t* r =
      xcb_get_property_reply(C, xcb_get_property(C, 0, Window, Property, Type, 0, 1024), nullptr);
  if (r && r->format == 32) {
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(r));
    values.assign(data, data + xcb_get_property_value_length(r) / 4);
  }
  std::free(r);
  return values;
}

std::optional<QMargins> ExtentsProperty(xcb_connection_t* C, xcb_window_t Window, xcb_atom_t Extents, qreal Ratio);

// Asks the window manager which frame it would give a window like Probe
// (_NET_REQUEST_FRAME_EXTENTS, answered on the window before it is mapped).
// No window manager: no frame. A manager that does not answer: unknown.
std::optional<QMargins> AskWindowManager(QWindow& Probe) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return std::nullopt;
  xcb_connection_t* c = x11->connection();
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  if (!screen) return std::nullopt;
  const xcb_atom_t check = Atom(c, "_NET_SUPPORTING_WM_CHECK"), supported = Atom(c, "_NET_SUPPORTED"),
                   request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS"), extents = Atom(c, "_NET_FRAME_EXTENTS");
  if (Cardinals(c, screen->root, check, XCB_ATOM_WINDOW).empty()) return QMargins();
  const std::vector<uint32_t> atoms = Cardinals(c, screen->root, supported, XCB_ATOM_ATOM);
  if (std::find(atoms.begin(), atoms.end(), request) == atoms.end()) return std::nullopt;

  const auto window = static_cast<xcb_window_t>(Probe.winId());
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = request;
  xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(c);
  // The manager answers at once; a busy machine may take a moment.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  do {
    if (std::optional<QMargins> frame = ExtentsProperty(c, window, extents, Probe.devicePixelRatio())) return frame;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

// Adds states to _NET_WM_STATE of an unmapped window, keeping those it has
// (the toolkit merges its own into the property when it maps the window).
void AddNetWmStates(QWindow& Window, const std::vector<const char*>& Names) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return;
  xcb_connection_t* c = x11->connection();
  const auto window = static_cast<xcb_window_t>(Window.winId());
  const xcb_atom_t state = Atom(c, "_NET_WM_STATE");
  std::vector<uint32_t> atoms = Cardinals(c, window, state, XCB_ATOM_ATOM);
  for (const char* name : Names) {
    const xcb_atom_t a = Atom(c, name);
    if (std::find(atoms.begin(), atoms.end(), a) == atoms.end()) atoms.push_back(a);
  }
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32, static_cast<uint32_t>(atoms.size()),
                      atoms.data());
  xcb_flush(c);
}

// _NET_FRAME_EXTENTS in logical pixels, rounded as the toolkit rounds.
std::optional<QMargins> ExtentsProperty(xcb_connection_t* C, xcb_window_t Window, xcb_atom_t Extents, qreal Ratio) {
  const std::vector<uint32_t> v = Cardinals(C, Window, Extents, XCB_ATOM_CARDINAL);
  if (v.size() != 4) return std::nullopt;
  auto logical = [Ratio](uint32_t Device) { return qRound(static_cast<qreal>(Device) / Ratio); };
  return QMargins(logical(v[0]), logical(v[2]), logical(v[1]), logical(v[3]));
}

std::optional<QMargins> AskWindowSystem(Qt::WindowFlags Flags) {
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    // A window of the same kind that is never shown carries the request.
    QWindow probe;
    probe.setFlags(Flags);
    return AskWindowManager(probe);
  }
  return std::nullopt;
}
}  // namespace

int TWindowFrames::KindOf(Qt::WindowFlags Flags) {
  // What decides a frame: the window type and the hints that drop or trim it.
  return static_cast<int>(
      Flags & (Qt::WindowType_Mask | Qt::FramelessWindowHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint));
}

QMargins TWindowFrames::Estimate(Qt::WindowFlags Flags) {
  const int kind = KindOf(Flags);
  if (auto it = FKnown.find(kind); it != FKnown.end()) return it->second;
  const std::optional<QMargins> asked = AskWindowSystem(Flags);
  // Unknown stays unknown: a window of this kind seen later will tell.
  if (!asked) return QMargins();
  FKnown[kind] = *asked;
  return *asked;
}

void TWindowFrames::Learn(Qt::WindowFlags Flags, QMargins Frame) { FKnown[KindOf(Flags)] = Frame; }

TWindowFrames& TWindowFrames::Instance() {
  static auto* frames = new TWindowFrames;
  return *frames;
}

void MarkOwnedWindow(QWindow& Window) {
  if (QGuiApplication::platformName() == QLatin1String("xcb"))
    AddNetWmStates(Window, {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
}

namespace {
xcb_connection_t* X11Connection(const QWindow& Window) {
  if (QGuiApplication::platformName() != QLatin1String("xcb") || !Window.handle()) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

TPoint DevicePoint(const QWindow& Window, QPoint Logical) {
  const QPoint origin = Window.screen() ? Window.screen()->geometry().topLeft() : QPoint();
  return DevicePixels({Logical.x(), Logical.y()}, {origin.x(), origin.y()}, Window.devicePixelRatio());
}
}  // namespace

std::optional<TWindowFrames::THold> TWindowFrames::Hold(const QWindow& Window) {
  xcb_connection_t* c = X11Connection(Window);
  if (!c) return std::nullopt;
  const auto window = static_cast<xcb_window_t>(Window.winId());
  // Read in one moment: the manager may withdraw the window or take it back
  // between any two of our requests otherwise.
  xcb_grab_server(c);
  xcb_get_window_attributes_reply_t* a =
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
  xcb_query_tree_reply_t* t = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
  THold hold;
  hold.Published = Published(Window);
  xcb_ungrab_server(c);
  xcb_flush(c);
  // Taking a window back, the manager frames it before it publishes the new
  // extents: until it maps the window, empty extents are the withdrawn ones.
  const bool framed = t && t->parent != t->root && hold.Published && !hold.Published->isNull();
  hold.Held = (a && a->map_state == XCB_MAP_STATE_VIEWABLE) || framed;
  std::free(a);
  std::free(t);
  return hold;
}

void RestateTransientParent(QWindow& Window) {
  xcb_connection_t* c = X11Connection(Window);
  const QWindow* parent = Window.transientParent();
  if (!c || Window.type() != Qt::Window || !parent || !parent->handle()) return;
  const auto owner = static_cast<xcb_window_t>(parent->winId());
  // The manager also hears of the change on a window it has just mapped.
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(Window.winId()), XCB_ATOM_WM_TRANSIENT_FOR,
                      XCB_ATOM_WINDOW, 32, 1, &owner);
  xcb_flush(c);
}

std::optional<bool> ViewableNow(const QWindow& Window) {
  xcb_connection_t* c = X11Connection(Window);
  if (!c) return std::nullopt;
  xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(
      c, xcb_get_window_attributes(c, static_cast<xcb_window_t>(Window.winId())), nullptr);
  const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
  std::free(a);
  return viewable;
}

void PlaceWithdrawnWindow(QWindow& Window, QPoint ClientTopLeft) {
  xcb_connection_t* c = X11Connection(Window);
  if (!c) return;
  const TPoint at = DevicePoint(Window, ClientTopLeft);
  // Sent before the map: a manager still busy withdrawing the window handles
  // the move first and then frames the window where it is.
  const uint32_t values[] = {static_cast<uint32_t>(at.X), static_cast<uint32_t>(at.Y)};
  xcb_configure_window(c, static_cast<xcb_window_t>(Window.winId()), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
  xcb_flush(c);
}

std::optional<QMargins> TWindowFrames::Published(const QWindow& Window) {
  xcb_connection_t* c = X11Connection(Window);
  if (!c) return std::nullopt;
  // Asked on every move and resize: the atom is looked up once.
  if (!FExtentsAtom) FExtentsAtom = Atom(c, "_NET_FRAME_EXTENTS");
  return ExtentsProperty(c, static_cast<xcb_window_t>(Window.winId()), FExtentsAtom, Window.devicePixelRatio());
}
