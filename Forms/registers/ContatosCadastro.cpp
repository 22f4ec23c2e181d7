/*
 * Builds and runs the contact entry of a register: a type list whose chosen name sets the contact
 * box's mask and captions, an add button that stores a row through QryContatos, one or two
 * read-only grids over one shared model, and a delete. Both queries run on TransQryContatos. Each
 * grid and QryContatos keep their current row in step through currentRowChanged and posicaoMudou.
 * Adding needs gravaTitular to give the owning record's code, which also becomes the COD parameter
 * of the list. resumo turns the loaded rows into the record's search text.
 */
#include "ContatosCadastro.h"

#include "AjusteTela.h"
#include "CamposFormulario.h"
#include "CaixaTexto.h"
#include "Dados.h"
#include "ErroBD.h"
#include "JanelaCadastro.h"
#include "MaskEdit.h"
#include "Mensagens.h"
#include "ModeloTabela.h"
#include "TeclasNavegacao.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

using CamposFormulario::botao;

namespace {

// The visible text of the contact box when a telephone mask is set but no digit was typed; the add
// button treats it as no contact.
const QString TelefoneVazio = QStringLiteral("(  )    -    ");

// A lone space counts as no text, as an empty string does.
bool semTexto(const QString &t) { return t.isEmpty() || t == QLatin1String(" "); }

} // namespace

// Both queries take TransQryContatos, so the type list and the contacts are read and written in
// one transaction that the destructor commits.
ContatosCadastro::ContatosCadastro(const Definicao &d, QWidget *pai)
    : QObject(pai), TransQryContatos(dados().DataBase, QStringLiteral("TransQryContatos")),
      QryContatos(dados().DataBase, TransQryContatos, this), QryCarregaTipoContatos(dados().DataBase, TransQryContatos, this),
      def_(d)
{
    // The last line of d.sql is the order line that ordenaPor overwrites.
    QryContatos.sql.defineLinhas(d.sql);
    QryContatos.defineTabela(d.tabela, d.chave, d.gerador); // the generator fills the first key column
    QryCarregaTipoContatos.sql.defineLinhas(
        {QStringLiteral("select TC_CODIGO, TC_NOME, TC_TIPO from TIPOCONTATO"), QStringLiteral("ORDER BY TC_NOME")});

    ComboTipoContato = new QComboBox(pai);
    ComboTipoContato->setObjectName(QStringLiteral("ComboTipoContato"));
    // Editable with NoInsert: a typed name is never added to the list, and a name that matches no
    // type gets def_.semTipo in aplicaTipo.
    ComboTipoContato->setEditable(true);
    ComboTipoContato->setInsertPolicy(QComboBox::NoInsert);
    ComboTipoContato->setMaxVisibleItems(12);
    ComboTipoContato->lineEdit()->setMaxLength(30);
    maiusculas(ComboTipoContato->lineEdit());
    // The filter applies the typed type when the box loses focus (see eventFilter).
    ComboTipoContato->installEventFilter(this);

    LabelContato = new QLabel(pai);
    LabelContato->setObjectName(QStringLiteral("LabelContato"));
    EditContato = new MaskEdit(pai);
    EditContato->setObjectName(QStringLiteral("EditContato"));
    EditContato->setMaxLength(50);
    minusculas(EditContato);
    // LabelDetalhes stays null without rotuloDetalhes, which is why every use of it is checked
    // first.
    if (d.rotuloDetalhes) {
        LabelDetalhes = new QLabel(pai);
        LabelDetalhes->setObjectName(QStringLiteral("LabelDetalhes"));
    }
    EditDetalhes = new QLineEdit(pai);
    EditDetalhes->setObjectName(QLatin1String(d.nomeDetalhes));
    EditDetalhes->setMaxLength(50);
    maiusculas(EditDetalhes);

    ButAdicionarContato = botao(pai, "ButAdicionarContato", QStringLiteral(" Adicionar "), QStringLiteral("Adiciona contato"));
    ButAdicionarContato->installEventFilter(this);
    ButExcluirContato = botao(pai, "ButExcluirContato", QStringLiteral(" Excluir"), QStringLiteral("Exclui contato"));

    modelo_ = new ModeloTabela(QryContatos, this);
    // QStringList::value gives an empty caption when titulos has fewer than three entries.
    modelo_->defineColunas({{coluna("_TIPO"), d.titulos.value(0)},
                            {coluna("_CONTATO"), d.titulos.value(1)},
                            {coluna("_DETALHES"), d.titulos.value(2)}});
    GridContatos = criaGrade(pai, "GridContatos");
    // Both grids use modelo_, so the view panel's grid lists the same rows as the entry's.
    if (d.gradeDetalhe) GridContatosDetalhe = criaGrade(pai, "GridContatosDetalhe");

    // With formaAoDigitar the form follows each keystroke. Otherwise it is applied when an item is
    // picked, and also on focus-out through eventFilter.
    if (d.formaAoDigitar) connect(ComboTipoContato, &QComboBox::currentTextChanged, this, &ContatosCadastro::aplicaTipo);
    else connect(ComboTipoContato, &QComboBox::activated, this, [this] { aplicaTipo(ComboTipoContato->currentText()); });
    connect(ButAdicionarContato, &QPushButton::clicked, this, &ContatosCadastro::ButAdicionarContatoClick);
    // The button does nothing outside editing, while Del in a grid (ordenaETeclaDel) deletes in
    // any mode.
    connect(ButExcluirContato, &QPushButton::clicked, this, [this] {
        if (editando_) excluiSelecionado();
    });
}

