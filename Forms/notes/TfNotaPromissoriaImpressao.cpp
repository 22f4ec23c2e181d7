// The print menu: notes on their form (a confirmed note, this one, all displayed), receipts,
// the list reports, and the note model of the options menu.

#include "TfNotaPromissoria.h"

#include "CamposNota.h"
#include "Dados.h"
#include "DadosImpressao.h"
#include "Mensagens.h"
#include "ModeloTabela.h"
#include "uFuncoes.h"

#include <QAction>
#include <QMenu>

namespace {

// Lines of the print dataset: select 0, joins 1-9, condition 10, filter pieces 11-17,
// status 18, order 19.
constexpr int LinhaCondicao = 10;
// aplicaFiltros fills its seven pieces at LinhaCondicao+1 to +7 and leaves LinhaCondicao+8 to its
// caller, so the status line must sit at 18, just before the order line at 19.
constexpr int LinhaStatus = 18;
constexpr int LinhaOrdem = 19;

const QString SemRegistros = QStringLiteral("Não há registros a serem impressos !");
const QString SemCaminho = QStringLiteral("Caminho dos relatórios não especificado nas Configurações Gerais !");

// Builds the three columns of one guarantor under numbered names. For example, parte("CGB", 2)
// gives "CGB.CG_NOME AS AVALISTA2, CGB.CG_CPF_CNPJ AS CPFCNPJAVALISTA2, CGB.CG_TIPO_PESSOA AS
// TIPOPESSOAAVAL2". The alias must match one of the CGA to CGD joins of the print dataset.
QString parte(const char *alias, int k)
{
    return QStringLiteral("%1.CG_NOME AS AVALISTA%2, %1.CG_CPF_CNPJ AS CPFCNPJAVALISTA%2, %1.CG_TIPO_PESSOA AS TIPOPESSOAAVAL%2")
        .arg(QLatin1String(alias))
        .arg(k);
}

} // namespace

