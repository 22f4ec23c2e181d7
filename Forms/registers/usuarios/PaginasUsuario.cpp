/*
 * Builds a three-tab user editor: main data, permission check boxes, and contacts with the
 * address. mostra fills every box from a user row and a permissions row, grava validates the dates
 * and writes the boxes back, and setEditando locks or unlocks them together. Each permission box
 * is kept in CheckFlags under its column name and reports user clicks through flagMudou as "T" or
 * "F". The permissions page can be taken out of the tabs and put back, and the page lookups check
 * whether it is present.
 */
#include "PaginasUsuario.h"

#include "AjusteTela.h"
#include "CaixaTexto.h"
#include "CamposFormulario.h"
#include "ContatosUsuario.h"
#include "DataEdit.h"
#include "MaskEdit.h"
#include "Query.h"
#include "SeletoresEndereco.h"
#include "TeclasNavegacao.h"
#include "uFuncoes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

using namespace CamposFormulario;

namespace {

// Shared by the CPF box and by the width adjustment of that box, so both use the same mask.
const QString MascaraCPF = QStringLiteral("###.###.###-##;0;_");





// Rows of the grid: caption and area; the "Quitar" column only for notes.
const QList<std::pair<const char *, const char *>> Areas{
    {"Localidades (Estados, Cidades, Bairros, Logradouros)", "LOCALIDADES"},
    {"Clientes (Credores, Avalistas)", "CLIENTES"},
    {"Credores (Empresas)", "EMPRESAS"},
    {"Notas Promissórias", "NOTASPROMIS"}};
// The caption and column of each configuration box, placed one per line below the grid.
const QList<std::pair<const char *, const char *>> Configuracoes{
    {"Quadro de Avisos", "PUS_QUADRO_AVISOS"}, {"Efetuar Backup", "PUS_BACKUP"}, {"Restaurar Backup", "PUS_RESTORE"}};

} // namespace

// Example count: 4 fixed names, plus 5 areas times 4 actions, plus PUS_NOTASPROMIS_Q, gives 25
// names, such as "PUS_CLIENTES_E". The USUARIOS names are listed here, but the permissions grid
// builds no box for them.
QStringList PaginasUsuario::flags()
{
    QStringList r{QStringLiteral("PUS_ADMIN"), QStringLiteral("PUS_QUADRO_AVISOS"), QStringLiteral("PUS_BACKUP"),
                  QStringLiteral("PUS_RESTORE")};
    for (const char *area : {"LOCALIDADES", "CLIENTES", "EMPRESAS", "USUARIOS", "NOTASPROMIS"})
        for (const char *acao : {"_V", "_E", "_X", "_R"}) r << QStringLiteral("PUS_") + QLatin1String(area) + QLatin1String(acao);
    r << QStringLiteral("PUS_NOTASPROMIS_Q");
    return r;
}

// The pages are built in tab order. setEditando runs last because it reaches boxes on all three
// pages, and the form starts read-only.
PaginasUsuario::PaginasUsuario(QWidget *pai) : QTabWidget(pai)
{
    setObjectName(QStringLiteral("Paginas"));
    paginaDados_ = montaDados();
    addTab(paginaDados_, QStringLiteral(" Dados Principais "));
    paginaPermissoes_ = montaPermissoes();
    addTab(paginaPermissoes_, QStringLiteral(" Permissões  "));
    paginaContatoEndereco_ = montaContatoEndereco();
    addTab(paginaContatoEndereco_, QStringLiteral(" Contato e Endereço "));
    setEditando(false);
}

