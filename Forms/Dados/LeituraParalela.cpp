/*
 * Runs queued database readings one at a time on a worker thread, and hands each answer back to
 * the user-interface thread. solicita queues a request and calls inicia when idle. inicia posts
 * the request to the worker; the worker's answer is posted back, clears the running state and
 * starts the next request. The worker keeps its connection, transaction and queries between
 * readings. encerra bumps a generation counter so answers still in flight are dropped, then waits
 * for the worker to disconnect.
 */
#include "LeituraParalela.h"

#include "BancoDados.h"
#include "ErroBD.h"
#include "Query.h"
#include "Transacao.h"

#include <map>
#include <memory>

// Lives in the worker thread: its connection, transaction and queries are used only there.
class TrabalhoParalelo : public QObject, public LeituraParalela::Consultas {
public:
    // Runs `le` on the connection to `banco`; a database error (ErroBD) propagates.
    void executa(const LeituraParalela::Pedido &p)
    {
        // Reconnects on the first request, when the database name or parameters differ from the
        // open connection, or when the connection dropped.
        if (!banco_ || banco_->nome != p.banco || banco_->parametros != p.parametros || !banco_->conectado())
            conecta(p);
        try {
            p.le(*this);
            // A successful reading is committed. On ErroBD the connection is dropped instead and
            // the error is rethrown to the lambda in inicia.
            tr_->commit();
        } catch (const ErroBD &) {
            desconecta(); // a lost connection is made again at the next request
            throw;
        }
    }

    Query &consulta(const QString &sql) override
    {
        // operator[] creates an empty slot for new text, so a Query is built once per distinct SQL
        // text and reused by later readings with that text.
        std::unique_ptr<Query> &q = consultas_[sql];
        if (!q) {
            q = std::make_unique<Query>(*banco_, *tr_);
            q->sql.defineTexto(sql);
        }
        return *q;
    }

    BancoDados &banco() override { return *banco_; }
    Transacao &transacao() override { return *tr_; }

    void desconecta()
    {
        // Queries and the transaction are released before the connection they were built on.
        consultas_.clear();
        tr_.reset();
        if (banco_) {
            // Errors while disconnecting are swallowed, so the members always end up cleared.
            try {
                banco_->desconecta();
            } catch (const ErroBD &) {
            }
        }
        banco_.reset();
    }

private:
    void conecta(const LeituraParalela::Pedido &p)
    {
        // Any previous connection is closed first. banco_ is set only after conecta() succeeds, so
        // a failed connect leaves it null and the next request tries again.
        desconecta();
        auto banco = std::make_unique<BancoDados>();
        banco->nome = p.banco;
        banco->parametros = p.parametros;
        banco->conecta();
        banco_ = std::move(banco);
        tr_ = std::make_unique<Transacao>(*banco_, QStringLiteral("TransLeituraParalela"));
    }

    std::unique_ptr<BancoDados> banco_;
    std::unique_ptr<Transacao> tr_;
    std::map<QString, std::unique_ptr<Query>> consultas_;
};

LeituraParalela::LeituraParalela(BancoDados &banco, QObject *parent) : QObject(parent), banco_(banco)
{
    thread_.setObjectName(QStringLiteral("LeituraParalela"));
}

LeituraParalela::~LeituraParalela()
{
    // encerra runs first so the worker disconnects on its own thread; then the thread stops, and
    // its finished signal deletes the worker.
    encerra();
    thread_.quit();
    thread_.wait();
}

void LeituraParalela::solicita(Pedido p)
{
    // An empty database name takes the main connection's name and parameters as they are at this
    // call.
    if (p.banco.isEmpty()) {
        p.banco = banco_.nome;
        p.parametros = banco_.parametros;
    }
    bool trocado = false;
    // Replacing in place keeps the waiting request's place in the queue while the newest request
    // of that kind wins.
    for (Pedido &espera : fila_)
        if (espera.tipo == p.tipo) {
            espera = p;
            trocado = true;
        }
    if (!trocado) fila_.append(std::move(p));
    // Starts only when nothing is running; otherwise the running reading's answer starts the next
    // one.
    if (!roda_) inicia();
}

bool LeituraParalela::ocupado(const QString &tipo) const
{
    // With no kind given, anything running or waiting counts as busy.
    if (tipo.isEmpty()) return roda_ || !fila_.isEmpty();
    if (roda_ && rodando_ == tipo) return true;
    for (const Pedido &p : fila_)
        if (p.tipo == tipo) return true;
    return false;
}

void LeituraParalela::inicia()
{
    if (fila_.isEmpty()) return;
    // The worker is created on the first request, moved to the thread, and deleted when the thread
    // finishes.
    if (!trabalho_) {
        trabalho_ = new TrabalhoParalelo;
        trabalho_->moveToThread(&thread_);
        connect(&thread_, &QThread::finished, trabalho_, &QObject::deleteLater);
        thread_.start();
    }
    const Pedido p = fila_.takeFirst();
    roda_ = true;
    rodando_ = p.tipo;
    QPointer<LeituraParalela> eu(this);
    TrabalhoParalelo *t = trabalho_;
    // The generation is captured now. encerra increments geracao_, so an answer from before
    // encerra no longer matches and is treated as stale.
    const int geracao = geracao_;
    QMetaObject::invokeMethod(
        trabalho_,
        [eu, t, p, geracao] {
            QString erro;
            bool ok = true;
            // Only ErroBD is caught; its message becomes the argument to falhou.
            try {
                t->executa(p);
            } catch (const ErroBD &e) {
                ok = false;
                erro = e.mensagem();
            }
            // Back on the user-interface thread, where `eu` lives.
            QMetaObject::invokeMethod(
                eu.data(),
                [eu, p, ok, erro, geracao] {
                    // The LeituraParalela may have been destroyed while the reading ran.
                    if (!eu) return;
                    const bool atual = geracao == eu->geracao_;
                    // The running state is cleared even for a stale answer, so the queue still
                    // moves on.
                    eu->roda_ = false;
                    eu->rodando_.clear();
                    // Callbacks run only for the current generation and while the owner still
                    // exists.
                    if (atual && p.dono) {
                        if (ok && p.pronto) p.pronto();
                        else if (!ok && p.falhou) p.falhou(erro);
                    }
                    // pronto or falhou may already have started a reading through solicita, so
                    // inicia runs only if none did.
                    if (eu && !eu->roda_) eu->inicia();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void LeituraParalela::encerra()
{
    fila_.clear();
    ++geracao_;
    // With no worker or a stopped thread, there is no connection to detach.
    if (!trabalho_ || !thread_.isRunning()) return;
    TrabalhoParalelo *t = trabalho_;
    // Queued behind a running reading, so this also waits for it.
    QMetaObject::invokeMethod(trabalho_, [t] { t->desconecta(); }, Qt::BlockingQueuedConnection);
}
