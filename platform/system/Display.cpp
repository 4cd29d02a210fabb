// The connection to the display. Without a usable display the toolkit prints
// a page of plugin advice and aborts; when the X server goes away during the
// run it exits from inside its event loop, where nothing of ours may touch a
// window any more. Both end here instead, with one line and status 1.
#include <unistd.h>
#include <xcb/xcb.h>
#include <QApplication>
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/Translate.h"
#include "platform/system/Display.h"
#include "platform/system/WindowingSystem.h"

namespace {

struct THeldMessage {
  QtMsgType Type;
  std::string Category;
  QString Text;
};

// The toolkit's message handler is a plain function, so what it needs is kept
// here rather than with an object.
struct TDisplayWatch {
  std::string Program;
  std::string NoDisplayReason;
  QtMessageHandler Previous = nullptr;
  std::vector<THeldMessage>* Held = nullptr;  // while the toolkit starts
};

TDisplayWatch& Watch() {
  static auto* watch = new TDisplayWatch();  // never freed: read by the exit handler
  return *watch;
}

[[noreturn]] void EndWithLine(const std::string& Text) {
  std::fprintf(stderr, "%s: %s\n", Watch().Program.c_str(), Text.c_str());
  std::fflush(stderr);
  // Nothing else may run: the toolkit's windows are gone with their display.
  _exit(1);
}

bool DisplayLost() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app) return false;
  auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
  return x11 && x11->connection() && xcb_connection_has_error(x11->connection()) != 0;
}

void PassOn(QtMsgType Type, const std::string& Category, const QString& Text) {
  const QMessageLogContext context(nullptr, 0, nullptr, Category.empty() ? nullptr : Category.c_str());
  Watch().Previous(Type, context, Text);
}

// While the toolkit starts: a fatal message means no platform could be used;
// the rest is held and passed on once the start has worked.
void HoldStartMessage(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
  if (Type == QtFatalMsg) EndWithLine(Watch().NoDisplayReason);
  if (Watch().Held) Watch().Held->push_back({Type, Context.category ? Context.category : "", Text});
}

// During the run: the toolkit says something before it exits on a broken
// connection; the line here comes first and ends the program.
void WatchMessage(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
  if (DisplayLost()) EndWithLine(Translate("TDisplay", "the connection to the display was lost"));
  Watch().Previous(Type, Context, Text);
}

}  // namespace

namespace Platform {

void StartToolkit(int& Argc, char** Argv) {
  TDisplayWatch& watch = Watch();
  const char* slash = Argc > 0 && Argv[0] ? std::strrchr(Argv[0], '/') : nullptr;
  watch.Program = slash ? slash + 1 : (Argc > 0 && Argv[0] ? Argv[0] : "Settings");
  const TWindowingSession session = ReadWindowingSession(Argc, Argv);
  watch.NoDisplayReason = WithValues(Translate("TDisplay", "no usable display (%1)"), {NoDisplayReason(session)});
  std::vector<THeldMessage> held;
  watch.Held = &held;
  watch.Previous = qInstallMessageHandler(HoldStartMessage);
  const std::string chosen = ChooseWindowingSystem(session);
  if (!chosen.empty()) setenv("QT_QPA_PLATFORM", chosen.c_str(), 1);
  new QApplication(Argc, Argv);
  // The choice is this program's: what it starts sees the user's environment.
  if (!chosen.empty()) unsetenv("QT_QPA_PLATFORM");
  qInstallMessageHandler(WatchMessage);
  watch.Held = nullptr;
  const std::string fallback = FallbackNote(session, chosen, QGuiApplication::platformName().toStdString());
  for (const THeldMessage& m : held)
    // After a fall-back the toolkit's notes on the X11 start read as a fault;
    // the one line below says what happened instead.
    if (fallback.empty() || (m.Category != "qt.qpa.xcb" && m.Category != "qt.qpa.plugin"))
      PassOn(m.Type, m.Category, m.Text);
  if (!fallback.empty()) std::fprintf(stderr, "%s: %s\n", watch.Program.c_str(), fallback.c_str());
  // An exit from inside the toolkit that says nothing first (a lost
  // connection found by a system library) still ends with the one line.
  std::atexit([] {
    if (DisplayLost()) EndWithLine(Translate("TDisplay", "the connection to the display was lost"));
  });
}

void StopDisplayWatch() {
  if (Watch().Previous) qInstallMessageHandler(Watch().Previous);
}

}  // namespace Platform
