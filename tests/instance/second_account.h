#pragma once
// A throw-away account of this machine for tests that need a stranger: made with useradd when the
// test starts, removed with userdel when it ends. Only root can do either; elsewhere it says why.

#include <sys/types.h>

#include <QString>
#include <QStringList>
#include <memory>

class SecondAccount {
 public:
  // Null with `whyNot` filled in when no account can be made here.
  static std::unique_ptr<SecondAccount> create(QString& whyNot);
  ~SecondAccount();
  SecondAccount(const SecondAccount&) = delete;
  SecondAccount& operator=(const SecondAccount&) = delete;

  uid_t uid() const { return uid_; }
  // The program and arguments that run `program` with `args` as this account.
  QStringList commandAs(const QString& program, const QStringList& args) const;

 private:
  SecondAccount(QString name, uid_t uid, gid_t gid)
      : name_(std::move(name)), uid_(uid), gid_(gid) {}

  QString name_;
  uid_t uid_;
  gid_t gid_;
};