// Sets up the print dataset, its two report connections, the print menu and the hooks of the
// options menu. Every print method below writes QryImprimir.sql by index, so this must run before
// any of them.
void TfNotaPromissoria::montaMenuImprimir()
{
    // Twenty lines in all: the select, nine joins with the emitter join CGE at index 4, the
    // condition at 10, eight empty lines for pieces 11-18, and the order at 19.
    QryImprimir.sql.defineLinhas(
        {QStringLiteral("select NP.NP_CODIGO, NP.NP_PARCELA, NP.NP_TOTAL_PARCELAS, NP.NP_PARCELA_EXT, NP.NP_VALOR, "
                        "NP.NP_SALDO_DEVEDOR, NP.NP_VALOR_TEMP, NP.NP_VALOR_PGTO, NP.NP_OBS, NP.NP_OBS2, NP.NP_DT_EMISSAO, "
                        "NP.NP_DT_VENCIMENTO, NP.NP_DT_PAGAMENTO, NP.NP_COD_PRACA, NP.NP_COD_EMITENTE, NP.NP_COD_EMITENTE2, "
                        "NP.NP_COD_CREDOR, NP.NP_STATUS, EM.EM_CODIGO, CD.CD_NOME, CD.CD_UF, "
                        "CGE.CG_NOME AS EMITENTE, CGE.CG_CPF_CNPJ AS CPFCNPJEMITENTE, CGE.CG_TIPO_PESSOA AS TIPOPESSOAEMITENTE, "
                        "CGF.CG_NOME AS EMITENTE2, CGF.CG_CPF_CNPJ AS CPFCNPJEMITENTE2, CGF.CG_TIPO_PESSOA AS TIPOPESSOAEMITENTE2, ") +
             parte("CGA", 1) + QStringLiteral(", ") + parte("CGB", 2) + QStringLiteral(", ") + parte("CGC", 3) +
             QStringLiteral(", ") + parte("CGD", 4) +
             QStringLiteral(", EM.EM_NOME, EM.EM_FANTASIA, EM.EM_CPF_CNPJ, EM.EM_TIPO_PESSOA, "
                            "EM.EM_ENDERECO_COMPLETO2 AS ENDERECOCREDOR, EM.EM_FONE1 AS FONE1CREDOR, EM.EM_FONE2 AS FONE2CREDOR, "
                            "PR.CD_NOME || ' / ' || PR.CD_UF AS PRACA, CGE.CG_ENDERECO_COMPLETO2 AS ENDERECOEMITENTE1, "
                            "CGF.CG_ENDERECO_COMPLETO2 AS ENDERECOEMITENTE2 "
                            "from NOTAPROMISSORIA NP"),
         QStringLiteral("LEFT JOIN EMPRESAS EM ON EM.EM_CODIGO=NP.NP_COD_CREDOR"),
         QStringLiteral("LEFT JOIN CIDADES CD ON CD.CD_CODIGO=NP.NP_COD_CIDADE"),
         QStringLiteral("LEFT JOIN CIDADES PR ON PR.CD_CODIGO=NP.NP_COD_PRACA"),
         QStringLiteral("LEFT JOIN CADASTROS CGE ON CGE.CG_CODIGO=NP.NP_COD_EMITENTE"),
         QStringLiteral("LEFT JOIN CADASTROS CGF ON CGF.CG_CODIGO=NP.NP_COD_EMITENTE2"),
         QStringLiteral("LEFT JOIN CADASTROS CGA ON CGA.CG_CODIGO=NP.NP_COD_AVALISTA1"),
         QStringLiteral("LEFT JOIN CADASTROS CGB ON CGB.CG_CODIGO=NP.NP_COD_AVALISTA2"),
         QStringLiteral("LEFT JOIN CADASTROS CGC ON CGC.CG_CODIGO=NP.NP_COD_AVALISTA3"),
         QStringLiteral("LEFT JOIN CADASTROS CGD ON CGD.CG_CODIGO=NP.NP_COD_AVALISTA4"),
         QStringLiteral("WHERE NP.NP_CODIGO>0"), {}, {}, {}, {}, {}, {}, {}, {}, QStringLiteral("ORDER BY NP.NP_CODIGO")});
    // The lambda reads modoImpressao_ each time it is called. The connection therefore sees the
    // mode that ImprimeNotaPromissoria or imprimeRecibo set just before printing.
    RVNotaPromissoria = new ConexaoImpressaoNota(QryImprimir, [this] { return modoImpressao_; }, this);
    // This second connection is bound to QryPesquisa, the displayed list, not to the print
    // dataset.
    RVNotaPromissoria2 = new ConexaoRelatorio(QStringLiteral("RVNotaPromissoria2"), QryPesquisa, this);

    QMenu *m = MenuRelatorios;
    ItemReimprimirEsta = m->addAction(QStringLiteral("Reimprimir ESTA Nota Promissória"));
    ItemReimprimirTodas = m->addAction(QStringLiteral("Reimprimir TODAS as Notas Exibidas"));
    m->addSeparator();
    ItemRecibo1Via = m->addAction(QStringLiteral("Reimprime RECIBO desta Promissória (1 via)"));
    ItemRecibo2Vias = m->addAction(QStringLiteral("Reimprime RECIBO desta Promissória (2 vias)"));
    m->addSeparator();
    ItemSelecionar = m->addAction(QStringLiteral("Selecionar Promissórias (*Beta)"));
    m->addSeparator();
    ItemRelacaoExibidas = m->addAction(QStringLiteral("Relação de Notas Promissórias (Exibidas)"));
    ItemRelacaoAbertas = m->addAction(QStringLiteral("Relação de Notas Promissórias (Em aberto)"));
    ItemRelacaoPagas = m->addAction(QStringLiteral("Relação de Notas Promissórias (Pagas)"));
    m->addSeparator();
    ItemObsImprimir = m->addAction(QStringLiteral("** OBS.: use a Pesquisa para imprimir listas específicas ***"));
    // The disabled action only shows a hint in the menu and can never be triggered.
    ItemObsImprimir->setEnabled(false);
    connect(ItemReimprimirEsta, &QAction::triggered, this, &TfNotaPromissoria::ReimprimirEsta);
    connect(ItemReimprimirTodas, &QAction::triggered, this, &TfNotaPromissoria::ReimprimirTodas);
    connect(ItemRecibo1Via, &QAction::triggered, this, [this] { ReimprimeRecibo(false); });
    connect(ItemRecibo2Vias, &QAction::triggered, this, [this] { ReimprimeRecibo(true); });
    connect(ItemSelecionar, &QAction::triggered, this, &TfNotaPromissoria::SelecionarPromissorias);
    connect(ItemRelacaoExibidas, &QAction::triggered, this, &TfNotaPromissoria::RelacaoExibidas);
    // Status 1 means open and 2 means paid, the same codes that marcaStatus and LocalizaTabelas
    // use.
    connect(ItemRelacaoAbertas, &QAction::triggered, this, [this] { RelacaoStatus(1); });
    connect(ItemRelacaoPagas, &QAction::triggered, this, [this] { RelacaoStatus(2); });

    // The note model of the options menu lasts until the program closes; it is not stored.
    for (QAction *a : {ItemModeloPadrao, ItemModelo4Avalistas, ItemModeloReduzido}) a->setCheckable(true);
    // The stored value is the label text. The aboutToShow hook below maps it back to a report name
    // through CamposNota::relatorioDoModelo.
    connect(ItemModeloPadrao, &QAction::triggered, this, [this] { modeloPromissoria(QStringLiteral("21cm x 10cm")); });
    connect(ItemModelo4Avalistas, &QAction::triggered, this,
            [this] { modeloPromissoria(QStringLiteral("21cm x 15cm (4 AVALISTAS)")); });
    connect(ItemModeloReduzido, &QAction::triggered, this, [this] { modeloPromissoria(QStringLiteral("15cm x 7cm")); });
    // The check marks are recomputed from the stored model every time the menu opens, so exactly
    // the current model shows ticked. If the value maps to no known report, no model is ticked.
    connect(MenuOpcoes, &QMenu::aboutToShow, this, [this] {
        const QString r = CamposNota::relatorioDoModelo(dados().CF_MODELO_PROMIS);
        ItemModeloPadrao->setChecked(r == QLatin1String("NP21cmx10cm"));
        ItemModelo4Avalistas->setChecked(r == QLatin1String("NP21cmx15cm"));
        ItemModeloReduzido->setChecked(r == QLatin1String("NP15cmx7cm"));
        ItemAbrirVazia->setChecked(abrirVazia_);
    });
}

