// The print menu of the simplified-note window: notes, receipts and the list reports.

#include "TfNotaPromissoriaLite.h"

#include "CamposNota.h"
#include "CamposNotaLite.h"
#include "DadosImpressao.h"
#include "Mensagens.h"
#include "uFuncoes.h"

#include <QAction>
#include <QMenu>

namespace {
// Message shown by every print action when the list query QryPesquisa is empty.
const QString SemRegistros = QStringLiteral("Não há registros a serem impressos !");
const QString Relacao = QStringLiteral("RelacaoNotasPromissoriasLite");
} // namespace

void TfNotaPromissoriaLite::montaMenuImprimir()
{
    QryImprimir.sql.defineLinhas({QStringLiteral("select * from NOTAPROMISSORIALITE"), QStringLiteral("WHERE NPL_CODIGO=0"),
                                  QStringLiteral("order by NPL_PARCELA")});
    // Both connections call this lambda to read modoImpressao_ at print time. imprime sets the
    // mode just before printing and puts it back to Nenhum afterwards.
    const auto modo = [this] { return modoImpressao_; };
    // This connection reads QryImprimir in the Atual form and the second one reads QryPesquisa in
    // the Lista form. These are the two datasets imprime picks between with daLista.
    RVNotaPromissoriaLite = new ConexaoNotaLite(QStringLiteral("RVNotaPromissoriaLite"), QryImprimir, CamposNotaLite::Forma::Atual,
                                                modo, this);
    RVNotaPromissoriaLite2 = new ConexaoNotaLite(QStringLiteral("RVNotaPromissoriaLite2"), QryPesquisa, CamposNotaLite::Forma::Lista,
                                                 modo, this);
    QMenu *m = MenuRelatorios;
    ItemReimprimirEsta = m->addAction(QStringLiteral("Reimprimir ESTA Nota Promissória"));
    ItemReimprimirTodas = m->addAction(QStringLiteral("Reimprimir TODAS as Notas Exibidas"));
    m->addSeparator();
    ItemRecibo1Via = m->addAction(QStringLiteral("Reimprime RECIBO desta Promissória (1 via)"));
    ItemRecibo2Vias = m->addAction(QStringLiteral("Reimprime RECIBO desta Promissória (2 vias)"));
    m->addSeparator();
    ItemRelacaoExibidas = m->addAction(QStringLiteral("Relação de Notas Promissórias (Todas exibidas)"));
    ItemRelacaoAbertas = m->addAction(QStringLiteral("Relação de Notas Promissórias (Somente em aberto)"));
    ItemRelacaoPagas = m->addAction(QStringLiteral("Relação de Notas Promissórias (Somente pagas)"));
    m->addSeparator();
    // A hint only. It is disabled, so it can never trigger anything.
    ItemObsImprimir = m->addAction(QStringLiteral("** OBS.: use a Pesquisa para imprimir listas específicas ***"));
    ItemObsImprimir->setEnabled(false);
    connect(ItemReimprimirEsta, &QAction::triggered, this, &TfNotaPromissoriaLite::ReimprimirEsta);
    connect(ItemReimprimirTodas, &QAction::triggered, this, &TfNotaPromissoriaLite::ReimprimirTodas);
    // The lambdas pass the number of copies or the status filter to the shared handlers.
    connect(ItemRecibo1Via, &QAction::triggered, this, [this] { ReimprimeRecibo(false); });
    connect(ItemRecibo2Vias, &QAction::triggered, this, [this] { ReimprimeRecibo(true); });
    connect(ItemRelacaoExibidas, &QAction::triggered, this, &TfNotaPromissoriaLite::RelacaoExibidas);
    connect(ItemRelacaoAbertas, &QAction::triggered, this, [this] { RelacaoStatus(Abertas); });
    connect(ItemRelacaoPagas, &QAction::triggered, this, [this] { RelacaoStatus(Pagas); });
}

