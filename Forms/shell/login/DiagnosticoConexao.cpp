/*
 * Records one pass/fail result per check in an array indexed by Verificacao, then turns those
 * results into the message list for the connection panel. verificaRegistro clears every result and
 * records the settings check. verifica clears everything except Registro, so verificaRegistro is
 * expected to run first. Each check goes through registra, which marks it as done. mensagens lists
 * the failures in priority order, then the checks that passed. Checks that were not run appear in
 * neither part.
 */
#include "DiagnosticoConexao.h"

#include "AcessoPastas.h"
#include "Caminhos.h"
#include "Registro.h"
#include "ServidorFirebird.h"
#include "uFuncoes.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Decodes the accented literals as UTF-8.
QString q(const char *texto) { return QString::fromUtf8(texto); }
} // namespace

void DiagnosticoConexao::verificaPermissao(const QStringList &caminhos)
{
    // Only a failure is recorded. When every path is writable, Permissao stays not done and never
    // appears under the OK part.
    const QString sem = AcessoPastas::semPermissao(caminhos);
    if (!sem.isEmpty()) registra(Permissao, false, {AcessoPastas::mensagem(sem)});
}

void DiagnosticoConexao::registra(Verificacao v, bool passou, const QStringList &texto)
{
    // Overwrites the earlier result of the same check.
    resultados_[v] = {true, passou, texto};
}

void DiagnosticoConexao::verificaRegistro(bool preenchido)
{
    // Resets all results, Permissao included, so a new diagnosis starts empty.
    for (Resultado &r : resultados_) r = {};
    embarcada_ = false;
    registra(Registro, preenchido,
             {preenchido ? q(" - Informações de registro preenchidas.")
                         : q(" - Registro com problema. É necessário REINSTALAR o programa. Clique abaixo REINSTALAR PROGRAMA")});
    if (!preenchido) {
        const QString instalacao = Caminhos::pastaInstalacao();
        verificaPermissao({Registro::local(Registro::chave()), instalacao, instalacao + QStringLiteral("/Dados")});
    }
}

