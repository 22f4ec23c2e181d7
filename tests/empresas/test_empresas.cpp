// The companies register driven as a user does, on a real database, with scripted dialogs.

#include "TesteJanelas.h"
#include "Dados.h"
#include "DadosImpressao.h"
#include "DataEdit.h"
#include "Digitacao.h"
#include "ImagemLogotipo.h"
#include "InstalacaoTeste.h"
#include "JanelaPrincipal.h"
#include "MaskEdit.h"
#include "MensagensRoteiro.h"
#include "PainelDetalhesEmpresa.h"
#include "PainelEdicaoEmpresa.h"
#include "PainelPesquisaEmpresas.h"
#include "PlataformaGravadora.h"
#include "RelogioFixo.h"
#include "RetornoCredor.h"
#include "SeletoresEndereco.h"
#include "TextoWin1252.h"
#include "TfEmpresas.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

namespace {

// The notes window as the companies register sees it.
class NotasSubstituta final : public JanelaNotasCredor {
public:
    // Passes itself to defineAberta when built and nullptr when destroyed, so the registration
    // lasts exactly as long as this object on the test's stack and no later test reaches a dead
    // window.
    NotasSubstituta() { defineAberta(this); }
    ~NotasSubstituta() override { defineAberta(nullptr); }
    // The answer is taken from the public field, so a data row can choose whether the register
    // believes a note is being edited; it starts true.
    bool editandoNota() const override { return editando; }
    // Every code received is appended in order, so a test can compare the whole list and catch a
    // missing call as well as a repeated one.
    void recebeCredor(int codigo) override { credores.append(codigo); }
    bool editando = true;
    QList<int> credores;
};

// The main window as the companies register sees it: it counts the logo refreshes.
class PrincipalSubstituta final : public JanelaPrincipal {
public:
    PrincipalSubstituta() { define(this); }
    ~PrincipalSubstituta() override { define(nullptr); }
    // Each call adds one; a finished save is expected to raise it to 1, and a refused save must
    // leave it at 0.
    void Logotipo() override { ++logotipos; }
    // The remaining overrides do nothing and return neutral values, so only the logo count and the
    // opened-window list record anything.
    void concluiLogin() override {}
    void AbreTabelasLembretes() override {}
    void AjudaSistema() override {}
    void FaleConosco() override {}
    void mostraComputador(const QString &, const QString &) override {}
    bool atualizacaoSilenciosaIniciada() const override { return false; }
    void RestaurarBD() override {}
    QWidget *janela() override { return nullptr; }
    // Records the requested type and returns no window, so usuarioRestrito can compare exactly
    // which tables the options menu asked for without anything opening.
    QWidget *abreJanela(const QString &tipo) override
    {
        abertas.append(tipo);
        return nullptr;
    }
    int logotipos = 0;
    QStringList abertas;
};

// Document numbers the register accepts on save; CNPJ is shared by every company that empresa
// inserts, which nomeRepetidoRecusadoCNPJRepetidoAceito relies on to show that a repeated CNPJ is
// allowed.
const QString CNPJ = QStringLiteral("11222333000181");
const QString CPF = QStringLiteral("52998224725");

QImage quadro(int largura, int altura)
{
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    return imagem;
}

} // namespace

// Each slot starts from a fresh test installation, a master connection, a scripted message box, a
// fixed clock and a recording platform, all built in init and dropped in cleanup.
class TstEmpresas : public QObject {
    Q_OBJECT

    std::unique_ptr<InstalacaoTeste> inst;
    // The data module connected as master; its DataBase serves every helper query, and its cached
    // queries and user fields are read or set directly by some tests.
    std::unique_ptr<Dados> dm;
    // Scripted message boxes: espera queues an expected text and answer, and verificaMensagens
    // checks at the end that the script was met.
    std::unique_ptr<MensagensRoteiro> msg;
    // Fixes the day the register sees as today, which becomes the new record's date and both
    // EM_DT_CAD and EM_DT_ATUAL.
    std::unique_ptr<RelogioFixo> relogio;
    // Answers file dialogs from respostasDialogos and records each call, so the logo tests can
    // pick a file and check the filter text that was offered.
    std::unique_ptr<PlataformaGravadora> plataforma;

    // Runs the statement in its own transaction and returns column 0 of row 0. An empty result
    // gives an invalid QVariant, which callers treat as null, so a missing row and a NULL column
    // read the same.
    QVariant valor(const QString &sql)
    {
        Transacao tr(dm->DataBase);
        Query q(dm->DataBase, tr);
        q.sql.defineTexto(sql);
        q.open();
        return q.isEmpty() ? QVariant() : q.valor(0, 0);
    }
    // An invalid QVariant converts to 0, so a query with no row counts as zero.
    int conta(const QString &sql) { return valor(sql).toInt(); }
    void executa(const QString &sql) { dm->DataBase.executa(sql); }

    // Inserts a legal-person company whose trade name equals its name, using the shared CNPJ.
    // extras and valores add matching columns after a leading comma; for example, "EM_DT_CAD" with
    // "'2026-01-10'" yields "..., EM_CPF_CNPJ, EM_DT_CAD) VALUES (1, 'ALFA COMERCIO LTDA', 'ALFA
    // COMERCIO LTDA', 'J', '11222333000181', '2026-01-10')". The chained arg calls fill %1, then
    // %2, then %3 to %5 in one call, and the name fills both %3 places.
    void empresa(int codigo, const QString &nome, const QString &extras = {}, const QString &valores = {})
    {
        executa(QStringLiteral("INSERT INTO EMPRESAS (EM_CODIGO, EM_NOME, EM_FANTASIA, EM_TIPO_PESSOA, EM_CPF_CNPJ%1) "
                               "VALUES (%2, '%3', '%3', 'J', '%4'%5)")
                    .arg(extras.isEmpty() ? QString() : QStringLiteral(", ") + extras)
                    .arg(codigo)
                    .arg(nome, CNPJ, valores.isEmpty() ? QString() : QStringLiteral(", ") + valores));
        // Moves the COD_EMPRESAS generator to the inserted code, keeping it in step with rows
        // written by hand before the window creates its own.
        executa(QStringLiteral("SET GENERATOR COD_EMPRESAS TO %1").arg(codigo));
    }
    // Writes the state code the configuration offers as default. The tests show 26 read back after
    // SP is chosen and 19 giving RJ.
    void defineEstadoPadrao(int codigo) { executa(QStringLiteral("UPDATE CONFIGS SET CF_UF_PADRAO=%1").arg(codigo)); }

    // Opens the register as a user would and waits until it is the active window, so key clicks
    // reach it.
    std::unique_ptr<TfEmpresas> abre()
    {
        auto j = std::make_unique<TfEmpresas>();
        // The unique_ptr owns the window, so deletion on close is turned off; otherwise the tests
        // that call close() would leave the pointer dangling.
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        j->show();
        j->activateWindow();
        // QVERIFY returns from the function it sits in, which cannot compile in a function
        // returning a unique_ptr. The lambda absorbs that return, so a failure marks the test
        // failed and the window is still handed back.
        [&] { QVERIFY(QTest::qWaitForWindowActive(j.get())); }();
        return j;
    }

