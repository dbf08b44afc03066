// The real program run from a scratch folder of its own, for the tests of what it does from its command line and its first start.
#pragma once
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace qbtest {

// The real program run from a folder of its own, with its home and every XDG folder inside a
// scratch folder, on the offscreen platform: a game that started would stay running and leave
// its settings and player file there.
class ProgramRun : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = QString::fromStdString(dir_.path().string());
    for (const char* sub : {"home", "config", "data", "cache", "state", "runtime", "cwd"})
      ASSERT_TRUE(QDir(root_).mkdir(QString::fromLatin1(sub)));
    QFile::setPermissions(root_ + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    before_ = Entries();
  }

  // Runs the game with `arguments` (and `environment`'s "NAME=value" besides its own); false
  // when it did not end within `waitMs`.
  bool Run(const QStringList& arguments, int waitMs = 10000, const QStringList& environment = {}) {
    QProcessEnvironment env;
    env.insert("PATH", qEnvironmentVariable("PATH"));
    env.insert("HOME", root_ + "/home");
    env.insert("XDG_CONFIG_HOME", root_ + "/config");
    env.insert("XDG_DATA_HOME", root_ + "/data");
    env.insert("XDG_CACHE_HOME", root_ + "/cache");
    env.insert("XDG_STATE_HOME", root_ + "/state");
    env.insert("XDG_RUNTIME_DIR", root_ + "/runtime");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SDL_AUDIODRIVER", "dummy");
    for (const QString& setting : environment)
      env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    process_.setProcessEnvironment(env);
    process_.setWorkingDirectory(root_ + "/cwd");
    process_.start(qEnvironmentVariable("QB_BIN_DIR") + "/quillbee", arguments);
    if (!process_.waitForStarted(5000)) return false;
    if (process_.waitForFinished(waitMs)) return true;
    process_.terminate();  // the game saves as at Quit, then ends
    process_.waitForFinished(10000);
    return false;
  }

  // Every file and folder under the scratch folder.
  QStringList Entries() const {
    QStringList all;
    QDirIterator it(root_, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) all << it.next().mid(root_.size());
    all.sort();
    return all;
  }

  qbtest::TempDir dir_;
  QString root_;
  QStringList before_;
  QProcess process_;
};

}  // namespace qbtest
