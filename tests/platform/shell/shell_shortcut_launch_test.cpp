// The launcher read back by an independent implementation of the Desktop Entry rules: GLib's,
// through "gio launch", which starts a script that writes down how it was started.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "platform/shell/shell_shortcut.h"

namespace youbi {
namespace {

TEST(ShortcutLaunch, GioStartsTheProgramWithItsArgumentInItsFolder) {
    const QString gio = QStandardPaths::findExecutable("gio");
    if (gio.isEmpty()) {
        GTEST_SKIP() << "gio is not installed to read the launcher back";
    }
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // The characters that the Exec quoting protects, in one folder name. GLib reads "$" and
    // "`" as plain characters either way, so only the quote, the backslash and the blanks can
    // go wrong here. A "%" is left out: GLib looks for the program under its still-doubled
    // "%%" and refuses the launcher.
    const QString folder = root.path() + QString::fromUtf8("/曜日 $HOME \"q\" a\\b `x` ;&|'");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString program = folder + "/youbi";
    {
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(
            "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" \"$(pwd)\" > \"$YOUBI_LAUNCH_OUT\"\n");
    }
    ASSERT_TRUE(
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString desktop = root.path() + "/Desktop";
    CreateShortcut(program.toStdString(), desktop.toStdString(), "youbi");

    const QString out = root.path() + "/launched.txt";
    QProcess launch;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("YOUBI_LAUNCH_OUT", out);
    launch.setProcessEnvironment(environment);
    launch.start(gio, {"launch", desktop + "/youbi.desktop"});
    ASSERT_TRUE(launch.waitForFinished(30000));
    ASSERT_EQ(launch.exitCode(), 0) << launch.readAllStandardError().toStdString();

    const QDeadlineTimer deadline(30000);
    QString written;
    while (!deadline.hasExpired()) {
        QFile file(out);
        if (file.open(QIODevice::ReadOnly)) {
            written = QString::fromUtf8(file.readAll());
            if (written.count('\n') == 3) {
                break;
            }
        }
        QTest::qWait(20);
    }
    EXPECT_EQ(written, program + "\n/starup\n" + folder + "\n");
}

}  // namespace
}  // namespace youbi