QWidget *PaginasUsuario::montaDados()
{
    auto *p = new QWidget(this);
    p->setObjectName(QStringLiteral("PaginaDados"));
    EditCodigo = caixa(p, "EditCodigo", 10);
    somenteLeitura(EditCodigo);
    EditNome = caixa(p, "EditNome", 50);
    EditCPF = new MaskEdit(MascaraCPF, p);
    EditCPF->setObjectName(QStringLiteral("EditCPF"));
    EditRG = caixa(p, "EditRG", 15);
    EditLogin = caixa(p, "EditLogin", 30);
    // The password boxes hold what their columns hold; the caption's range is not enforced.
    EditSenha = caixa(p, "EditSenha", 30, false);
    EditSenha->setEchoMode(QLineEdit::Password);
    EditConfirmaSenha = caixa(p, "EditConfirmaSenha", 30, false);
    EditConfirmaSenha->setEchoMode(QLineEdit::Password);
    EditDicaSenha = caixa(p, "EditDicaSenha", 30);
    EditDataNasc = caixaData(p, "EditDataNasc");
    EditDataCad = caixaData(p, "EditDataCad");
    EditDataAtual = caixaData(p, "EditDataAtual");
    // The last-update date can only be shown: it takes no focus, and setEditando's list leaves it
    // out, so it stays read-only while editing.
    EditDataAtual->setReadOnly(true);
    EditDataAtual->setFocusPolicy(Qt::NoFocus);
    MemoObs = new QPlainTextEdit(p);
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    // Tab leaves the memo instead of inserting a tab character.
    MemoObs->setTabChangesFocus(true);
    MemoObs->setProperty(TeclasNavegacao::PropriedadeTeclasProprias, int(TeclasNavegacao::Enter));

    auto *g = new QGridLayout(p);
    // `l` is the grid row. The post-increment on the last widget of each row moves to the next
    // row, and the stretch after the last row keeps the rows at the top.
    int l = 0;
    g->addWidget(rotulo(p, QStringLiteral("Código")), l, 0);
    g->addWidget(EditCodigo, l++, 1);
    g->addWidget(rotulo(p, QStringLiteral("Nome")), l, 0);
    g->addWidget(EditNome, l++, 1, 1, 3);
    g->addWidget(rotulo(p, QStringLiteral("CPF")), l, 0);
    g->addWidget(EditCPF, l, 1);
    g->addWidget(rotulo(p, QStringLiteral("RG")), l, 2);
    g->addWidget(EditRG, l++, 3);
    g->addWidget(rotulo(p, QStringLiteral("Login (Nome p/ Entrar no sistema)")), l, 0);
    g->addWidget(EditLogin, l++, 1, 1, 3);
    g->addWidget(rotulo(p, QStringLiteral("Senha (de 1 a 20 caracteres)")), l, 0);
    g->addWidget(EditSenha, l, 1);
    g->addWidget(rotulo(p, QStringLiteral("Confirmar senha")), l, 2);
    g->addWidget(EditConfirmaSenha, l++, 3);
    g->addWidget(rotulo(p, QStringLiteral("Dica de Senha")), l, 0);
    g->addWidget(EditDicaSenha, l++, 1, 1, 3);
    g->addWidget(rotulo(p, QStringLiteral("Data Nasc.")), l, 0);
    g->addWidget(EditDataNasc, l++, 1);
    g->addWidget(rotulo(p, QStringLiteral("Data Cadastro")), l, 0);
    g->addWidget(EditDataCad, l, 1);
    g->addWidget(rotulo(p, QStringLiteral("Última Atualização")), l, 2);
    g->addWidget(EditDataAtual, l++, 3);
    g->addWidget(rotulo(p, QStringLiteral("Observações")), l, 0);
    g->addWidget(MemoObs, l++, 1, 1, 3);
    g->setRowStretch(l, 1);
    AjusteTela::caixaMascaras(EditCPF, {MascaraCPF});
    AjusteTela::caixas(p, 24);
    // The chain starts at the name, leaving the read-only code box out. Each widget is linked to
    // the next one in the list.
    QList<QWidget *> ordem{EditNome, EditCPF, EditRG, EditLogin, EditSenha, EditConfirmaSenha, EditDicaSenha,
                           EditDataNasc, EditDataCad, MemoObs};
    for (int i = 1; i < ordem.size(); ++i) QWidget::setTabOrder(ordem.at(i - 1), ordem.at(i));
    return p;
}

