#pragma once
// Platform-internal: a form window's picture kept across a hide. A window
// shown again while nothing it draws has changed answers the paints of its
// first picture from the kept one, instead of painting every control and
// widget anew. Anything that may change what the window draws drops it.
#include <QImage>
#include <QPointer>
#include <QSize>

class QEvent;
class QWidget;

// Every widget of a window being shown asks for its repaint later (and one
// changed while hidden asks again). Taken at once, those requests go into
// the window's next picture, instead of painting it whole once more right
// after it appeared. All windows' requests are taken in one pass over the
// queue (a pass per widget cost more than the rest of the show).
void TakeRepaintRequests();

class TKeptPicture {
public:
  // False for a whole run when SETTINGS_NO_KEPT_PICTURE is set (to any
  // value) as the program starts: then no window keeps its picture and
  // every show paints anew. Read once, for measuring what the picture saves.
  static bool Enabled();
  // Before the window hides: keeps what it shows, once the repaints it still
  // owes are done. Nothing is kept while a pointer button is held (a pressed
  // look lasts only as long as the press) or when the window's surface is
  // not an image in memory.
  void Keep(QWidget& Window);
  // Something the window draws has changed: the kept picture is stale.
  void Drop();
  // The same, for the form window Widget sits on (if any).
  static void DropFor(const QWidget& Widget);
  // The window is being shown: its next paint may come from the kept picture.
  void Shown();
  // While one lives, Drop does nothing.
  class TPause {
  public:
    explicit TPause(TKeptPicture& Picture) : FPicture(Picture) { FPicture.FPaused = true; }
    ~TPause() { FPicture.FPaused = false; }
    TPause(const TPause&) = delete;
    TPause& operator=(const TPause&) = delete;

  private:
    TKeptPicture& FPicture;
  };
  // An event for Widget, a widget of this window (the window included),
  // before it is delivered; Serial counts the events that were not paints.
  // Returns true when the event was a paint answered from the kept picture.
  bool Filter(QWidget& Widget, QWidget& Window, QEvent& Event, unsigned Serial);

private:
  // What the window's widgets draw by besides their own state: a kept
  // picture is shown only where these are as they were when it was taken.
  struct TLook {
    QSize Size;
    qreal Ratio = 1;
    bool Active = false;
    QPointer<QWidget> Focus;  // the window's focus widget
    bool HasFocus = false;    // ... and whether it has the keyboard focus now
    bool UnderPointer = false;
    bool KeyboardFocusChange = false;
    bool operator==(const TLook& Other) const;
    // All but whether the window is active and its focus widget has the focus.
    bool SameButActivation(const TLook& Other) const;
  };
  static TLook LookOf(QWidget& Window);
  static bool Harmless(const QWidget& Widget, const QWidget& Window, const QEvent& Event);
  void Answer(QWidget& Widget, QWidget& Window);

  enum class TState { None, Kept, Armed, Answering };
  TState FState = TState::None;
  QImage FPicture;  // device pixels, the window's size times Ratio
  TLook FLook;
  unsigned FSerial = 0;             // the pass being answered
  QPointer<QWidget> FPaintsItself;  // in that pass, with its children
  bool FPaused = false;
};
