#pragma once
// Platform-internal: what a form and the toolkit glue see of a form's
// top-level window. The form works on its window through this face alone;
// the window itself (TFormWindow) sits above the controls and hands the
// window system's events down to its form.
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include "platform/toolkit/KeptPicture.h"

class TForm;
class QMenuBar;
class QScrollBar;

class TFormWindowBase : public QWidget {
public:
  ~TFormWindowBase() override;
  // The form window a widget is, or nullptr: a look-up in the live form
  // windows, cheaper than a dynamic_cast on paths every event takes.
  static TFormWindowBase* Of(const QWidget* Widget);

  // The form this window shows; nullptr once the form goes away.
  TForm* Form = nullptr;
  // Where the form's controls sit: the client host below the menu bar.
  QWidget* Client = nullptr;
  QPointer<QMenuBar> MenuBar;
  int MenuHeight = 0;
  QScrollBar* HorzBar = nullptr;
  QScrollBar* VertBar = nullptr;

  // The visible client area on the screen.
  virtual QRect ViewOnScreen() const = 0;
  // The outer rectangle, frame included, on the screen.
  virtual QRect OuterGeometry() const = 0;
  // Lays the frame out again once the current event is handled (a child
  // moved, perhaps while painting).
  virtual void LayoutSoon() = 0;
  // Places the menu bar and the client host in the current size.
  virtual void LayoutFrame() = 0;
  // The frame around the client: the window system's once the window has
  // been on the screen, an estimate for its kind before that.
  virtual QMargins Frame() const = 0;
  // Frame size minus widget size.
  int FrameExtraWidth() const { return Frame().left() + Frame().right(); }
  int FrameExtraHeight() const { return Frame().top() + Frame().bottom(); }
  // The window flags changed: the frame must be learned again.
  virtual void FlagsChanged() = 0;
  // Brings the form's fields in step with the window (and learns the frame
  // once the window is on the screen).
  virtual void Sync() = 0;
  // The form's client area has painted: from now on the pointer is routed
  // into the window (its controls have set themselves up at their first paint).
  virtual void ClientPainted() = 0;
  bool FirstPaintDone = false;
  // What the window showed when it was last hidden, for its next show.
  TKeptPicture Picture;

protected:
  TFormWindowBase();
};