QWidget *PaginasUsuario::montaPermissoes()
{
    auto *p = new QWidget(this);
    p->setObjectName(QStringLiteral("PaginaPermissoes"));
    // Creates a box named "Check" plus the flag and registers it in CheckFlags under the column
    // name. It emits flagMudou on `clicked`, which Qt emits only for user clicks, so mostraFlags'
    // setChecked calls send nothing.
    auto caixaFlag = [this, p](const QString &texto, const QString &flag) {
        auto *c = new QCheckBox(texto, p);
        c->setObjectName(QStringLiteral("Check") + flag);
        CheckFlags.insert(flag, c);
        connect(c, &QCheckBox::clicked, this, [this, flag](bool marcada) {
            Q_EMIT flagMudou(flag, marcada ? QStringLiteral("T") : QStringLiteral("F"));
        });
        return c;
    };
    CheckAdmin = caixaFlag(QStringLiteral("Usuário ADMINISTRADOR"), QStringLiteral("PUS_ADMIN"));

    auto *v = new QVBoxLayout(p);
    v->addWidget(CheckAdmin);
    v->addWidget(rotulo(p, QStringLiteral("* Somente usuário marcado como ADMIN poderá ter acesso as Permissões de Usuário")));
    v->addWidget(rotulo(p, QStringLiteral("<b>Permissões de Cadastros...</b>")));
    auto *g = new QGridLayout;
    const QList<std::pair<const char *, char>> acoes{
        {"Visualizar", 'V'}, {"Editar", 'E'}, {"Excluir", 'X'}, {"Relatórios", 'R'}, {"Quitar", 'Q'}};
    // Header row: the action captions go in columns 1 to 5, and column 0 holds the area captions.
    for (int c = 0; c < acoes.size(); ++c) g->addWidget(rotulo(p, QString::fromUtf8(acoes.at(c).first)), 0, c + 1, Qt::AlignCenter);
    for (int l = 0; l < Areas.size(); ++l) {
        const QString area = QLatin1String(Areas.at(l).second);
        g->addWidget(rotulo(p, QString::fromUtf8(Areas.at(l).first)), l + 1, 0);
        for (int c = 0; c < acoes.size(); ++c) {
            // Only the NOTASPROMIS row gets a "Quitar" box, so other rows leave column 5 empty.
            // The flag is built the same way flags() builds it; for example, CLIENTES with 'X'
            // gives "PUS_CLIENTES_X".
            if (acoes.at(c).second == 'Q' && area != QLatin1String("NOTASPROMIS")) continue;
            const QString flag = QStringLiteral("PUS_") + area + QLatin1Char('_') + QLatin1Char(acoes.at(c).second);
            g->addWidget(caixaFlag(QString(), flag), l + 1, c + 1, Qt::AlignCenter);
        }
    }
    v->addLayout(g);
    v->addWidget(rotulo(p, QStringLiteral("<b>Permissões de Configurações...</b>")));
    for (const auto &[texto, flag] : Configuracoes) v->addWidget(caixaFlag(QString::fromUtf8(texto), QLatin1String(flag)));
    v->addStretch();
    return p;
}

QWidget *PaginasUsuario::montaContatoEndereco()
{
    auto *p = new QWidget(this);
    p->setObjectName(QStringLiteral("PaginaContatoEndereco"));
    // The contact widgets are created by ContatosUsuario and only placed in this page's grid.
    Contatos = new ContatosUsuario(p);
    ContatosUsuario *contatos = Contatos;
    Endereco = new SeletoresEndereco(p);
    EditNumero = caixa(p, "EditNumero", 8);
    EditComplemento = caixa(p, "EditComplemento", 15);
    EditCEP = new MaskEdit(QStringLiteral("99999\\-999;0;_"), p);
    EditCEP->setObjectName(QStringLiteral("EditCEP"));
    EditPtRef = caixa(p, "EditPtRef", 100);
    Endereco->defineProximoLogradouro(EditNumero);

    auto *g = new QGridLayout(p);
    int l = 0;
    g->addWidget(rotulo(p, QStringLiteral("Tipo de Contato")), l, 0);
    g->addWidget(contatos->LabelContato, l, 1);
    g->addWidget(contatos->LabelDetalhes, l++, 2);
    g->addWidget(contatos->ComboTipoContato, l, 0);
    g->addWidget(contatos->EditContato, l, 1);
    g->addWidget(contatos->EditDetalhes, l++, 2);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(contatos->ButAdicionarContato);
    botoes->addWidget(contatos->ButExcluirContato);
    botoes->addStretch();
    g->addLayout(botoes, l++, 0, 1, 3);
    g->addWidget(contatos->GridContatos, l++, 0, 1, 3);
    auto *endereco = new QGridLayout;
    int e = 0;
    endereco->addWidget(rotulo(p, QStringLiteral("Est./ Cidade")), e, 0);
    auto *cidade = new QHBoxLayout;
    cidade->addWidget(Endereco->ComboEstado);
    cidade->addWidget(Endereco->Cidade->linha(p), 1);
    endereco->addLayout(cidade, e++, 1, 1, 3);
    endereco->addWidget(rotulo(p, QStringLiteral("Bairro ")), e, 0);
    endereco->addWidget(Endereco->Bairro->linha(p), e++, 1, 1, 3);
    endereco->addWidget(rotulo(p, QStringLiteral("Endereço ")), e, 0);
    endereco->addWidget(Endereco->Logradouro->linha(p), e++, 1, 1, 3);
    endereco->addWidget(rotulo(p, QStringLiteral("Nº/ Compl.")), e, 0);
    auto *numero = new QHBoxLayout;
    numero->addWidget(EditNumero);
    numero->addWidget(EditComplemento, 1);
    endereco->addLayout(numero, e, 1);
    endereco->addWidget(rotulo(p, QStringLiteral("CEP ")), e, 2);
    endereco->addWidget(EditCEP, e++, 3);
    endereco->addWidget(rotulo(p, QStringLiteral("Ponto Ref.")), e, 0);
    endereco->addWidget(EditPtRef, e++, 1, 1, 3);
    g->addLayout(endereco, l++, 0, 1, 3);
    g->setRowStretch(l, 1);
    contatos->GridContatos->setMaximumHeight(130);
    AjusteTela::caixa(contatos->ComboTipoContato, 18);
    AjusteTela::caixas(p, 24);
    // The Tab chain runs through the contact boxes and buttons, then state, city, bairro and
    // street, then number, complement, CEP and reference point.
    QList<QWidget *> ordem{contatos->ComboTipoContato, contatos->EditContato, contatos->EditDetalhes,
                           contatos->ButAdicionarContato, contatos->GridContatos, contatos->ButExcluirContato,
                           Endereco->ComboEstado, Endereco->Cidade->Edit, Endereco->Bairro->Edit, Endereco->Logradouro->Edit,
                           EditNumero, EditComplemento, EditCEP, EditPtRef};
    for (int i = 1; i < ordem.size(); ++i) QWidget::setTabOrder(ordem.at(i - 1), ordem.at(i));
    return p;
}

