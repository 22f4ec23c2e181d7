/*
 * Wraps Firebird transactions for one connection. A read-only transaction starts on demand, and a
 * separate write transaction starts at the first write. A Transacao can join a principal: its
 * reads and writes then use the principal's write transaction, and its retaining commits and
 * rollbacks are forwarded there. Write groups count nesting, so commitRetaining inside a group
 * waits for the outermost confirmaGrupo. Before any handle ends, the Query cursors opened on it
 * are terminated, and each Transacao registers itself with its BancoDados until its destructor
 * runs.
 */
#include "Transacao.h"
#include "BancoDados.h"
#include "FbApi.h"
#include "Query.h"

#include <QScopeGuard>
#include <ibase.h>

using namespace Firebird;

namespace {

ITransaction *inicia(BancoDados &banco, bool somenteLeitura)
{
    if (!banco.conectado()) throw ErroBD(QStringLiteral("Banco de dados não conectado."));
    // A write into a database file that was deleted or replaced would go with the connection.
    if (!somenteLeitura && banco.recusaSemArquivo && banco.arquivoAusente())
        throw ErroBD(BancoDados::msgArquivoAusente(banco.arquivo()) + QStringLiteral("\rNada foi gravado."));
    // Both kinds use read committed with record versions and nowait, so a lock conflict fails at
    // once instead of waiting.
    const unsigned char tpb[] = {isc_tpb_version3, static_cast<unsigned char>(somenteLeitura ? isc_tpb_read : isc_tpb_write),
                                 isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_nowait};
    FbApi::Status st;
    ITransaction *t = banco.attachment()->startTransaction(&st, sizeof tpb, tpb);
    st.verifica();
    return t;
}

// Commits or rolls back `t`; the handle is gone afterwards whatever happens.
void encerra(ITransaction *&t, bool confirma)
{
    if (!t) return;
    FbApi::Status st;
    confirma ? t->commit(&st) : t->rollback(&st);
    if (st.falhou()) {
        ErroBD e = st.erro();
        // A failed rollback still releases the handle here, so the caller never holds an ended
        // handle.
        if (!confirma) {
            t->release();
            t = nullptr;
        }
        throw e; // a failed commit leaves the write pending, to be undone
    }
    t = nullptr; // commit and rollback release the interface
}

} // namespace

Transacao::Transacao(BancoDados &banco, QString nome) : banco_(banco), nome_(std::move(nome))
{
    banco_.transacoes_.append(this);
}

Transacao::~Transacao()
{
    // Joined links are cut before committing, so the commit below ends only this object's own
    // handles. A commit error is swallowed, abandona releases whatever a failure left, and open
    // cursors let go of their handles.
    separa();
    for (Transacao *j : QList<Transacao *>(juntas_)) j->separa();
    try {
        if (ativa() && banco_.conectado()) commit();
    } catch (const ErroBD &) {
    }
    abandona();
    for (Query *q : QList<Query *>(cursores_)) q->soltaCursor();
    banco_.transacoes_.removeOne(this);
}

void Transacao::inicia()
{
    if (!leitura_) leitura_ = ::inicia(banco_, true);
}

// A joined transaction reports the state of its principal.
bool Transacao::gravando() const { return principal_ ? principal_->gravando() : escrita_ != nullptr; }

ITransaction *Transacao::leitura()
{
    // While the principal is writing, reads go through its write transaction, so they see the
    // group's uncommitted changes.
    if (principal_ && principal_->escrita_) return principal_->escrita_;
    if (escrita_) return escrita_;
    inicia();
    return leitura_;
}

ITransaction *Transacao::escrita()
{
    if (principal_) return principal_->escrita();
    if (!escrita_) escrita_ = ::inicia(banco_, false);
    return escrita_;
}

void Transacao::juntaA(Transacao &principal)
{
    if (&principal == this || principal_) return;
    commitRetaining(); // what it had pending stays apart from the group
    principal_ = &principal;
    principal.juntas_.append(this);
}