void TfNotaPromissoria::modeloPromissoria(const QString &modelo) { dados().CF_MODELO_PROMIS = modelo; }

// Closes the query before editing its SQL. It then clears pieces 11-18, so filters or a status
// left by ReimprimirTodas cannot narrow a later single-note print. Parameters are not touched
// here; each caller calls limpaParametros.
void TfNotaPromissoria::abreImprimir(const QString &condicao, const QString &ordem)
{
    QryImprimir.close();
    // planoPorEmitente drops "LEFT " from this join when a name filter is set. This restores the
    // outer join, so a note without an emitter still prints.
    QryImprimir.sql[4] = QStringLiteral("LEFT JOIN CADASTROS CGE ON CGE.CG_CODIGO=NP.NP_COD_EMITENTE");
    QryImprimir.sql[LinhaCondicao] = condicao;
    for (int i = LinhaCondicao + 1; i <= LinhaStatus; ++i) QryImprimir.sql[i].clear();
    QryImprimir.sql[LinhaOrdem] = ordem;
}

// Reopens QryEmpresa for one company code. Callers switch to a note's creditor before printing and
// back to dados().CodEmpresaLogada afterwards.
void TfNotaPromissoria::abreEmpresaPadrao(int codigo)
{
    Query &e = dados().QryEmpresa;
    e.close();
    e.defineParametro(QStringLiteral("CODIGO"), codigo);
    e.open();
}

