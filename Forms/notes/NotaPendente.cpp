/*
 * Tracks notes whose installments were stored but not yet confirmed, so they can be found again
 * after a crash. For each table, one settings value holds a JSON array with at most one entry per
 * process id. registra rewrites this process's entry by reading the array, dropping its own entry,
 * appending and writing back. confere reads every entry and keeps those of programs still running.
 * For each other entry it queries the rows still stored, using the read transaction, asks the
 * user, deletes with the write transaction, and at the end writes back only the kept entries.
 */
#include "NotaPendente.h"

#include "BancoDados.h"
#include "ErroBD.h"
#include "Mensagens.h"
#include "Query.h"
#include "RegrasNota.h"
#include "Registro.h"
#include "Transacao.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#endif

namespace NotaPendente {

// The full note filters by sequence and emitter code and joins CADASTROS for the emitter's name.
// The simplified note keeps the name in its own column and has no sequence.
const Tabela Promissoria{
    "NotaPendente",
    "select NP.NP_CODIGO AS CODIGO, NP.NP_PARCELA AS PARCELA, NP.NP_TOTAL_PARCELAS AS TOTAL, NP.NP_VALOR AS VALOR, "
    "NP.NP_DT_VENCIMENTO AS VENCIMENTO, CG.CG_NOME AS EMITENTE from NOTAPROMISSORIA NP "
    "LEFT JOIN CADASTROS CG ON CG.CG_CODIGO=NP.NP_COD_EMITENTE "
    "WHERE NP.NP_CODIGO IN (%1) AND NP.NP_SEQ=:SEQ AND NP.NP_COD_EMITENTE=:EMITENTE AND NP.NP_DT_EMISSAO=:EMISSAO "
    "ORDER BY NP.NP_PARCELA, NP.NP_CODIGO",
    "DELETE FROM NOTAPROMISSORIA WHERE NP_CODIGO=:CODIGO",
    true};

const Tabela PromissoriaLite{
    "NotaPendenteLite",
    "select NPL_CODIGO AS CODIGO, NPL_PARCELA AS PARCELA, NPL_TOTAL_PARCELAS AS TOTAL, NPL_VALOR AS VALOR, "
    "NPL_DT_VENCIMENTO AS VENCIMENTO, NPL_EMITENTE AS EMITENTE from NOTAPROMISSORIALITE "
    "WHERE NPL_CODIGO IN (%1) AND NPL_EMITENTE=:EMITENTE AND NPL_DT_EMISSAO=:EMISSAO "
    "ORDER BY NPL_PARCELA, NPL_CODIGO",
    "DELETE FROM NOTAPROMISSORIALITE WHERE NPL_CODIGO=:CODIGO",
    false};

namespace {

// Installments listed in the question; the rest are counted.
constexpr int LinhasNaPergunta = 12;

// One element of the JSON array stored in the settings value.
struct Entrada {
    qint64 pid = 0;
    Nota nota;
};

qint64 esteProcesso() { return QCoreApplication::applicationPid(); }

// Whether another process with that id runs (a program of this station still reviewing its note).
bool outroProcessoAtivo(qint64 pid)
{
    // A zero or negative id, and this process's own id, count as not running, so confere treats
    // such entries as abandoned.
    if (pid <= 0 || pid == esteProcesso()) return false;
#ifdef Q_OS_WIN
    // A process that cannot be opened, whether it is gone or access is denied, counts as not
    // running.
    HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!h) return false;
    DWORD codigo = 0;
    const bool ativo = GetExitCodeProcess(h, &codigo) && codigo == STILL_ACTIVE;
    CloseHandle(h);
    return ativo;
#else
    // Signal 0 only probes. EPERM means the process exists but belongs to another user, so it
    // counts as running.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#endif
}

QList<Entrada> le(const Tabela &t)
{
    QList<Entrada> r;
    // A missing value, or text that is not a JSON array, yields an empty list.
    const QJsonArray lista = QJsonDocument::fromJson(Registro::leTexto(QLatin1String(t.valorRegistro)).toUtf8()).array();
    for (const QJsonValue &v : lista) {
        const QJsonObject o = v.toObject();
        Entrada e;
        // The id is read as a double because grava writes it as a JSON number.
        e.pid = qint64(o.value(QStringLiteral("pid")).toDouble());
        e.nota.seq = o.value(QStringLiteral("seq")).toInt();
        const QJsonValue emitente = o.value(QStringLiteral("emitente"));
        // The emitter's type follows the table: an int code for full notes, a string name for
        // simplified ones, matching the :EMITENTE parameter.
        e.nota.emitente = t.porSequencia ? QVariant(emitente.toInt()) : QVariant(emitente.toString());
        e.nota.emissao = QDate::fromString(o.value(QStringLiteral("emissao")).toString(), Qt::ISODate);
        for (const QJsonValue &c : o.value(QStringLiteral("codigos")).toArray()) e.nota.codigos.append(c.toInt());
        // An entry without codes is dropped, since it would give an empty IN list.
        if (!e.nota.codigos.isEmpty()) r.append(e);
    }
    return r;
}

void grava(const Tabela &t, const QList<Entrada> &entradas)
{
    const QString nome = QLatin1String(t.valorRegistro);
    // An empty list removes the settings value instead of storing an empty array.
    if (entradas.isEmpty()) {
        if (Registro::existe(nome)) Registro::apaga(nome);
        return;
    }
    QJsonArray lista;
    for (const Entrada &e : entradas) {
        QJsonArray codigos;
        for (int c : e.nota.codigos) codigos.append(c);
        // These keys must match the ones le reads back.
        lista.append(QJsonObject{{QStringLiteral("pid"), double(e.pid)},
                                 {QStringLiteral("seq"), e.nota.seq},
                                 {QStringLiteral("emitente"), QJsonValue::fromVariant(e.nota.emitente)},
                                 {QStringLiteral("emissao"), e.nota.emissao.toString(Qt::ISODate)},
                                 {QStringLiteral("codigos"), codigos}});
    }
    Registro::escreveTexto(nome, QString::fromUtf8(QJsonDocument(lista).toJson(QJsonDocument::Compact)));
}

QString pergunta(Query &q, QDate emissao)
{
    const QString dma = QStringLiteral("dd/MM/yyyy");
    QString t = QStringLiteral("Uma nota promissória ficou sem confirmação: o programa foi encerrado durante a revisão "
                               "das parcelas.\r\rEmitente: %1\rEmissão: %2\r")
                    .arg(q.valor(0, QStringLiteral("EMITENTE")).toString(), emissao.toString(dma));
    Moeda total;
    // confere calls this only after a non-empty query, so row 0 always exists to give the emitter.
    const int n = q.recordCount();
    for (int i = 0; i < n; ++i) {
        const Moeda valor = q.valor(i, QStringLiteral("VALOR")).value<Moeda>();
        total += valor;
        // Every row adds to the total, but only the first twelve are listed: 15 rows list 12 and
        // then add "... e mais 3 parcela(s)".
        if (i >= LinhasNaPergunta) continue;
        t += QStringLiteral("Parcela %1 - vencimento %2 - %3\r")
                 .arg(RegrasNota::rotulo(q.valor(i, QStringLiteral("PARCELA")).toInt(), q.valor(i, QStringLiteral("TOTAL")).toInt(), {}),
                      q.valor(i, QStringLiteral("VENCIMENTO")).toDate().toString(dma), valor.formatado());
    }
    if (n > LinhasNaPergunta) t += QStringLiteral("... e mais %1 parcela(s)\r").arg(n - LinhasNaPergunta);
    t += QStringLiteral("Total: %1\r\rDeseja EXCLUIR estas parcelas? (Não: a nota fica como está.)").arg(total.formatado());
    return t;
}

} // namespace

