// The local socket of `youbi --pick` (forms/pick_request.h): the running window listens on
// it, and a second `youbi --pick` hands its request over instead of opening a window.
#pragma once

#include <QLocalServer>
#include <QString>
#include <functional>

namespace youbi {

// The name for this user and display.
QString PickServerNameHere();

// True when a running window took the request; it then comes to the front by itself.
bool HandPickToRunningWindow(const QString& name);

// Listens for pick requests; `picked` runs for each one. A socket left by a window that
// crashed is taken over. Listening fails quietly: the window then answers no request.
class PickServer : public QObject {
  public:
    PickServer(const QString& name, std::function<void()> picked);

  private:
    QLocalServer server_;
    std::function<void()> picked_;
};

}  // namespace youbi
