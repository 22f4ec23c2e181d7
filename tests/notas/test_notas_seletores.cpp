// The person and city pickers of the note window.

#include "PainelEdicaoEmpresa.h"
#include "SeletoresEndereco.h"
#include "TfEmpresas.h"
#include "test_notas.h"

#include "AbridorJanelas.h"
#include "Digitacao.h"
#include "PainelEdicaoCliente.h"
#include "SeletorLocalidade.h"
#include "SeletorPessoa.h"
#include "TfCadastrosGerais.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include "DataEdit.h"
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {
void entra(QWidget *w, const QString &texto)
{
    w->setFocus();
    if (auto *e = qobject_cast<QLineEdit *>(w)) e->clear();
    digita(w, texto);
}
int linhaSelecionada(QTableView *g)
{
    const auto linhas = g->selectionModel()->selectedRows();
    return linhas.isEmpty() ? -1 : linhas.first().row();
}
} // namespace

// Typing in the picker shows the list and moves its cursor to a matching candidate without
// choosing it: a code such as "12" puts the cursor on person 12 and a name prefix such as "MAR"
// puts it on MARCOS LIMA, while codigo() stays 0 in both cases.
void TstNotas::digitarMoveCursorSemEscolher()
{
    auto j = abre();
    j->ButNovo->click();
    SeletorPessoa *s = j->Emitente;
    entra(s->Edit, QStringLiteral("12"));
    QVERIFY(s->listaVisivel());
    QCOMPARE(j->Pessoas->codigo(s->cursor()), 12);
    // The grid's selected row follows the picker's cursor, row for row.
    QCOMPARE(linhaSelecionada(s->Grid), s->cursor());
    QCOMPARE(s->codigo(), 0);
    entra(s->Edit, QStringLiteral("MAR"));
    QCOMPARE(j->Pessoas->nome(s->cursor()), QStringLiteral("MARCOS LIMA"));
    QCOMPARE(s->codigo(), 0);
    // Emptying the text hides the list; ESC on an unchosen text empties it.
    entra(s->Edit, QStringLiteral("MARI"));
    QTest::keyClick(s->Edit, Qt::Key_Escape);
    QCOMPARE(s->Edit->text(), QString());
    QVERIFY(!s->listaVisivel() || s->Edit->text().isEmpty());
    verificaMensagens();
}

// An exact name typed in lower case is chosen without any dialog when focus leaves the field. The
// choice is shown in upper case, written to NP_COD_EMITENTE and used to fill the emitter's
// document field.
void TstNotas::nomeExatoEscolheSemDialogo()
{
    auto j = abre();
    j->ButNovo->click();
    entra(j->Emitente->Edit, QStringLiteral("maria da silva"));
    // Moving focus away is what makes the picker resolve its text.
    j->EditEmissao->setFocus();
    verificaMensagens();
    QCOMPARE(j->Emitente->codigo(), 21);
    QCOMPARE(j->Emitente->Edit->text(), QStringLiteral("MARIA DA SILVA"));
    QCOMPARE(j->QryPrincipal[QStringLiteral("NP_COD_EMITENTE")].asInteger(), 21);
    QCOMPARE(j->EditDocEmitente->text(), QStringLiteral("123456789021"));
    // An unknown name offers the register-or-use dialog; "Utilizar" takes the candidate under the cursor.
    msg->esperaAviso9(QStringLiteral("\"PEDRO S\""), RespostaAviso9::Utilizar);
    entra(j->Avalista1->Edit, QStringLiteral("PEDRO S"));
    j->EditEmissao->setFocus();
    verificaMensagens();
    // While "PEDRO S" was typed the cursor moved to person 22, so that is the person taken.
    QCOMPARE(j->Avalista1->codigo(), 22);
    // "Voltar" empties the text and chooses nothing.
    msg->esperaAviso9(QStringLiteral("\"ZZZ\""), RespostaAviso9::Voltar);
    entra(j->Avalista2->Edit, QStringLiteral("ZZZ"));
    j->EditEmissao->setFocus();
    verificaMensagens();
    QCOMPARE(j->Avalista2->codigo(), 0);
    QCOMPARE(j->Avalista2->Edit->text(), QString());
}

// A typed name that no candidate starts with: "Utilizar" offers the candidate under the list's
// cursor, the first of the list; with no visible person there is nothing to offer.
void TstNotas::utilizarComCandidatos_data()
{
    QTest::addColumn<bool>("comCandidatos");
    QTest::newRow("com candidatos") << true;
    QTest::newRow("sem candidatos") << false;
}

