/*
 * Collects the company, state and city for the migration, checks them against the database and
 * runs Migracao::executaEmSegundoPlano. The constructor builds the widgets in monta and fills them
 * in abre with their change signals blocked. Afterwards, each edit of the state reloads QryCidades
 * through carregaCidades, and each edit updates the step hint in LabelStatus. ButMigrarClick turns
 * the typed names into codes and disables the input during the run through habilitaEntrada. While
 * migrando_ is set, the window refuses to close.
 */
#include "TfMigrar.h"

#include "CaixaTexto.h"
#include "Dados.h"
#include "JanelaPrincipal.h"
#include "Mensagens.h"
#include "Migracao.h"
#include "TeclasNavegacao.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>

namespace {

// These editable boxes never add typed text to their list, so the list holds only the rows loaded
// from the database.
QComboBox *caixa(QWidget *pai, const char *nome)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(20);
    maiusculas(c->lineEdit());
    return c;
}

QLabel *rotulo(QWidget *pai, const char *nome, const QString &texto)
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    return l;
}

bool vazio(const QString &texto) { return texto.trimmed().isEmpty(); }

} // namespace

TfMigrar::TfMigrar(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      TransCidades(dados().DataBase, QStringLiteral("TransCidades")), QryCidades(dados().DataBase, TransCidades, this)
{
    setObjectName(QStringLiteral("fMigrar"));
    setWindowTitle(QStringLiteral("Migrar dados da versão Lite para a versão Pro"));
    // Selects the cities marked for display in one state, named by :UF, in name order;
    // carregaCidades sets the parameter.
    QryCidades.sql.defineLinhas({QStringLiteral("select CD_CODIGO, CD_NOME, CD_UF from  CIDADES"),
                                 QStringLiteral("WHERE CD_UF=:UF"), QStringLiteral("AND CD_EXIBIR='T'"),
                                 QStringLiteral("order by CD_NOME")});
    // monta must come first, since abre fills the widgets it creates.
    monta();
    abre();
}

TfMigrar::~TfMigrar() = default;

void TfMigrar::monta()
{
    auto *g = new QGridLayout(this);
    LabelStatus = rotulo(this, "LabelStatus", QStringLiteral("Migrando...."));
    QFont negrito = LabelStatus->font();
    negrito.setBold(true);
    LabelStatus->setFont(negrito);
    LabelCredor = rotulo(this, "LabelCredor", QStringLiteral("1) Informe o credor (sua empresa)"));
    LabelCidade = rotulo(this, "LabelCidade", QStringLiteral("2) Informe sua cidade"));
    LabelMigrar = rotulo(this, "LabelMigrar", QStringLiteral("3) Clique em Migrar Dados"));
    EditCredor = caixa(this, "EditCredor");
    ComboEstados = caixa(this, "ComboEstados");
    ComboEstados->setMinimumContentsLength(3);
    EditCidade = caixa(this, "EditCidade");
    ButMigrar = new QPushButton(QStringLiteral("Migrar Dados"), this);
    ButMigrar->setObjectName(QStringLiteral("ButMigrar"));
    BarraProgresso = new QProgressBar(this);
    BarraProgresso->setObjectName(QStringLiteral("BarraProgresso"));
    BarraProgresso->setRange(0, 1);
    BarraProgresso->setValue(0);

    g->addWidget(LabelStatus, 0, 0, 1, 3);
    g->addWidget(LabelCredor, 1, 0, 1, 3);
    g->addWidget(EditCredor, 2, 0, 1, 3);
    g->addWidget(LabelCidade, 3, 0, 1, 3);
    g->addWidget(ComboEstados, 4, 0);
    g->addWidget(EditCidade, 4, 1, 1, 2);
    g->addWidget(LabelMigrar, 5, 0, 1, 3);
    g->addWidget(ButMigrar, 6, 0, 1, 3);
    g->addWidget(BarraProgresso, 7, 0, 1, 3);
    g->setColumnStretch(1, 1);
    setMinimumWidth(420);
    setTabOrder(EditCredor, ComboEstados);
    setTabOrder(ComboEstados, EditCidade);
    setTabOrder(EditCidade, ButMigrar);
    TeclasNavegacao::instala(this);

    connect(EditCredor, &QComboBox::editTextChanged, this, [this] { EditCredorChange(); });
    connect(ComboEstados, &QComboBox::editTextChanged, this, [this] { ComboEstadosChange(); });
    connect(EditCidade, &QComboBox::editTextChanged, this, [this] { EditCidadeChange(); });
    connect(ButMigrar, &QPushButton::clicked, this, [this] { ButMigrarClick(); });
}

void TfMigrar::abre()
{
    Dados &dm = dados();
    Dados::abre(dm.LookupEmpresasNP);
    Dados::abre(dm.LookupEstados);
    Dados::abre(dm.QryConfigs);
    // The blockers keep the change handlers from running while the lists fill, which is why
    // carregaCidades is called by hand below.
    const QSignalBlocker b1(EditCredor), b2(ComboEstados), b3(EditCidade);
    for (int i = 0, n = dm.LookupEmpresasNP.recordCount(); i < n; ++i)
        EditCredor->addItem(dm.LookupEmpresasNP.valor(i, QStringLiteral("CREDOR")).toString());
    EditCredor->setCurrentIndex(-1);
    EditCredor->setEditText(QString());

    // With no configuration row, padrao is null and no state matches.
    const QVariant padrao = dm.QryConfigs.isEmpty() ? QVariant() : dm.QryConfigs.valor(0, QStringLiteral("CF_UF_PADRAO"));
    int estado = -1;
    for (int i = 0, n = dm.LookupEstados.recordCount(); i < n; ++i) {
        ComboEstados->addItem(dm.LookupEstados.valor(i, QStringLiteral("ES_SIGLA")).toString());
        if (!padrao.isNull() && dm.LookupEstados.valor(i, QStringLiteral("ES_CODIGO")).toInt() == padrao.toInt())
            estado = i;
    }
    // Without a match the last state in the list is chosen; with an empty list this stays -1 and
    // nothing is selected.
    if (estado < 0) estado = ComboEstados->count() - 1;
    ComboEstados->setCurrentIndex(estado);
    carregaCidades(ComboEstados->currentText());
    EditCidade->setCurrentIndex(-1);
    EditCidade->setEditText(QString());

    LabelStatus->setText(QStringLiteral("Informe o credor (seus dados)!"));
    EditCredor->setFocus();
}

void TfMigrar::carregaCidades(const QString &uf)
{
    // The typed city is read before clear() would wipe it and is put back after the reload, so
    // changing the state keeps what was typed.
    const QString texto = EditCidade->currentText();
    const QSignalBlocker b(EditCidade);
    QryCidades.close();
    // UF takes the state box's text as shown, either an ES_SIGLA from the list or whatever was
    // typed.
    QryCidades.defineParametro(QStringLiteral("UF"), uf);
    QryCidades.open();
    EditCidade->clear();
    for (int i = 0, n = QryCidades.recordCount(); i < n; ++i)
        EditCidade->addItem(QryCidades.valor(i, QStringLiteral("CD_NOME")).toString());
    EditCidade->setCurrentIndex(-1);
    EditCidade->setEditText(texto);
}

void TfMigrar::EditCredorChange()
{
    if (!EditCredor->currentText().isEmpty()) LabelStatus->setText(QStringLiteral("Informe o seu Estado!"));
}

void TfMigrar::ComboEstadosChange()
{
    // This runs on every keystroke in the state box, so the city list is queried again at each
    // one.
    carregaCidades(ComboEstados->currentText());
    if (!ComboEstados->currentText().isEmpty()) LabelStatus->setText(QStringLiteral("Informe a sua cidade!"));
}

void TfMigrar::EditCidadeChange()
{
    if (!EditCidade->currentText().isEmpty() && !ComboEstados->currentText().isEmpty())
        LabelStatus->setText(QStringLiteral("Clique em Migrar Dados para começar o processo"));
}

// The first company, in code order, whose name is `nome` in any letter case; 0 when none.
int TfMigrar::codigoEmpresa(const QString &nome)
{
    Query &q = dados().LookupEmpresasNP;
    // The lookup is reopened so a company created after the window opened is also found.
    Dados::reabre(q);
    const QString chave = Migracao::chaveNome(nome);
    for (int i = 0, n = q.recordCount(); i < n; ++i)
        if (Migracao::chaveNome(q.valor(i, QStringLiteral("CREDOR")).toString()) == chave)
            return q.valor(i, QStringLiteral("EM_CODIGO")).toInt();
    return 0;
}

// The visible city of the typed state named `nome` in any letter case; 0 when none.
int TfMigrar::codigoCidade(const QString &nome)
{
    // The list is reloaded for the state now in the box, so the city is looked up in that state
    // even if the list was filled for another.
    carregaCidades(ComboEstados->currentText());
    const QString chave = Migracao::chaveNome(nome);
    for (int i = 0, n = QryCidades.recordCount(); i < n; ++i)
        if (Migracao::chaveNome(QryCidades.valor(i, QStringLiteral("CD_NOME")).toString()) == chave)
            return QryCidades.valor(i, QStringLiteral("CD_CODIGO")).toInt();
    return 0;
}

void TfMigrar::ButMigrarClick()
{
    // migrando_ turns away a click that arrives before a run has returned; the disabled button
    // turns away any click after a finished run.
    if (migrando_ || !ButMigrar->isEnabled()) return;
    const auto recusa = [](const QString &texto, QWidget *campo) {
        informacao(texto);
        campo->setFocus();
    };
    // Empty fields are checked in form order before any lookup, and each refusal puts the focus on
    // the field to correct.
    if (vazio(EditCredor->currentText())) return recusa(QStringLiteral("É necessário informar a empresa!"), EditCredor);
    if (vazio(ComboEstados->currentText()))
        return recusa(QStringLiteral("É necessário informar o seu Estado!"), ComboEstados);
    if (vazio(EditCidade->currentText())) return recusa(QStringLiteral("É necessário informar sua cidade!"), EditCidade);
    const int credor = codigoEmpresa(EditCredor->currentText());
    if (!credor) return recusa(QStringLiteral("Empresa não localizada!"), EditCredor);
    const int cidade = codigoCidade(EditCidade->currentText());
    if (!cidade) return recusa(QStringLiteral("Cidade não localizada!"), EditCidade);

    // A failure (the database's message, shown by the application) leaves the window ready to
    // try again: nothing of the run was stored.
    migrando_ = true;
    habilitaEntrada(false);
    // The guard takes effect only if executaEmSegundoPlano leaves by an exception; on a normal
    // return it is dismissed below.
    auto volta = qScopeGuard([this] {
        migrando_ = false;
        habilitaEntrada(true);
        BarraProgresso->setValue(0);
        LabelStatus->setText(QStringLiteral("Clique em Migrar Dados para começar o processo"));
    });
    LabelStatus->setText(QStringLiteral("Processo iniciado... aguarde!"));

    const Migracao::Resultado r = Migracao::executaEmSegundoPlano(
        dados().DataBase, credor, cidade, [this](int feitas, int total) { mostraProgresso(feitas, total); });
    volta.dismiss();
    migrando_ = false;
    habilitaEntrada(true);
    // After a completed run only the button stays off, while the fields become editable again.
    ButMigrar->setEnabled(false);

    Dados &dm = dados();
    // The lookups of people are reopened only when the run created any.
    if (r.pessoasCriadas) {
        Dados::reabre(dm.LookupClientesNP);
        Dados::reabre(dm.LookupCadastros);
    }
    if (auto *p = JanelaPrincipal::atual()) p->AbreTabelasLembretes();
    LabelStatus->setText(QStringLiteral("Processo concluído com sucesso!"));
    informacao(QStringLiteral("Migração ocorrida com sucesso!\r%1 nota(s) copiada(s), %2 já migrada(s) antes e não "
                              "copiada(s) de novo.")
                   .arg(r.copiadas)
                   .arg(r.ignoradas));
}

void TfMigrar::mostraProgresso(int feitas, int total)
{
    // A total of 0 gives the range 0..1 with value 1, a full bar; with 50 in all and 20 done, the
    // bar shows 40%.
    BarraProgresso->setRange(0, qMax(total, 1));
    BarraProgresso->setValue(total == 0 ? 1 : feitas);
}

void TfMigrar::habilitaEntrada(bool sim)
{
    // The casts give the initializer list a single element type, QWidget*.
    for (QWidget *w : {static_cast<QWidget *>(EditCredor), static_cast<QWidget *>(ComboEstados),
                       static_cast<QWidget *>(EditCidade), static_cast<QWidget *>(ButMigrar)})
        w->setEnabled(sim);
}

void TfMigrar::closeEvent(QCloseEvent *e)
{
    // The copy runs in one transaction that this window ends; it cannot be left half-way.
    if (migrando_) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}
