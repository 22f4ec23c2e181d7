/*
 * Holds the report project and engine used for printing, and a process-wide pointer to the current
 * instance. The constructor wires Relatorios to RvSystem1 and its PDF renderer, registers the
 * company and settings queries as report connections, and makes itself the object that instancia
 * returns. imprime checks that there are rows and a report path, reopens the project, sets the
 * parameters and runs the named report. When the run fails, it tells the user why.
 */
#include "DadosImpressao.h"

#include "Dados.h"
#include "Mensagens.h"
#include "uFuncoes.h"

#include <exception>

namespace {
// Set by the latest constructor; cleared only when that same object is destroyed.
DadosImpressao *g_impressao = nullptr;
}

DadosImpressao::DadosImpressao(Dados *dados, QObject *parent) : QObject(parent), dados_(dados)
{
    setObjectName(QStringLiteral("DadosImpressao"));
    Relatorios.Engine = &RvSystem1;
    RvSystem1.RenderPDF = &RvRenderPDF1;
    if (dados) {
        // The connections exist only when a Dados is given, under the names the reports use.
        RVEmpresaPadrao = new ConexaoRelatorio(QStringLiteral("RVEmpresaPadrao"), dados->QryEmpresa, this);
        RVConfigs = new ConexaoRelatorio(QStringLiteral("RVConfigs"), dados->QryConfigs, this);
    }
    g_impressao = this;
}

DadosImpressao::~DadosImpressao()
{
    // An older object's destruction leaves a newer current instance in place.
    if (g_impressao == this) g_impressao = nullptr;
}

bool DadosImpressao::existe() { return g_impressao != nullptr; }

DadosImpressao &DadosImpressao::instancia()
{
    // Callers check existe() before calling this.
    Q_ASSERT(g_impressao);
    return *g_impressao;
}

QString DadosImpressao::arquivoProjeto() const
{
    // The folder is joined without adding a separator: "C:\Rel\" gives "C:\Rel\Relatorios.rav".
    return (dados_ ? dados_->PathRelatorios : QString()) + QStringLiteral("Relatorios.rav");
}

DadosImpressao::Parametros DadosImpressao::parametrosLista(const QString &titulo, const QString &filtro) const
{
    const QString empresa = dados_ ? dados_->NomeEmpresaLogada : QString();
    const QString usuario = dados_ ? dados_->NomeUsuarioLogado : QString();
    const QString mensagem = dados_ ? dados_->MsgRodapeRelatorio : QString();
    return {{QStringLiteral("pTitulo"), titulo},
            {QStringLiteral("pNomeEmpresa"), empresa},
            {QStringLiteral("pFiltro"), filtro},
            {QStringLiteral("pRodape"), QStringLiteral("Por : ") + usuario},
            {QStringLiteral("pMensagem"), mensagem}};
}

bool DadosImpressao::imprime(const QString &relatorio, const Parametros &parametros, const Query *registros)
{
    // A null registros skips the empty check.
    if (registros && registros->isEmpty()) {
        informacao(QStringLiteral("Não há registros a serem impressos !"));
        return false;
    }
    if (!dados_ || dados_->PathRelatorios.isEmpty()) {
        informacao(QStringLiteral("Caminho dos relatórios não especificado nas Configurações Gerais !"));
        return false;
    }
    bool ok = false;
    const ExtensoAgrupado umAviso; // an amount beyond the words is told once, not at every row
    try {
        defineProjeto();
        // Closing first drops any parameters left from a previous run.
        Relatorios.close();
        ok = Relatorios.open();
        if (ok) {
            for (const auto &[nome, valor] : parametros) Relatorios.setParam(nome, valor);
            ok = Relatorios.executeReport(relatorio);
        }
    } catch (const std::exception &) {
        // Any std::exception thrown while opening or running counts as a failure.
        ok = false;
    }
    // A report that was found but whose output failed (a PDF file that cannot be written) says why.
    if (!ok)
        informacao(Relatorios.falhouNaSaida() && !Relatorios.ultimoErro().isEmpty() ? Relatorios.ultimoErro()
                                                                                  : QStringLiteral("Relatório não encontrado !"));
    // Closing again clears this run's parameters.
    Relatorios.close();
    return ok;
}