// Selects every installment saved under one sequence, emitter and issue date, so one call can
// print several notes.
void TfNotaPromissoria::imprimeNotaConfirmada(int seq, int emitente, QDate emissao)
{
    // Every value of the note beyond the amount in words was asked about when it was typed.
    const ExtensoAgrupado semAviso(false);
    abreImprimir(QStringLiteral("WHERE NP.NP_SEQ=:SEQ AND NP.NP_COD_EMITENTE=:EMITENTE AND NP.NP_DT_EMISSAO=:EMISSAO"),
                 QStringLiteral("ORDER BY NP.NP_CODIGO"));
    // Clears parameters from an earlier filtered print, such as DATAVENC1, before this query's own
    // parameters are set.
    QryImprimir.limpaParametros();
    QryImprimir.defineParametro(QStringLiteral("SEQ"), seq);
    QryImprimir.defineParametro(QStringLiteral("EMITENTE"), emitente);
    QryImprimir.defineParametro(QStringLiteral("EMISSAO"), emissao);
    QryImprimir.open();
    ImprimeNotaPromissoria();
}

// Prints the row under the list cursor. On an empty list the code is 0, which matches no
// installment, so ImprimeNotaPromissoria reports SemRegistros.
void TfNotaPromissoria::ReimprimirEsta()
{
    abreImprimir(QStringLiteral("WHERE NP.NP_CODIGO=:CODIGO"), QStringLiteral("ORDER BY NP.NP_CODIGO"));
    QryImprimir.limpaParametros();
    QryImprimir.defineParametro(QStringLiteral("CODIGO"),
                                QryPesquisa.isEmpty() ? 0 : QryPesquisa[QStringLiteral("NP_CODIGO")].asInteger());
    QryImprimir.open();
    ImprimeNotaPromissoria();
}

void TfNotaPromissoria::ReimprimirTodas()
{
    // Uses the list's own order_, so the notes print in the order shown.
    abreImprimir(QStringLiteral("WHERE NP.NP_CODIGO>0"), ordem_);
    QryImprimir.limpaParametros();
    // confere is false, so no message stops the print. A half-filled or invalid date pair becomes
    // a null parameter instead of a refusal.
    aplicaFiltros(QryImprimir, LinhaCondicao, false);
    // The status of the list without the due-date cap of "Abertas até".
    if (statusFiltro_ == 1) QryImprimir.sql[LinhaStatus] = QStringLiteral("AND NP.NP_STATUS='N'");
    else if (statusFiltro_ == 2) QryImprimir.sql[LinhaStatus] = QStringLiteral("AND NP.NP_STATUS='P'");
    planoPorEmitente(QryImprimir, 4, LinhaCondicao, LinhaStatus);
    QryImprimir.open();
    ImprimeNotaPromissoria();
}

// The order is fixed: empty check, print mode, report path check, creditor company, choice of
// layout, note print, optional receipt, then the logged company is restored.
void TfNotaPromissoria::ImprimeNotaPromissoria()
{
    if (QryImprimir.isEmpty()) {
        informacao(SemRegistros);
        return;
    }
    modoImpressao_ = CamposNota::Nota;
    if (dados().PathRelatorios.isEmpty()) {
        informacao(SemCaminho);
        return;
    }
    const ExtensoAgrupado umAviso; // the notes and the receipts at issuance together
    // The note carries its creditor's name and logo.
    abreEmpresaPadrao(QryImprimir.valor(0, QStringLiteral("NP_COD_CREDOR")).toInt());
    const auto preenchido = [this](const char *campo) { return !QryImprimir.valor(0, QLatin1String(campo)).toString().isEmpty(); };
    // Only row 0 is checked. If it has a third or fourth guarantor or a second emitter, the 21cm x
    // 15cm layout is forced whatever model the options menu holds. For example, a first row with
    // EMITENTE2 filled prints on NP21cmx15cm even when the model is "15cm x 7cm".
    const QString relatorio = preenchido("AVALISTA3") || preenchido("AVALISTA4") || preenchido("EMITENTE2")
                                  ? QStringLiteral("NP21cmx15cm")
                                  : CamposNota::relatorioDoModelo(dados().CF_MODELO_PROMIS);
    auto &imp = DadosImpressao::instancia();
    // When the stored model maps to no report, no note is printed, but the receipt below can still
    // print.
    if (!relatorio.isEmpty()) imp.imprime(relatorio, {}, &QryImprimir);
    Dados::abre(dados().QryConfigs);
    // The issue-time receipt prints only when CF_IMP_RECIBO_NO_ATO is exactly "T". Empty configs
    // mean no receipt.
    if (!dados().QryConfigs.isEmpty() &&
        dados().QryConfigs[QStringLiteral("CF_IMP_RECIBO_NO_ATO")].asString() == QLatin1String("T"))
        imp.imprime(QStringLiteral("ReciboNoAto"), {}, &QryImprimir);
    abreEmpresaPadrao(dados().CodEmpresaLogada);
}

