// The floor for start-up: a bare Qt 6 Widgets program that decodes the same
// card photograph and paints it centred in a maximised window with a menu bar.
// Protocol shared with bench_settings_probe (read by bench_startup): prints
// "painted" once the first frame with the photograph is on screen, then, half a
// second later, "rss <kB>" and exits.
#include <unistd.h>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>

namespace {
// CPU time of the calling (main) thread since the process began, loading of
// the libraries included: the rest of a stage's time is spent waiting.
double MainThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

const auto MainEntered = std::chrono::steady_clock::now();
long ResidentKb();
// With BENCH_STAGES set: time and resident memory at each step, on stderr.
void Stage(const char* Name) {
  if (!std::getenv("BENCH_STAGES")) return;
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - MainEntered).count();
  std::fprintf(stderr, "stage %-16s %6.1f ms (main thread on a CPU %6.1f ms) %6ld kB\n", Name, ms, MainThreadCpuMs(),
               ResidentKb());
}

long ResidentKb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// With BENCH_SMAPS=<file>: the process's map of resident memory at the moment
// "rss" is read, for comparing the two programs mapping by mapping.
void KeepMemoryMap() {
  const char* target = std::getenv("BENCH_SMAPS");
  if (!target) return;
  std::ifstream map("/proc/self/smaps");
  std::ofstream(target) << map.rdbuf();
}

class PhotoView : public QWidget {
public:
  PhotoView() : Photo(":/BoardPhoto.jpg") { setAutoFillBackground(false); }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage((width() - Photo.width()) / 2, (height() - Photo.height()) / 2, Photo);
    // Only a frame of the maximised window counts (a window manager may show
    // the window at its first size before it maximises it).
    if (Reported || window()->frameGeometry().width() < screen()->availableGeometry().width()) return;
    Reported = true;
    Stage("first paint");
    // After this paint is flushed to the window.
    QTimer::singleShot(0, [] {
      std::printf("painted\n");
      std::fflush(stdout);
      QTimer::singleShot(500, [] {
        Stage("half a second");
        const long rss = ResidentKb();
        KeepMemoryMap();
        std::printf("rss %ld\n", rss);
        std::fflush(stdout);
        QCoreApplication::quit();
      });
    });
  }

private:
  QImage Photo;
  bool Reported = false;
};
}  // namespace

int main(int argc, char** argv) {
  Stage("process");
  QApplication app(argc, argv);
  Stage("platform");
  QMainWindow window;
  window.setWindowTitle("Setup");
  QMenu* file = window.menuBar()->addMenu("&File");
  file->addAction("E&xit", &app, &QCoreApplication::quit);
  window.menuBar()->addMenu("&Help")->addAction("&How to use this program");
  window.setCentralWidget(new PhotoView);
  Stage("window built");
  window.showMaximized();
  return app.exec();
}