void PaginasUsuario::definePermissoesVisiveis(bool visiveis)
{
    // A hidden tab is still reached by Ctrl+Tab and Ctrl+PgDn: the page goes out of the tabs.
    if (visiveis == permissoesVisiveis()) return;
    // The early return above prevents a second insertion. Reinserting at the Permissoes value puts
    // the page back at that index.
    if (visiveis) insertTab(Permissoes, paginaPermissoes_, QStringLiteral(" Permissões  "));
    else removeTab(indexOf(paginaPermissoes_));
    // The page is disabled while it is out of the tabs. It is hidden explicitly, since removing a
    // tab does not delete or hide its widget.
    paginaPermissoes_->setEnabled(visiveis);
    paginaPermissoes_->setVisible(visiveis && currentWidget() == paginaPermissoes_);
}

bool PaginasUsuario::permissoesVisiveis() const { return indexOf(paginaPermissoes_) >= 0; }

// Any value other than Permissoes and ContatoEndereco gives the main data page.
QWidget *PaginasUsuario::pagina(Pagina p) const
{
    switch (p) {
    case Permissoes: return paginaPermissoes_;
    case ContatoEndereco: return paginaContatoEndereco_;
    default: return paginaDados_;
    }
}

void PaginasUsuario::mostraPagina(Pagina p)
{
    // Does nothing for the permissions page while that page is out of the tabs.
    if (indexOf(pagina(p)) >= 0) setCurrentWidget(pagina(p));
}

PaginasUsuario::Pagina PaginasUsuario::paginaAtual() const
{
    for (Pagina p : {Permissoes, ContatoEndereco})
        if (currentWidget() == pagina(p)) return p;
    return DadosPrincipais;
}

void PaginasUsuario::mostra(Query &u, Query &pm)
{
    // With a closed query or no current row, every user box is emptied, so mostra also clears the
    // form.
    const bool ha = u.ativa() && u.recNo() >= 0;
    auto texto = [&u, ha](const char *campo) { return ha ? u[QLatin1String(campo)].asString() : QString(); };
    EditCodigo->setText(texto("US_CODIGO"));
    EditNome->setText(texto("US_NOME"));
    EditCPF->setTexto(texto("US_CPF_CNPJ"));
    EditRG->setText(texto("US_RG_IE"));
    EditDataNasc->setData(ha ? u[QStringLiteral("US_DT_NASC")].asDate() : QDate());
    EditDataCad->setData(ha ? u[QStringLiteral("US_DT_CAD")].asDate() : QDate());
    EditDataAtual->setData(ha ? u[QStringLiteral("US_DT_ATUAL")].asDate() : QDate());
    MemoObs->setPlainText(texto("US_OBS"));
    EditNumero->setText(texto("US_NUMERO"));
    EditComplemento->setText(texto("US_COMPLEMENTO"));
    EditCEP->setTexto(texto("US_CEP").trimmed());
    EditPtRef->setText(texto("US_PTREF"));

    // Judged apart from the user row, so a user without a permissions row shows an empty login,
    // passwords and unchecked flags.
    const bool haPermissoes = pm.ativa() && pm.recNo() >= 0;
    auto textoP = [&pm, haPermissoes](const char *campo) { return haPermissoes ? pm[QLatin1String(campo)].asString() : QString(); };
    EditLogin->setText(textoP("PUS_LOGIN"));
    EditSenha->setText(textoP("PUS_SENHA"));
    EditConfirmaSenha->setText(textoP("PUS_RESENHA"));
    EditDicaSenha->setText(textoP("PUS_DICA_SENHA"));
    mostraFlags(pm);
}

