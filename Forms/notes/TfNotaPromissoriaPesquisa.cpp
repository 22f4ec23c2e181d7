// The list's search area, its status filter and its column sort.

#include "TfNotaPromissoria.h"

#include "Dados.h"
#include "DataEdit.h"
#include "Mensagens.h"
#include "ModeloTabela.h"
#include "Relogio.h"
#include "TfCarregando.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QTimer>

namespace {

// Lines of the list: condition 4, filter pieces 5-11, status 12, order 13.
constexpr int LinhaCondicao = 4;
// Seven filter pieces put the status at LinhaCondicao+Pecas+1 = 12 and the order at +2 = 13,
// fourteen lines in all. contagemLista relies on that count.
constexpr int Pecas = 7;

const QString Abertas = QStringLiteral("AND NP.NP_STATUS='N'");
// Used only for status 1 with no search filter. It caps open installments at a due date bound
// through :DATA9.
const QString AbertasAte = QStringLiteral("AND NP.NP_STATUS='N' AND NP_DT_VENCIMENTO<=:DATA9");

// The number of listed installments. A LEFT JOIN meets one row by its key and cannot add
// rows, so it is left out unless the condition, a filter piece or the status refers to it.
QString contagemLista(const SQLTexto &sql)
{
    // Any other shape yields an empty text.
    QStringList linhas = sql.linhas();
    if (linhas.size() != 14) return {};
    const QString filtros = linhas.mid(4, 9).join(QLatin1Char('\n'));
    linhas[0] = QStringLiteral("select COUNT(*) from NOTAPROMISSORIA NP");
    for (int i = 1; i <= 3; ++i) {
        // The alias is the fourth space-separated word; for example, "LEFT JOIN CADASTROS CGE ON
        // ..." gives "CGE". An inner join written "JOIN CADASTROS CGE ON" fails the LEFT test and
        // is kept, since it can drop rows.
        const QString alias = linhas.at(i).section(QLatin1Char(' '), 3, 3); // "LEFT JOIN CADASTROS CGE ON ..."
        // With no emitter name filter, "CGE." appears nowhere in the filters, so that join is
        // removed from the count. A credor filter writes "EM.", which keeps the EM join.
        if (linhas.at(i).startsWith(QLatin1String("LEFT JOIN")) && !filtros.contains(alias + QLatin1Char('.')))
            linhas[i].clear();
    }
    // A COUNT needs no order, so the order line is dropped.
    linhas.removeLast(); // the order line
    return linhas.join(QLatin1Char('\n'));
}

QString textoBusca(const QLineEdit *e) { return e->text(); }
// A single space counts as not informed, like an empty field.
bool informado(const QString &t) { return !t.isEmpty() && t != QLatin1String(" "); }
// Doubles single quotes so a typed name stays inside the SQL literal; for example, D'ÁVILA becomes
// D''ÁVILA.
QString semAspas(QString t) { return t.replace(QLatin1Char('\''), QStringLiteral("''")); }

// A date box left with an impossible date: "Formato de Data Inválida !", emptied, focus kept.
class SaidaData : public QObject {
public:
    using QObject::QObject;
    // Installed only on DataEdit boxes by montaPesquisa, which the static_cast requires.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::FocusOut) {
            auto *d = static_cast<DataEdit *>(o);
            if (!d->vazio() && !d->data().isValid()) {
                informacao(QStringLiteral("Formato de Data Inválida !"));
                d->clear();
                // Deferred with a zero timer so the focus returns after the focus change in
                // progress has finished.
                QTimer::singleShot(0, d, [d] { d->setFocus(); });
            }
        }
        // Returns false so the focus event still reaches the box.
        return false;
    }
};

} // namespace

