#pragma once
// While a message box or a standard dialog (file, print) is open, the
// program's stay-on-top forms (popups, the help window) stand in the normal
// layer: the box, which belongs to the program's windows, comes above all of
// them and the user can answer it. Leaving the scope puts them back on top.
// Nested scopes lower and restore once.
#include <vector>

#include <QPointer>

class QWindow;

class TStayOnTopPause {
public:
  TStayOnTopPause();
  ~TStayOnTopPause();
  TStayOnTopPause(const TStayOnTopPause&) = delete;
  TStayOnTopPause& operator=(const TStayOnTopPause&) = delete;

private:
  std::vector<QPointer<QWindow>> FLowered;
};
