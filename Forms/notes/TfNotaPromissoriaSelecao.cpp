// The selection panel TabSelecao: every installment with a stored tick (NP_SIM_NAO), its sort,
// "Selecionar Tudo" / "Nenhuma", the emitter filter and the report of the ticked rows.

#include "TfNotaPromissoria.h"

#include "Dados.h"
#include "DadosImpressao.h"
#include "Mensagens.h"
#include "ModeloTabela.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Lines of the selection rows: select 0, join 1, condition 2, emitter piece 3, order 4.
constexpr int LinhaCondicao = 2;
// Holds the emitter filter piece built by filtraSelecao; it is empty when no filter is set.
constexpr int LinhaEmitente = 3;
constexpr int LinhaOrdem = 4;
// The base condition is put back on every reopen and used as the WHERE of the bulk tick in
// marcaSelecao. ImprimirSelecao extends it for the report only.
const QString Condicao = QStringLiteral("WHERE NP.NP_CODIGO>0");

// The tick column shows a check box bound to NP_SIM_NAO ('T' ticked).
class ModeloSelecao : public ModeloTabela {
public:
    // Keeps references, not copies, to the form's query and tick hash, so both must outlive the
    // model. Ticks made in this session live in the hash and win over the stored column until
    // reabreSelecao clears it.
    ModeloSelecao(Query &q, const QHash<int, bool> &marcas, QObject *pai) : ModeloTabela(q, pai), q_(q), marcas_(marcas) {}
    // Called when the user ticks a box; while it is unset, setData refuses every change.
    std::function<void(int linha, bool marca)> marcou;

    // A row's ticked state comes from the session hash by NP_CODIGO first, then from the stored
    // NP_SIM_NAO. A row stored as 'F' and ticked now has its code mapped to true in the hash, so
    // it shows checked without reopening the query.
    bool marcada(int linha) const
    {
        const int codigo = q_.valor(linha, QStringLiteral("NP_CODIGO")).toInt();
        const auto it = marcas_.constFind(codigo);
        if (it != marcas_.cend()) return *it;
        return q_.valor(linha, QStringLiteral("NP_SIM_NAO")).toString() == QLatin1String("T");
    }
    QVariant data(const QModelIndex &i, int papel) const override
    {
        if (i.isValid() && campoDaColuna(i.column()) == QLatin1String("NP_SIM_NAO")) {
            if (papel == Qt::CheckStateRole) return marcada(i.row()) ? Qt::Checked : Qt::Unchecked;
            // The raw 'T'/'F' text of the tick column is hidden so only the box shows.
            if (papel == Qt::DisplayRole) return QString();
        }
        return ModeloTabela::data(i, papel);
    }
    Qt::ItemFlags flags(const QModelIndex &i) const override
    {
        Qt::ItemFlags f = ModeloTabela::flags(i);
        if (i.isValid() && campoDaColuna(i.column()) == QLatin1String("NP_SIM_NAO")) f |= Qt::ItemIsUserCheckable;
        return f;
    }
    bool setData(const QModelIndex &i, const QVariant &v, int papel) override
    {
        // Only check-state edits are taken; other roles return false.
        if (papel != Qt::CheckStateRole || !marcou) return false;
        // Any state other than Qt::Checked, partially checked included, counts as unticked.
        marcou(i.row(), v.toInt() == Qt::Checked);
        // Repaints the cell from the hash, since the query itself is not reread.
        Q_EMIT dataChanged(i, i);
        return true;
    }

private:
    Query &q_;
    const QHash<int, bool> &marcas_;
};

} // namespace