void TfNotaPromissoria::montaPesquisa()
{
    // The key orders the ties, so that the list opens on its last rows without reading the others.
    QryPesquisa.defineTabela(QStringLiteral("NOTAPROMISSORIA"), {QStringLiteral("NP_CODIGO")});
    QryPesquisa.textoContagem = contagemLista;
    planoPorEmitente(QryPesquisa, 1, LinhaCondicao, LinhaCondicao + Pecas + 1);

    TabPesquisa = new QGroupBox(this);
    TabPesquisa->setObjectName(QStringLiteral("TabPesquisa"));
    auto *g = new QGridLayout(TabPesquisa);
    g->setContentsMargins(6, 4, 6, 4);
    // One filter object, owned by the form, serves all six date boxes.
    auto *saida = new SaidaData(this);
    const auto data = [&](const char *nome) {
        auto *d = new DataEdit(TabPesquisa);
        d->setObjectName(QLatin1String(nome));
        d->setFixedWidth(90);
        d->installEventFilter(saida);
        return d;
    };
    const auto texto = [&](const char *nome, QValidator *v = nullptr) {
        auto *e = new QLineEdit(TabPesquisa);
        e->setObjectName(QLatin1String(nome));
        if (v) {
            // Reparenting the validator to its edit deletes the validator together with the edit.
            v->setParent(e);
            e->setValidator(v);
        }
        return e;
    };
    PesqEditEmitente = texto("PesqEditEmitente");
    // Uppercases the text while keeping the cursor where it was, because setText would otherwise
    // move it to the end. textEdited fires only on user edits, so this setText does not loop.
    connect(PesqEditEmitente, &QLineEdit::textEdited, PesqEditEmitente, [this](const QString &t) {
        const int c = PesqEditEmitente->cursorPosition();
        PesqEditEmitente->setText(t.toUpper());
        PesqEditEmitente->setCursorPosition(c);
    });
    PesqEditDataVenc1 = data("PesqEditDataVenc1");
    PesqEditDataVenc2 = data("PesqEditDataVenc2");
    PesqEditDataEmis1 = data("PesqEditDataEmis1");
    PesqEditDataEmis2 = data("PesqEditDataEmis2");
    PesqEditDataPgto1 = data("PesqEditDataPgto1");
    PesqEditDataPgto2 = data("PesqEditDataPgto2");
    PesqEditParcela1 = texto("PesqEditParcela1", new QIntValidator(0, 9999));
    PesqEditParcela2 = texto("PesqEditParcela2", new QIntValidator(0, 9999));
    // Up to fifteen digits or dots, then an optional comma with up to two decimals. For example,
    // "1.250,50" is accepted and "12,345" is refused.
    const QRegularExpression numero(QStringLiteral("[0-9.]{0,15}(,[0-9]{0,2})?"));
    PesqEditValor1 = texto("PesqEditValor1", new QRegularExpressionValidator(numero));
    PesqEditValor2 = texto("PesqEditValor2", new QRegularExpressionValidator(numero));
    PesqEditCredor = new QComboBox(TabPesquisa);
    PesqEditCredor->setObjectName(QStringLiteral("PesqEditCredor"));
    PesqEditCredor->setEditable(true);
    // Typed text is never added to the combo's item list.
    PesqEditCredor->setInsertPolicy(QComboBox::NoInsert);
    connect(PesqEditCredor->lineEdit(), &QLineEdit::textEdited, PesqEditCredor, [this](const QString &t) {
        QLineEdit *e = PesqEditCredor->lineEdit();
        const int c = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(c);
    });
    ButBuscar = new QPushButton(QStringLiteral(" Buscar"), TabPesquisa);
    ButBuscar->setObjectName(QStringLiteral("ButBuscar"));
    ButBuscar->setToolTip(QStringLiteral("Efetua busca das opções relacionadas"));
    ButLimparBusca = new QPushButton(QStringLiteral("Limpar busca"), TabPesquisa);
    ButLimparBusca->setObjectName(QStringLiteral("ButLimparBusca"));
    // Neither button becomes the default button when it takes focus.
    for (QPushButton *b : {ButBuscar, ButLimparBusca}) b->setAutoDefault(false);

    // Puts the label at the given column and the pair of boxes, with a stretch after them, in the
    // next column.
    const auto par = [&](int linha, int coluna, const QString &rotulo, QWidget *a, QWidget *b) {
        g->addWidget(new QLabel(rotulo, TabPesquisa), linha, coluna);
        auto *h = new QHBoxLayout;
        h->addWidget(a);
        if (b) h->addWidget(b);
        h->addStretch();
        g->addLayout(h, linha, coluna + 1);
    };
    g->addWidget(new QLabel(QStringLiteral("PESQUISAR por: Emitente"), TabPesquisa), 0, 0);
    g->addWidget(PesqEditEmitente, 0, 1, 1, 3);
    par(1, 0, QStringLiteral("Dt. Vencimento"), PesqEditDataVenc1, PesqEditDataVenc2);
    par(1, 2, QStringLiteral("Dt. Emissão"), PesqEditDataEmis1, PesqEditDataEmis2);
    par(2, 0, QStringLiteral("Nº da Parcela"), PesqEditParcela1, PesqEditParcela2);
    g->addWidget(new QLabel(QStringLiteral("Credor "), TabPesquisa), 2, 2);
    g->addWidget(PesqEditCredor, 2, 3);
    par(3, 0, QStringLiteral("Dt. Pagamento"), PesqEditDataPgto1, PesqEditDataPgto2);
    par(3, 2, QStringLiteral("Valores (originais)"), PesqEditValor1, PesqEditValor2);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ButBuscar);
    botoes->addWidget(ButLimparBusca);
    g->addLayout(botoes, 4, 0, 1, 4);
    for (QLineEdit *e : {PesqEditParcela1, PesqEditParcela2, PesqEditValor1, PesqEditValor2}) e->setFixedWidth(90);
    TabPesquisa->hide();

    CheckPagas = new QCheckBox(QStringLiteral("Pagas"), this);
    CheckPagas->setObjectName(QStringLiteral("CheckPagas"));
    CheckTodas = new QCheckBox(QStringLiteral("Todas"), this);
    CheckTodas->setObjectName(QStringLiteral("CheckTodas"));
    CheckTodasAbertas = new QCheckBox(QStringLiteral("Todas em aberto"), this);
    CheckTodasAbertas->setObjectName(QStringLiteral("CheckTodasAbertas"));
    // The values are the status codes: 1 for Abertas até, 2 for Pagas, 0 for Todas and 4 for Todas
    // em aberto.
    const QList<QPair<QCheckBox *, int>> caixas{{CheckAbertas, 1}, {CheckPagas, 2}, {CheckTodas, 0}, {CheckTodasAbertas, 4}};
    for (const auto &[caixa, valor] : caixas) {
        caixa->setFocusPolicy(Qt::NoFocus);
        // Clicking the ticked box would untick it, so it is re-ticked and nothing reloads. The
        // copies caixa = caixa and valor = valor let the lambda capture the structured bindings.
        connect(caixa, &QCheckBox::clicked, this, [this, caixa = caixa, valor = valor](bool marcada) {
            if (!marcada) {
                caixa->setChecked(true); // one box is always ticked
                return;
            }
            marcaStatus(valor);
            LocalizaTabelas();
        });
    }

    connect(ButBuscar, &QPushButton::clicked, this, &TfNotaPromissoria::ButBuscarClick);
    connect(ButLimparBusca, &QPushButton::clicked, this, &TfNotaPromissoria::ButLimparBuscaClick);
    GridLista->horizontalHeader()->setSectionsClickable(true);
    connect(GridLista->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int secao) { ordenaPor(modeloLista_->campoDaColuna(secao)); });
}

