/*
 * Copies the live database file while the engine's backup lock holds it still, checks the copy by
 * attaching to it, and only then gives the copy its final name. gera drives the sequence.
 * copiaCongelado begins the lock, reads contagens, copies the bytes with copiaBytes and ends the
 * lock. marcaComoNormal then clears the lock mark in the copy's header, and confere reopens the
 * copy and compares its row counts. A failed round is retried up to Tentativas times with a fresh
 * temporary file. resgata runs gera from the path the engine still holds open, and emUso reads the
 * engine's monitoring tables to find attachments of other processes.
 */
#include "CopiaBanco.h"

#include "ArquivosSistema.h"
#include "BancoDados.h"
#include "ErroBD.h"
#include "Query.h"
#include "Transacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QtEndian>

namespace {

// Header page of the database file (on-disk structure 12): the flags word and its backup state.
constexpr qint64 PosicaoFlags = 42;
// Two bits of the flags word. A copy taken under the lock must have exactly BackupTravado in them
// before marcaComoNormal clears both.
constexpr quint16 MascaraBackup = 0x0C00;
constexpr quint16 BackupTravado = 0x0400;
// Rounds of copy and check that gera makes before it gives up and returns the last problem.
constexpr int Tentativas = 5;

// False when either file cannot be opened, a write is short, the read ends in an error or the
// final flush fails. An empty source gives an empty destination and true.
bool copiaBytes(const QString &origem, const QString &destino)
{
    QFile de(origem), para(destino);
    if (!de.open(QIODevice::ReadOnly) || !para.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QByteArray bloco;
    while (!(bloco = de.read(1 << 20)).isEmpty())
        if (para.write(bloco) != bloco.size()) return false;
    if (de.error() != QFileDevice::NoError) return false;
    return para.flush();
}

// MON$BACKUP_STATE of the attached database, read in a short transaction of its own.
// copiaCongelado treats 0 as the state with no lock.
int estadoBackup(BancoDados &b)
{
    Transacao tr(b);
    Query q(b, tr);
    q.sql.defineTexto(QStringLiteral("SELECT MON$BACKUP_STATE FROM MON$DATABASE"));
    q.open();
    const int estado = q.field(0).asInteger();
    q.close();
    tr.commit();
    return estado;
}

// The frozen file copied to `temp`; the lock is always ended. `esperado` gets the row counts
// read right after the lock began: what the frozen file holds, unless a write committed in
// between (the copy then shows a difference and is taken again).
void copiaCongelado(BancoDados &banco, const QString &arquivoBanco, const QString &temp, QHash<QString, qint64> &esperado)
{
    // A lock left over from an earlier run (nonzero state) is ended first, so BEGIN BACKUP is not
    // issued on a database already under it.
    if (estadoBackup(banco) != 0) banco.executa(QStringLiteral("ALTER DATABASE END BACKUP"));
    banco.executa(QStringLiteral("ALTER DATABASE BEGIN BACKUP"));
    bool copiou = false;
    try {
        // Counted after BEGIN BACKUP and before the byte copy, so the counts describe the same
        // frozen state that the copy holds.
        esperado = CopiaBanco::contagens(banco);
        copiou = copiaBytes(arquivoBanco, temp);
    } catch (...) {
        banco.executa(QStringLiteral("ALTER DATABASE END BACKUP"));
        throw;
    }
    banco.executa(QStringLiteral("ALTER DATABASE END BACKUP"));
    // A failed byte copy is reported only after the lock has ended, through the same ErroBD type
    // that gera catches.
    if (!copiou) throw ErroBD(QStringLiteral("Não foi possível gravar a cópia em ") + QDir::toNativeSeparators(temp));
}

} // namespace

bool CopiaBanco::marcaComoNormal(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadWrite) || !f.seek(PosicaoFlags)) return false;
    const QByteArray lido = f.read(2);
    if (lido.size() != 2) return false;
    const quint16 flags = qFromLittleEndian<quint16>(lido.constData());
    if ((flags & MascaraBackup) != BackupTravado) return false;
    char novo[2];
    qToLittleEndian<quint16>(quint16(flags & ~MascaraBackup), novo);
    return f.seek(PosicaoFlags) && f.write(novo, 2) == 2 && f.flush();
}