// Prints the receipt of QryPrincipal's current row, not the list row. Both exits put
// modoImpressao_ back to Nenhum, and the result is false when the path is missing or otherwise
// whatever imprime returns.
bool TfNotaPromissoria::imprimeRecibo(bool duasVias, bool trocaEmpresa)
{
    modoImpressao_ = CamposNota::Recibo;
    if (dados().PathRelatorios.isEmpty()) {
        informacao(SemCaminho);
        modoImpressao_ = CamposNota::Nenhum;
        return false;
    }
    const int codigo = QryPrincipal[QStringLiteral("NP_CODIGO")].asInteger();
    if (trocaEmpresa) abreEmpresaPadrao(QryPrincipal[QStringLiteral("NP_COD_CREDOR")].asInteger());
    abreImprimir(QStringLiteral("WHERE NP.NP_CODIGO=:CODIGO"), QStringLiteral("ORDER BY NP.NP_CODIGO"));
    QryImprimir.limpaParametros();
    QryImprimir.defineParametro(QStringLiteral("CODIGO"), codigo);
    QryImprimir.open();
    const bool ok = DadosImpressao::instancia().imprime(
        duasVias ? QStringLiteral("ReciboPromissoria2") : QStringLiteral("ReciboPromissoria"), {}, &QryImprimir);
    // Closes the print dataset once the receipt has printed.
    QryImprimir.close();
    if (trocaEmpresa) abreEmpresaPadrao(dados().CodEmpresaLogada);
    modoImpressao_ = CamposNota::Nenhum;
    return ok;
}

// Prints the list exactly as currently loaded, with whatever search and status it holds.
void TfNotaPromissoria::RelacaoExibidas()
{
    if (QryPesquisa.isEmpty()) {
        informacao(SemRegistros);
        return;
    }
    auto &imp = DadosImpressao::instancia();
    imp.imprime(QStringLiteral("RelacaoNotasPromissorias"),
                imp.parametrosLista(QStringLiteral("Relação de Notas Promissórias"), QStringLiteral("Exibindo  registros  pesquisados")),
                &QryPesquisa);
}

// Changes the list's status filter, reloads the list and prints it. The status is not restored
// afterwards, so the list stays filtered by the chosen status.
void TfNotaPromissoria::RelacaoStatus(int status)
{
    if (QryPesquisa.isEmpty()) {
        informacao(SemRegistros);
        return;
    }
    marcaStatus(status);
    // buscaPedida_ makes LocalizaTabelas warn when nothing is found. An empty result then shows
    // that warning and SemRegistros.
    buscaPedida_ = true;
    LocalizaTabelas();
    if (QryPesquisa.isEmpty()) {
        informacao(SemRegistros);
    } else {
        auto &imp = DadosImpressao::instancia();
        imp.imprime(QStringLiteral("RelacaoNotasPromissorias"),
                    imp.parametrosLista(QStringLiteral("Relação de Notas Promissórias"),
                                        status == 1 ? QStringLiteral("Exibindo somente registros em aberto")
                                                    : QStringLiteral("Exibindo somente registros pagos")),
                    &QryPesquisa);
    }
    // Reloads the list once more after printing, with the same status and search fields.
    buscaPedida_ = true;
    LocalizaTabelas();
}
