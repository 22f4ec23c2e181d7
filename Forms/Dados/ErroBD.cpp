/*
 * Builds the layer's exception: the constructor asks ExplicacaoErro for a Portuguese explanation
 * and joins it with the engine's text, and the predicates classify the error by its Firebird
 * codes.
 */
#include "ErroBD.h"
#include "ExplicacaoErro.h"

#include <cerrno>
#include <ibase.h>

ErroBD::ErroBD(QString mensagem, int sqlcode, QList<qint64> codigos, int erroSistema)
    : textoBanco_(std::move(mensagem)), sqlcode_(sqlcode), erroSistema_(erroSistema), codigos_(std::move(codigos))
{
    const QString explicacao = ExplicacaoErro::para(codigos_, erroSistema_, textoBanco_);
    // With explanation E and engine text T the message is "E\r\rDetalhe: T"; when only one of them
    // exists, the message is that one alone.
    if (explicacao.isEmpty()) mensagem_ = textoBanco_;
    else if (textoBanco_.isEmpty()) mensagem_ = explicacao;
    else mensagem_ = explicacao + QStringLiteral("\r\rDetalhe: ") + textoBanco_;
    // Kept as a member so the pointer that what() returns stays valid while the exception lives.
    utf8_ = mensagem_.toUtf8();
}

ErroBD ErroBD::registroMudou(Conflito c)
{
    // Built without codes, so no explanation is found and the message is exactly this text.
    ErroBD e(c == Conflito::Excluido
                 ? QStringLiteral("Este registro foi excluído em outro computador enquanto você o editava.\r"
                                  "Nada foi gravado.")
                 : QStringLiteral("Este registro foi alterado em outro computador enquanto você o editava.\r"
                                  "Nada foi gravado: a tela mostra agora os dados atuais. Faça sua alteração novamente."));
    e.conflito_ = c;
    return e;
}

bool ErroBD::violacaoChaveEstrangeira() const { return temCodigo(isc_foreign_key); }

bool ErroBD::violacaoChave() const
{
    return temCodigo(isc_unique_key_violation) || temCodigo(isc_no_dup) || violacaoChaveEstrangeira();
}

bool ErroBD::arquivoInutilizavel() const
{
    // A missing file counts only when the I/O error carries ENOENT; a full disk or a refused
    // permission does not make the file unusable.
    const bool ausente = (temCodigo(isc_io_error) || temCodigo(isc_io_open_err)) && erroSistema_ == ENOENT;
    return ausente || temCodigo(isc_bad_db_format) || temCodigo(isc_db_corrupt) || temCodigo(isc_badpage)
        || temCodigo(isc_bad_checksum);
}

bool ErroBD::conflitoBloqueio() const
{
    // A deadlock that comes with a foreign-key code is treated as a refused reference, not as a
    // lock conflict.
    return temCodigo(isc_lock_conflict) || temCodigo(isc_update_conflict)
        || (temCodigo(isc_deadlock) && !temCodigo(isc_foreign_key));
}
