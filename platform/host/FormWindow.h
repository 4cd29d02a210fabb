#pragma once
// Platform-internal: the Qt window behind a form.
#include <QMargins>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "platform/toolkit/FormWindowBase.h"

class TForm;

// A form's top-level window: optional menu bar on top, the client host below.
class TFormWindow final : public TFormWindowBase {
public:
  // A window shown a moment ago that the window system has not put on the
  // screen yet is on its way: idle moments wait for it, at most this long (a
  // window that is never mapped must not hold them back for good).
  static constexpr int kWindowAppearMs = 1000;
  // Milliseconds until every shown form window is on the screen or has waited
  // kWindowAppearMs; 0 when none is on its way.
  static int MsUntilShownWindowsAppear();

  // Client: the widget the form's controls sit on; the window takes it.
  TFormWindow(TForm* Form, QWidget* Client);
  // Below the menu bar: the visible part of the client host, which scrolls
  // inside it when the form's controls reach past it (AutoScroll).
  QWidget* View = nullptr;
  QRect ViewOnScreen() const override;
  // While valid, the client below the menu bar is laid out for a window of
  // this size, whatever the window's own: a zoomed view of a form being
  // designed covers the window, and the page's controls keep the page's room.
  QSize LaidOutSize;
  void LayoutSoon() override;
  // When the window was last shown (QElapsedTimer::msecsSinceReference).
  qint64 ShownAtMs = 0;
  void LayoutFrame() override;
  QMargins Frame() const override;
  // The frame as the window system reports it at this moment.
  QMargins FrameNow() const;
  QRect OuterGeometry() const override;
  void FlagsChanged() override;
  void Sync() override;
  void ClientPainted() override;

protected:
  bool event(QEvent* Event) override;
  bool nativeEvent(const QByteArray& EventType, void* Message, qintptr* Result) override;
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
  // The scroll bar of that direction, made the first time it is shown (most
  // forms never scroll: the popups are built while the user waits).
  QScrollBar* MakeBar(Qt::Orientation Direction);
  int ScrollX() const;
  int ScrollY() const;
  bool FFrameSeen = false;   // the window system has framed the window
  bool FPaintNoted = false;  // a paint waits to be counted
  QMargins FRealFrame;
  bool FRealFrameMaximised = false;  // the frame was read while the window was maximised
  mutable std::optional<QMargins> FEstimate;
  // After a restore from maximised: until when the work area is filled again.
  qint64 FRefillUntilMs = 0;
  QTimer FRefill;
  void RefillWorkArea();
  // As the main window, it takes its owned windows along when minimised and restored.
  void MinimisedChanged();
  void FrameArrived(QMargins Assumed, QMargins Real);
  // The frame the window system has put around the window, once the window
  // is on the screen.
  std::optional<QMargins> ScreenFrame() const;
  bool FWithdrawn = false;  // hidden by the program since it was last shown
  // Shown again: puts the window back at the form's place.
  void ReturnToForm();
  // The form hears of a change of its activation once (WM_ACTIVATE).
  bool FToldActive = false;
  void TellActive(bool Active);
  void WithdrawSoon();
};