// Keeps the four boxes mutually exclusive. A value other than 0, 1, 2 or 4 leaves all of them
// unticked.
void TfNotaPromissoria::marcaStatus(int valor)
{
    statusFiltro_ = valor;
    CheckAbertas->setChecked(valor == 1);
    CheckPagas->setChecked(valor == 2);
    CheckTodas->setChecked(valor == 0);
    CheckTodasAbertas->setChecked(valor == 4);
}

void TfNotaPromissoria::limpaPesquisa()
{
    for (QLineEdit *e : {PesqEditEmitente, PesqEditParcela1, PesqEditParcela2, PesqEditValor1, PesqEditValor2}) e->clear();
    for (DataEdit *d : {PesqEditDataVenc1, PesqEditDataVenc2, PesqEditDataEmis1, PesqEditDataEmis2, PesqEditDataPgto1,
                        PesqEditDataPgto2})
        d->clear();
    // Clears both the selection and the typed text, since the combo is editable.
    PesqEditCredor->setCurrentIndex(-1);
    PesqEditCredor->setEditText(QString());
}

// Toggles the search area. Opening it empties the fields and clears buscaPedida_, so the next
// reload shows no "nothing found" message until a search is asked for.
void TfNotaPromissoria::ButPesquisarClick()
{
    if (TabPesquisa->isVisible()) {
        TabPesquisa->hide();
        ButPesquisar->setText(QStringLiteral(" &Pesquisar"));
        GridLista->setFocus();
        return;
    }
    limpaPesquisa();
    buscaPedida_ = false;
    TabPesquisa->show();
    ButPesquisar->setText(QStringLiteral(" Oculta &Pesq."));
    PesqEditEmitente->setFocus();
}