void TfNotaPromissoria::montaSelecao()
{
    // Fills the five lines named above. The emitter line starts empty and the order comes from
    // ordemSelecao_.
    QrySelecao.sql.defineLinhas(
        {QStringLiteral("select  NP.NP_CODIGO, NP.NP_SIM_NAO, NP.NP_DT_VENCIMENTO, NP.NP_DT_EMISSAO, NP.NP_SALDO_DEVEDOR, "
                        "NP.NP_PARCELA, NP.NP_TOTAL_PARCELAS, NP.NP_VALOR, NP.NP_VALOR_PGTO, NP.NP_COD_EMITENTE, "
                        "CG.CG_NOME AS EMITENTE from NOTAPROMISSORIA NP"),
         QStringLiteral("LEFT JOIN CADASTROS CG ON CG.CG_CODIGO=NP.NP_COD_EMITENTE"), Condicao, {}, ordemSelecao_});
    QrySelecao.defineTabela(QStringLiteral("NOTAPROMISSORIA"), {QStringLiteral("NP_CODIGO")}); // ties ordered by the key
    // Report connection named RVSelecao over the same selection query.
    RVSelecao = new ConexaoRelatorio(QStringLiteral("RVSelecao"), QrySelecao, this);

    TabSelecao = new QGroupBox(QStringLiteral("Selecione as Notas Promissórias desejadas  (resultados da busca realizada...)"), this);
    TabSelecao->setObjectName(QStringLiteral("TabSelecao"));
    TabSelecao->setWindowFlag(Qt::SubWindow);
    auto *v = new QVBoxLayout(TabSelecao);
    // The model reads marcasSelecao_ live, so inserts made by marcou show at once.
    auto *modelo = new ModeloSelecao(QrySelecao, marcasSelecao_, this);
    // Header sections 0 to 3 line up with the four clauses of the sort handler below. The tick
    // column, section 4, has no sort.
    modelo->defineColunas({{QStringLiteral("NP_DT_VENCIMENTO"), QStringLiteral("Vencimento")},
                           {QStringLiteral("EMITENTE"), QStringLiteral("Emitente")},
                           {QStringLiteral("NP_PARCELA"), QStringLiteral("Parcela")},
                           {QStringLiteral("NP_SALDO_DEVEDOR"), QStringLiteral("Saldo Devedor"), Qt::AlignRight | Qt::AlignVCenter},
                           {QStringLiteral("NP_SIM_NAO"), QString(), Qt::AlignCenter}});
    // Only the Parcela column gets custom text, such as "2 de 5" for installment 2 of 5; other
    // fields get an empty value.
    modelo->textoCelula = [this](int linha, const QString &campo) -> QVariant {
        if (campo != QLatin1String("NP_PARCELA")) return {};
        return QStringLiteral("%1 de %2")
            .arg(QrySelecao.valor(linha, QStringLiteral("NP_PARCELA")).toInt())
            .arg(QrySelecao.valor(linha, QStringLiteral("NP_TOTAL_PARCELAS")).toInt());
    };
    // Each tick is written at once with its own query in TransSelecao and committed retaining, so
    // it survives the reopen that clears the hash. The hash is updated only after execSQL returns.
    modelo->marcou = [this](int linha, bool marca) {
        const int codigo = QrySelecao.valor(linha, QStringLiteral("NP_CODIGO")).toInt();
        Query q(dados().DataBase, TransSelecao);
        q.sql.defineTexto(QStringLiteral("UPDATE NOTAPROMISSORIA SET NP_SIM_NAO=:MARCA WHERE NP_CODIGO=:CODIGO"));
        q.defineParametro(QStringLiteral("MARCA"), marca ? QStringLiteral("T") : QStringLiteral("F"));
        q.defineParametro(QStringLiteral("CODIGO"), codigo);
        q.execSQL();
        TransSelecao.commitRetaining();
        marcasSelecao_.insert(codigo, marca);
    };
    modeloSelecao_ = modelo;
    GridSelecao = new QTableView(TabSelecao);
    GridSelecao->setObjectName(QStringLiteral("GridSelecao"));
    GridSelecao->setModel(modelo);
    GridSelecao->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridSelecao->setSelectionMode(QAbstractItemView::SingleSelection);
    GridSelecao->verticalHeader()->hide();
    GridSelecao->verticalHeader()->setDefaultSectionSize(20);
    GridSelecao->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // 18 rows of 20 pixels plus 24 for the header gives 384 pixels.
    GridSelecao->setMinimumHeight(18 * 20 + 24); // 18 rows at a time
    // Clicking a header reorders by that column and reopens from the top; clicks outside sections
    // 0 to 3 are ignored.
    connect(GridSelecao->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int secao) {
        static const char *const ordens[4] = {"ORDER BY NP.NP_DT_VENCIMENTO", "ORDER BY CG.CG_NOME", "ORDER BY NP.NP_PARCELA",
                                              "ORDER BY NP.NP_SALDO_DEVEDOR"};
        if (secao >= 0 && secao < 4) ordenaSelecao(QLatin1String(ordens[secao]));
    });
    v->addWidget(GridSelecao, 1);

    const auto botao = [this](const char *nome, const QString &texto) {
        auto *b = new QPushButton(texto, TabSelecao);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        return b;
    };
    ButSelecionarTudo = botao("ButSelecionarTudo", QStringLiteral("Selecionar Tudo"));
    ButSelecionarNenhuma = botao("ButSelecionarNenhuma", QStringLiteral("Selecionar Nenhuma"));
    ButFiltrarSelecao = botao("ButFiltrarSelecao", QStringLiteral("Filtrar"));
    ButFiltrarSelecao->setToolTip(QStringLiteral("Filtrar por emitente"));
    ButLimparSelecao = botao("ButLimparSelecao", QStringLiteral("Limpar Busca"));
    ButImprimirSelecao = botao("ButImprimirSelecao", QStringLiteral("Imprimir Seleção"));
    ButFecharSelecao = botao("ButFecharSelecao", QStringLiteral(" &Fechar"));
    auto *h = new QHBoxLayout;
    // The left group holds the tick and filter buttons; the stretch pushes print and close to the
    // right.
    for (QPushButton *b : {ButSelecionarTudo, ButSelecionarNenhuma, ButFiltrarSelecao, ButLimparSelecao}) h->addWidget(b);
    h->addStretch();
    h->addWidget(ButImprimirSelecao);
    h->addWidget(ButFecharSelecao);
    v->addLayout(h);

    PanelFiltroSelecao = new QFrame(TabSelecao);
    PanelFiltroSelecao->setObjectName(QStringLiteral("PanelFiltroSelecao"));
    PanelFiltroSelecao->setFrameShape(QFrame::StyledPanel);
    auto *f = new QHBoxLayout(PanelFiltroSelecao);
    f->addWidget(new QLabel(QStringLiteral("Emitente"), PanelFiltroSelecao));
    EditEmitenteSelecao = new QComboBox(PanelFiltroSelecao);
    EditEmitenteSelecao->setObjectName(QStringLiteral("EditEmitenteSelecao"));
    // Editable with NoInsert, so typed text filters but is not added to the list.
    EditEmitenteSelecao->setEditable(true);
    EditEmitenteSelecao->setInsertPolicy(QComboBox::NoInsert);
    EditEmitenteSelecao->setMinimumWidth(300);
    f->addWidget(EditEmitenteSelecao, 1);
    ButOkFiltro = new QPushButton(QStringLiteral("OK"), PanelFiltroSelecao);
    ButOkFiltro->setObjectName(QStringLiteral("ButOkFiltro"));
    ButXFiltro = new QPushButton(QStringLiteral("X"), PanelFiltroSelecao);
    ButXFiltro->setObjectName(QStringLiteral("ButXFiltro"));
    f->addWidget(ButOkFiltro);
    f->addWidget(ButXFiltro);
    v->addWidget(PanelFiltroSelecao);
    PanelFiltroSelecao->hide();
    TabSelecao->hide();

    connect(ButSelecionarTudo, &QPushButton::clicked, this, [this] { marcaSelecao(true); });
    connect(ButSelecionarNenhuma, &QPushButton::clicked, this, [this] { marcaSelecao(false); });
    // The emitter list is filled only while empty, on the first opening of the filter panel, and
    // starts with no item chosen.
    connect(ButFiltrarSelecao, &QPushButton::clicked, this, [this] {
        if (EditEmitenteSelecao->count() == 0) {
            Query &c = dados().LookupClientesNP;
            Dados::abre(c);
            for (int i = 0; i < c.recordCount(); ++i) EditEmitenteSelecao->addItem(c.valor(i, QStringLiteral("CLIENTE")).toString());
            EditEmitenteSelecao->setCurrentIndex(-1);
        }
        PanelFiltroSelecao->show();
        EditEmitenteSelecao->setFocus();
    });
    // OK filters by whatever text the box holds, typed or picked.
    connect(ButOkFiltro, &QPushButton::clicked, this, [this] { filtraSelecao(EditEmitenteSelecao->currentText()); });
    connect(ButXFiltro, &QPushButton::clicked, PanelFiltroSelecao, &QWidget::hide);
    // Passing an empty emitter clears the filter.
    connect(ButLimparSelecao, &QPushButton::clicked, this, [this] { filtraSelecao(QString()); });
    connect(ButImprimirSelecao, &QPushButton::clicked, this, &TfNotaPromissoria::ImprimirSelecao);
    connect(ButFecharSelecao, &QPushButton::clicked, TabSelecao, &QWidget::hide);
}

