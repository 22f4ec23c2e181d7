// The list of the persons register: first load, search, reports and the options that act on the
// listed persons.

#include "TfCadastrosGerais.h"

#include "ContatosCliente.h"
#include "Dados.h"
#include "ErroBD.h"
#include "Mensagens.h"
#include "OpcoesClientes.h"
#include "PainelEdicaoCliente.h"
#include "PainelPesquisaClientes.h"
#include "RelatoriosClientes.h"
#include "SeletoresEndereco.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTableView>

// Rewrites slot 8 with the kind filter and empties slots 9 to 15, so a filter left there by the
// first load or an earlier search is dropped. Both callers close QryPesquisa first and add their
// own lines after this call.
void TfCadastrosGerais::preparaFiltroEspecie()
{
    QryPesquisa.sql[8] = QStringLiteral("WHERE CG.CG_ESPECIE=:ESPECIE AND CG.CG_NOME<>''");
    QryPesquisa.defineParametro(QStringLiteral("ESPECIE"), especie_);
    for (int i = 9; i <= 15; ++i) QryPesquisa.sql[i] = QString();
}

// The first load. QryPrincipal is opened with a null code, so it holds no person until one is
// selected. The kind is reset to "C", and only persons with a code above 0 are listed. The address
// selectors are reset to the default state and their queries are reopened with cleared parameters.
// The contact types and the three locality lookups are then loaded, and the counter is written
// last.
void TfCadastrosGerais::CarregaTabelas()
{
    QryPrincipal.close();
    QryPrincipal.defineParametro(QStringLiteral("CODIGO"), QVariant());
    QryPrincipal.open();
    especie_ = QStringLiteral("C");
    QryPesquisa.close();
    preparaFiltroEspecie();
    // This runs after preparaFiltroEspecie because that call empties slot 9. In the reverse order
    // the code filter would be lost.
    QryPesquisa.sql[9] = QStringLiteral("AND CG.CG_CODIGO>0");
    carregaTodos_ = false;
    QryPesquisa.open();
    CountQryPrincipal.close();
    // The kind parameter is set only here. localiza later closes and reopens this query without
    // setting it again.
    CountQryPrincipal.defineParametro(QStringLiteral("ESPECIE"), especie_);
    CountQryPrincipal.open();
    SeletoresEndereco *e = Edicao->Endereco;
    e->defineUf(SeletoresEndereco::ufPadrao());
    for (SeletorLocalidade *s : {e->Cidade, e->Bairro, e->Logradouro}) {
        s->Qry.close();
        s->Qry.limpaParametros();
        s->Qry.open();
    }
    Contatos->carregaTipos();
    for (Query *q : {&dados().LookupCidades, &dados().LookupBairros, &dados().LookupLogradouros}) Dados::abre(*q);
    // The first load lists every person the total counts but those with a code not above 0,
    // found through the key's index: the table is read once for both figures.
    Query fora(dados().DataBase, TransQryPesquisa);
    // Uses the same kind and non-empty-name conditions as slot 8, with the opposite of slot 9's
    // code condition.
    fora.sql.defineTexto(QStringLiteral("SELECT COUNT(*) FROM CADASTROS WHERE CG_CODIGO<=0 AND CG_ESPECIE=:ESPECIE AND CG_NOME<>''"));
    fora.defineParametro(QStringLiteral("ESPECIE"), especie_);
    fora.open();
    // Example: if REGISTROS is 120 and `fora` counts 3 persons with a code of 0 or less, the
    // counter shows 117.
    escreveContador(CountQryPrincipal.valor(0, QStringLiteral("REGISTROS")).toLongLong() - fora.valor(0, 0).toLongLong());
}

// Returns false and leaves the list untouched when the panel's checks refuse. Otherwise it
// rebuilds slots 8 to 15 from the kind and the panel, then reopens both the list and the count.
// Because slot 9 is emptied, the "code above 0" line of the first load no longer applies after a
// search.
bool TfCadastrosGerais::localiza(bool pedida)
{
    // A refused date pair leaves the list as it was.
    if (!Pesquisa->confereFiltros()) return false;
    QryPesquisa.close();
    preparaFiltroEspecie();
    Pesquisa->aplicaFiltros(QryPesquisa);
    QryPesquisa.open();
    CountQryPrincipal.close();
    CountQryPrincipal.open();
    escreveContador();
    // Only a search the user asked for reports an empty result. Internal reloads, such as those of
    // imprimeAgrupado, pass false and stay quiet.
    if (pedida && QryPesquisa.isEmpty()) informacao(QStringLiteral("Nenhum registro encontrado !"));
    return true;
}

void TfCadastrosGerais::LocalizaTabelas() { localiza(buscaPedida_); }

void TfCadastrosGerais::pesquisaAniversario(const QString &mes)
{
    // Search mode is switched on only when the panel is hidden. The month name then goes into the
    // birthday box, and the search button's handler runs as if it were clicked.
    if (!pesquisaVisivel_) ModoPesquisarOn();
    Pesquisa->PesqEditAniver->setEditText(mes);
    ButBuscarPesquisaClick();
}

void TfCadastrosGerais::pesquisaCodigo(int codigo)
{
    // Same path as pesquisaAniversario, with the code written as digits into the code box.
    if (!pesquisaVisivel_) ModoPesquisarOn();
    Pesquisa->PesqEditCodigo->setText(QString::number(codigo));
    ButBuscarPesquisaClick();
}

void TfCadastrosGerais::reabreLista(const QVariant &codigo)
{
    // The flag stays true through close, open and locate, so moving the cursor does not reload the
    // person. The scope guard clears it even if one of these throws.
    recarregando_ = true;
    const auto fim = qScopeGuard([this] { recarregando_ = false; });
    QryPesquisa.close();
    QryPesquisa.open();
    // A null code reopens the list without locating, leaving the cursor where open puts it.
    if (codigo.isValid()) QryPesquisa.locate(QStringLiteral("CG_CODIGO"), codigo);
}