void TfNotaPromissoria::ButBuscarClick()
{
    buscaPedida_ = true;
    LocalizaTabelas();
}

void TfNotaPromissoria::ButLimparBuscaClick()
{
    buscaPedida_ = false;
    limpaPesquisa();
    LocalizaTabelas();
}

// ha is true when either box has text. Without confere, it returns whatever the boxes hold, even a
// missing or invalid date.
bool TfNotaPromissoria::conferePar(DataEdit *de, DataEdit *ate, bool confere, QDate &d1, QDate &d2, bool &ha)
{
    ha = !de->vazio() || !ate->vazio();
    if (!ha) return true;
    d1 = de->data();
    d2 = ate->data();
    if (!confere) return true;
    // Closes the loading window before the message, then puts the focus on the refused box.
    const auto recusa = [this](DataEdit *campo, const QString &texto, bool esvazia) {
        TfCarregando::instancia().fecha();
        informacao(texto);
        if (esvazia) campo->clear();
        campo->setFocus();
        campo->selectAll();
        return false;
    };
    // Missing dates are checked before invalid ones. Only an invalid date empties its box.
    if (de->vazio()) return recusa(de, QStringLiteral("É preciso informar a primeira data!"), false);
    if (ate->vazio()) return recusa(ate, QStringLiteral("É preciso informar a segunda data!"), false);
    if (!d1.isValid()) return recusa(de, QStringLiteral("Formato de Data Inválida !"), true);
    if (!d2.isValid()) return recusa(ate, QStringLiteral("Formato de Data Inválida !"), true);
    return true;
}