ContatosCadastro::~ContatosCadastro()
{
    // A destructor must not throw, so database errors while cancelling, closing or committing are
    // dropped.
    try {
        if (QryContatos.editando()) QryContatos.cancel();
        QryContatos.close();
        QryCarregaTipoContatos.close();
        TransQryContatos.commit();
    } catch (const ErroBD &) {
    }
}

QString ContatosCadastro::coluna(const char *nome) const { return def_.prefixo + QLatin1String(nome); }

// Makes a read-only, single-row grid on modelo_ and links its selection both ways with
// QryContatos.
QTableView *ContatosCadastro::criaGrade(QWidget *pai, const char *nome)
{
    auto *g = new QTableView(pai);
    g->setObjectName(QLatin1String(nome));
    g->setModel(modelo_);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    AjusteTela::grade(g, modelo_->colunaDoCampo(coluna("_CONTATO")));
    g->installEventFilter(this);
    if (def_.ordenaETeclaDel) {
        g->horizontalHeader()->setSectionsClickable(true);
        connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this](int c) { ordenaPor(modelo_->campoDaColuna(c)); });
    }
    connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &i) {
        // The recNo comparison stops the echo: setRecNo emits posicaoMudou, which selects the row,
        // which must not set it again.
        if (i.isValid() && i.row() != QryContatos.recNo()) QryContatos.setRecNo(i.row());
    });
    connect(&QryContatos, &Query::posicaoMudou, g, [g](int linha) {
        // A negative position (no current row) leaves the grid's selection as it is.
        if (linha >= 0 && g->currentIndex().row() != linha) g->selectRow(linha);
    });
    return g;
}

// The Del branch returns true, so the grid never gets that key; the other events go on to the base
// filter.
bool ContatosCadastro::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusIn && (o == ButAdicionarContato || o == GridContatos)) Q_EMIT entrouContatos();
    if (e->type() == QEvent::FocusOut && o == ComboTipoContato) aplicaTipo(ComboTipoContato->currentText());
    if (def_.ordenaETeclaDel && e->type() == QEvent::KeyPress && (o == GridContatos || o == GridContatosDetalhe)
        && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Delete) {
        excluiSelecionado();
        return true;
    }
    return QObject::eventFilter(o, e);
}

// Reopens the type query and refills the combo. The signal blocker keeps the clear and the reset
// from firing currentTextChanged and so aplicaTipo. The combo ends with no item chosen and empty
// text.
void ContatosCadastro::carregaTipos()
{
    QryCarregaTipoContatos.close();
    QryCarregaTipoContatos.open();
    const QSignalBlocker bloqueio(ComboTipoContato);
    ComboTipoContato->clear();
    for (int i = 0; i < QryCarregaTipoContatos.recordCount(); ++i)
        ComboTipoContato->addItem(QryCarregaTipoContatos.valor(i, QStringLiteral("TC_NOME")).toString());
    ComboTipoContato->setCurrentIndex(-1);
    ComboTipoContato->setEditText(QString());
}