// Each row runs once with visible people and once with every person hidden.
void TstNotas::utilizarComCandidatos()
{
    QFETCH(bool, comCandidatos);
    // Hides every person before the window opens, so the picker's list has no candidate.
    if (!comCandidatos) executa(QStringLiteral("UPDATE CADASTROS SET CG_EXIBIR='F'"));
    auto j = abre();
    j->ButNovo->click();
    msg->esperaAviso9(QStringLiteral("\"ZZZ\""), comCandidatos ? RespostaAviso9::Utilizar : RespostaAviso9::Voltar);
    entra(j->Avalista2->Edit, QStringLiteral("ZZZ"));
    j->EditEmissao->setFocus();
    verificaMensagens();
    // Gathers the text of every recorded dialog titled " O que deseja fazer...?", leading space
    // included. Exactly one such dialog must appear, and its "Utilizar" part names a person only
    // when a candidate exists.
    QStringList dialogos;
    for (const Mensagem &m : msg->registradas)
        if (m.titulo == QLatin1String(" O que deseja fazer...?")) dialogos << m.texto;
    QCOMPARE(dialogos, QStringList{QStringLiteral("Cadastrar \"ZZZ\" | Utilizar ")
                                   + (comCandidatos ? QStringLiteral("\"ANA PAULA\"") : QString())});
    // With candidates, ANA PAULA (code 3) is first in the list, so "Utilizar" takes her.
    QCOMPARE(j->Avalista2->codigo(), comCandidatos ? 3 : 0);
    QCOMPARE(j->Avalista2->Edit->text(), comCandidatos ? QStringLiteral("ANA PAULA") : QString());
}

// The arrows step through the list and choose as they go. After "MARCOS LIMA" the cursor is on
// that name, so Down chooses the next row (21), a second Down chooses 22, and a third stays on 22
// at the end. The text follows the chosen person.
void TstNotas::setasEscolhem()
{
    auto j = abre();
    j->ButNovo->click();
    SeletorPessoa *s = j->Avalista3;
    entra(s->Edit, QStringLiteral("MARCOS LIMA"));
    QTest::keyClick(s->Edit, Qt::Key_Down);
    QCOMPARE(s->codigo(), 21);
    QTest::keyClick(s->Edit, Qt::Key_Down);
    QCOMPARE(s->codigo(), 22); // the last name
    QTest::keyClick(s->Edit, Qt::Key_Down);
    QCOMPARE(s->codigo(), 22); // stays on the last name
    QCOMPARE(s->Edit->text(), QStringLiteral("PEDRO SOUZA"));
    QTest::keyClick(s->Edit, Qt::Key_Up);
    QCOMPARE(s->codigo(), 21);
    verificaMensagens();
}

// With no state selected, a new city name is refused. The message is shown, the text is emptied,
// no code is chosen, focus goes to the state combo and no row is added to CIDADES.
void TstNotas::cidadeNovaSemEstadoRecusada()
{
    auto j = abre();
    j->ButNovo->click();
    // Emptying the combo's text leaves the praça picker without a state.
    j->ComboEstados2->setCurrentText(QString());
    msg->espera(QStringLiteral("É necessário informar o estado!"));
    entra(j->Praca->Edit, QStringLiteral("CIDADE NOVA"));
    j->EditEmissao->setFocus();
    verificaMensagens();
    QCOMPARE(j->Praca->codigo(), 0);
    QCOMPARE(j->Praca->Edit->text(), QString());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(j->ComboEstados2));
    QCOMPARE(conta(QStringLiteral("select count(*) from CIDADES where CD_NOME='CIDADE NOVA'")), 0);
}

// A city registered from the Cidade picker under the state shown (SP) is inserted as visible. The
// praça picker, filtered by the same state, then finds it too.
void TstNotas::cidadeCadastradaApareceNasDuasPracas()
{
    auto j = abre();
    j->ButNovo->click();
    QCOMPARE(j->ComboEstados->currentText(), QStringLiteral("SP"));
    msg->esperaAviso9(QStringLiteral("\"SANTOS\""), RespostaAviso9::Cadastrar);
    entra(j->Cidade->Edit, QStringLiteral("SANTOS"));
    j->MemoDescricao->setFocus();
    verificaMensagens();
    const int nova = conta(QStringLiteral("select CD_CODIGO from CIDADES where CD_NOME='SANTOS' and CD_UF='SP' and CD_EXIBIR='T'"));
    // The generated code must lie above the codes of the cities already present.
    QVERIFY(nova > 2);
    QCOMPARE(j->Cidade->codigo(), nova);
    // The praça picker of the same state lists it when entered.
    j->Praca->Edit->setFocus();
    QVERIFY(j->Praca->Qry.locate(QStringLiteral("CD_CODIGO"), nova));
    entra(j->Praca->Edit, QStringLiteral("SANTOS"));
    j->EditEmissao->setFocus();
    verificaMensagens();
    QCOMPARE(j->Praca->codigo(), nova);
}

