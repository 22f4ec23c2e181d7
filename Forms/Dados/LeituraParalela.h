#pragma once
// Readings off the user-interface thread, on a connection of their own to the module's
// database: the notice board's figures and the note windows' counters. One reading runs at a
// time; a request made meanwhile waits, and of the waiting requests of one kind only the
// newest runs. The answer comes back on the user-interface thread, unless its owner is gone.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <functional>

class BancoDados;
class Query;
class Transacao;
class TrabalhoParalelo;

class LeituraParalela : public QObject {
    Q_OBJECT
public:
    // The worker's connection and its queries, one per statement text, kept between readings
    // (a statement whose text changes with each reading is better a Query of its own).
    class Consultas {
    public:
        virtual ~Consultas() = default;
        virtual Query &consulta(const QString &sql) = 0;
        virtual BancoDados &banco() = 0;
        virtual Transacao &transacao() = 0;
    };
    struct Pedido {
        QString tipo;                        // waiting requests of one kind replace each other
        QPointer<QObject> dono;              // its answer is dropped once it is gone
        std::function<void(Consultas &)> le; // in the worker thread; throws ErroBD
        std::function<void()> pronto;        // then, on the user-interface thread
        std::function<void(const QString &)> falhou;
        // The database; empty: the one `banco` names at the moment of the request.
        QString banco;
        QStringList parametros;
    };

    explicit LeituraParalela(BancoDados &banco, QObject *parent = nullptr);
    ~LeituraParalela() override;

    void solicita(Pedido p);
    // A reading of that kind runs or waits (any kind when empty).
    bool ocupado(const QString &tipo = {}) const;
    // Drops the waiting requests, waits for a running one and detaches (before the main
    // connection closes, a restore or the end of the program). The next request attaches again.
    void encerra();

private:
    void inicia();
    BancoDados &banco_;
    QThread thread_;
    TrabalhoParalelo *trabalho_ = nullptr;
    QList<Pedido> fila_;
    QString rodando_; // kind of the running reading; empty when none
    bool roda_ = false;
    int geracao_ = 0; // answers of an earlier connection are dropped
};
