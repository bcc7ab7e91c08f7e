/*
 * Makes and removes a system account with the machine's own tools, run as child processes and
 * waited for. create() checks for root and the tools, clears accounts left by dead test processes,
 * then adds one named after this process's id. The object it returns owns that account until its
 * destructor deletes it, so commands built by commandAs() are of use only while it lives.
 */
#include "second_account.h"

#include <pwd.h>
#include <unistd.h>

#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <csignal>

using namespace Qt::StringLiterals;

namespace {

constexpr int kToolMs = 30000;
// useradd and userdel give up at once while another of them holds the account files.
constexpr int kTries = 10;
constexpr unsigned long kTryPauseMs = 300;

QString tool(const QString& name) {
  return QStandardPaths::findExecutable(name,
                                        {u"/usr/sbin"_s, u"/usr/bin"_s, u"/sbin"_s, u"/bin"_s});
}

// True only for a normal exit with code 0; anything else, a timeout included, is tried again. A
// lasting failure therefore costs at least 10 x 300 ms = 3 s in pauses.
bool run(const QString& program, const QStringList& args) {
  for (int i = 0; i < kTries; ++i) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, args);
    if (p.waitForFinished(kToolMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
      return true;
    QThread::msleep(kTryPauseMs);
  }
  return false;
}

const QString kPrefix = u"kmnr-stranger-"_s;  // then the test's process id

// A test that crashed left its account behind: it is removed once its process is gone.
void removeLeftAccounts() {
  QStringList left;
  ::setpwent();
  while (const passwd* entry = ::getpwent()) {
    const QString name = QString::fromLocal8Bit(entry->pw_name);
    bool isNumber = false;
    // "kmnr-stranger-4711" gives 4711. Signal 0 only asks whether the process exists, and ESRCH
    // alone proves it gone.
    const pid_t pid = name.mid(kPrefix.size()).toInt(&isNumber);
    if (name.startsWith(kPrefix) && isNumber && ::kill(pid, 0) != 0 && errno == ESRCH) left << name;
  }
  ::endpwent();
  // Deleted after the walk, so userdel does not change the account database while it is being
  // read.
  for (const QString& name : left) run(tool(u"userdel"_s), {name});
}

}  // namespace

std::unique_ptr<SecondAccount> SecondAccount::create(QString& whyNot) {
  if (::geteuid() != 0) {
    whyNot = u"making a second account needs root"_s;
    return nullptr;
  }
  for (const QString& name : {u"useradd"_s, u"userdel"_s, u"setpriv"_s}) {
    if (tool(name).isEmpty()) {
      whyNot = name + u" is missing"_s;
      return nullptr;
    }
  }
  removeLeftAccounts();
  const QString name = kPrefix + QString::number(::getpid());
  if (!run(tool(u"useradd"_s),
           {u"--system"_s, u"--user-group"_s, u"--no-create-home"_s, u"--home-dir"_s,
            u"/nonexistent"_s, u"--shell"_s, u"/usr/sbin/nologin"_s, name})) {
    whyNot = u"useradd failed"_s;
    return nullptr;
  }
  const passwd* entry = ::getpwnam(name.toLocal8Bit().constData());
  if (entry == nullptr) {
    // No object owns the account yet, so no destructor would remove it.
    run(tool(u"userdel"_s), {name});
    whyNot = u"the new account cannot be found"_s;
    return nullptr;
  }
  return std::unique_ptr<SecondAccount>(new SecondAccount(name, entry->pw_uid, entry->pw_gid));
}

SecondAccount::~SecondAccount() {
  run(tool(u"userdel"_s), {name_});
}

QStringList SecondAccount::commandAs(const QString& program, const QStringList& args) const {
  // Changing user and group alone would leave the supplementary groups in place. The "--" keeps
  // setpriv from taking the program's options as its own.
  return QStringList{tool(u"setpriv"_s),
                     u"--reuid=%1"_s.arg(uid_),
                     u"--regid=%1"_s.arg(gid_),
                     u"--clear-groups"_s,
                     u"--"_s,
                     program} +
         args;
}
