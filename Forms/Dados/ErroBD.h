#pragma once
// The one error type of the database layer: the database's own message and codes. Errors
// whose cause the shop can act on (a full disk, a read-only or damaged file, no permission,
// a lost connection, a refused reference) carry a Portuguese explanation before the engine's text.

#include <QList>
#include <QString>
#include <exception>

class ErroBD : public std::exception {
public:
    explicit ErroBD(QString mensagem, int sqlcode = 0, QList<qint64> codigos = {}, int erroSistema = 0);

    // A save refused because another computer changed or deleted the row since the edit began.
    enum class Conflito { Nenhum, Alterado, Excluido };
    static ErroBD registroMudou(Conflito c);
    Conflito conflito() const { return conflito_; }
    bool registroMudou() const { return conflito_ != Conflito::Nenhum; }

    // What the user is shown: the explanation, when there is one, then the engine's text.
    const QString &mensagem() const { return mensagem_; }
    const QString &textoBanco() const { return textoBanco_; }
    // The operating system's error number the engine reported (0: none).
    int erroSistema() const { return erroSistema_; }
    int sqlcode() const { return sqlcode_; }
    // Firebird error codes (isc_*) of the status, in order.
    const QList<qint64> &codigos() const { return codigos_; }
    bool temCodigo(qint64 codigo) const { return codigos_.contains(codigo); }
    // Primary/unique key or foreign-key refusal.
    bool violacaoChave() const;
    bool violacaoChaveEstrangeira() const;
    // Row locked by another transaction's uncommitted change (nowait).
    bool conflitoBloqueio() const;
    // The database file is missing or damaged: nobody can be working on it.
    bool arquivoInutilizavel() const;

    const char *what() const noexcept override { return utf8_.constData(); }

private:
    QString mensagem_;
    QString textoBanco_;
    int sqlcode_;
    int erroSistema_;
    QList<qint64> codigos_;
    QByteArray utf8_;
    Conflito conflito_ = Conflito::Nenhum;
};