void Transacao::separa()
{
    if (!principal_) return;
    principal_->juntas_.removeOne(this);
    principal_ = nullptr;
}

void Transacao::antesDeEncerrar(ITransaction *t)
{
    if (!t) return;
    const QList<Query *> abertas = cursores_;
    for (Query *q : abertas)
        if (q->cursorEm(t)) q->terminaCursor();
}

void Transacao::encerraEscrita(bool confirma)
{
    if (!escrita_) return;
    antesDeEncerrar(escrita_);
    // Joined transactions may have cursors on the principal's write handle, so those cursors are
    // terminated too.
    for (Transacao *j : std::as_const(juntas_)) j->antesDeEncerrar(escrita_);
    if (confirma) {
        // When the commit fails, a rollback follows so the write handle does not stay pending; the
        // commit error is rethrown and any rollback error is dropped.
        try {
            encerra(escrita_, true);
        } catch (const ErroBD &) {
            try { encerra(escrita_, false); } catch (const ErroBD &) {}
            throw;
        }
    } else {
        encerra(escrita_, false);
    }
}

void Transacao::commit()
{
    // commit and rollback ignore group nesting and end both the write and the read handles.
    grupos_ = 0;
    encerraEscrita(true);
    antesDeEncerrar(leitura_);
    encerra(leitura_, true);
}

void Transacao::rollback()
{
    grupos_ = 0;
    encerraEscrita(false);
    antesDeEncerrar(leitura_);
    encerra(leitura_, false);
}

void Transacao::commitRetaining()
{
    if (principal_) return principal_->commitRetaining();
    // Inside a group a retaining commit does nothing, and the writes wait for the group's end.
    if (grupos_ > 0) return;
    encerraEscrita(true);
}

void Transacao::rollbackRetaining()
{
    if (principal_) return principal_->rollbackRetaining();
    encerraEscrita(false);
}

void Transacao::iniciaGrupo() { ++grupos_; }

void Transacao::confirmaGrupo()
{
    // Example: after two iniciaGrupo calls, the first confirmaGrupo takes 2 to 1 and returns, and
    // the second takes 1 to 0 and commits. With grupos_ at 0 it commits at once.
    if (grupos_ > 0 && --grupos_ > 0) return;
    encerraEscrita(true);
}

void Transacao::desfazGrupo()
{
    if (grupos_ > 0) --grupos_;
    // Undoing at any level rolls back the whole write transaction, even when outer groups remain
    // open.
    encerraEscrita(false);
}

void Transacao::abandona()
{
    // The handles are released without a commit or a rollback.
    for (ITransaction **t : {&leitura_, &escrita_}) {
        if (*t) (*t)->release();
        *t = nullptr;
    }
    grupos_ = 0;
}

GrupoGravacao::GrupoGravacao(Transacao &tr, std::initializer_list<Transacao *> juntas) : tr_(tr)
{
    tr_.iniciaGrupo();
    for (Transacao *j : juntas) {
        // juntaA first commits, retaining, whatever each joined transaction had pending.
        j->juntaA(tr_);
        juntas_.append(j);
    }
}

GrupoGravacao::~GrupoGravacao()
{
    // After confirma the destructor does nothing; otherwise the group's writes are rolled back and
    // its errors ignored.
    if (fim_) return;
    try {
        tr_.desfazGrupo();
    } catch (const ErroBD &) {
    }
    separa();
}

void GrupoGravacao::confirma()
{
    fim_ = true;
    // The guard detaches the joined transactions even when confirmaGrupo throws.
    const auto fim = qScopeGuard([this] { separa(); });
    tr_.confirmaGrupo();
}

void GrupoGravacao::separa()
{
    for (Transacao *j : std::as_const(juntas_)) j->separa();
    juntas_.clear();
}