// User tables only: a system flag of 0 or NULL and no view BLR. The names are trimmed because the
// catalog pads them. All counts are read in one transaction.
QHash<QString, qint64> CopiaBanco::contagens(BancoDados &b)
{
    Transacao tr(b);
    Query tabelas(b, tr);
    tabelas.sql.defineTexto(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                                           "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL"));
    tabelas.open();
    QStringList nomes;
    // The names are gathered first and the cursor is closed before any counting starts. The counts
    // then reuse one Query object.
    for (tabelas.first(); !tabelas.eof(); tabelas.next()) nomes.append(tabelas.field(0).asString());
    tabelas.close();
    QHash<QString, qint64> r;
    Query conta(b, tr);
    for (const QString &t : nomes) {
        // The name is quoted, so the table is found exactly as spelled in the catalog, case
        // included.
        conta.sql.defineTexto(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(t));
        conta.open();
        r.insert(t, conta.field(0).asLargeInt());
        conta.close();
    }
    tr.commit();
    return r;
}

// Checks run in order, and each runs only while no problem is set: the file exists, it attaches,
// the four expected tables exist, CONFIGS has at least one row, CONFIGS can be selected, and the
// row counts match. Errors from the disconnect are swallowed so they cannot replace the verdict.
QString CopiaBanco::confere(const QString &arquivo, const QHash<QString, qint64> *esperado)
{
    if (!QFileInfo(arquivo).isFile()) return QStringLiteral("O arquivo não existe.");
    BancoDados b;
    b.nome = arquivo;
    try {
        b.conecta();
    } catch (const ErroBD &e) {
        return QStringLiteral("O arquivo não é um banco de dados que possa ser aberto.\r") + e.mensagem();
    }
    QString problema;
    try {
        const QHash<QString, qint64> achadas = contagens(b);
        // Each of these tables must be present. A single missing one marks the file as not
        // belonging to this system.
        for (const char *t : {"CONFIGS", "CADASTROS", "NOTAPROMISSORIA", "USUARIOSPERMISSOES"})
            if (!achadas.contains(QLatin1String(t))) problema = QStringLiteral("O arquivo não é um banco de dados do Prontanota.");
        if (problema.isEmpty() && achadas.value(QStringLiteral("CONFIGS")) == 0)
            problema = QStringLiteral("O banco de dados não tem a linha de configurações.");
        if (problema.isEmpty()) {
            Transacao tr(b);
            Query cfg(b, tr);
            // Opening SELECT * makes the engine read every column of the settings table, not just
            // count its rows.
            cfg.sql.defineTexto(QStringLiteral("SELECT * FROM CONFIGS"));
            cfg.open();
            cfg.close();
            tr.commit();
        }
        if (problema.isEmpty() && esperado) {
            // Only tables listed in esperado are compared, and tables present only in the copy are
            // ignored. A table missing from the copy reads as -1, so it never matches. Its message
            // then shows 0. When several tables differ, the last one visited is the one reported.
            for (auto it = esperado->constBegin(); it != esperado->constEnd(); ++it)
                if (achadas.value(it.key(), -1) != it.value())
                    problema = QStringLiteral("A tabela %1 tem %2 linha(s) na cópia e %3 no banco de dados.")
                                   .arg(it.key()).arg(achadas.value(it.key(), 0)).arg(it.value());
        }
    } catch (const ErroBD &e) {
        problema = QStringLiteral("O banco de dados não pôde ser lido.\r") + e.mensagem();
    }
    try { b.desconecta(); } catch (const ErroBD &) {}
    return problema;
}

QString CopiaBanco::resgata(BancoDados &banco, QString *destino)
{
    // The path the engine still holds open is the copy's source, because the file's own place no
    // longer has it.
    const QString aberto = banco.caminhoAberto();
    if (aberto.isEmpty()) return QStringLiteral("O arquivo aberto pelo programa não pôde ser lido.");
    QString alvo = banco.arquivo();
    // Something new standing at the old name is not overwritten: the copy goes to a free name
    // beside it.
    if (QFileInfo::exists(alvo)) alvo = Arquivos::nomeLivre(alvo);
    if (alvo.isEmpty() || !QDir().mkpath(QFileInfo(alvo).path()))
        return QStringLiteral("A pasta %1 não pôde ser criada.").arg(QDir::toNativeSeparators(QFileInfo(banco.arquivo()).path()));
    // The copy is taken under the engine's backup lock, which is a write the lost file refuses.
    banco.recusaSemArquivo = false;
    // The guard restores the refusal on every way out of this method, exceptions included.
    const auto volta = qScopeGuard([&] { banco.recusaSemArquivo = true; });
    const QString problema = gera(banco, aberto, alvo);
    if (problema.isEmpty() && destino) *destino = alvo;
    return problema;
}

