/*
 * Wraps one Firebird attachment. It turns the "name=value" lines into a database parameter buffer,
 * attaches to or creates a database, and ends the registered queries and transactions before
 * detaching. geracao_ counts successful attachments, so statements prepared on an earlier one can
 * tell they are stale. For an embedded connection it also records the local file's identity
 * (device and node numbers from ArquivosDuraveis), so a later check can tell whether the file was
 * deleted or replaced while open.
 */
#include "BancoDados.h"
#include "ArquivosDuraveis.h"
#include "FbApi.h"
#include "Query.h"
#include "Transacao.h"
#include "Win1252.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <ibase.h>

using namespace Firebird;

BancoDados::BancoDados() : parametros(parametrosPadrao()) {}

BancoDados::~BancoDados()
{
    // A destructor must not throw, so a failed detach is swallowed. desconecta has already cleared
    // att_ before it throws.
    try {
        desconecta();
    } catch (const ErroBD &) {
    }
}

QStringList BancoDados::parametrosPadrao()
{
    return {QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=ximbrotal"),
            QStringLiteral("sql_role_name=3"), QStringLiteral("lc_ctype=WIN1252")};
}

QString BancoDados::nomeServidor(const QString &servidor, const QString &caminho, int porta)
{
    return servidor + QLatin1Char('/') + QString::number(porta) + QLatin1Char(':') + caminho;
}

QString BancoDados::nomeEmbarcado()
{
#ifdef Q_OS_WIN
    return QStringLiteral("Dados\\BD.FDB");
#else
    return QStringLiteral("Dados/BD.FDB");
#endif
}

QByteArray BancoDados::dpb(bool criar) const
{
    FbApi::Status st;
    IXpbBuilder *b = FbApi::util()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
    st.verifica();
    struct Tag { const char *nome; unsigned char tag; };
    static const Tag tags[] = {{"user_name", isc_dpb_user_name}, {"password", isc_dpb_password},
                               {"sql_role_name", isc_dpb_sql_role_name}, {"lc_ctype", isc_dpb_lc_ctype}};
    // Settings of the database file that a connection may change (the administrator's).
    static const Tag numeros[] = {{"force_write", isc_dpb_force_write}, {"num_buffers", isc_dpb_num_buffers}};
    for (const QString &linha : parametros) {
        // A line without '=' gives igual -1. In that case left(-1) yields the whole line as the
        // key and mid(0) yields the whole line as the value.
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        const QString chave = linha.left(igual).trimmed().toLower();
        // Values are encoded in Win1252, the character set the default parameters request with
        // lc_ctype.
        const QByteArray valor = Win1252::codifica(linha.mid(igual + 1));
        // Keys outside both tables are ignored. A key given on several lines is inserted once for
        // each line.
        for (const Tag &t : tags)
            if (chave == QLatin1String(t.nome)) b->insertString(&st, t.tag, valor.constData());
        for (const Tag &t : numeros)
            if (chave == QLatin1String(t.nome)) b->insertInt(&st, t.tag, linha.mid(igual + 1).trimmed().toInt());
    }
    // Dialect 3 is always added, after the caller's lines.
    b->insertInt(&st, isc_dpb_sql_dialect, 3);
    // The file name goes as UTF-8: in the connection's character set a folder with an accent
    // cannot be named on a system whose file names are UTF-8.
    b->insertTag(&st, isc_dpb_utf8_filename);
    // Page size and the default character set only apply when a database is created.
    if (criar) {
        b->insertInt(&st, isc_dpb_page_size, 8192);
        b->insertString(&st, isc_dpb_set_db_charset, "WIN1252");
    }
    // The buffer is copied before dispose, because the pointer belongs to the builder. Errors from
    // getBuffer or getBufferLength surface only at the final verifica.
    QByteArray r(reinterpret_cast<const char *>(b->getBuffer(&st)), int(b->getBufferLength(&st)));
    b->dispose();
    st.verifica();
    return r;
}

namespace {

// The local file a database name stands for: a path, not "host:path", "host/port:path" nor a
// protocol's address (a drive letter's colon is part of a path).
QString arquivoLocal(const QString &nome)
{
    const qsizetype doisPontos = nome.indexOf(QLatin1Char(':'));
    // "C:" or "C:\x" has its colon at index 1 after a letter, so it counts as a path.
    // "srv:/db/a.fdb" has its colon at index 3, so it yields an empty result.
    const bool drive = doisPontos == 1 && nome.at(0).isLetter()
                       && (nome.size() == 2 || nome.at(2) == QLatin1Char('/') || nome.at(2) == QLatin1Char('\\'));
    if (nome.isEmpty() || (doisPontos >= 0 && !drive)) return {};
    return QFileInfo(nome).absoluteFilePath();
}

} // namespace

