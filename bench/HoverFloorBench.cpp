// The floor for the hover answer: a bare Qt 6 Widgets program building the
// board page's five popups as the program does, from a table generated from
// the board page (HoverFloorTable.h). Beforehand, untimed: each radio panel
// made, hidden, on a maximised main window that shows the photograph, with
// the same children at the same places and sizes. Timed, as bench_hover
// times the pointer coming into a circle: the circle's rectangle repainted
// lit, a new tool window owned by the main window, the panel moved into it
// at (0, 0), the status bar, the three buttons and the read-only memo with
// the panel's description where the popup's build puts them, the window
// sized and shown, and events processed until its first paint was handled.
// The re-show: hidden (untimed), then lit and shown again until painted.
// Bench only, as bare as bench_bare_qt; frozen once its figures are kept in
// bench/README.md, changed only to follow the popups more closely.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTextEdit>
#include <algorithm>
#include <cstdlib>

#include "HoverFloorTable.h"

namespace {
// The popup's layout around the panel, as its build places it.
constexpr int kBelowMemo = 51;
constexpr int kMinWidth = 194;
constexpr int kMinHeight = 122;

// The board: the photograph centred, a lit circle drawn as a ring.
class TPhotoView : public QWidget {
public:
  TPhotoView() : FPhoto(":/BoardPhoto.jpg") {}
  // The board image's top-left corner in this widget.
  QPoint Origin() const { return {(width() - FPhoto.width()) / 2, (height() - FPhoto.height()) / 2}; }
  QRect CircleRect(const TFloorRect& Circle) const {
    return QRect(Origin() + QPoint(Circle.Left, Circle.Top), QSize(Circle.Width, Circle.Height));
  }
  void SetLit(const QRect& Value) {
    if (!FLit.isNull()) update(FLit);
    FLit = Value;
    if (!FLit.isNull()) update(FLit);
  }
  bool Painted = false;

protected:
  void paintEvent(QPaintEvent* Event) override {
    QPainter painter(this);
    painter.fillRect(Event->rect(), Qt::white);
    painter.drawImage(Origin(), FPhoto);
    if (!FLit.isNull()) {
      painter.setPen(QPen(QColor(255, 230, 0), 4));
      painter.drawEllipse(FLit.adjusted(2, 2, -2, -2));
    }
    Painted = true;
  }

private:
  QImage FPhoto;
  QRect FLit;
};

// A jumper or DIP switch: a few filled rectangles.
class TDrawnPart : public QWidget {
public:
  using QWidget::QWidget;

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(212, 208, 200));
    painter.fillRect(rect().adjusted(2, 2, -2, -2), Qt::black);
    painter.fillRect(QRect(4, 4, width() / 3, height() / 3), QColor(255, 215, 0));
    painter.fillRect(QRect(width() / 2, height() / 2, width() / 3, height() / 3), QColor(255, 215, 0));
  }
};

// The popup's window: tells when its first paint has been handled.
class TPopupWindow : public QWidget {
public:
  explicit TPopupWindow(QWidget* Owner) : QWidget(Owner, Qt::Tool) {}
  bool Painted = false;

protected:
  void paintEvent(QPaintEvent*) override { Painted = true; }
};

struct TPage {
  QMainWindow Window;
  TPhotoView* Board = nullptr;
};

TPage& Page() {
  static TPage* page = [] {
    auto* p = new TPage;
    p->Window.setWindowTitle("Setup");
    for (const char* menu : {"&File", "&Help", "&Settings", "&Options", "&Calibration"})
      p->Window.menuBar()->addMenu(menu)->addAction("&Item");
    p->Board = new TPhotoView;
    p->Window.setCentralWidget(p->Board);
    p->Window.showMaximized();
    while (!p->Board->Painted) QCoreApplication::processEvents();
    return p;
  }();
  return *page;
}

void WaitForPaint(TPopupWindow& Popup) {
  while (!Popup.Painted) QCoreApplication::processEvents();
}