// Lists distinct names of other attachments (host, else address, else a generic text) and builds
// the refusal message. The result is empty when there are none.
QString CopiaBanco::emUso(BancoDados &b)
{
    // Another process: not the engine's own attachments, nor one of this process (same remote
    // process, address and protocol as this connection; in embedded mode all are this process's).
    Transacao tr(b);
    Query q(b, tr);
    q.sql.defineLinhas({QStringLiteral("SELECT TRIM(A.MON$REMOTE_HOST) AS HOST, TRIM(A.MON$REMOTE_ADDRESS) AS ENDERECO"),
                        QStringLiteral("FROM MON$ATTACHMENTS A JOIN MON$ATTACHMENTS E ON E.MON$ATTACHMENT_ID = CURRENT_CONNECTION"),
                        QStringLiteral("WHERE A.MON$ATTACHMENT_ID <> E.MON$ATTACHMENT_ID AND COALESCE(A.MON$SYSTEM_FLAG, 0) = 0"),
                        QStringLiteral("AND NOT (A.MON$REMOTE_PID IS NOT DISTINCT FROM E.MON$REMOTE_PID"),
                        QStringLiteral("AND A.MON$REMOTE_ADDRESS IS NOT DISTINCT FROM E.MON$REMOTE_ADDRESS"),
                        QStringLiteral("AND A.MON$REMOTE_PROTOCOL IS NOT DISTINCT FROM E.MON$REMOTE_PROTOCOL)")});
    q.open();
    QStringList onde;
    for (q.first(); !q.eof(); q.next()) {
        QString quem = q[QStringLiteral("HOST")].asString();
        if (quem.isEmpty()) quem = q[QStringLiteral("ENDERECO")].asString();
        if (quem.isEmpty()) quem = QStringLiteral("outro programa deste computador");
        if (!onde.contains(quem)) onde.append(quem);
    }
    q.close();
    tr.commit();
    if (onde.isEmpty()) return {};
    return QStringLiteral("O programa está aberto em outro computador (%1).\r"
                          "Feche-o lá antes de Restaurar!\rA restauração não foi feita.")
        .arg(onde.join(QStringLiteral(", ")));
}

// A connection of its own with the given name and parameters, closed again after the check.
QString CopiaBanco::emUso(const QString &nome, const QStringList &parametros)
{
    BancoDados b;
    b.nome = nome;
    b.parametros = parametros;
    QString r;
    try {
        b.conecta();
        r = emUso(b);
        b.desconecta();
    } catch (const ErroBD &e) {
        // A file that cannot be opened at all, missing or damaged, is open nowhere: the restore
        // is what puts a usable one in its place.
        if (!e.arquivoInutilizavel())
            r = QStringLiteral("Não foi possível conferir se o programa está aberto em outro computador.\r") + e.mensagem();
    }
    return r;
}

QString CopiaBanco::gera(BancoDados &banco, const QString &arquivoBanco, const QString &destino,
                         const std::function<void(const QString &)> &etapa)
{
    // The copy is built under this name and only renamed to destino after it passes confere. A
    // leftover from an earlier round is removed at the start of each round.
    const QString temp = destino + QStringLiteral(".copiando");
    QString problema;
    for (int tentativa = 0; tentativa < Tentativas; ++tentativa) {
        QFile::remove(temp);
        try {
            if (etapa) etapa(QStringLiteral("Copiando o banco de dados..."));
            QHash<QString, qint64> esperado;
            copiaCongelado(banco, arquivoBanco, temp, esperado);
            // A copy that still carries the lock mark could not be attached as an ordinary
            // database. The round is counted as failed and the next one starts.
            if (!marcaComoNormal(temp)) {
                problema = QStringLiteral("A cópia não pôde ser preparada.");
                continue;
            }
            if (etapa) etapa(QStringLiteral("Conferindo a cópia..."));
            // A row-count difference means a write committed between BEGIN BACKUP and the count.
            // The loop then takes the copy again.
            problema = confere(temp, &esperado);
        } catch (const ErroBD &e) {
            problema = e.mensagem();
        }
        if (problema.isEmpty()) break;
    }
    // The old destination is kept as .anterior until the rename succeeds, and is put back under
    // its name when the rename fails. So a failure never leaves destino missing or half-written.
    if (problema.isEmpty()) {
        QFile::remove(destino + QStringLiteral(".anterior"));
        const bool havia = QFile::exists(destino);
        if (havia && !QFile::rename(destino, destino + QStringLiteral(".anterior")))
            problema = QStringLiteral("O backup anterior não pôde ser substituído.");
        else if (!QFile::rename(temp, destino)) {
            if (havia) QFile::rename(destino + QStringLiteral(".anterior"), destino);
            problema = QStringLiteral("A cópia não pôde ser gravada com o nome ") + QDir::toNativeSeparators(destino);
        } else {
            QFile::remove(destino + QStringLiteral(".anterior"));
        }
    }
    // On success the temporary file has already been renamed and this removes nothing. On failure
    // it removes the rejected copy.
    QFile::remove(temp);
    return problema;
}
