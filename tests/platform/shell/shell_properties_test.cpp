/*
 * Sends a real ShowProperties call over D-Bus and checks what arrives at the other end. The suite
 * starts a private dbus-daemon and makes it the session bus, and a fake file manager registers
 * there under the well-known name. XdgShell looks up that name, and the fake passes the arguments
 * on as a signal that the test waits for. The bus address must be in the environment before the
 * first use of the session bus, as Qt keeps that connection for the process.
 */
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QObject>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>
#include <memory>

#include "platform/shell/internal/shell_xdg.h"

namespace youbi {
namespace {

// A file manager on the test's own session bus that only remembers what it was asked.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

  public slots:
    // Name and parameter types form the D-Bus method that callers see, so they have to match the
    // message sent. Emitting a signal lets QSignalSpy record the call.
    void ShowItemProperties(const QStringList& uris, const QString& startupId) {
        emit asked(uris, startupId);
    }

  signals:
    void asked(const QStringList& uris, const QString& startupId);
};

// A private dbus-daemon becomes the session bus of this test program.
class PropertiesOverDBus : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const QString daemonPath = QStandardPaths::findExecutable("dbus-daemon");
        if (daemonPath.isEmpty()) {
            return;
        }
        daemon = new QProcess;
        // With --nofork the daemon stays this process's child, so kill() reaches it later.
        // --print-address=1 writes the bus address to standard output, where it is read below.
        daemon->start(daemonPath, {"--session", "--nofork", "--print-address=1"});
        // On failure address stays empty, and SetUp then skips the test instead of failing it.
        if (!daemon->waitForStarted() || !daemon->waitForReadyRead(10000)) {
            return;
        }
        address = QString::fromUtf8(daemon->readLine().trimmed());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    }
    static void TearDownTestSuite() {
        // Null where no dbus-daemon was found, in which case nothing was started.
        if (daemon != nullptr) {
            daemon->kill();
            daemon->waitForFinished();
            delete daemon;
            daemon = nullptr;
        }
    }
    void SetUp() override {
        if (address.isEmpty()) {
            GTEST_SKIP() << "dbus-daemon is not available to give the test a session bus";
        }
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
    }

    static inline QProcess* daemon = nullptr;
    static inline QString address;
};

TEST_F(PropertiesOverDBus, AsksTheFileManagerForTheFilesProperties) {
    // A second, named connection, so that the call travels over the bus from one client to
    // another.
    QDBusConnection fileManagerBus = QDBusConnection::connectToBus(address, "file-manager");
    ASSERT_TRUE(fileManagerBus.isConnected());
    FakeFileManager fileManager;
    // The object is registered before the service name, so it can already answer once the name is
    // visible.
    ASSERT_TRUE(fileManagerBus.registerObject("/org/freedesktop/FileManager1", &fileManager,
                                              QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(fileManagerBus.registerService("org.freedesktop.FileManager1"));
    // The spy has to exist before the call, or it could miss the signal.
    QSignalSpy asked(&fileManager, &FakeFileManager::asked);

    XdgShell().ShowProperties("/opt/曜日 tool/youbi");

    // wait() runs the event loop, in which the fake receives its call in this same thread.
    ASSERT_TRUE(asked.wait(10000)) << "the file manager was never asked";
    const QStringList uris = asked.front().at(0).toStringList();
    ASSERT_EQ(uris.size(), 1);
    EXPECT_EQ(QUrl(uris.front()).toLocalFile(), QString::fromUtf8("/opt/曜日 tool/youbi"));
    fileManagerBus.unregisterService("org.freedesktop.FileManager1");
    QDBusConnection::disconnectFromBus("file-manager");
}

}  // namespace
}  // namespace youbi

#include "shell_properties_test.moc"