// Fills the filter pieces after the condition line `c` of `q` from the search fields; with
// `confere` the date pairs and values are checked as a search checks them. The status piece
// (line c + 8) is the caller's. Returns false when a check refused the search.
bool TfNotaPromissoria::aplicaFiltros(Query &q, int c, bool confere)
{
    // Rewriting the condition also undoes the "+0" that planoPorEmitente wrote, so the plan is
    // reapplied after every fill.
    q.sql[c] = QStringLiteral("WHERE NP.NP_CODIGO>0");
    for (int i = 1; i <= Pecas; ++i) q.sql[c + i].clear();
    bool algum = false;
    const QString emitente = textoBusca(PesqEditEmitente);
    if (informado(emitente)) {
        // Piece c+1 is the one planoPorEmitente reads to decide whether the list is searched by
        // name.
        q.sql[c + 1] = QStringLiteral("AND CGE.CG_NOME LIKE('%") + semAspas(emitente) + QStringLiteral("%')");
        algum = true;
    }
    const auto datas = [&](DataEdit *a, DataEdit *b, int linha, const char *campo, const char *p1, const char *p2) {
        QDate d1, d2;
        bool ha = false;
        if (!conferePar(a, b, confere, d1, d2, ha)) return false;
        if (ha) {
            q.sql[c + linha] = QStringLiteral("AND NP.%1>=:%2 AND NP.%1<=:%3").arg(QLatin1String(campo), QLatin1String(p1), QLatin1String(p2));
            // Without confere, an invalid date is bound as a null value.
            q.defineParametro(QLatin1String(p1), d1.isValid() ? QVariant(d1) : QVariant());
            q.defineParametro(QLatin1String(p2), d2.isValid() ? QVariant(d2) : QVariant());
            algum = true;
        }
        return true;
    };
    if (!datas(PesqEditDataVenc1, PesqEditDataVenc2, 2, "NP_DT_VENCIMENTO", "DATAVENC1", "DATAVENC2")) return false;
    // A range is used only when both ends are filled; one end alone is ignored. The value range
    // follows the same rule.
    if (!PesqEditParcela1->text().isEmpty() && !PesqEditParcela2->text().isEmpty()) {
        q.sql[c + 3] = QStringLiteral("AND NP.NP_PARCELA>=:PARCELA1 AND NP.NP_PARCELA<=:PARCELA2");
        q.defineParametro(QStringLiteral("PARCELA1"), PesqEditParcela1->text().toInt());
        q.defineParametro(QStringLiteral("PARCELA2"), PesqEditParcela2->text().toInt());
        algum = true;
    }
    if (!datas(PesqEditDataEmis1, PesqEditDataEmis2, 4, "NP_DT_EMISSAO", "DATAEMIS1", "DATAEMIS2")) return false;
    if (!PesqEditValor1->text().isEmpty() && !PesqEditValor2->text().isEmpty()) {
        const Moeda v1 = Moeda::deTexto(PesqEditValor1->text()).value_or(Moeda());
        const Moeda v2 = Moeda::deTexto(PesqEditValor2->text()).value_or(Moeda());
        // With confere, a range whose upper end is not above the default Moeda is dropped without
        // any message. For example, "0" to "0" adds no value piece. Unparseable text becomes the
        // default Moeda.
        if (!confere || (v1 >= Moeda() && v2 > Moeda())) {
            q.sql[c + 5] = QStringLiteral("AND NP.NP_VALOR>=:VALOR1 AND NP.NP_VALOR<=:VALOR2");
            q.defineParametro(QStringLiteral("VALOR1"), QVariant::fromValue(v1));
            q.defineParametro(QStringLiteral("VALOR2"), QVariant::fromValue(v2));
            algum = true;
        }
    }
    const QString credor = PesqEditCredor->currentText();
    if (informado(credor)) {
        q.sql[c + 6] = QStringLiteral("AND EM.EM_NOME LIKE('%") + semAspas(credor) + QStringLiteral("%')");
        algum = true;
    }
    if (!datas(PesqEditDataPgto1, PesqEditDataPgto2, 7, "NP_DT_PAGAMENTO", "DATAPGTO1", "DATAPGTO2")) return false;
    // LocalizaTabelas reads this property to choose between the Abertas and AbertasAte status
    // texts.
    q.setProperty("pnComFiltro", algum);
    return true;
}

