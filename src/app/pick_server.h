// The local socket of `youbi --pick` (forms/pick_request.h): the running window listens on
// it, and a second `youbi --pick` hands its request over instead of opening a window. A Unix
// socket in the temporary folder, watched with QSocketNotifier: QtNetwork's local socket
// would load QtNetwork and, through it, Kerberos and libproxy at every start of the window
// (bench/README.md).
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QSocketNotifier;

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
    ~PickServer() override;

  private:
    struct Client {
        int fd = -1;
        std::string received;
        std::unique_ptr<QSocketNotifier> notifier;
    };

    void Accept();
    void Read(int fd);
    void Drop(int fd);

    std::string path_;
    int listener_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::map<int, Client> clients_;
    std::function<void()> picked_;
};

}  // namespace youbi