void PaginasUsuario::mostraFlags(Query &pm)
{
    // A box is checked only when `pm` has a current row and a column with that flag's name holding
    // exactly "T". A missing column, a null or any other text unchecks it.
    const bool ha = pm.ativa() && pm.recNo() >= 0;
    for (auto it = CheckFlags.cbegin(); it != CheckFlags.cend(); ++it)
        it.value()->setChecked(ha && pm.indiceCampo(it.key()) >= 0 && pm[it.key()].asString() == QLatin1String("T"));
}

// The birth date is checked first, then the register date. The first invalid one shows the main
// page and gets focus with its text selected, and nothing is written to `u` or `pm`.
bool PaginasUsuario::grava(Query &u, Query &pm)
{
    QVariant nascimento, cadastro;
    for (auto [caixa, campo] : {std::pair{EditDataNasc, &nascimento}, std::pair{EditDataCad, &cadastro}}) {
        if (!ValidaData(*campo, caixa->textoVisivel())) {
            mostraPagina(DadosPrincipais);
            caixa->setFocus();
            caixa->selectAll();
            return false;
        }
    }
    // Empty text becomes null for the columns passed through this. The name, login and passwords
    // skip it, so a blank name is stored as an empty string while a blank RG is stored as null.
    auto texto = [](const QString &t) { return t.isEmpty() ? QVariant() : QVariant(t); };
    u[QStringLiteral("US_NOME")] = EditNome->text();
    u[QStringLiteral("US_CPF_CNPJ")] = texto(EditCPF->texto());
    u[QStringLiteral("US_RG_IE")] = texto(EditRG->text());
    u[QStringLiteral("US_DT_NASC")] = nascimento;
    u[QStringLiteral("US_DT_CAD")] = cadastro;
    u[QStringLiteral("US_OBS")] = texto(MemoObs->toPlainText());
    u[QStringLiteral("US_NUMERO")] = texto(EditNumero->text());
    u[QStringLiteral("US_COMPLEMENTO")] = texto(EditComplemento->text());
    u[QStringLiteral("US_CEP")] = texto(EditCEP->texto());
    u[QStringLiteral("US_PTREF")] = texto(EditPtRef->text());
    // The permission columns are written only while `pm` is editing; otherwise the typed login and
    // passwords are not stored.
    if (pm.editando()) {
        pm[QStringLiteral("PUS_LOGIN")] = EditLogin->text();
        pm[QStringLiteral("PUS_SENHA")] = EditSenha->text();
        pm[QStringLiteral("PUS_RESENHA")] = EditConfirmaSenha->text();
        pm[QStringLiteral("PUS_DICA_SENHA")] = texto(EditDicaSenha->text());
    }
    return true;
}

void PaginasUsuario::setEditando(bool editando)
{
    // The masked and date boxes are QLineEdit subclasses, so they share this loop. The last-update
    // date is absent from it.
    for (QLineEdit *e : {EditNome, EditRG, EditLogin, EditSenha, EditConfirmaSenha, EditDicaSenha, EditNumero,
                         EditComplemento, EditPtRef, static_cast<QLineEdit *>(EditCPF), static_cast<QLineEdit *>(EditCEP),
                         static_cast<QLineEdit *>(EditDataNasc), static_cast<QLineEdit *>(EditDataCad)})
        e->setReadOnly(!editando);
    MemoObs->setReadOnly(!editando);
    // The permission boxes are enabled only while editing and while their page is in the tabs.
    for (QCheckBox *c : std::as_const(CheckFlags)) c->setEnabled(editando && permissoesVisiveis());
    Endereco->setEditando(editando);
}