    // Focus comes first so the keystrokes go to this box. A line edit is also emptied and its
    // cursor sent to Home, so the new text replaces the old instead of being appended to it.
    static void entra(QWidget *w, const QString &texto)
    {
        w->setFocus();
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            e->clear();
            QTest::keyClick(e, Qt::Key_Home);
        }
        digita(w, texto);
    }
    // A new company typed into the edit tab (legal unless `fisica`), not yet saved.
    static void preenche(TfEmpresas &j, const QString &nome, const QString &documento, bool fisica = false)
    {
        // The person type is chosen before anything is typed, because switching to a natural
        // person hides the trade-name box, as verificacoesAoGravar checks.
        if (fisica) j.Edicao->RadioFisica->click();
        entra(j.Edicao->EditNome, nome);
        entra(j.Edicao->EditCPF, documento);
        // Moving focus away from the document box is what makes it check the number, as
        // cnpjInvalidoAoSairDaCaixa shows; the save then meets an already checked value.
        j.Edicao->EditRG->setFocus();
    }
    // Reads EM_NOME row by row from the main dataset in its current order, so the comparisons also
    // check the order the register lists companies in.
    static QStringList nomesListados(TfEmpresas &j)
    {
        QStringList r;
        for (int i = 0; i < j.principal().recordCount(); ++i) r.append(j.principal().valor(i, QStringLiteral("EM_NOME")).toString());
        return r;
    }
    // Logo files and BRELO.BMP are read from and written to the installation's folder, so every
    // path built here points there.
    QString arquivo(const QString &nome) const { return QDir(inst->pasta()).filePath(nome); }
    // An unreadable or missing file gives an empty array, so it compares equal to a logo column
    // left empty.
    static QByteArray conteudo(const QString &caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Fails with the reason verificaFim gives when the scripted messages did not run as queued,
    // for example an expected message that never appeared.
    void verificaMensagens()
    {
        QString porque;
        QVERIFY2(msg->verificaFim(&porque), qPrintable(porque));
    }

private Q_SLOTS:
    void init()
    {
        // The installation must exist before the connection, which is made as master so no
        // permission row limits the register unless a test loads one.
        inst = std::make_unique<InstalacaoTeste>();
        dm = inst->conectaComoMaster();
        msg = std::make_unique<MensagensRoteiro>();
        relogio = std::make_unique<RelogioFixo>(QDate(2026, 3, 15));
        plataforma = std::make_unique<PlataformaGravadora>();
    }
    void cleanup()
    {
        // Teardown runs in the reverse order of init, so the data module is gone before the
        // installation that holds its database.
        plataforma.reset();
        relogio.reset();
        msg.reset();
        dm.reset();
        inst.reset();
    }

    // Code 0 is counted in the total but never listed or found. Two rows give "Exibindo 1 de 2",
    // and searching by name or by code 0 both find nothing.
    void codigoZeroNuncaListadoMasContado()
    {
        empresa(0, QStringLiteral("ZERO"));
        empresa(1, QStringLiteral("PADARIA"));
        auto j = abre();
        QCOMPARE(j->windowTitle(), QStringLiteral(" Cadastro de Empresas (Credores)"));
        QCOMPARE(nomesListados(*j), QStringList{QStringLiteral("PADARIA")});
        QCOMPARE(j->LabelRegistros->text(), QStringLiteral("Exibindo 1 de 2 registros"));
        // F5 opens the search panel.
        QTest::keyClick(j.get(), Qt::Key_F5);
        QVERIFY(j->pesquisaVisivel());
        entra(j->Pesquisa->PesqEditRazao, QStringLiteral("ZERO"));
        msg->espera(QStringLiteral("Nenhum registro encontrado !"));
        j->Pesquisa->PesqButBuscar->click();
        // The name criterion is emptied first so the code search is not combined with it.
        entra(j->Pesquisa->PesqEditRazao, QString());
        entra(j->Pesquisa->PesqEditCodigo, QStringLiteral("0"));
        msg->espera(QStringLiteral("Nenhum registro encontrado !"));
        j->Pesquisa->PesqButBuscar->click();
        // A search that finds nothing empties the list, but the total still counts both rows.
        QCOMPARE(j->LabelRegistros->text(), QStringLiteral("Exibindo 0 de 2 registros"));

        // Only code 0 left: the count still holds it, so closing asks nothing.
        executa(QStringLiteral("DELETE FROM EMPRESAS WHERE EM_CODIGO=1"));
        // The only row left is code 0, which keeps the total at 1, so the "no creditors" question
        // from fechamentoSemCredores does not appear and the close succeeds without a scripted
        // answer.
        QVERIFY(j->close());
        verificaMensagens();
    }

    // With no companies at all, closing asks for confirmation. Answering No makes close() return
    // false and leaves the window shown; answering Yes lets it close.
    void fechamentoSemCredores()
    {
        auto j = abre();
        QCOMPARE(j->LabelRegistros->text(), QStringLiteral("Exibindo 0 de 0 registros"));
        msg->espera(QStringLiteral("Não há credores cadastrados. Deseja realmente sair?"), BotaoNao);
        QVERIFY(!j->close());
        QVERIFY(j->isVisible());
        msg->espera(QStringLiteral("Não há credores cadastrados. Deseja realmente sair?"), BotaoSim);
        QVERIFY(j->close());
        verificaMensagens();
    }

    void padroesDeEmpresaNova_data()
    {
        // Each row sets whether BRELO.BMP exists and which default state is configured, with the
        // state the new record should show: configured 19 gives RJ, and no configuration gives AC.
        QTest::addColumn<bool>("bitmapPadrao");
        QTest::addColumn<int>("estadoPadrao");
        QTest::addColumn<QString>("uf");
        QTest::newRow("BRELO.BMP e estado das configurações") << true << 19 << QStringLiteral("RJ");
        QTest::newRow("sem BRELO.BMP nem estado") << false << 0 << QStringLiteral("AC");
    }
    void padroesDeEmpresaNova()
    {
        QFETCH(bool, bitmapPadrao);
        QFETCH(int, estadoPadrao);
        QFETCH(QString, uf);
        // Zero means the configuration is left untouched, to test the register's own default.
        if (estadoPadrao) defineEstadoPadrao(estadoPadrao);
        // An 8×8 bitmap placed in the installation folder as BRELO.BMP; its bytes are expected to
        // become the new company's EM_LOGO.
        if (bitmapPadrao) QVERIFY(quadro(8, 8).save(arquivo(QStringLiteral("BRELO.BMP")), "BMP"));
        auto j = abre();
        // F2 starts an insertion. The checks that follow are the new record's defaults: a legal
        // person, the trade-name box shown, today from the fixed clock, the default state, no
        // image name, the logo picture hidden, and the cursor in the name box.
        QTest::keyClick(j.get(), Qt::Key_F2);
        QCOMPARE(j->windowTitle(), QStringLiteral(" Cadastro de Empresas (Incluindo...)"));
        QVERIFY(j->Edicao->RadioJuridica->isChecked());
        QCOMPARE(j->Edicao->LabelNome->text(), QStringLiteral("Razão Social"));
        QVERIFY(j->Edicao->EditFantasia->isVisible());
        QCOMPARE(j->Edicao->EditDataCad->data(), QDate(2026, 3, 15));
        QCOMPARE(j->Edicao->Endereco->uf(), uf);
        QCOMPARE(j->principal()[QStringLiteral("EM_TIPO_PESSOA")].asString(), QStringLiteral("J"));
        QVERIFY(j->principal()[QStringLiteral("EM_NOME_IMAGEM")].isNull());
        QCOMPARE(j->principal()[QStringLiteral("EM_LOGO")].asBytes(),
                 bitmapPadrao ? conteudo(arquivo(QStringLiteral("BRELO.BMP"))) : QByteArray());
        QVERIFY(!j->Edicao->ImagemLogo->isVisible());
        QVERIFY(QApplication::focusWidget() == j->Edicao->EditNome);

        preenche(*j, QStringLiteral("PADARIA"), CNPJ);
        j->Edicao->Endereco->defineUf(QStringLiteral("SP"));
        // F6 saves. Reaching Normal with no scripted message proves the register did not ask
        // whether to add another record.
        QTest::keyClick(j.get(), Qt::Key_F6);
        QCOMPARE(j->modo(), int(JanelaCadastro::Normal)); // no question for another record
        // Both the registration date and the update date must equal the clock's day, and the image
        // name must stay NULL even when BRELO.BMP supplied the logo bytes.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM EMPRESAS WHERE EM_TIPO_PESSOA='J' AND EM_DT_CAD='2026-03-15' "
                                      "AND EM_DT_ATUAL='2026-03-15' AND EM_NOME_IMAGEM IS NULL")), 1);
        QCOMPARE(valor(QStringLiteral("SELECT EM_LOGO FROM EMPRESAS")).toByteArray(),
                 bitmapPadrao ? conteudo(arquivo(QStringLiteral("BRELO.BMP"))) : QByteArray());
        QCOMPARE(j->LabelRegistros->text(), QStringLiteral("Exibindo 1 de 1 registros"));
        verificaMensagens();
    }

    void verificacoesAoGravar_data()
    {
        // Every row gives the typed values, whether the person is natural, and the message and
        // focused box expected. An empty message means the save must succeed.
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("fantasia");
        QTest::addColumn<QString>("documento");
        QTest::addColumn<bool>("fisica");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        // The name "MINHA EMPRESA" is refused with the same message as an empty name, and the same
        // words in the trade name get their own message.
        QTest::newRow("MINHA EMPRESA") << "MINHA EMPRESA" << "PAO QUENTE" << CNPJ << false
                                       << "É necessário informar o nome / razão social !" << "EditNome";
        QTest::newRow("nome vazio") << "" << "PAO QUENTE" << CNPJ << false << "É necessário informar o nome / razão social !"
                                    << "EditNome";
        QTest::newRow("MINHA EMPRESA FANTASIA") << "PADARIA" << "MINHA EMPRESA FANTASIA" << CNPJ << false
                                                << "É necessário informar o nome fantasia correto !" << "EditFantasia";
        QTest::newRow("sem CNPJ") << "PADARIA" << "" << "" << false << "É necessário informar o CPF / CNPJ !" << "EditCPF";
        QTest::newRow("sem CPF") << "JOSE" << "" << "" << true << "É necessário informar o CPF / CNPJ !" << "EditCPF";
        QTest::newRow("fantasia vazia aceita") << "PADARIA" << "" << CNPJ << false << "" << "";
        // A natural person's trade-name box is hidden, so text typed there before the switch must
        // not be stored; the name is stored in its place.
        QTest::newRow("pessoa física com fantasia oculta") << "JOSE" << "MINHA EMPRESA FANTASIA" << CPF << true << "" << "";
    }
    void verificacoesAoGravar()
    {
        QFETCH(QString, nome);
        QFETCH(QString, fantasia);
        QFETCH(QString, documento);
        QFETCH(bool, fisica);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        // Set before opening, so the new record starts with that state.
        defineEstadoPadrao(26);
        auto j = abre();
        j->ButNovo->click();
        // Typed before preenche because choosing a natural person there hides the box. This lets
        // the last row prove that hidden text is not saved.
        entra(j->Edicao->EditFantasia, fantasia); // typed while the box is shown
        preenche(*j, nome, documento, fisica);
        QCOMPARE(j->Edicao->EditFantasia->isVisible(), !fisica);
        if (!mensagem.isEmpty()) msg->espera(mensagem);
        j->ButGravar->click();
        verificaMensagens();
        // On refusal the window stays inserting, focus goes to the box named in the row, and the
        // table stays empty.
        if (!mensagem.isEmpty()) {
            QCOMPARE(j->modo(), int(JanelaCadastro::Inserindo));
            QCOMPARE(QApplication::focusWidget()->objectName(), foco);
            QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM EMPRESAS")), 0);
            return;
        }
        QCOMPARE(j->modo(), int(JanelaCadastro::Normal));
        QCOMPARE(valor(QStringLiteral("SELECT EM_TIPO_PESSOA FROM EMPRESAS")).toString(),
                 fisica ? QStringLiteral("F") : QStringLiteral("J"));
        // For a natural person the trade name stored is the name: "JOSE" with "MINHA EMPRESA
        // FANTASIA" typed in the hidden box stores EM_FANTASIA "JOSE".
        QCOMPARE(valor(QStringLiteral("SELECT EM_FANTASIA FROM EMPRESAS")).toString(), fisica ? nome : fantasia);
        QCOMPARE(valor(QStringLiteral("SELECT EM_CPF_CNPJ FROM EMPRESAS")).toString(), documento);
    }

    // A CNPJ that differs from the accepted one only in its last digit is refused as soon as focus
    // leaves the box, and focus is pulled back to it.
    void cnpjInvalidoAoSairDaCaixa()
    {
        auto j = abre();
        j->ButNovo->click();
        entra(j->Edicao->EditCPF, QStringLiteral("11222333000182"));
        msg->espera(QStringLiteral("O CNPJ digitado é inválido!"));
        j->Edicao->EditRG->setFocus();
        QVERIFY(QApplication::focusWidget() == j->Edicao->EditCPF);
        verificaMensagens();
    }

    // Company 1 has the name ALFA COMERCIO LTDA and the trade name PADARIA CENTRAL, registered in
    // January. Company 2 is JOSE PADARIA, a natural person whose trade name is therefore the same.
    // The name box searches trade names and the corporate-name box searches names.
    void pesquisaPorNomeFantasiaERazaoSocial()
    {
        defineEstadoPadrao(26);
        empresa(1, QStringLiteral("ALFA COMERCIO LTDA"), QStringLiteral("EM_DT_CAD"), QStringLiteral("'2026-01-10'"));
        executa(QStringLiteral("UPDATE EMPRESAS SET EM_FANTASIA='PADARIA CENTRAL' WHERE EM_CODIGO=1"));
        auto j = abre();
        j->ButNovo->click();
        preenche(*j, QStringLiteral("JOSE PADARIA"), CPF, true);
        j->ButGravar->click();
        // "2 de 2" right after the save shows that the list was refreshed with the new row.
        QCOMPARE(j->LabelRegistros->text(), QStringLiteral("Exibindo 2 de 2 registros"));

        // "PADARIA" in the name box matches both trade names. "ALFA" there finds nothing, because
        // it is only in a name. "CENTRAL" in the corporate-name box finds nothing, because it is
        // only in a trade name.
        const QList<std::tuple<QLineEdit *, QString, QStringList>> casos{
            {j->Pesquisa->PesqEditNome, QStringLiteral("PADARIA"), {QStringLiteral("ALFA COMERCIO LTDA"), QStringLiteral("JOSE PADARIA")}},
            {j->Pesquisa->PesqEditNome, QStringLiteral("ALFA"), {}},
            {j->Pesquisa->PesqEditNome, QStringLiteral("JOSE"), {QStringLiteral("JOSE PADARIA")}},
            {j->Pesquisa->PesqEditRazao, QStringLiteral("ALFA"), {QStringLiteral("ALFA COMERCIO LTDA")}},
            {j->Pesquisa->PesqEditRazao, QStringLiteral("CENTRAL"), {}},
            {j->Pesquisa->PesqEditRazao, QStringLiteral("D'AGUA"), {}}, // a quote stays text
        };
        j->ButPesquisar->click();
        for (const auto &[caixa, texto, esperados] : casos) {
            // Criteria are cleared for each case so they never accumulate. Each empty expectation
            // scripts the "nothing found" message before the search.
            j->LimpaPesquisa();
            entra(caixa, texto);
            if (esperados.isEmpty()) msg->espera(QStringLiteral("Nenhum registro encontrado !"));
            j->Pesquisa->PesqButBuscar->click();
            QCOMPARE(nomesListados(*j), esperados);
        }
        j->LimpaPesquisa();
        // Dates are typed as digits, day, month and year. The range spans company 1's registration
        // month, while company 2 carries the clock's day and falls outside it.
        entra(j->Pesquisa->PesqEditDataCad1, QStringLiteral("01012026"));
        entra(j->Pesquisa->PesqEditDataCad2, QStringLiteral("31012026"));
        j->Pesquisa->PesqButBuscar->click();
        QCOMPARE(nomesListados(*j), QStringList{QStringLiteral("ALFA COMERCIO LTDA")});
        // Only the second date is emptied, so the search is refused with a message and the
        // previous result stays listed.
        entra(j->Pesquisa->PesqEditDataCad2, QString());
        j->Pesquisa->PesqEditDataCad2->clear();
        msg->espera(QStringLiteral("É preciso informar a segunda data!"));
        j->Pesquisa->PesqButBuscar->click();
        QCOMPARE(nomesListados(*j), QStringList{QStringLiteral("ALFA COMERCIO LTDA")}); // the list stays
        verificaMensagens();
    }

    // A repeated name is refused and the window stays inserting. A new name with a CNPJ already in
    // use is saved, giving two rows with that CNPJ.
    void nomeRepetidoRecusadoCNPJRepetidoAceito()
    {
        defineEstadoPadrao(26);
        empresa(1, QStringLiteral("PADARIA"));
        auto j = abre();
        j->ButNovo->click();
        // A different CNPJ here, so only the name can clash.
        preenche(*j, QStringLiteral("PADARIA"), QStringLiteral("11444777000161"));
        msg->espera(QStringLiteral("Já existe uma empresa com este nome !"));
        j->ButGravar->click();
        QCOMPARE(j->modo(), int(JanelaCadastro::Inserindo));
        entra(j->Edicao->EditNome, QStringLiteral("PADARIA FILIAL"));
        entra(j->Edicao->EditCPF, CNPJ); // the same CNPJ as PADARIA
        j->ButGravar->click();
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM EMPRESAS WHERE EM_CPF_CNPJ='%1'").arg(CNPJ)), 2);
        // Altering keeps its own name.
        QVERIFY(j->principal().locate(QStringLiteral("EM_CODIGO"), 1));
        j->ButAltera->click();
        QCOMPARE(j->windowTitle(), QStringLiteral(" Cadastro de Empresas (Alterando...)"));
        j->ButGravar->click();
        QCOMPARE(j->modo(), int(JanelaCadastro::Normal));
        verificaMensagens();
    }

    // With no configured default the state shown is AC. An invalid state is refused. The first
    // successful save stores SP's code 26 as the default in the table and in the cached
    // QryConfigs, and later saves with other states leave it alone.
    void estadoPadraoGravadoUmaVez()
    {
        auto j = abre();
        QCOMPARE(j->Edicao->Endereco->uf(), QStringLiteral("AC")); // no default: the first visible state
        j->ButNovo->click();
        preenche(*j, QStringLiteral("PADARIA"), CNPJ);
        j->Edicao->Endereco->defineUf(QStringLiteral("XX"));
        msg->espera(QStringLiteral("É necessário informar o seu estado (UF)!"));
        j->ButGravar->click();
        // Either widget is accepted, since an editable combo box may hold focus through its line
        // edit.
        QVERIFY(QApplication::focusWidget() == j->Edicao->Endereco->ComboEstado
                || QApplication::focusWidget() == j->Edicao->Endereco->ComboEstado->lineEdit());
        // A refused save writes no default.
        QVERIFY(valor(QStringLiteral("SELECT CF_UF_PADRAO FROM CONFIGS")).isNull());
        j->Edicao->Endereco->defineUf(QStringLiteral("SP"));
        j->ButGravar->click();
        QCOMPARE(conta(QStringLiteral("SELECT CF_UF_PADRAO FROM CONFIGS")), 26);
        QCOMPARE(dm->QryConfigs.valor(0, QStringLiteral("CF_UF_PADRAO")).toInt(), 26);

        j->ButNovo->click();
        // The next new record already starts with the state just stored as default.
        QCOMPARE(j->Edicao->Endereco->uf(), QStringLiteral("SP"));
        preenche(*j, QStringLiteral("MERCADO"), CNPJ);
        j->Edicao->Endereco->defineUf(QStringLiteral("RJ"));
        j->ButGravar->click();
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM EMPRESAS")), 2);
        // Company 2 was saved with RJ, yet the default is still 26, so it is written only once.
        QCOMPARE(conta(QStringLiteral("SELECT CF_UF_PADRAO FROM CONFIGS")), 26);
        verificaMensagens();
    }

    void enderecoCompleto_data()
    {
        // Each row gives whether district, street and number are filled, and the full address the
        // save must build. Every empty piece keeps its separator: with only the city, the result
        // starts with ",  -  -  - ", and the empty slot between the number and CENTRO also stays
        // in the complete row.
        QTest::addColumn<bool>("completo");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("só a cidade") << false << QStringLiteral(",  -  -  - CAMPINAS/SP");
        QTest::newRow("rua, número, bairro e cidade") << true << QStringLiteral("RUA A, 10 -  - CENTRO - CAMPINAS/SP");
    }
    void enderecoCompleto()
    {
        QFETCH(bool, completo);
        QFETCH(QString, esperado);
        defineEstadoPadrao(26);
        // A city, a district and a street, all tied to city 1 and marked for display, so the
        // selectors can be set to them.
        executa(QStringLiteral("INSERT INTO CIDADES (CD_CODIGO, CD_NOME, CD_UF, CD_EXIBIR) VALUES (1, 'CAMPINAS', 'SP', 'T')"));
        executa(QStringLiteral("INSERT INTO BAIRROS (BR_CODIGO, BR_NOME, BR_COD_CIDADE, BR_EXIBIR) VALUES (1, 'CENTRO', 1, 'T')"));
        executa(QStringLiteral("INSERT INTO LOGRADOUROS (LG_CODIGO, LG_NOME, LG_COD_CIDADE, LG_EXIBIR) VALUES (1, 'RUA A', 1, 'T')"));
        auto j = abre();
        j->ButNovo->click();
        preenche(*j, QStringLiteral("PADARIA"), CNPJ);
        SeletoresEndereco *e = j->Edicao->Endereco;
        // Sets the selector directly to code and name, as choosing the entry would.
        e->Cidade->mostra(1, QStringLiteral("CAMPINAS"));
        if (completo) {
            e->Bairro->mostra(1, QStringLiteral("CENTRO"));
            e->Logradouro->mostra(1, QStringLiteral("RUA A"));
            entra(j->Edicao->EditNumero, QStringLiteral("10"));
        }
        entra(j->Edicao->EditCEP, QStringLiteral("13010000"));
        j->ButGravar->click();
        QCOMPARE(valor(QStringLiteral("SELECT EM_ENDERECO_COMPLETO2 FROM EMPRESAS")).toString(), esperado);
        QCOMPARE(valor(QStringLiteral("SELECT EM_CEP FROM EMPRESAS")).toString(), QStringLiteral("13010000"));
        QCOMPARE(conta(QStringLiteral("SELECT EM_COD_CIDADE FROM EMPRESAS")), 1);
        // The district code stays NULL when no district was chosen.
        QCOMPARE(valor(QStringLiteral("SELECT EM_COD_BAIRRO FROM EMPRESAS")).isNull(), !completo);
        QCOMPARE(j->Detalhes->DetCidade->text(), QStringLiteral("CAMPINAS"));
        QCOMPARE(j->Detalhes->DetEstado->text(), QStringLiteral("SP"));

        // "Endereço" searches the street's name.
        j->ButPesquisar->click();
        entra(j->Pesquisa->PesqEditEndereco, QStringLiteral("RUA A"));
        // Without a street stored, searching by the street's name finds nothing.
        if (!completo) msg->espera(QStringLiteral("Nenhum registro encontrado !"));
        j->Pesquisa->PesqButBuscar->click();
        QCOMPARE(j->principal().recordCount(), completo ? 1 : 0);
        j->LimpaPesquisa();
        j->ButPesquisar->click();

        // Altering shows the stored city and its state.
        j->ButAltera->click();
        // The city selector and the state are filled from the stored row, not from the form of the
        // earlier insertion.
        QCOMPARE(e->Cidade->Edit->text(), QStringLiteral("CAMPINAS"));
        QCOMPARE(e->uf(), QStringLiteral("SP"));
        j->ButCancelar->click();
        verificaMensagens();
    }

    void arquivosDoLogotipo_data()
    {
        // File names are "E" plus the code padded to six digits: 7 gives E000007. A seven-digit
        // code is not cut, so 1234567 gives E1234567. A BMP source produces the same pair of files
        // as a JPEG source.
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("nome");
        QTest::newRow("código 7, JPEG") << 7 << QStringLiteral("JPG") << QStringLiteral("E000007");
        QTest::newRow("código de sete dígitos") << 1234567 << QStringLiteral("JPG") << QStringLiteral("E1234567");
        QTest::newRow("bitmap escolhido no diálogo") << 7 << QStringLiteral("BMP") << QStringLiteral("E000007");
    }
    void arquivosDoLogotipo()
    {
        QFETCH(int, codigo);
        QFETCH(QString, formato);
        QFETCH(QString, nome);
        defineEstadoPadrao(26);
        empresa(codigo, QStringLiteral("PADARIA"));
        QTemporaryDir origem;
        const QString figura = origem.filePath(QStringLiteral("logo.") + formato.toLower());
        QVERIFY(quadro(60, 30).save(figura, qPrintable(formato)));
        // The scripted dialog returns the saved picture as the chosen file.
        plataforma->respostasDialogos = {figura};
        auto j = abre();
        j->ButAltera->click();
        j->Edicao->ButLogotipo->click();
        // The open dialog is called once, with empty first arguments and a filter that offers JPG
        // and then BMP.
        QCOMPARE(plataforma->chamadasDe(QStringLiteral("escolheArquivoAbrir")),
                 QStringList{QStringLiteral("escolheArquivoAbrir  |  | Arquivos JPG|*.jpg|Arquivos BMP|*.bmp")});
        const QString jpg = arquivo(nome + QStringLiteral(".JPG")), bmp = arquivo(nome + QStringLiteral(".BMP"));
        // A 190×190 JPEG and a 100×100 BMP are written from the same source, under the name of the
        // company being altered.
        QCOMPARE(QImage(jpg).size(), QSize(190, 190));
        QCOMPARE(QImage(bmp).size(), QSize(100, 100));
        // The 60×30 source fitted into 100×100 with its 2:1 shape kept fills only 50 rows and
        // leaves 50 rows white. The pixel checked at row 5 falls in that white part.
        QCOMPARE(QImage(bmp).pixelColor(50, 5), QColor(Qt::white)); // fitted on white
        // The temporary file used during conversion must not remain.
        QVERIFY(!QFile::exists(arquivo(QStringLiteral("Tmp.JPG"))));
        QVERIFY(j->Edicao->ImagemLogo->isVisible());
        QVERIFY(valor(QStringLiteral("SELECT EM_NOME_IMAGEM FROM EMPRESAS")).isNull()); // stored by the save only
        j->ButGravar->click();
        QCOMPARE(valor(QStringLiteral("SELECT EM_NOME_IMAGEM FROM EMPRESAS")).toString(), nome + QStringLiteral(".JPG"));
        // The stored logo is the BMP's bytes, while EM_NOME_IMAGEM names the JPEG.
        QCOMPARE(valor(QStringLiteral("SELECT EM_LOGO FROM EMPRESAS")).toByteArray(), conteudo(bmp));
        QVERIFY(j->Detalhes->ImagemLogoDet->isVisible());
        verificaMensagens();
    }

    void logotipoIlegivelNaoMudaNada_data()
    {
        // Three unreadable sources: damaged content, an empty file, and plain text, each saved
        // under a .bmp name.
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("arquivo danificado") << QByteArray("\xFF\xD8\xFF\xE0 danificado", 15);
        QTest::newRow("arquivo vazio") << QByteArray();
        QTest::newRow("texto com extensão bmp") << QByteArray("isto não é uma imagem");
    }
    void logotipoIlegivelNaoMudaNada()
    {
        QFETCH(QByteArray, bytes);
        // The company already has both logo files and an image name, so the test can show that a
        // failed choice keeps all of them.
        QVERIFY(quadro(190, 190).save(arquivo(QStringLiteral("E000007.JPG")), "JPG"));
        QVERIFY(quadro(100, 100).save(arquivo(QStringLiteral("E000007.BMP")), "BMP"));
        const QByteArray jpg = conteudo(arquivo(QStringLiteral("E000007.JPG"))), bmp = conteudo(arquivo(QStringLiteral("E000007.BMP")));
        empresa(7, QStringLiteral("PADARIA"), QStringLiteral("EM_NOME_IMAGEM"), QStringLiteral("'E000007.JPG'"));
        QTemporaryDir origem;
        QFile f(origem.filePath(QStringLiteral("logo.bmp")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        // f.fileName() still gives the path after close, so the dialog returns this file.
        plataforma->respostasDialogos = {f.fileName()};
        auto j = abre();
        j->ButAltera->click();
        msg->espera(QStringLiteral("JPEG"));
        j->Edicao->ButLogotipo->click();
        // The message expected before the click must have been shown as an error.
        QCOMPARE(msg->registradas.last().icone, Icone::Erro);
        QCOMPARE(j->principal()[QStringLiteral("EM_NOME_IMAGEM")].asString(), QStringLiteral("E000007.JPG"));
        // Both existing files must be byte-for-byte unchanged, and no temporary file may be left.
        QCOMPARE(conteudo(arquivo(QStringLiteral("E000007.JPG"))), jpg);
        QCOMPARE(conteudo(arquivo(QStringLiteral("E000007.BMP"))), bmp);
        QVERIFY(!QFile::exists(arquivo(QStringLiteral("Tmp.JPG"))));
        QVERIFY(j->Edicao->ImagemLogo->isVisible());
        verificaMensagens();
    }

    // Deleting the logo by its link and then cancelling keeps the row's logo. Deleting and then
    // saving clears both EM_NOME_IMAGEM and EM_LOGO. The JPEG file on disk is kept either way.
    void excluirLogotipoECancelar()
    {
        defineEstadoPadrao(26);
        QVERIFY(quadro(190, 190).save(arquivo(QStringLiteral("E000007.JPG")), "JPG"));
        empresa(7, QStringLiteral("PADARIA"), QStringLiteral("EM_NOME_IMAGEM, EM_LOGO"), QStringLiteral("'E000007.JPG', x'424D'"));
        auto j = abre();
        QVERIFY(j->Detalhes->ImagemLogoDet->isVisible());
        // Pass false cancels first and pass true saves afterwards, so the second pass starts from
        // a row that still has its logo.
        for (bool grava : {false, true}) {
            j->ButAltera->click();
            msg->espera(QStringLiteral("Logotipo excluído do cadastro!"));
            // Emitting linkActivated stands in for a click on the label's link.
            emit j->Edicao->LabelExcluirLogotipo->linkActivated(QStringLiteral("#"));
            QVERIFY(!j->Edicao->ImagemLogo->isVisible());
            (grava ? j->ButGravar : j->ButCancelar)->click();
            QCOMPARE(valor(QStringLiteral("SELECT EM_NOME_IMAGEM FROM EMPRESAS")).isNull(), grava);
            // After cancelling, the column still holds the two bytes inserted by empresa; after
            // saving, it is empty.
            QCOMPARE(valor(QStringLiteral("SELECT EM_LOGO FROM EMPRESAS")).toByteArray(), grava ? QByteArray() : QByteArray("BM"));
            QCOMPARE(j->Detalhes->ImagemLogoDet->isVisible(), !grava);
        }
        QVERIFY(QFile::exists(arquivo(QStringLiteral("E000007.JPG")))); // the files stay
        verificaMensagens();
    }

    // A company named as creditor in a promissory note cannot be deleted: the confirmation is
    // answered Yes, then the refusal appears and the row stays listed. A company without notes is
    // deleted through the button, leaving "1 de 1".
    void exclusaoDeCredorRecusada()
    {
        empresa(1, QStringLiteral("CREDORA"));
        empresa(2, QStringLiteral("SEM NOTAS"));
        // The note needs an emitter, so one is inserted in CADASTROS before the note that names
        // company 1 as creditor.
        executa(QStringLiteral("INSERT INTO CADASTROS (CG_CODIGO, CG_NOME, CG_ESPECIE) VALUES (1, 'EMITENTE', 'C')"));
        executa(QStringLiteral("INSERT INTO NOTAPROMISSORIA (NP_CODIGO, NP_COD_EMITENTE, NP_COD_CREDOR, NP_DT_VENCIMENTO, NP_VALOR, "
                               "NP_SALDO_DEVEDOR, NP_STATUS) VALUES (1, 1, 1, '2026-03-01', 100, 100, 'N')"));
        auto j = abre();
        QVERIFY(j->principal().locate(QStringLiteral("EM_CODIGO"), 1));
        msg->espera(QStringLiteral("EXCLUIR"), BotaoSim);
        msg->espera(QStringLiteral("Não é possível excluir. Existem vínculos para esta tabela !"));
        // The Delete key on the grid asks the same confirmation as the button.
        QTest::keyClick(j->Grid1, Qt::Key_Delete);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM EMPRESAS WHERE EM_CODIGO=1")), 1);
        QVERIFY(nomesListados(*j).contains(QStringLiteral("CREDORA")));

        QVERIFY(j->principal().locate(QStringLiteral("EM_CODIGO"), 2));
        msg->espera(QString(), BotaoSim);
        j->ButExclui->click();
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM EMPRESAS WHERE EM_CODIGO=2")), 0);
        QCOMPARE(j->LabelRegistros->text(), QStringLiteral("Exibindo 1 de 1 registros"));
        verificaMensagens();
    }

    // A save that meets another station's uncommitted change fails at once with the database's
    // message: the window stays altering with what was typed, and nothing of a finished save
    // (logo refresh, shared lists) happens.
    void gravacaoRecusadaFicaEmEdicao()
    {
        empresa(1, QStringLiteral("CREDORA"));
        PrincipalSubstituta principal;
        auto j = abre();
        QVERIFY(j->principal().locate(QStringLiteral("EM_CODIGO"), 1));
        j->ButAltera->click();
        entra(j->Edicao->EditNome, QStringLiteral("CREDORA NOVA"));
        j->Edicao->Endereco->defineUf(QStringLiteral("SP"));
        // A second connection to the same database plays the other station. Its open transaction
        // updates company 1 and holds the change uncommitted while the window saves.
        BancoDados outra;
        outra.nome = inst->banco();
        outra.conecta();
        Transacao trOutra(outra);
        Query alteracao(outra, trOutra);
        alteracao.sql.defineTexto(QStringLiteral("UPDATE EMPRESAS SET EM_FONE1='1' WHERE EM_CODIGO=1"));
        alteracao.execSQL();
        msg->espera(QStringLiteral("concurrent update"));
        j->ButGravar->click();
        QCOMPARE(principal.logotipos, 0);
        // The window is still altering, its dataset is still in edit mode, and the typed name is
        // kept, so the user can retry.
        QCOMPARE(j->modo(), JanelaCadastro::Alterando);
        QVERIFY(j->principal().editando());
        QCOMPARE(j->Edicao->EditNome->text(), QStringLiteral("CREDORA NOVA"));
        // The other transaction is rolled back only after the checks, so the refusal happened
        // while the conflict still existed. The final read shows the window wrote nothing.
        trOutra.rollback();
        QCOMPARE(valor(QStringLiteral("SELECT EM_NOME FROM EMPRESAS WHERE EM_CODIGO=1")).toString(), QStringLiteral("CREDORA"));
        verificaMensagens();
    }

    void gravacaoEntregaCredorAJanelaDeNotas_data()
    {
        // Each row sets whether the notes window reports a note being edited.
        QTest::addColumn<bool>("notasEditando");
        QTest::newRow("nota em edição") << true;
        QTest::newRow("notas aberta sem edição") << false;
    }
    // A successful save refreshes the main window's logo once. The new code goes to the notes
    // window only while it is editing, and in that case the register is hidden. LookupEmpresasNP
    // is left on the new company.
    void gravacaoEntregaCredorAJanelaDeNotas()
    {
        QFETCH(bool, notasEditando);
        defineEstadoPadrao(26);
        NotasSubstituta notas;
        notas.editando = notasEditando;
        PrincipalSubstituta principal;
        auto j = abre();
        j->ButNovo->click();
        preenche(*j, QStringLiteral("PADARIA"), CNPJ);
        j->ButGravar->click();
        // Only one company exists, so reading the single EM_CODIGO gives the new record's code.
        const int codigo = conta(QStringLiteral("SELECT EM_CODIGO FROM EMPRESAS"));
        QVERIFY(codigo > 0);
        QCOMPARE(principal.logotipos, 1);
        QCOMPARE(notas.credores, notasEditando ? QList<int>{codigo} : QList<int>{});
        // While a note is being edited, the register hides after handing over the creditor;
        // otherwise it stays shown.
        QCOMPARE(j->isVisible(), !notasEditando);
        QCOMPARE(j->modo(), int(JanelaCadastro::Normal));
        QCOMPARE(dm->LookupEmpresasNP.valor(dm->LookupEmpresasNP.recNo(), QStringLiteral("EM_CODIGO")).toInt(), codigo);
        verificaMensagens();
    }

    void cliqueNoLogotipoAlteraEmpresaLogada()
    {
        empresa(1, QStringLiteral("ALFA"));
        empresa(2, QStringLiteral("BETA"));
        auto j = abre();
        // The register opens on company 1, the first one listed.
        QCOMPARE(j->principal()[QStringLiteral("EM_CODIGO")].asInteger(), 1);
        // alteraRegistro finds the given code in the list and starts altering it, so the form
        // shows BETA.
        j->alteraRegistro(2);
        QCOMPARE(j->modo(), int(JanelaCadastro::Alterando));
        QCOMPARE(j->Edicao->EditNome->text(), QStringLiteral("BETA"));
        j->ButCancelar->click();
        // An unknown code does not start altering and shows no message.
        j->alteraRegistro(99); // not listed: nothing happens
        QCOMPARE(j->modo(), int(JanelaCadastro::Normal));
        verificaMensagens();
    }

    void usuarioRestrito_data()
    {
        // Each row sets whether the user may view the localities tables, through
        // PUS_LOCALIDADES_V.
        QTest::addColumn<QString>("localidades");
        QTest::newRow("vê localidades") << QStringLiteral("'T'");
        QTest::newRow("não vê localidades") << QStringLiteral("NULL");
    }
    void usuarioRestrito()
    {
        QFETCH(QString, localidades);
        defineEstadoPadrao(26);
        // User 5 may view and edit companies, may not delete, and has NULL for reports, which also
        // leaves the reports button disabled.
        executa(QStringLiteral("INSERT INTO USUARIOSPERMISSOES (PUS_CODIGO, PUS_USUARIO, PUS_LOGIN, PUS_EMPRESAS_V, PUS_EMPRESAS_E, "
                               "PUS_EMPRESAS_X, PUS_EMPRESAS_R, PUS_LOCALIDADES_V) VALUES (5, 'T', 'ANA', 'T', 'T', 'F', NULL, %1)")
                    .arg(localidades));
        // Set before abre, so these rights are in place when the window opens.
        dm->NomeUsuarioLogado = QStringLiteral("ANA");
        dm->CodUsuarioLogado = 5;
        dm->QryLiberaPermissoes.defineParametro(QStringLiteral("CODIGO"), 5);
        dm->QryLiberaPermissoes.open();
        PrincipalSubstituta principal;
        auto j = abre();
        QVERIFY(j->ButNovo->isEnabled());
        QVERIFY(!j->ButExclui->isEnabled());
        QVERIFY(!j->ButRelatorios->isEnabled());
        QTest::keyClick(j.get(), Qt::Key_F2);
        preenche(*j, QStringLiteral("PADARIA"), CNPJ);
        QTest::keyClick(j.get(), Qt::Key_F6);
        QCOMPARE(j->modo(), int(JanelaCadastro::Normal));
        QVERIFY(!j->ButExclui->isEnabled());
        // The Delete key on the grid follows the disabled delete button, so the row survives.
        QTest::keyClick(j->Grid1, Qt::Key_Delete); // Del obeys the button
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM EMPRESAS")), 1);

        QStringList itens;
        // Each action of the options menu is triggered in turn. The main window is asked for a
        // table only when the user may view localities, and otherwise nothing is requested.
        for (QAction *a : j->MenuOpcoes->actions()) {
            itens.append(a->text());
            a->trigger();
        }
        QCOMPARE(itens, (QStringList{QStringLiteral("Cidades"), QStringLiteral("Bairros"), QStringLiteral("Logradouros")}));
        QCOMPARE(principal.abertas, localidades == QLatin1String("'T'")
                                        ? (QStringList{QStringLiteral("CIDADES"), QStringLiteral("BAIRROS"), QStringLiteral("LOGRADOUROS")})
                                        : QStringList());
        verificaMensagens();
    }

    // Without PUS_EMPRESAS_E nothing starts a new company or alters one: not the keys, not the
    // grid, not the main window or the notes window pressing the buttons for the user.
    void semDireitoDeEditarNadaComeca()
    {
        empresa(1, QStringLiteral("ALFA"));
        executa(QStringLiteral("INSERT INTO USUARIOSPERMISSOES (PUS_CODIGO, PUS_USUARIO, PUS_LOGIN, PUS_EMPRESAS_V, PUS_EMPRESAS_E) "
                               "VALUES (5, 'T', 'ANA', 'T', 'F')"));
        dm->NomeUsuarioLogado = QStringLiteral("ANA");
        dm->CodUsuarioLogado = 5;
        dm->QryLiberaPermissoes.defineParametro(QStringLiteral("CODIGO"), 5);
        dm->QryLiberaPermissoes.open();
        auto j = abre();
        QVERIFY(!j->ButNovo->isEnabled());
        QVERIFY(!j->ButAltera->isEnabled());
        QTest::keyClick(j.get(), Qt::Key_F2);
        QTest::keyClick(j.get(), Qt::Key_F3);
        // A double click on the first cell of the grid.
        QTest::mouseDClick(j->Grid1->viewport(), Qt::LeftButton, {}, j->Grid1->visualRect(j->Grid1->model()->index(0, 0)).center());
        static_cast<JanelaNovoRegistro *>(j.get())->novoRegistro(); // the main window's "Empresa" button
        static_cast<JanelaAlteraRegistro *>(j.get())->alteraRegistro(1); // the logo, the notes window's question
        // The button handlers called directly are refused too.
        j->ButNovoClick();
        j->ButAlteraClick();
        // After all these attempts the window stays in Normal, Gravar stays disabled, and only the
        // existing row remains.
        QCOMPARE(j->modo(), int(JanelaCadastro::Normal));
        QVERIFY(!j->ButGravar->isEnabled());
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM EMPRESAS")), 1);
        verificaMensagens();
    }

    // What the database's character set lacks never reaches the row as "?": typed or pasted
    // into a box or the remarks, it is replaced by its plain form or left out at once, the box
    // shows what is stored and a note says so.
    void caracteresForaDoConjunto_data()
    {
        // Each row chooses whether text reaches the boxes by typing or by pasting with Ctrl+V.
        QTest::addColumn<bool>("colado");
        QTest::newRow("digitados") << false;
        QTest::newRow("colados") << true;
    }
    void caracteresForaDoConjunto()
    {
        QFETCH(bool, colado);
        defineEstadoPadrao(26);
        auto j = abre();
        QTest::keyClick(j.get(), Qt::Key_F2);
        preenche(*j, QStringLiteral("X"), CNPJ);
        // Empties a line edit first and hides any visible tooltip, so a note left over from the
        // previous box cannot satisfy the next check.
        const auto insere = [colado](QWidget *w, const QString &texto) {
            w->setFocus();
            if (auto *e = qobject_cast<QLineEdit *>(w)) e->clear();
            QToolTip::hideText();
            if (colado) {
                QGuiApplication::clipboard()->setText(texto);
                QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
            } else {
                digita(w, texto);
            }
        };
        PainelEdicaoEmpresa *e = j->Edicao;
        // The emoji and the ideographs are dropped, leaving double spaces, and the name is
        // uppercased with its accent kept: "padaria 😀 do zé 東京 ltda" becomes "PADARIA  DO ZÉ
        // LTDA".
        insere(e->EditNome, QStringLiteral("padaria 😀 do zé 東京 ltda"));
        QCOMPARE(e->EditNome->text(), QStringLiteral("PADARIA  DO ZÉ  LTDA"));
        QCOMPARE(QToolTip::text(), TextoWin1252::Aviso);
        // The e-mail box lowercases its text and drops the trailing emoji.
        insere(e->EditEmail, QStringLiteral("Zé@Padaria.com.br🍞"));
        QCOMPARE(e->EditEmail->text(), QStringLiteral("zé@padaria.com.br"));
        // Full-width letters become plain "Stefan" and Ş becomes S. The cup is dropped, while the
        // dash, the curly quotes and € stay in the set.
        insere(e->MemoObs, QStringLiteral("Entrega às 7h ☕ – Ｓｔｅｆａｎ Ş. “ok” € 10"));
        QCOMPARE(e->MemoObs->toPlainText(), QStringLiteral("Entrega às 7h  – Stefan S. “ok” € 10"));
        QCOMPARE(QToolTip::text(), TextoWin1252::Aviso);
        // Nothing needs replacing here, so no note may appear. The stored text is still
        // uppercased, as the final read shows.
        insere(e->EditComplemento, QStringLiteral("sala 2 – “b”")); // all in the set: no note
        QVERIFY(!QToolTip::isVisible());
        QTest::keyClick(j.get(), Qt::Key_F6);
        QCOMPARE(j->modo(), int(JanelaCadastro::Normal));
        // Picks the newest company, the one just saved.
        const QString onde = QStringLiteral(" FROM EMPRESAS WHERE EM_CODIGO = (SELECT MAX(EM_CODIGO) FROM EMPRESAS)");
        QCOMPARE(valor(QStringLiteral("SELECT EM_NOME") + onde).toString(), QStringLiteral("PADARIA  DO ZÉ  LTDA"));
        QCOMPARE(valor(QStringLiteral("SELECT EM_EMAIL") + onde).toString(), QStringLiteral("zé@padaria.com.br"));
        QCOMPARE(valor(QStringLiteral("SELECT EM_OBS") + onde).toString(), QStringLiteral("Entrega às 7h  – Stefan S. “ok” € 10"));
        QCOMPARE(valor(QStringLiteral("SELECT EM_COMPLEMENTO") + onde).toString(), QStringLiteral("SALA 2 – “B”"));
        verificaMensagens();
    }

    void relacaoDeEmpresas()
    {
        // The PDF is read back through pdftotext, so the test is skipped without it.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) QSKIP("pdftotext is not installed");
        QTemporaryDir saida;
        // The variable sends the report's PDF into the temporary folder. It is unset right after
        // printing, so no other test inherits it.
        qputenv("PRONTANOTA_RELATORIOS_PDF", QFile::encodeName(saida.path()));
        // Built on the data module before printing; the report is expected to draw its data from
        // it.
        DadosImpressao impressao(dm.get());
        // Code 0 must stay out of the report, and the total counts only company 1.
        empresa(0, QStringLiteral("OCULTA"));
        empresa(1, QStringLiteral("PADARIA"), QStringLiteral("EM_FONE1"), QStringLiteral("'19932221111'"));
        auto j = abre();
        j->imprimeLista();
        qunsetenv("PRONTANOTA_RELATORIOS_PDF");
        const QString pdf = QDir(saida.path()).filePath(QStringLiteral("RelacaoEmpresas.pdf"));
        // When no PDF appears, the failure lists the messages the window showed.
        QVERIFY2(QFile::exists(pdf), qPrintable(msg->textos().join(QStringLiteral(" / "))));
        QProcess p;
        // -layout keeps the columns on their lines, and "-" sends the text to standard output.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished());
        const QString texto = QString::fromUtf8(p.readAllStandardOutput());
        // The CNPJ and the phone must appear formatted: the stored 19932221111 prints as
        // (19)9322-21111.
        for (const char *trecho : {"Relação de Empresas (Credores)", "PADARIA", "11.222.333/0001-81", "(19)9322-21111",
                                   "Exibindo", "Total de registros: 1"})
            QVERIFY2(texto.contains(QString::fromUtf8(trecho)), qPrintable(texto));
        QVERIFY(!texto.contains(QStringLiteral("OCULTA")));
        verificaMensagens();
    }
};

PN_TESTE_JANELAS(TstEmpresas)
#include "test_empresas.moc"
