#pragma once
// Platform-internal: the Qt window behind a form.
#include <QMargins>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "platform/qt/HostWidget.h"

class TForm;
class QMenuBar;
class QScrollBar;

// A form's top-level window: optional menu bar on top, the client host below.
class TFormWindow : public QWidget {
public:
  // A window shown a moment ago that the window system has not put on the
  // screen yet is on its way: idle moments wait for it, at most this long (a
  // window that is never mapped must not hold them back for good).
  static constexpr int kWindowAppearMs = 1000;
  // Milliseconds until every shown form window is on the screen or has waited
  // kWindowAppearMs; 0 when none is on its way.
  static int MsUntilShownWindowsAppear();

  explicit TFormWindow(TForm* Form);
  TForm* Form;
  THostWidget* Client = nullptr;
  QPointer<QMenuBar> MenuBar;
  int MenuHeight = 0;
  // Below the menu bar: the visible part of the client host, which scrolls
  // inside it when the form's controls reach past it (AutoScroll).
  QWidget* View = nullptr;
  QScrollBar* HorzBar = nullptr;
  QScrollBar* VertBar = nullptr;
  // The visible client area on the screen.
  QRect ViewOnScreen() const;
  // Lays the frame out again once the current event is handled (a child
  // moved, perhaps while painting).
  void LayoutSoon();
  // When the window was last shown (QElapsedTimer::msecsSinceReference).
  qint64 ShownAtMs = 0;
  // Places the menu bar and the client host in the current size.
  void LayoutFrame();
  // The frame around the client: the window system's once the window has
  // been on the screen, an estimate for its kind before that.
  QMargins Frame() const;
  // The frame as the window system reports it at this moment.
  QMargins FrameNow() const;
  // Frame size minus widget size.
  int FrameExtraWidth() const { return Frame().left() + Frame().right(); }
  int FrameExtraHeight() const { return Frame().top() + Frame().bottom(); }
  // The outer rectangle, frame included, on the screen.
  QRect OuterGeometry() const;
  // The window flags changed: the frame must be learned again.
  void FlagsChanged();
  // Brings the form's fields in step with the window (and learns the frame
  // once the window is on the screen).
  void Sync();
  // The form's client area has painted: from now on the pointer is routed
  // into the window (its controls have set themselves up at their first paint).
  void ClientPainted();
  bool FirstPaintDone = false;

protected:
  bool event(QEvent* Event) override;
  void wheelEvent(QWheelEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void moveEvent(QMoveEvent* Event) override;
  void changeEvent(QEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  // Tab and Shift+Tab: through the graphic controls of the focused host first.
  bool focusNextPrevChild(bool Next) override;

private:
  bool FLayoutPending = false;
  void Scrolled();
  bool FFrameSeen = false;   // the window system has framed the window
  bool FPaintNoted = false;  // a paint waits to be counted
  QMargins FRealFrame;
  bool FRealFrameMaximised = false;  // the frame was read while the window was maximised
  mutable std::optional<QMargins> FEstimate;
  // After a restore from maximised: until when the work area is filled again.
  qint64 FRefillUntilMs = 0;
  QTimer FRefill;
  void RefillWorkArea();
  void FrameArrived(QMargins Assumed, QMargins Real);
};