// Rereads the selection. It clears the session ticks, since the database now holds them, and
// restores condition, filter and order before planoPorEmitente and the open. With noUltimo the
// query opens at its end; otherwise it opens at the first row. The grid then selects the cursor
// row when there is one.
void TfNotaPromissoria::reabreSelecao(bool noUltimo)
{
    QrySelecao.close();
    marcasSelecao_.clear();
    QrySelecao.sql[LinhaCondicao] = Condicao;
    QrySelecao.sql[LinhaEmitente] = filtroSelecao_;
    QrySelecao.sql[LinhaOrdem] = ordemSelecao_;
    planoPorEmitente(QrySelecao, 1, LinhaCondicao, -1);
    if (noUltimo) {
        QrySelecao.abreNoFim();
    } else {
        QrySelecao.open();
        QrySelecao.first();
    }
    const int linha = QrySelecao.recNo();
    if (linha >= 0) {
        GridSelecao->selectRow(linha);
        GridSelecao->scrollTo(modeloSelecao_->index(linha, 0));
    }
}

// Opens the panel as an overlay 40 pixels in and 60 down, at least 700 by 520 pixels: a 1200 by
// 700 window gives 1120 by 580.
void TfNotaPromissoria::SelecionarPromissorias()
{
    reabreSelecao(false);
    TabSelecao->setParent(this);
    TabSelecao->setGeometry(40, 60, qMax(700, width() - 80), qMax(520, height() - 120));
    TabSelecao->setAutoFillBackground(true);
    TabSelecao->show();
    // raise keeps the panel above the form's other children.
    TabSelecao->raise();
    GridSelecao->setFocus();
}

