#pragma once
// A second, ordinary account of this computer for the tests that run programs as another user
// would. Only root can make and become it: elsewhere `disponivel()` is false and the tests skip.
// The account has no home of its own; each run gives it a folder that it owns.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class OutraConta {
public:
    static constexpr const char *Nome = "prontanota-teste";

    // Makes the account when missing; false (with `erro()`) when this process is not root or
    // the account cannot be made.
    OutraConta();
    bool disponivel() const { return uid_ >= 0; }
    const QString &erro() const { return erro_; }

    // A folder of the run that every account can read, for copies of the programs to run (the
    // build tree may sit in a folder the account cannot enter).
    QString pastaProgramas() const;
    // Copies an executable there and returns the copy's path.
    QString copia(const QString &executavel) const;
    // A new folder owned by the account (its home in a run).
    QString pastaDaConta(const QString &nome) const;
    // The environment of a login of the account with `home` as its home folder.
    QProcessEnvironment ambiente(const QString &home) const;

    struct Saida {
        int codigo = -1;
        QString texto;
    };
    // Runs `programa` as the account and waits for it (stdout and stderr together).
    Saida executa(const QString &programa, const QStringList &argumentos, const QProcessEnvironment &ambiente,
                  int msLimite = 120000) const;

private:
    QTemporaryDir raiz_;
    int uid_ = -1, gid_ = -1;
    QString erro_;
};