void BancoDados::conecta()
{
    // Any previous attachment is ended first, so a failed attach below leaves att_ null.
    desconecta();
    const QByteArray p = dpb(false);
    const QByteArray n = nome.toUtf8();
    FbApi::Status st;
    IAttachment *a = FbApi::provedor()->attachDatabase(&st, n.constData(), unsigned(p.size()),
                                                       reinterpret_cast<const unsigned char *>(p.constData()));
    st.verifica();
    att_ = a;
    // geracao_, nome's file and its identity change only after a successful attach, because
    // verifica throws before reaching them.
    ++geracao_;
    arquivo_ = arquivoLocal(nome);
    // When the file's identity cannot be read, arquivo_ is cleared, so arquivoAusente reports
    // false and caminhoAberto returns empty for this connection.
    const auto id = arquivo_.isEmpty() ? std::nullopt : ArquivosDuraveis::identidade(arquivo_);
    if (!id) arquivo_.clear();
    dispositivo_ = id ? id->dispositivo : 0;
    no_ = id ? id->no : 0;
}

bool BancoDados::arquivoAusente() const
{
    if (!att_ || arquivo_.isEmpty()) return false;
    // A file deleted at the path yields no identity, and a file replaced there yields different
    // numbers. Both compare unequal to the stored pair.
    return ArquivosDuraveis::identidade(arquivo_) != ArquivosDuraveis::Identidade{dispositivo_, no_};
}

QString BancoDados::msgArquivoAusente(const QString &arquivo)
{
    return QStringLiteral("O arquivo do banco de dados não existe mais:\r%1\r"
                          "Ele foi apagado ou movido com o programa aberto.")
        .arg(QDir::toNativeSeparators(arquivo));
}

QString BancoDados::caminhoAberto() const
{
    return arquivo_.isEmpty() ? QString() : ArquivosDuraveis::caminhoDoAberto({dispositivo_, no_});
}

bool BancoDados::escritaForcada()
{
    Transacao tr(*this);
    Query q(*this, tr);
    q.sql.defineTexto(QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE"));
    q.open();
    // The single row and column of MON$DATABASE: a nonzero value means forced writes are on.
    const bool ligada = q.valor(0, 0).toInt() != 0;
    q.close();
    tr.commit();
    return ligada;
}

void BancoDados::ligaEscritaForcada()
{
    const QStringList anteriores = parametros;
    desconecta();
    // The lookahead drops any line beginning with force_write= (spaces allowed), then
    // force_write=1 is appended. For example, {"lc_ctype=WIN1252", " force_write = 0"} becomes
    // {"lc_ctype=WIN1252", "force_write=1"}.
    parametros = QStringList(anteriores).filter(QRegularExpression(QStringLiteral("^(?!\\s*force_write\\s*=)")))
                 << QStringLiteral("force_write=1");
    try {
        conecta();
    } catch (...) {
        // The original list is restored whether the attach fails or succeeds. The setting then
        // lives in the file, and later connections send the caller's lines unchanged.
        parametros = anteriores;
        throw;
    }
    parametros = anteriores;
}

void BancoDados::cria(const QString &arquivo)
{
    desconecta();
    const QByteArray p = dpb(true);
    const QByteArray n = arquivo.toUtf8();
    FbApi::Status st;
    IAttachment *a = FbApi::provedor()->createDatabase(&st, n.constData(), unsigned(p.size()),
                                                       reinterpret_cast<const unsigned char *>(p.constData()));
    st.verifica();
    att_ = a;
    nome = arquivo;
    ++geracao_;
    // nome is set to the new file's name, so a later conecta attaches to it.
    arquivo_.clear(); // a database being made: nothing to watch
}

void BancoDados::desconecta()
{
    if (!att_) return;
    // Queries give up their statements before the transactions end.
    for (Query *q : std::as_const(queries_)) q->soltaComando();
    for (Transacao *t : std::as_const(transacoes_)) {
        try {
            // Each open transaction is committed. One whose commit fails is abandoned instead, so
            // the detach can still go ahead.
            t->commit();
        } catch (const ErroBD &) {
            t->abandona();
        }
    }
    FbApi::Status st;
    att_->detach(&st);
    // On a failed detach the interface is released and the pointer cleared, so the object counts
    // as closed even though the error propagates.
    if (st.falhou()) {
        ErroBD e = st.erro();
        att_->release();
        att_ = nullptr;
        throw e;
    }
    att_ = nullptr;
}

void BancoDados::executa(const QString &sql)
{
    if (!att_) throw ErroBD(QStringLiteral("Banco de dados não conectado."));
    Transacao tr(*this);
    const QByteArray texto = Win1252::codifica(sql);
    FbApi::Status st;
    // Dialect 3, with no input or output message.
    att_->execute(&st, tr.escrita(), unsigned(texto.size()), texto.constData(), 3, nullptr, nullptr, nullptr,
                  nullptr);
    if (st.falhou()) {
        ErroBD e = st.erro();
        // The statement's own transaction is rolled back before the error propagates, so it does
        // not stay open.
        tr.rollback();
        throw e;
    }
    tr.commit();
}

qint64 BancoDados::geraValor(const QString &gerador, int incremento, Transacao &tr)
{
    Query q(*this, tr);
    // The generator's name is placed into the text as given. For example, ("G_NOTA", 1) runs
    // GEN_ID(G_NOTA, 1), and an increment of 0 reads the current value without changing it.
    q.sql.defineTexto(QString::asprintf("SELECT GEN_ID(%s, %d) FROM RDB$DATABASE", qPrintable(gerador), incremento));
    q.open();
    // The transaction is left to the caller to commit or roll back.
    return q.valor(0, 0).toLongLong();
}
