#pragma once
// While a message box or a standard dialog (file, print) is open, the
// program's stay-on-top forms (popups, the help window) stand in the normal
// layer: the box, which belongs to the program's windows, comes above all of
// them and the user can answer it. Leaving the scope puts them back on top.
// Nested scopes lower and restore once. A stay-on-top form shown while the
// box is open (the help window opening by itself moments after the start)
// comes up in the normal layer too, and goes on top when the outermost
// scope ends.
#include <vector>

#include <QPointer>

class QWindow;
class TForm;

class TStayOnTopPause {
public:
  TStayOnTopPause();
  ~TStayOnTopPause();
  TStayOnTopPause(const TStayOnTopPause&) = delete;
  TStayOnTopPause& operator=(const TStayOnTopPause&) = delete;

  // The form's window is about to be shown (before it is mapped).
  static void FormWindowShowing(const TForm& Form);

private:
  static inline TStayOnTopPause* FOutermost = nullptr;
  std::vector<QPointer<QWindow>> FLowered;
  void Lower(QWindow& Window);
};