// The radio panel on the main window, hidden, with its children.
QWidget* MakePanel(const TFloorPopup& Popup) {
  auto* panel = new QWidget(Page().Board);
  panel->hide();
  panel->setGeometry(Popup.Panel.Left, Popup.Panel.Top, Popup.Panel.Width, Popup.Panel.Height);
  for (const TFloorChild& c : Popup.Children) {
    QWidget* w = nullptr;
    switch (c.Kind) {
      case TFloorKind::Label: {
        auto* label = new QLabel(QString::fromUtf8(c.Text), panel);
        label->setAlignment(Qt::Alignment(c.Value));
        label->setWordWrap(c.Flag);
        if (c.FontFamily) {
          QFont font(QString::fromUtf8(c.FontFamily));
          font.setPixelSize(c.FontPixels);
          font.setBold(c.FontBold);
          font.setItalic(c.FontItalic);
          label->setFont(font);
        }
        w = label;
        break;
      }
      case TFloorKind::Drawn: w = new TDrawnPart(panel); break;
      case TFloorKind::Radio: {
        auto* radio = new QRadioButton(QString::fromUtf8(c.Text), panel);
        radio->setChecked(c.Flag);
        w = radio;
        break;
      }
      case TFloorKind::Group: {
        auto* group = new QGroupBox(QString::fromUtf8(c.Text), panel);
        for (size_t i = 0; i < c.Buttons.size(); ++i) {
          const TFloorGroupButton& b = c.Buttons[i];
          auto* radio = new QRadioButton(QString::fromUtf8(b.Text), group);
          radio->setGeometry(b.Left, b.Top, b.Width, b.Height);
          radio->setChecked(static_cast<int>(i) == c.Value);
        }
        w = group;
        break;
      }
    }
    w->setGeometry(c.Left, c.Top, c.Width, c.Height);
  }
  return panel;
}

// The timed part of a first hover: the popup built around Panel and shown.
TPopupWindow* BuildPopup(const TFloorPopup& Popup, QWidget* Panel) {
  TPage& page = Page();
  page.Board->SetLit(page.Board->CircleRect(Popup.CircleBounds));
  auto* popup = new TPopupWindow(&page.Window);
  popup->setWindowTitle(QString::fromUtf8(Popup.Circle));
  Panel->setParent(popup);
  Panel->move(0, 0);
  Panel->show();
  const int m = Popup.MemoHeight;
  const int cw = std::max(kMinWidth, Popup.Panel.Width);
  const int ch = std::max(kMinHeight, Popup.Panel.Height + m + kBelowMemo);
  auto* status = new QStatusBar(popup);
  status->setGeometry(0, ch - 19, cw, 19);
  const int lefts[] = {6, (cw - 58) / 2, cw - 64};
  const char* captions[] = {"Previous", "Next", "Done"};
  for (int i = 0; i < 3; ++i) (new QPushButton(captions[i], popup))->setGeometry(lefts[i], ch - 44, 58, 25);
  auto* memo = new QTextEdit(popup);
  memo->setReadOnly(true);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setPlainText(QString::fromUtf8(Popup.Lines));
  memo->setGeometry(6, ch - 50 - m, cw - 12, m);
  popup->setGeometry(Popup.Panel.Left, Popup.Panel.Top, cw, ch);
  popup->show();
  WaitForPaint(*popup);
  return popup;
}

void Unlight() {
  Page().Board->SetLit(QRect());
  QCoreApplication::processEvents();
}

void BM_FloorFirstBuild(benchmark::State& State) {
  const TFloorPopup& table = FloorPopups.at(static_cast<size_t>(State.range(0)));
  for (auto _ : State) {
    State.PauseTiming();
    QWidget* panel = MakePanel(table);
    QCoreApplication::processEvents();
    State.ResumeTiming();
    TPopupWindow* popup = BuildPopup(table, panel);
    State.PauseTiming();
    delete popup;
    Unlight();
    State.ResumeTiming();
  }
  State.SetLabel(table.Circle);
}
BENCHMARK(BM_FloorFirstBuild)->DenseRange(0, 4)->Iterations(15)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FloorReshow(benchmark::State& State) {
  const TFloorPopup& table = FloorPopups.at(static_cast<size_t>(State.range(0)));
  TPage& page = Page();
  TPopupWindow* popup = BuildPopup(table, MakePanel(table));
  const QRect circle = page.Board->CircleRect(table.CircleBounds);
  for (auto _ : State) {
    State.PauseTiming();
    popup->hide();
    Unlight();
    popup->Painted = false;
    State.ResumeTiming();
    page.Board->SetLit(circle);
    popup->show();
    WaitForPaint(*popup);
  }
  State.SetLabel(table.Circle);
  delete popup;
  Unlight();
}
BENCHMARK(BM_FloorReshow)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond)->UseRealTime();
}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  QFont font(FloorFontFamily);
  font.setPixelSize(FloorFontPixels);
  QApplication::setFont(font);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