void DiagnosticoConexao::verifica(const Valores &v, ServidorFirebird &servidor)
{
    // Starts at Permissao, so the Registro result from verificaRegistro (index 0) survives.
    for (int i = Permissao; i < Total; ++i) resultados_[i] = {};
    embarcada_ = v.VersaoEmbarcada;

    // Both values are needed: a path with an empty server name fails.
    const bool informado = !v.NomeServidor.isEmpty() && !v.PathBancoDados.isEmpty();
    registra(Caminho, informado,
             {informado ? q(" - Caminho do banco de dados informado.")
                        : q(" - Caminho do banco de dados não informado. Tente \"Reinstalar programa\".")});

    const QString pasta = Caminhos::deWindows(v.PathPrograma);
    // An empty path fails without touching the file system.
    const bool temPasta = !pasta.isEmpty() && QDir(pasta).exists();
    registra(Pasta, temPasta,
             {temPasta ? q(" - Pasta do programa encontrada.")
                       : q(" - Pasta do programa não encontrada ou não definida. Tente REINSTALAR PROGRAMA (clique abaixo).")});

    const QString arquivo = Caminhos::deWindows(v.PathBancoDados);
    const bool temArquivo = !arquivo.isEmpty() && QFileInfo(arquivo).isFile();
    registra(Arquivo, temArquivo,
             {temArquivo ? q(" - Arquivo do banco de dados encontrado.")
                         : q(" - Arquivo do banco de dados não encontrado. Pode ter sido movido, informado incorretamente ou "
                             "não estar neste computador. Tente \"Reinstalar Programa\" (veja a conexão de rede, caso seja "
                             "um terminal-estação).")});

    // The name is compared with its accent-stripped form. Any difference means an accent or a sign
    // is present.
    const bool semAcento = RemoveAcentos(v.NomeServidor) == v.NomeServidor;
    registra(NomeServidor, semAcento,
             {semAcento ? q(" - Sem problemas com acentos ou sinais no nome do computador.")
                        : q(" - Nome do servidor inválido: possui acento ou algum sinal estranho. Mude o nome do computador "
                            "(vá ao Painel de Controle do Windows, Sistema). Nome está: ")
                              + v.NomeServidor
                              + q(". Mude também abaixo no campo \"Nome do Servidor\" e clique \"Alterar Caminho\".")});

    // Always passes; only the text differs, naming a local connection for 127.0.0.1.
    registra(PorNome, true,
             {v.NomeServidor == QLatin1String("127.0.0.1") ? q(" - Conexão local.")
                                                          : q(" - Conexão com o servidor (pelo nome do computador) OK.")});

    // Embedded mode returns before Instalado, Ativo and Versao, so those stay not done and are not
    // listed. When the folder is empty, no permission check runs, since Pasta has already failed.
    if (v.VersaoEmbarcada) {
        // The engine writes the database file and its lock folder as this account.
        if (pasta.isEmpty()) return;
        verificaPermissao({pasta, pasta + QStringLiteral("/Dados"), pasta + QStringLiteral("/Dados/BD.FDB"),
                           qEnvironmentVariable("FIREBIRD_LOCK")});
        return;
    }
    const bool instalado = !servidor.instalado().isEmpty();
    registra(Instalado, instalado,
             {instalado ? q(" - Firebird instalado.")
                        : q(" - Firebird não está instalado. Clique abaixo \"INSTALAR FIREBIRD\" ou \"ATIVAR MODO LOCAL\".")});
    // When Firebird is not installed, Ativo and Versao stay not done.
    if (!instalado) return;
    const bool ativo = servidor.ativoComPartida();
    registra(Ativo, ativo,
             {ativo ? q(" - Firebird está ativo.")
                    : q(" - Firebird não está ativo (está parado ou inativo). Clique abaixo \"ATIVAR FIREBIRD\" ou "
                        "\"ATIVAR MODO REDE\".")});
    const QString versao = servidor.versao();
    // An empty version is shown as "não instalado" in either message.
    const QString mostrada = versao.isEmpty() ? q("não instalado") : versao;
    if (ServidorFirebird::versaoValida(versao))
        registra(Versao, true, {q(" - Versão do Firebird ") + mostrada});
    else
        registra(Versao, false,
                 {q(" - Versão do Firebird Inválida: ") + mostrada
                      + q(". Clique \"Ativar Modo Embarcado\" para usar o programa em qualquer versão (desde que não "
                          "precise usar em rede)."),
                  q("Ou desinstale o Firebird existente e clique em \"Instalar Firebird\". Dúvidas? Fale com nosso suporte.")});
}

QStringList DiagnosticoConexao::mensagens() const
{
    QStringList l{q("VERIFICAR: O Que NÃO Está Bem"), QStringLiteral(" ")};
    // Registro is read without its feito flag, so verificaRegistro must have run for the list to
    // get past the settings check.
    const Resultado &registro = resultados_[Registro];
    // A folder of another account is the reason, not an open program nor a broken installation.
    const Resultado &permissao = resultados_[Permissao];
    // A permission failure comes first. If the settings check also failed, the list ends with the
    // permission text alone.
    if (permissao.feito && !permissao.passou) {
        l << permissao.texto;
        if (!registro.passou) return l;
    } else if (embarcada_) {
        l << q("Talvez o programa JÁ ESTEJA ABERTO! Feche esta janela e abra o programa que está minimizado ou então "
               "REINICIE SEU COMPUTADOR!");
    }
    if (!registro.passou) return l << registro.texto;
    // A missing program folder ends the list before the other failures and the OK part.
    if (resultados_[Pasta].feito && !resultados_[Pasta].passou) return l << resultados_[Pasta].texto;

    // Caminho is recorded first but listed last among the failures.
    for (Verificacao v : {Arquivo, NomeServidor, Instalado, Ativo, Versao, Caminho})
        if (resultados_[v].feito && !resultados_[v].passou) l << resultados_[v].texto;
    l << QStringLiteral(" ") << q("O QUE ESTÁ OK!") << QStringLiteral(" ");
    // Caminho and Permissao are left out here, so their successes are never shown.
    for (Verificacao v : {Registro, Pasta, Arquivo, NomeServidor, PorNome, Instalado, Ativo, Versao})
        if (resultados_[v].feito && resultados_[v].passou) l << resultados_[v].texto;
    return l;
}