// Runs `relatorio` in that mode over the list or over the current note (QryImprimir with the
// selected note unless the caller opened it).
void TfNotaPromissoriaLite::imprime(const QString &relatorio, int modo, bool daLista, const QString &filtro)
{
    // The query is opened here only when it is not already active. imprimeParcelas opens
    // QryImprimir with its own IN list first, so that list is kept; otherwise the note currently
    // in QryPrincipal is selected by NPL_CODIGO.
    if (!daLista && !QryImprimir.ativa()) {
        QryImprimir.sql[1] = QStringLiteral("WHERE NPL_CODIGO=%1").arg(QryPrincipal[QStringLiteral("NPL_CODIGO")].asInteger());
        QryImprimir.open();
    }
    modoImpressao_ = modo;
    auto &imp = DadosImpressao::instancia();
    DadosImpressao::Parametros p;
    // List header parameters are built only when a filter text is given. With an empty filtro the
    // default Parametros are passed.
    if (!filtro.isEmpty()) p = imp.parametrosLista(QStringLiteral("Relação de Notas Promissórias"), filtro);
    imp.imprime(relatorio, p, daLista ? &QryPesquisa : &QryImprimir);
    // Resetting the mode and closing QryImprimir here means the next call re-opens it with a fresh
    // WHERE. The close happens even when the list was printed.
    modoImpressao_ = CamposNota::Nenhum;
    QryImprimir.close();
}

void TfNotaPromissoriaLite::imprimeParcelas(const QList<int> &codigos)
{
    // Does nothing for an empty list or when DadosImpressao does not exist.
    if (codigos.isEmpty() || !DadosImpressao::existe()) return;
    QStringList lista;
    for (int c : codigos) lista.append(QString::number(c));
    // Closing first makes open run the new WHERE. Because the query is then active, imprime keeps
    // this list. For example, codes {12, 15} give "WHERE NPL_CODIGO IN (12,15)".
    QryImprimir.close();
    QryImprimir.sql[1] = QStringLiteral("WHERE NPL_CODIGO IN (") + lista.join(QLatin1Char(',')) + QLatin1Char(')');
    QryImprimir.open();
    // Every value of the note beyond the amount in words was asked about when it was typed.
    const ExtensoAgrupado semAviso(false);
    imprime(QStringLiteral("NotasPromissoriasLite"), CamposNota::Nota, false);
}

void TfNotaPromissoriaLite::ReimprimirEsta()
{
    if (QryPesquisa.isEmpty()) return informacao(SemRegistros);
    // Loads the selected note into QryPrincipal, whose NPL_CODIGO imprime uses to open
    // QryImprimir.
    carregaRegistro(codigoAtual());
    imprime(QStringLiteral("NotasPromissoriasLite"), CamposNota::Nota, false);
}

void TfNotaPromissoriaLite::ReimprimirTodas()
{
    if (QryPesquisa.isEmpty()) return informacao(SemRegistros);
    imprime(QStringLiteral("NotasPromissoriasLite2"), CamposNota::Nota, true);
}

void TfNotaPromissoriaLite::ReimprimeRecibo(bool duasVias)
{
    if (QryPesquisa.isEmpty()) return informacao(SemRegistros);
    carregaRegistro(codigoAtual());
    // No receipt when nothing is loaded or the amount paid equals an empty Moeda.
    if (QryPrincipal.isEmpty() || QryPrincipal[QStringLiteral("NPL_VALOR_PGTO")].asMoeda() == Moeda())
        return informacao(QStringLiteral("Esta conta não foi paga ainda !"));
    imprime(duasVias ? QStringLiteral("ReciboPromissoriaLite2") : QStringLiteral("ReciboPromissoriaLite"), CamposNota::Recibo, false);
}

void TfNotaPromissoriaLite::RelacaoExibidas()
{
    if (QryPesquisa.isEmpty()) return informacao(SemRegistros);
    // Prints the whole current QryPesquisa with no print mode set.
    imprime(Relacao, CamposNota::Nenhum, true, QStringLiteral("Exibindo registros pesquisados"));
}

// The current search again with the open or paid filter, printed, then again without a filter.
void TfNotaPromissoriaLite::RelacaoStatus(int status)
{
    if (QryPesquisa.isEmpty()) return informacao(SemRegistros);
    // The status filter is set before the search is re-run and is put back to Todas after
    // printing.
    statusFiltro_ = status;
    const bool rodou = LocalizaTabelas(false);
    // If the search did not run, nothing is printed and it is not re-run afterwards.
    if (rodou && QryPesquisa.isEmpty()) {
        informacao(SemRegistros);
    } else if (rodou) {
        imprime(Relacao, CamposNota::Nenhum, true,
                status == Abertas ? QStringLiteral("Exibindo somente registros em aberto")
                                  : QStringLiteral("Exibindo somente registros pagos"));
    }
    statusFiltro_ = Todas;
    // Re-runs the search without the filter so the list shows every note again. The check boxes
    // below are set to match the Todas state.
    if (rodou) LocalizaTabelas(false);
    ExibeEmAbertoePagas2->setChecked(true);
    ExibeapenasEmAberto2->setChecked(false);
    ExibeapenasPagas2->setChecked(false);
}