// Linear search with an exact, case-sensitive comparison; the first matching row wins, and -1
// means the name is no type.
int ContatosCadastro::linhaDoTipo(const QString &tipo) const
{
    for (int i = 0; i < QryCarregaTipoContatos.recordCount(); ++i)
        if (QryCarregaTipoContatos.valor(i, QStringLiteral("TC_NOME")).toString() == tipo) return i;
    return -1;
}

// Picks a Forma. An empty name only clears the captions. An unknown name gets semTipo. A known one
// takes porClasse for its TC_TIPO, or outraClasse when that class is absent, and then porNome
// overrides by name. For example, a type with TC_TIPO 1 and no porNome entry gets porClasse[1].
void ContatosCadastro::aplicaTipo(const QString &tipo)
{
    if (tipo.isEmpty()) {
        LabelContato->clear();
        if (LabelDetalhes) LabelDetalhes->clear();
        return;
    }
    Forma forma = def_.semTipo;
    if (const int linha = linhaDoTipo(tipo); linha >= 0) {
        forma = def_.porClasse.value(QryCarregaTipoContatos.valor(linha, QStringLiteral("TC_TIPO")).toInt(), def_.outraClasse);
        forma = def_.porNome.value(tipo, forma);
    }
    // A caption left unset in the Forma keeps its current text.
    if (forma.rotulo) LabelContato->setText(*forma.rotulo);
    if (forma.rotuloDetalhes && LabelDetalhes) LabelDetalhes->setText(*forma.rotuloDetalhes);
    // The mask is set only when it differs, so picking the same form again leaves the box as it
    // is.
    if (EditContato->mascara() != forma.mascara) EditContato->setMascara(forma.mascara);
}

void ContatosCadastro::carrega(const QVariant &codigoTitular)
{
    // A row still being appended must be cancelled before close, or the reopen would carry it.
    if (QryContatos.editando()) QryContatos.cancel();
    QryContatos.close();
    QryContatos.defineParametro(QStringLiteral("COD"), codigoTitular);
    QryContatos.open();
}

void ContatosCadastro::setEditando(bool editando)
{
    editando_ = editando;
    ComboTipoContato->setEnabled(editando);
    EditContato->setReadOnly(!editando);
    EditDetalhes->setReadOnly(!editando);
    ButAdicionarContato->setEnabled(editando);
    ButExcluirContato->setEnabled(editando);
}

// The mask goes before the text is cleared. The combo is reset under a signal blocker so no
// aplicaTipo runs. The captions are therefore cleared by hand.
void ContatosCadastro::LimpaCamposContato()
{
    EditContato->setMascara(QString());
    EditContato->clear();
    {
        const QSignalBlocker bloqueio(ComboTipoContato);
        ComboTipoContato->setCurrentIndex(-1);
        ComboTipoContato->setEditText(QString());
    }
    EditDetalhes->clear();
    LabelContato->clear();
    if (LabelDetalhes) LabelDetalhes->clear();
}

