/*
 * Prepares an installation folder. It makes the subfolders, undoes an interrupted restore, and
 * gives the folder a database either copied from a model file or made from the schema and then
 * upgraded. It writes the registry values when none are set yet. atualiza opens the connection
 * with forced writes off and turns them back on before disconnecting: always on success, and as an
 * attempt when the upgrade throws.
 */
#include "Instalacao.h"

#include "Atualizacao.h"
#include "BancoDados.h"
#include "Caminhos.h"
#include "ErroBD.h"
#include "Esquema.h"
#include "Registro.h"
#include "TrocaBanco.h"

#include <QDir>
#include <QFile>

namespace {
// cleanPath drops any trailing slash, so the result ends in exactly one.
QString comBarra(const QString &pasta) { return QDir::cleanPath(pasta) + QLatin1Char('/'); }
} // namespace

void Instalacao::atualiza(const QString &arquivo, QDate hoje, int versao, const std::function<void(int, int)> &progresso)
{
    BancoDados banco;
    banco.nome = arquivo;
    banco.parametros = Atualizacao::parametrosAtualizacao();
    // The connection opens outside the try, so a failed connect has nothing to restore.
    banco.conecta();
    try {
        Atualizacao a(banco);
        a.progresso = progresso;
        a.executa(versao, hoje);
    } catch (...) {
        // Errors while restoring are swallowed so that the upgrade's own exception is the one
        // rethrown.
        try { Atualizacao::restauraEscritaForcada(banco); banco.desconecta(); } catch (const ErroBD &) {}
        throw;
    }
    Atualizacao::restauraEscritaForcada(banco);
    banco.desconecta();
}

void Instalacao::criaBanco(const QString &arquivo, QDate hoje, const std::function<void(int, int)> &progresso)
{
    // If the schema creation throws, the exception propagates and this function removes no file;
    // only an upgrade failure deletes the file.
    Esquema::criaBanco(arquivo, hoje, progresso);
    try {
        atualiza(arquivo, hoje, Esquema::Versao, progresso);
    } catch (...) {
        QFile::remove(arquivo);
        throw;
    }
}

QString Instalacao::arquivoRegistro()
{
    // Follows the XDG fallback when the variable is unset or empty.
    QString estado = qEnvironmentVariable("XDG_STATE_HOME");
    if (estado.isEmpty()) estado = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(estado + QStringLiteral("/prontanota/preparacao.log"));
}

void Instalacao::escreveRegistro(const QString &pasta)
{
    // Made absolute so that the stored paths do not depend on the working directory.
    const QString p = comBarra(QDir(pasta).absolutePath());
    Registro::escreveTexto(QStringLiteral("NomeServidor"), QStringLiteral("127.0.0.1"));
    Registro::escreveTexto(QStringLiteral("IPServidor"), QStringLiteral("127.0.0.1"));
    Registro::escreveTexto(QStringLiteral("PathBancoDados"), p + QStringLiteral("Dados/BD.FDB"));
    Registro::escreveTexto(QStringLiteral("PathPrograma"), p);
    Registro::escreveTexto(QStringLiteral("PathRelatorios"), p + QStringLiteral("Relatorios/"));
    Registro::escreveTexto(QStringLiteral("PathBackup"), p + QStringLiteral("Backup/"));
    Registro::escreveTexto(QStringLiteral("MsgRodapeRelatorio"), QStringLiteral("Brelo"));
    Registro::escreveTexto(QStringLiteral("Server"), QStringLiteral("S"));
    Registro::escreveBooleano(QStringLiteral("VersaoEmbarcada"), true);
    Registro::escreveInteiro(QStringLiteral("Versao"), Esquema::Versao);
    Registro::escreveTexto(QStringLiteral("RecenteInstal"), QStringLiteral("S"));
}

Instalacao::Resultado Instalacao::prepara(const QString &pasta, QDate hoje, const QString &modelo,
                                          const std::function<void(int, int)> &progresso)
{
    Resultado r;
    QDir raiz(pasta);
    // mkpath also succeeds for existing folders, so a repeated run keeps them.
    for (const char *sub : {"Dados", "Relatorios", "Backup", "BKP"}) raiz.mkpath(QLatin1String(sub));

    const QString banco = raiz.filePath(QStringLiteral("Dados/BD.FDB"));
    r.aviso = TrocaBanco::recupera(banco, raiz.filePath(QStringLiteral("Dados/BDANTESREST.FDB")));
    // No database is made while a restore's swap is still pending for this file.
    if (!QFile::exists(banco) && !TrocaBanco::pendente(banco)) {
        if (!modelo.isEmpty() && QFile::exists(modelo)) {
            QFile::copy(modelo, banco);
            // Gives the owner read-write access, whatever permissions the model file had.
            QFile(banco).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        } else {
            criaBanco(banco, hoje, progresso);
        }
        r.bancoCriado = true;
    }
    // Registry values are written only when PathPrograma is empty, and then all of them are
    // overwritten.
    if (Registro::leTexto(QStringLiteral("PathPrograma")).isEmpty()) {
        escreveRegistro(pasta);
        r.registroEscrito = true;
    }
    return r;
}