void registra(const Tabela &t, const Nota &n)
{
    QList<Entrada> entradas = le(t);
    // The old entry is removed first, so each process has at most one entry.
    entradas.removeIf([](const Entrada &e) { return e.pid == esteProcesso(); });
    // With no codes nothing is appended, so the entry is simply removed; esquece relies on this.
    if (!n.codigos.isEmpty()) entradas.append({esteProcesso(), n});
    grava(t, entradas);
}

void esquece(const Tabela &t) { registra(t, {}); }

bool confere(const Tabela &t, BancoDados &banco, Transacao &leitura, Transacao &escrita)
{
    QList<Entrada> ficam;
    bool excluiu = false;
    for (const Entrada &e : le(t)) {
        // The note of a program that is still running is kept and never shown.
        if (outroProcessoAtivo(e.pid)) {
            ficam.append(e);
            continue;
        }
        QStringList codigos;
        for (int c : e.nota.codigos) codigos.append(QString::number(c));
        Query q(banco, leitura);
        // The codes are ints written by QString::number, so the IN list holds only digits and
        // commas.
        q.sql.defineTexto(QString::fromLatin1(t.consulta).arg(codigos.join(QLatin1Char(','))));
        if (t.porSequencia) q.defineParametro(QStringLiteral("SEQ"), e.nota.seq);
        q.defineParametro(QStringLiteral("EMITENTE"), e.nota.emitente);
        q.defineParametro(QStringLiteral("EMISSAO"), e.nota.emissao);
        q.open();
        q.buscaTodas();
        // Rows already gone, or a "Não" answer, skip the deletion. The entry is still dropped
        // because it is not added to ficam.
        if (q.isEmpty() || !perguntaSimNao(pergunta(q, e.nota.emissao), QStringLiteral("Informação!"), Icone::Pergunta, BotaoNao))
            continue;
        QList<int> apagar;
        // Codes come from the query's rows, not from the entry, so only installments still
        // matching the emitter, emission date and sequence are deleted.
        for (int i = 0; i < q.recordCount(); ++i) apagar.append(q.valor(i, QStringLiteral("CODIGO")).toInt());
        q.close();
        Query del(banco, escrita);
        del.sql.defineTexto(QString::fromLatin1(t.exclusao));
        try {
            for (int c : apagar) {
                del.defineParametro(QStringLiteral("CODIGO"), c);
                del.execSQL();
            }
            // All deletions of one note are committed together; the retaining form keeps the
            // transaction usable for the next note.
            escrita.commitRetaining();
        } catch (const ErroBD &) {
            // A failed rollback is ignored so that the original error is the one rethrown. ficam
            // is then never written, so every entry stays for the next opening.
            try { escrita.rollbackRetaining(); } catch (const ErroBD &) {}
            throw;
        }
        excluiu = true;
    }
    // Written once, after the loop: notes deleted, declined or no longer stored all disappear, and
    // only those of running programs remain.
    grava(t, ficam);
    return excluiu;
}

} // namespace NotaPendente