// Stores the typed contact as a new row of the current record, then empties the entry and returns
// focus to the type list for the next contact.
void ContatosCadastro::ButAdicionarContatoClick()
{
    if (!editando_) return;
    const QString tipo = ComboTipoContato->currentText();
    const QString contato = EditContato->texto();
    // Nothing to add: the entry is emptied only when limpaSemContato is set, and the focus moves
    // on as Enter would.
    if (semTexto(tipo) || semTexto(contato) || EditContato->vazio() || EditContato->textoVisivel() == TelefoneVazio) {
        if (def_.limpaSemContato) LimpaCamposContato();
        TeclasNavegacao::focaProximo(ButAdicionarContato);
        return;
    }
    // Without gravaTitular the code is 0, and any code of 0 or less stops here without a message.
    const int titular = gravaTitular ? gravaTitular() : 0;
    if (titular <= 0) return;
    // A record being inserted got its code just now: the list is that record's from here on,
    // so that reopening it (a sort) still lists what was added.
    QryContatos.defineParametro(QStringLiteral("COD"), titular);
    // Looked up before append, since the row's _TIPO2 comes from the type list. A typed name that
    // is no type stores a null class.
    const int linhaTipo = linhaDoTipo(tipo);
    try {
        QryContatos.append();
        QryContatos[coluna("_COD_CAD")] = titular;
        QryContatos[coluna("_TIPO")] = tipo;
        QryContatos[coluna("_CONTATO")] = contato;
        QryContatos[coluna("_DETALHES")] = EditDetalhes->text();
        QryContatos[coluna("_TIPO2")] =
            linhaTipo >= 0 ? QryCarregaTipoContatos.valor(linhaTipo, QStringLiteral("TC_TIPO")) : QVariant();
        // On failure the appended row is cancelled and the message shown; the entry keeps what was
        // typed.
        QryContatos.postEConfirma();
    } catch (const ErroBD &e) {
        if (QryContatos.editando()) QryContatos.cancel(); // not stored: the row leaves the grid
        mensagemErro(e.mensagem());
        return;
    }
    LimpaCamposContato();
    Q_EMIT adicionado();
    ComboTipoContato->setFocus();
}

void ContatosCadastro::excluiSelecionado()
{
    // An empty list or no current row means there is nothing to delete, so no confirmation is
    // asked.
    if (QryContatos.isEmpty() || QryContatos.recNo() < 0) return;
    if (aviso() != RespostaAviso::Sim) return;
    try {
        QryContatos.removeEConfirma(); // the row leaves the grid only once the delete is durable
    } catch (const ErroBD &e) {
        // The shared handler shows the foreign-key message or the database's own.
        JanelaCadastro::avisaExclusaoRecusada(e);
    }
}

void ContatosCadastro::ordenaPor(const QString &campo)
{
    if (campo.isEmpty()) return;
    QryContatos.sql[int(def_.sql.size()) - 1] = QStringLiteral("ORDER BY ") + campo;
    QryContatos.close();
    QryContatos.open();
}

QString ContatosCadastro::resumo() const
{
    QList<int> linhas;
    for (int i = 0; i < QryContatos.recordCount(); ++i) linhas.append(i);
    // stable_sort keeps rows with equal _CODIGO in list order.
    if (def_.resumoPorCodigo) {
        const auto codigo = [this](int linha) { return QryContatos.valor(linha, coluna("_CODIGO")).toLongLong(); };
        std::stable_sort(linhas.begin(), linhas.end(), [&](int a, int b) { return codigo(a) < codigo(b); });
    }
    QString r;
    for (int i : linhas) {
        QString contato = QryContatos.valor(i, coluna("_CONTATO")).toString();
        const bool telefone = QryContatos.valor(i, coluna("_TIPO2")).toInt() == 1;
        // Only class-1 rows lose their punctuation: "(11) 3333-4444" becomes "11 33334444". Each
        // entry is the contact, a space, the detail and then fimTelefone or fimContato.
        if (telefone) contato.remove(QLatin1Char('(')).remove(QLatin1Char(')')).remove(QLatin1Char('-'));
        if (def_.resumoComTipo) r += QryContatos.valor(i, coluna("_TIPO")).toString() + QStringLiteral(": ");
        r += contato + QLatin1Char(' ') + QryContatos.valor(i, coluna("_DETALHES")).toString()
             + (telefone ? def_.fimTelefone : def_.fimContato);
    }
    return r;
}

// Runs a separate query on the caller's transaction and deletes every row whose _COD_CAD matches;
// committing is left to the caller.
void ContatosCadastro::excluiDoTitular(const Definicao &d, Transacao &tr, int codigoTitular)
{
    Query q(dados().DataBase, tr);
    q.sql.defineLinhas({QStringLiteral("DELETE FROM ") + d.tabela, QStringLiteral("WHERE ") + d.prefixo + QStringLiteral("_COD_CAD=:COD")});
    q.defineParametro(QStringLiteral("COD"), codigoTitular);
    q.execSQL();
}