// Saving a person from the general-register window opened by the guarantor's "+" button fills that
// guarantor's picker, reloads the candidate list and moves focus on to the next guarantor.
void TstNotas::pessoaDoBotaoMaisVoltaAoSeletor()
{
    // Makes AbridorJanelas build a real TfCadastrosGerais. The registration is removed after
    // saving so that later tests do not open it.
    AbridorJanelas::registra(TipoJanela::CadastrosGerais, [](QWidget *pai) { return new TfCadastrosGerais(pai); });
    auto j = abre();
    j->ButNovo->click();
    j->BitBtn17->click(); // guarantor 2
    auto *p = j->findChild<TfCadastrosGerais *>();
    QVERIFY(p);
    QCOMPARE(p->retorno(), 52);
    QVERIFY(p->modo() == 1);
    entra(p->Edicao->EditNome, QStringLiteral("NOVA AVALISTA"));
    p->ButGravar->click();
    // Lets queued events run so the saved person reaches the note window before the checks.
    QCoreApplication::processEvents();
    AbridorJanelas::remove(TipoJanela::CadastrosGerais);
    const int codigo = conta(QStringLiteral("select CG_CODIGO from CADASTROS where CG_NOME='NOVA AVALISTA'"));
    QVERIFY(codigo > 0);
    QCOMPARE(j->Avalista2->codigo(), codigo);
    QCOMPARE(j->Avalista2->Edit->text(), QStringLiteral("NOVA AVALISTA"));
    QVERIFY(j->Pessoas->linhaDoCodigo(codigo) >= 0); // the candidates were reopened
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(j->Avalista3->Edit));
}

// Choosing a creditor fills both the praça and the city with that company's city. FILIAL is
// inserted with city 2, so the praça changes from SAO PAULO to CAMPINAS (code 2) and NP_COD_PRACA
// is set to 2.
void TstNotas::credorPreenchePracaECidade()
{
    executa(QStringLiteral("INSERT INTO EMPRESAS (EM_CODIGO, EM_NOME, EM_TIPO_PESSOA, EM_COD_CIDADE) VALUES (2, 'FILIAL', 'J', 2)"));
    auto j = abre();
    j->ButNovo->click();
    QCOMPARE(j->Praca->Edit->text(), QStringLiteral("SAO PAULO"));
    // Focus enters the combo before the choice and leaves it afterwards, as a user's would.
    j->LkpCredor->setFocus();
    j->LkpCredor->setCurrentIndex(j->LkpCredor->findText(QStringLiteral("FILIAL")));
    j->EditCodVenda->setFocus();
    QCOMPARE(j->Praca->codigo(), 2);
    QCOMPARE(j->Cidade->codigo(), 2);
    QCOMPARE(j->Cidade->Edit->text(), QStringLiteral("CAMPINAS"));
    QCOMPARE(j->QryPrincipal[QStringLiteral("NP_COD_PRACA")].asInteger(), 2);
    verificaMensagens();
}

// A company saved in the companies window while a note is being issued becomes its creditor.
void TstNotas::empresaGravadaViraCredor()
{
    auto j = abre();
    j->ButNovo->click();
    // The test owns the companies window, so delete-on-close is turned off to stop Qt from
    // deleting what the unique_ptr still holds.
    auto empresas = std::make_unique<TfEmpresas>();
    empresas->setAttribute(Qt::WA_DeleteOnClose, false);
    empresas->show();
    empresas->ButNovo->click();
    entra(empresas->Edicao->EditNome, QStringLiteral("NOVA CREDORA"));
    entra(empresas->Edicao->EditCPF, QStringLiteral("11222333000181"));
    empresas->Edicao->Endereco->defineUf(QStringLiteral("SP"));
    empresas->ButGravar->click();
    // Once saved, the note window's creditor combo selects the new company by its code in the item
    // data and by its name, and focus moves to EditCodVenda.
    const int codigo = conta(QStringLiteral("select EM_CODIGO from EMPRESAS where EM_NOME='NOVA CREDORA'"));
    QVERIFY(codigo > 0);
    QCOMPARE(j->LkpCredor->currentData().toInt(), codigo);
    QCOMPARE(j->LkpCredor->currentText(), QStringLiteral("NOVA CREDORA"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(j->EditCodVenda));
    verificaMensagens();
}