// ---- reports -------------------------------------------------------------------

void TfCadastrosGerais::imprimeRelacao(const QString &titulo, const QString &relatorio)
{
    // An empty list prints nothing and shows no message. recarregando_ keeps the report's cursor
    // moves from reloading the person, and the guard resets it on any exit.
    if (QryPesquisa.isEmpty()) return;
    recarregando_ = true;
    const auto fim = qScopeGuard([this] { recarregando_ = false; });
    Relatorios->imprimeLista(titulo, relatorio);
}

void TfCadastrosGerais::imprimeAgrupado(Agrupamento a)
{
    // Stops silently on an empty list or refused filters. It stops with a message when no report
    // path is configured.
    if (QryPesquisa.isEmpty()) return;
    if (dados().PathRelatorios.isEmpty()) {
        informacao(QStringLiteral("Caminho dos relatórios não especificado nas Configurações Gerais !"));
        return;
    }
    if (!Pesquisa->confereFiltros()) return;
    QString grupo, ordem, titulo, relatorio;
    switch (a) {
    case Agrupamento::Aniversario:
        grupo = QStringLiteral("(extract(month from CG.CG_DT_NASC))");
        ordem = QStringLiteral("ORDER BY (extract(month from CG.CG_DT_NASC)), (extract(day from CG.CG_DT_NASC)), CG.CG_NOME");
        titulo = QStringLiteral("Relação de Aniversariantes");
        relatorio = QStringLiteral("RelacaoAniversariantes");
        break;
    case Agrupamento::Bairro:
        grupo = QStringLiteral("BR.BR_NOME");
        ordem = QStringLiteral("ORDER BY BR.BR_NOME, CG.CG_NOME");
        titulo = QStringLiteral("Relação de Clientes por Bairro");
        relatorio = QStringLiteral("RelacaoClientesBairro");
        break;
    case Agrupamento::Cidade:
        grupo = QStringLiteral("CD.CD_NOME");
        ordem = QStringLiteral("ORDER BY CD.CD_NOME, CG.CG_NOME");
        titulo = QStringLiteral("Relação de Clientes por Cidade");
        relatorio = QStringLiteral("RelacaoClientesCidade");
        break;
    }
    // The guard is declared before the SQL is changed, so every later exit restores the list. This
    // covers a database error, an exception from the report and a normal end. Slots 17 and 18 are
    // emptied, the order goes back to the name, the birthday month option is turned off and the
    // search runs again quietly. Errors are shown instead of thrown because this runs in the
    // guard's destructor.
    const auto restaura = qScopeGuard([this] {
        QryPesquisa.close();
        QryPesquisa.sql[17] = QString();
        QryPesquisa.sql[18] = QString();
        QryPesquisa.sql[19] = QStringLiteral("ORDER BY CG.CG_NOME");
        Relatorios->ligaMesAniversario(false);
        // Cleared before the restoring search so the reopened list again loads the selected
        // person.
        recarregando_ = false;
        try {
            localiza(false);
        } catch (const ErroBD &e) {
            mensagemErro(e.mensagem());
        }
    });
    recarregando_ = true;
    QryPesquisa.close();
    // Example for Bairro: slot 17 becomes "GROUP BY BR.BR_NOME," and slot 18 the list columns
    // joined by ", ". The clause therefore groups by the bairro name and then by every listed
    // column, and the trailing comma of slot 17 joins the two. Slot 19 orders by bairro, then
    // name.
    QryPesquisa.sql[17] = QStringLiteral("GROUP BY ") + grupo + QStringLiteral(",");
    QryPesquisa.sql[18] = ColunasLista.join(QStringLiteral(", "));
    QryPesquisa.sql[19] = ordem;
    Relatorios->ligaMesAniversario(a == Agrupamento::Aniversario);
    try {
        localiza(false);
    } catch (const ErroBD &e) {
        mensagemErro(e.mensagem());
        // Returning here still runs the guard, which restores the SQL and searches again.
        return;
    }
    Relatorios->imprimeLista(titulo, relatorio);
}

void TfCadastrosGerais::imprimeFicha()
{
    if (QryPesquisa.isEmpty()) {
        informacao(QStringLiteral("Não há registros a serem impressos !"));
        return;
    }
    mostraRegistro(); // the selected person and its contacts, as stored now
    recarregando_ = true;
    const auto fim = qScopeGuard([this] { recarregando_ = false; });
    Relatorios->imprimeFicha();
}

// ---- options -------------------------------------------------------------------

void TfCadastrosGerais::exportaEmails() { OpcoesClientes::exportaEmails(QryPesquisa); }

void TfCadastrosGerais::atualizaEnderecos()
{
    // The update over the listed persons runs inside TransQryPrincipal. On a database error it
    // rolls back with retaining. A failing rollback is swallowed so the first error is the one
    // shown, and the list is left unchanged.
    try {
        OpcoesClientes::atualizaEnderecos(QryPesquisa, TransQryPrincipal);
    } catch (const ErroBD &e) {
        try { TransQryPrincipal.rollbackRetaining(); } catch (const ErroBD &) {}
        mensagemErro(e.mensagem());
        return;
    }
    // The code is read before the reopen, so the cursor goes back to the person selected before
    // the update. A code of 0 or less reopens without locating.
    reabreLista(codigoSelecionado() > 0 ? QVariant(codigoSelecionado()) : QVariant());
    informacao(QStringLiteral("Endereços atualizados com sucesso !"));
}