// Ticks or unticks every row the list shows with one UPDATE. It uses the base condition, narrowed
// when a filter is set by an EXISTS on CADASTROS aliased CG so the filter's CG.CG_NOME resolves
// inside it. The commit and reopen follow so the grid rereads the stored ticks.
void TfNotaPromissoria::marcaSelecao(bool marca)
{
    Query q(dados().DataBase, TransSelecao);
    q.sql.defineTexto(QStringLiteral("UPDATE NOTAPROMISSORIA NP SET NP_SIM_NAO=:MARCA ") + Condicao +
                      (filtroSelecao_.isEmpty() ? QString()
                                                : QStringLiteral(" AND EXISTS(SELECT 1 FROM CADASTROS CG WHERE "
                                                                 "CG.CG_CODIGO=NP.NP_COD_EMITENTE ") + filtroSelecao_ +
                                                      QStringLiteral(")")));
    q.defineParametro(QStringLiteral("MARCA"), marca ? QStringLiteral("T") : QStringLiteral("F"));
    q.execSQL();
    TransSelecao.commitRetaining();
    reabreSelecao(false);
}

// The new order applies from the top of the list.
void TfNotaPromissoria::ordenaSelecao(const QString &ordem)
{
    ordemSelecao_ = ordem;
    reabreSelecao(false);
}

// A name other than empty or a single space becomes a LIKE piece with each quote doubled, so a'b
// gives LIKE('%a''b%'). The list then reopens at its end and the panel hides. An empty name clears
// the filter but leaves the panel as it is. A single space changes nothing.
void TfNotaPromissoria::filtraSelecao(const QString &emitente)
{
    if (!emitente.isEmpty() && emitente != QLatin1String(" ")) {
        QString t = emitente;
        t.replace(QLatin1Char('\''), QStringLiteral("''"));
        filtroSelecao_ = QStringLiteral("AND CG.CG_NOME LIKE('%") + t + QStringLiteral("%')");
        reabreSelecao(true);
        PanelFiltroSelecao->hide();
    } else if (emitente.isEmpty()) {
        filtroSelecao_.clear();
        reabreSelecao(true);
    }
}

// Prints the rows whose tick is stored. It narrows the condition to NP_SIM_NAO='T' and keeps the
// emitter filter line, prints report RelacaoSelecao, then restores the condition and reopens from
// the top. The empty check runs on the list before narrowing, so a list with no tick still reaches
// the report.
void TfNotaPromissoria::ImprimirSelecao()
{
    if (QrySelecao.isEmpty()) {
        informacao(QStringLiteral("Não há registros a serem impressos !"));
        return;
    }
    QrySelecao.close();
    QrySelecao.sql[LinhaCondicao] = Condicao + QStringLiteral(" AND NP.NP_SIM_NAO='T'");
    planoPorEmitente(QrySelecao, 1, LinhaCondicao, -1);
    QrySelecao.open();
    auto &imp = DadosImpressao::instancia();
    imp.imprime(QStringLiteral("RelacaoSelecao"),
                imp.parametrosLista(QStringLiteral("Relação de Notas Promissórias"), QStringLiteral("Exibindo  registros  pesquisados")),
                &QrySelecao);
    QrySelecao.sql[LinhaCondicao] = Condicao;
    reabreSelecao(false);
}