// The plan of a list. "NP.NP_CODIGO>0" holds for every installment; written "+0" it keeps the
// key's index out, where it would add a scan of every key before the first row. A name matched
// anywhere ("%text%") uses no index: with it the persons are read first and their installments
// found by the emitter's index. The join becomes inner (a row without an emitter cannot match
// the name anyway) and the status is written so that the engine does not start from it.
void TfNotaPromissoria::planoPorEmitente(Query &q, int linhaJuncao, int linhaCondicao, int linhaStatus)
{
    // Already written as "+0", the text no longer contains the search string, so repeated calls
    // leave it unchanged. The status replace below behaves the same way.
    q.sql[linhaCondicao].replace(QStringLiteral("NP.NP_CODIGO>0"), QStringLiteral("NP.NP_CODIGO+0>0"));
    const bool porNome = !q.sql[linhaCondicao + 1].isEmpty();
    QString &juncao = q.sql[linhaJuncao]; // "LEFT JOIN CADASTROS {alias} ON ..."
    const bool externa = juncao.startsWith(QLatin1String("LEFT "));
    // Removes the five characters "LEFT ".
    if (porNome && externa) juncao.remove(0, 5);
    else if (!porNome && !externa) juncao.prepend(QStringLiteral("LEFT "));
    if (!porNome) return;
    // A negative linhaStatus skips the status rewrite.
    if (linhaStatus >= 0) q.sql[linhaStatus].replace(QStringLiteral("NP.NP_STATUS="), QStringLiteral("NP.NP_STATUS||''="));
}

void TfNotaPromissoria::LocalizaTabelas()
{
    TfCarregando::instancia().mostra();
    const QDate ate = hoje().addDays(7);
    CheckAbertas->setText(QStringLiteral("Abertas até ") + ate.toString(QStringLiteral("dd/MM/yyyy")));
    // A refused check restores this copy of the SQL, so the list is not reopened with half-applied
    // pieces.
    SQLTexto antes = QryPesquisa.sql;
    if (!aplicaFiltros(QryPesquisa, LinhaCondicao, true)) {
        QryPesquisa.sql = antes; // the list stays as it was
        TfCarregando::instancia().fecha();
        return;
    }
    const bool algum = QryPesquisa.property("pnComFiltro").toBool();
    QString status;
    switch (statusFiltro_) {
    // The due-date cap applies only when no search field is in use.
    case 1: status = algum ? Abertas : AbertasAte; break;
    case 2: status = QStringLiteral("AND NP.NP_STATUS='P'"); break;
    case 4: status = Abertas; break;
    default: break;
    }
    QryPesquisa.sql[LinhaCondicao + Pecas + 1] = status;
    QryPesquisa.sql[LinhaCondicao + Pecas + 2] = ordem_;
    planoPorEmitente(QryPesquisa, 1, LinhaCondicao, LinhaCondicao + Pecas + 1);
    // The label drops its date when the cap was not applied.
    if (algum && statusFiltro_ == 1) CheckAbertas->setText(QStringLiteral("Abertas..."));
    reabreLista();
    CalculaContadores();
    TfCarregando::instancia().fecha();
    activateWindow();
    // Warns only after Buscar or RelacaoStatus, not after a status click or an opening load.
    if (QryPesquisa.isEmpty() && buscaPedida_) informacao(QStringLiteral("Nenhuma promissória encontrada !"));
}

void TfNotaPromissoria::ordenaPor(const QString &campo)
{
    // A column without a field leaves the sort unchanged.
    if (campo.isEmpty()) return;
    // The installment column shows "{parcela} de {total}" and sorts by the installment number.
    ordem_ = QStringLiteral("ORDER BY ") + campo;
    QryPesquisa.sql[LinhaCondicao + Pecas + 2] = ordem_;
    reabreLista();
}

void TfNotaPromissoria::pesquisaVencimento(QDate de, QDate ate)
{
    // The search area opens with its fields emptied, whatever an earlier search left in them.
    if (TabPesquisa->isVisible()) ButPesquisarClick();
    ButPesquisarClick();
    PesqEditDataVenc1->setData(de);
    PesqEditDataVenc2->setData(ate);
    // Searching through ButBuscarClick sets buscaPedida_, so an empty due range is reported.
    ButBuscarClick();
}

// Opens an empty search area and loads the open installments. buscaPedida_ stays false, so an
// empty list is not reported.
void TfNotaPromissoria::pesquisaComoAbertura()
{
    if (TabPesquisa->isVisible()) ButPesquisarClick();
    ButPesquisarClick();
    marcaStatus(1);
    LocalizaTabelas();
}
