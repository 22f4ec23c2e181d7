/*
 * Maps a failed call's Firebird codes and operating-system error number to Portuguese text the
 * shop can act on. para tests the cases in a fixed order and returns the first match. A specific
 * cause (full disk, read-only file, no permission, missing or damaged file) therefore wins over
 * the generic disk error, and a refused reference wins over a lock conflict. The file name comes
 * from the engine's text; when there is none, the messages say "do banco de dados" instead.
 */
#include "ExplicacaoErro.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <ibase.h>

namespace ExplicacaoErro {

namespace {

// True when any listed code is in the status; an empty status gives false.
bool tem(const QList<qint64> &c, std::initializer_list<qint64> quais)
{
    for (qint64 q : quais)
        if (c.contains(q)) return true;
    return false;
}

// The file the engine names ("... for file "/x/BD.FDB"").
QString arquivo(const QString &texto)
{
    // Built once and reused. It takes the text between the quotes after file: ...for file
    // "/x/BD.FDB" gives /x/BD.FDB, with the separators made native.
    static const QRegularExpression re(QStringLiteral("file \"([^\"]+)\""));
    const auto m = re.match(texto);
    return m.hasMatch() ? QDir::toNativeSeparators(m.captured(1)) : QString();
}

QString pastaDe(const QString &arquivo)
{
    // The absolute folder of the file, so /x/BD.FDB gives /x; empty when no file was named.
    return arquivo.isEmpty() ? QString() : QDir::toNativeSeparators(QFileInfo(arquivo).absolutePath());
}

const QString Restaurar = QStringLiteral("Restaure a última cópia de segurança (Backup): na tela de entrada, clique em "
                                         "\"Reinstalando (ou restaurar backup)\". O que foi lançado depois dessa cópia "
                                         "precisará ser lançado de novo.");

} // namespace

QString para(const QList<qint64> &c, int erroSistema, const QString &texto)
{
    const QString arq = arquivo(texto);
    const QString nomeArq = arq.isEmpty() ? QStringLiteral("do banco de dados") : QStringLiteral("\"%1\"").arg(arq);
    // Any of these codes means the engine failed to use the file; the operating-system error
    // number then picks the cause.
    const bool entradaSaida = tem(c, {isc_io_error, isc_io_create_err, isc_io_open_err, isc_io_read_err, isc_io_write_err,
                                      isc_io_access_err, isc_sys_request});

    // A full disk or an exhausted quota. The folder is added in parentheses only when the engine
    // named a file.
    if (entradaSaida && (erroSistema == ENOSPC || erroSistema == EDQUOT))
        return QStringLiteral("Não há espaço livre no disco do banco de dados%1. Nada foi gravado.\r"
                              "Libere espaço nesse disco (apague arquivos que não usa ou mova cópias antigas para outro "
                              "disco) e tente de novo.")
            .arg(arq.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(pastaDe(arq)));
    // A read-only file is reported either by its own code or as EROFS under an I/O code.
    if (tem(c, {isc_read_only_database}) || (entradaSaida && erroSistema == EROFS))
        return QStringLiteral("O arquivo %1 está somente para leitura: nada pode ser gravado nele.\r"
                              "Tire o atributo de somente leitura do arquivo (ou copie-o para um disco que aceite "
                              "gravação) e abra o programa de novo.")
            .arg(nomeArq);
    if (entradaSaida && (erroSistema == EACCES || erroSistema == EPERM))
        return QStringLiteral("Sem permissão na pasta %1: este usuário do computador não pode ler ou gravar o arquivo "
                              "%2.\rPeça a quem administra o computador que dê a este usuário permissão de leitura e "
                              "gravação nessa pasta e no arquivo.")
            .arg(arq.isEmpty() ? QStringLiteral("do banco de dados") : pastaDe(arq), nomeArq);
    // Reached only after the disk, read-only and permission cases fail. A missing file gets the
    // advice to restore the backup.
    if (entradaSaida && erroSistema == ENOENT)
        return QStringLiteral("O arquivo %1 não foi encontrado: ele foi apagado ou movido.\r").arg(nomeArq) + Restaurar;
    if (tem(c, {isc_bad_db_format, isc_db_corrupt, isc_badpage, isc_bad_checksum}))
        return QStringLiteral("O arquivo %1 está danificado ou não é um banco de dados deste programa.\r").arg(nomeArq) +
               Restaurar;
    // Checked before the generic I/O case, so an I/O code with no known OS error plus a network
    // code reads as a lost connection.
    if (tem(c, {isc_network_error, isc_net_read_err, isc_net_write_err, isc_conn_lost, isc_lost_db_connection,
                isc_shutdown, isc_att_shutdown}))
        return QStringLiteral("A ligação com o banco de dados caiu ou não pôde ser feita (o servidor está desligado, "
                              "a rede caiu ou o banco foi fechado para manutenção). O que não foi confirmado não foi "
                              "gravado.\rVerifique o servidor e a rede e abra o programa de novo.");
    // Any other I/O failure, whatever the operating-system error number.
    if (entradaSaida)
        return QStringLiteral("O arquivo %1 não pôde ser lido ou gravado (erro do disco).\r"
                              "Verifique o disco e, se o erro continuar, restaure a última cópia de segurança (Backup).")
            .arg(nomeArq);
    if (tem(c, {isc_foreign_key})) {
        // The references-present code marks a delete blocked by linked rows. Without it, the
        // refused reference is a chosen parent row that was deleted on another computer.
        if (tem(c, {isc_foreign_key_references_present}))
            return QStringLiteral("Não é possível excluir: existem outros registros ligados a este (notas, contatos "
                                  "ou cadastros). Nada foi excluído.");
        return QStringLiteral("Um registro escolhido aqui (uma pessoa, uma empresa ou uma cidade) foi excluído em outro "
                              "computador. Nada foi gravado.\rEscolha-o de novo (ou cadastre-o outra vez) e grave.");
    }
    if (tem(c, {isc_unique_key_violation, isc_no_dup}))
        return QStringLiteral("Já existe um registro com este mesmo código ou valor. Nada foi gravado.");
    // Checked after the key cases, so a deadlock that carries a foreign-key code has already
    // received the reference message.
    if (tem(c, {isc_lock_conflict, isc_update_conflict, isc_deadlock}))
        return QStringLiteral("Este registro está sendo gravado em outro computador neste momento. Nada foi gravado: "
                              "aguarde um instante e tente de novo.");
    // No known cause: the caller shows the engine's text alone.
    return {};
}

} // namespace ExplicacaoErro
